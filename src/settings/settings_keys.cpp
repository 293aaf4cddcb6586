/*
 * Builds the one table of settings keys from small constructor helpers, and supplies the two
 * lookups that reading uses. Text fields are reached through pairs of function pointers made per
 * member by templates. Option lists are reached through a count and a captureless lambda that
 * names an entry. DefaultNumber and FillListName both rely on the Default texts and lists given in
 * this table.
 */
#include "settings/settings_keys.h"

#include <cstdio>

#include "settings/number_text.h"
#include "settings/option_lists.h"
#include "settings/settings_file.h"

namespace {

// Field is a pointer to a char array member, so the span takes its size from the array,
// terminating NUL included. Each field gets its own instantiation, which can be stored as a plain
// function pointer.
template <auto Field> std::span<char> TextOf(Settings& settings) {
    return settings.*Field;
}

template <auto Field> std::span<const char> ConstTextOf(const Settings& settings) {
    return settings.*Field;
}

// The mutable and const accessors of one field are paired into the TextField that loading and
// saving share.
template <auto Field> constexpr TextField FieldOf{&TextOf<Field>, &ConstTextOf<Field>};

// The lambdas capture nothing, so they convert to the NameAt function pointers. They do not check
// the index, so callers keep it within 0 .. Count - 1.
constexpr OptionList ZoneList{TimeZoneCount, [](int16_t index) { return TimeZones[index].Name; }};
constexpr OptionList DstModeList{DstModeCount, [](int16_t index) { return DstModeNames[index]; }};
constexpr OptionList ColorList{ColorCount, [](int16_t index) { return Colors[index].Name; }};
// It has as many entries as the colour list but takes its names from FaceColorNames, so that index
// 0 reads as the face setting's own name.
constexpr OptionList FaceColorList{ColorCount, [](int16_t index) { return FaceColorNames[index]; }};
constexpr OptionList HatchList{HatchCount, [](int16_t index) { return Hatches[index].Name; }};
constexpr OptionList LongHemiList{HemisphereCount,
                                  [](int16_t index) { return LongitudeHemispheres[index]; }};
constexpr OptionList LatHemiList{HemisphereCount,
                                 [](int16_t index) { return LatitudeHemispheres[index]; }};

// Default stays empty because a Version key is read with the field's current value as default.
// FixedValue, not the field, is what gets written, so a file's older version is read in but the
// program's own version goes out.
constexpr SettingKey Version(const char* key, int16_t Settings::*field, int16_t written) {
    return {.Key = key,
            .Kind = KeyKind::Version,
            .Default = "",
            .FixedValue = written,
            .Number = field};
}

// Integers and flags.
constexpr SettingKey Integer(const char* key, int16_t Settings::*field, const char* fallback) {
    return {.Key = key, .Kind = KeyKind::Integer, .Default = fallback, .Number = field};
}

// An index into an option list, followed by the display name of its entry.
constexpr SettingKey ListIndex(const char* key, int16_t Settings::*field, const char* fallback,
                               const OptionList& list, TextField name) {
    // Still an Integer key, but the List it carries makes each read continue into FillListName,
    // which checks the index and fills the display name.
    return {.Key = key,
            .Kind = KeyKind::Integer,
            .Default = fallback,
            .Number = field,
            .List = &list,
            .ListName = name};
}

// Number texts; a value outside range (when given) is replaced by the default.
constexpr SettingKey IntegerText(const char* key, int16_t Settings::*field, const char* fallback,
                                 const ValueRange& range) {
    return {.Key = key,
            .Kind = KeyKind::IntegerText,
            .Default = fallback,
            .Number = field,
            .Range = &range};
}

constexpr SettingKey RealText(const char* key, double Settings::*field, const char* fallback,
                              const ValueRange* range) {
    // The range pointer may be null, which leaves the value unchecked at read time; LLAltitudeNum
    // relies on this.
    return {
        .Key = key, .Kind = KeyKind::RealText, .Default = fallback, .Real = field, .Range = range};
}

constexpr SettingKey Text(const char* key, TextField field, const char* fallback) {
    return {.Key = key, .Kind = KeyKind::Text, .Default = fallback, .Text = field};
}

} // namespace

// The order is the file order, because SaveSettings writes the keys in this order. Degrees and
// minutes are checked one by one here, and then together once every key has been read. Defaults
// are written as they stand in the file: ParseIntegerText or ParseRealText turns them into
// numbers.
const SettingKey SettingKeys[SettingKeyCount] = {
    Version("VersionMajor", &Settings::VersionMajor, ProgramVersionMajor),
    Version("VersionMinor", &Settings::VersionMinor, ProgramVersionMinor),
    Text("IconTitle", FieldOf<&Settings::IconTitle>, "~i"),
    ListIndex("TimeZoneSelection", &Settings::TimeZoneSelection, "5", ZoneList,
              FieldOf<&Settings::TimeZoneName>),
    ListIndex("YourDST", &Settings::YourDST, "2", DstModeList, FieldOf<&Settings::DstRuleName>),
    Integer("Your30Min", &Settings::Your30Min, "0"),
    Integer("RBLtWhite", &Settings::RBLtWhite, "1"),
    Integer("RBLtLtGray", &Settings::RBLtLtGray, "0"),
    Integer("RBDkBlack", &Settings::RBDkBlack, "1"),
    Integer("RBDkDkGray", &Settings::RBDkDkGray, "0"),
    Integer("RBDkGray", &Settings::RBDkGray, "0"),
    Integer("BigMoon", &Settings::BigMoon, "0"),
    ListIndex("BackgroundSelection", &Settings::BackgroundSelection, "12", ColorList,
              FieldOf<&Settings::BackgroundName>),
    ListIndex("TextSelection", &Settings::TextSelection, "12", ColorList,
              FieldOf<&Settings::TextColorName>),
    ListIndex("Hatch", &Settings::Hatch, "0", HatchList, FieldOf<&Settings::HatchName>),
    Integer("AlwaysOnTop", &Settings::AlwaysOnTop, "0"),
    Integer("SaveIconPos", &Settings::SaveIconPos, "0"),
    Integer("IconXPos", &Settings::IconXPos, "0"),
    Integer("IconYPos", &Settings::IconYPos, "0"),
    Integer("ClkNoClock", &Settings::ClkNoClock, "0"),
    Integer("ClkOnlyClock", &Settings::ClkOnlyClock, "0"),
    Integer("ClkTopClock", &Settings::ClkTopClock, "1"),
    ListIndex("MinHandColor", &Settings::MinHandColor, "5", ColorList,
              FieldOf<&Settings::MinHandColorName>),
    ListIndex("HourHandColor", &Settings::HourHandColor, "5", ColorList,
              FieldOf<&Settings::HourHandColorName>),
    Integer("ClkFilledHands", &Settings::ClkFilledHands, "1"),
    Integer("ClkFaceFull", &Settings::ClkFaceFull, "0"),
    Integer("HourWidth", &Settings::HourWidth, "1"),
    Integer("HourLength", &Settings::HourLength, "10"),
    Integer("HourBack", &Settings::HourBack, "2"),
    Integer("MinWidth", &Settings::MinWidth, "1"),
    Integer("MinLength", &Settings::MinLength, "16"),
    Integer("MinBack", &Settings::MinBack, "2"),
    Integer("ClkNoMark", &Settings::ClkNoMark, "1"),
    Integer("Clk3Mark", &Settings::Clk3Mark, "0"),
    Integer("ClkAllMark", &Settings::ClkAllMark, "0"),
    ListIndex("3MarkColor", &Settings::Mark3Color, "9", ColorList,
              FieldOf<&Settings::Mark3ColorName>),
    ListIndex("OtherMarkColor", &Settings::OtherMarkColor, "16", ColorList,
              FieldOf<&Settings::OtherMarkColorName>),
    ListIndex("FaceColor", &Settings::FaceColor, "2", FaceColorList,
              FieldOf<&Settings::FaceColorName>),
    Text("LLCity", FieldOf<&Settings::LLCity>, "Ithaca, NY"),
    IntegerText("LLLongDeg", &Settings::LLLongDeg, "76", LongitudeDegreesRange),
    RealText("LLLongMin", &Settings::LLLongMin, "29.4", &MinutesRange),
    IntegerText("LLLatDeg", &Settings::LLLatDeg, "42", LatitudeDegreesRange),
    RealText("LLLatMin", &Settings::LLLatMin, "26.4", &MinutesRange),
    // Its range depends on the unit, read later: checked once every key is read.
    RealText("LLAltitudeNum", &Settings::LLAltitudeNum, "814", nullptr),
    IntegerText("LLEastOb", &Settings::LLEastOb, "0", ObstructionSecondsRange),
    IntegerText("LLWestOb", &Settings::LLWestOb, "0", ObstructionSecondsRange),
    ListIndex("LLLongHemiSel", &Settings::LLLongHemiSel, "0", LongHemiList,
              FieldOf<&Settings::LongHemiLetter>),
    ListIndex("LLLatHemiSel", &Settings::LLLatHemiSel, "0", LatHemiList,
              FieldOf<&Settings::LatHemiLetter>),
    Integer("LLAtRefrac", &Settings::LLAtRefrac, "1"),
    Integer("LLMeters", &Settings::LLMeters, "0"),
    Integer("LLFeet", &Settings::LLFeet, "1"),
    Integer("LLTwiCiv", &Settings::LLTwiCiv, "1"),
    Integer("LLTwiNau", &Settings::LLTwiNau, "0"),
    Integer("LLTwiAst", &Settings::LLTwiAst, "0"),
    Integer("LL24Hour", &Settings::LL24Hour, "0"),
    Integer("LLBENone", &Settings::LLBENone, "0"),
    Integer("LLBETwi", &Settings::LLBETwi, "1"),
    Integer("LLBEInSky", &Settings::LLBEInSky, "0"),
};

int16_t DefaultNumber(const SettingKey& key) {
    // Parses the key's default text, so "12" for BackgroundSelection gives 12.
    return ParseIntegerText(key.Default);
}

void FillListName(const SettingKey& key, Settings& settings) {
    int16_t& index = settings.*key.Number;
    // index refers into settings, so a replaced index is stored as well as named. For example, a
    // hand-edited FaceColor of 99 falls back to 2, and the name at 2 is copied.
    if (!IsListIndex(index, key.List->Count)) {
        index = DefaultNumber(key);
    }
    const std::span<char> name = key.ListName.Of(settings);
    // The "%s" copy cuts a long name to the field's capacity and still ends it with a NUL.
    std::snprintf(name.data(), name.size(), "%s", key.List->NameAt(index));
}
