// Typed options: what the keys of the settings file mean, and that encoding them back leaves
// the file's bytes as they were.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "platform/temporary_directory.h"
#include "settings/options.h"
#include "settings/settings_file.h"

namespace {

// A file as the program writes it, with every kind of key away from its default.
const std::string EditedFile = "[Tidewell]\r\n"
                               "VersionMajor=1\r\nVersionMinor=0\r\n"
                               "IconTitle=~m ~d \xB0 up\r\n"
                               "TimeZoneSelection=13\r\nYourDST=6\r\nYour30Min=1\r\n"
                               "RBLtWhite=0\r\nRBLtLtGray=1\r\n"
                               "RBDkBlack=0\r\nRBDkDkGray=1\r\nRBDkGray=0\r\n"
                               "BigMoon=1\r\nBackgroundSelection=0\r\nTextSelection=3\r\n"
                               "Hatch=4\r\nAlwaysOnTop=1\r\nSaveIconPos=1\r\n"
                               "IconXPos=-12\r\nIconYPos=700\r\n"
                               "ClkNoClock=0\r\nClkOnlyClock=1\r\nClkTopClock=0\r\n"
                               "MinHandColor=7\r\nHourHandColor=8\r\n"
                               "ClkFilledHands=0\r\nClkFaceFull=1\r\n"
                               "HourWidth=3\r\nHourLength=8\r\nHourBack=1\r\n"
                               "MinWidth=2\r\nMinLength=14\r\nMinBack=0\r\n"
                               "ClkNoMark=0\r\nClk3Mark=1\r\nClkAllMark=0\r\n"
                               "3MarkColor=10\r\nOtherMarkColor=11\r\nFaceColor=0\r\n"
                               "LLCity=Hobart\r\n"
                               "LLLongDeg=147\r\nLLLongMin=19.412\r\n"
                               "LLLatDeg=42\r\nLLLatMin=52.8\r\n"
                               "LLAltitudeNum=54.5\r\nLLEastOb=30\r\nLLWestOb=600\r\n"
                               "LLLongHemiSel=1\r\nLLLatHemiSel=1\r\nLLAtRefrac=0\r\n"
                               "LLMeters=1\r\nLLFeet=0\r\n"
                               "LLTwiCiv=0\r\nLLTwiNau=0\r\nLLTwiAst=1\r\n"
                               "LL24Hour=1\r\n"
                               "LLBENone=0\r\nLLBETwi=0\r\nLLBEInSky=1\r\n";

// Round-trips through a real file in a temporary directory. Decoding is checked on what
// LoadSettings makes of the bytes, and encoding on what SaveSettings writes.
class OptionsFile : public testing::Test {
  protected:
    // An empty string leaves an empty file, from which every key takes its default. The load must
    // still report 0.
    Settings Load(const std::string& bytes) {
        WriteFileBytes(Path, bytes);
        Settings settings{};
        ObserverLocation location{};
        EXPECT_EQ(LoadSettings(settings, location, Path.c_str()), 0);
        return settings;
    }

    std::string Saved(const Settings& settings) {
        const std::string path = Directory.File("saved.ini");
        // Saving into a fresh file keeps an earlier save from leaving its lines behind, so the
        // bytes depend on the settings alone.
        std::remove(path.c_str());
        EXPECT_EQ(SaveSettings(settings, path.c_str()), 0);
        return ReadFileBytes(path);
    }

    TemporaryDirectory Directory;
    std::string Path = Directory.File("TIDEWELL.INI");
};

TEST_F(OptionsFile, EncodingTheDecodedOptionsWritesTheSameBytes) {
    // The empty file covers the defaults and EditedFile covers every key off its default. In both,
    // Options must carry enough to rebuild every field, including the name texts derived from list
    // indices.
    for (const std::string& file : {std::string(), EditedFile}) {
        const Settings loaded = Load(file);
        Settings encoded{};
        EncodeOptions(DecodeOptions(loaded), encoded);
        EXPECT_EQ(Saved(encoded), Saved(loaded));
        EXPECT_STREQ(encoded.TimeZoneName, loaded.TimeZoneName);
        EXPECT_STREQ(encoded.FaceColorName, loaded.FaceColorName);
        EXPECT_STREQ(encoded.LongHemiLetter, loaded.LongHemiLetter);
        EXPECT_STREQ(encoded.LatHemiLetter, loaded.LatHemiLetter);
    }
    // A save into a new file writes the keys in the same order and with the same CRLF endings as
    // EditedFile, so the loaded values give back its exact bytes.
    EXPECT_EQ(Saved(Load(EditedFile)), EditedFile);
}

TEST_F(OptionsFile, EveryKeyIsDecodedIntoItsTypedValue) {
    const Options o = DecodeOptions(Load(EditedFile));
    EXPECT_EQ(o.IconTitle, "~m ~d \xB0 up");
    // Built from TimeZoneSelection=13, YourDST=6 and Your30Min=1 of EditedFile.
    EXPECT_EQ(o.Zone, (ZoneChoice{13, SummerTimeMode::System, true}));
    EXPECT_EQ(o.Lit, LitShade::LightGray);
    EXPECT_EQ(o.Dark, DarkShade::DarkGray);
    EXPECT_TRUE(o.BigMoon);
    EXPECT_EQ(o.Background, 0);
    EXPECT_EQ(o.TextColor, 3);
    EXPECT_EQ(o.Hatch, 4);
    EXPECT_TRUE(o.AlwaysOnTop);
    EXPECT_TRUE(o.SaveIconPosition);
    EXPECT_EQ(o.IconX, -12);
    EXPECT_EQ(o.IconY, 700);
    // Each radio group of the file becomes one enum: ClkOnlyClock=1 gives OnlyClock and Clk3Mark=1
    // gives EveryThirdHour. Each hand takes width, length and back from
    // HourWidth/HourLength/HourBack and MinWidth/MinLength/MinBack.
    EXPECT_EQ(o.Clock, (ClockOptions{.Look = ClockLook::OnlyClock,
                                     .MinuteHandColor = 7,
                                     .HourHandColor = 8,
                                     .FilledHands = false,
                                     .LargeFace = true,
                                     .HourHand = {3, 8, 1},
                                     .MinuteHand = {2, 14, 0},
                                     .Marks = HourMarks::EveryThirdHour,
                                     .ThreeHourMarkColor = 10,
                                     .OtherMarkColor = 11,
                                     .FaceColor = 0}));
    // LLLongHemiSel=1 and LLLatHemiSel=1 decode as East and South, LLMeters=1 decodes as metres,
    // and LLAtRefrac=0 turns refraction off.
    EXPECT_EQ(o.Place, (PlaceOptions{.City = "Hobart",
                                     .Longitude = {147, 19.412},
                                     .LongitudeSide = EastWest::East,
                                     .Latitude = {42, 52.8},
                                     .LatitudeSide = NorthSouth::South,
                                     .Altitude = {54.5, LengthUnit::Metres},
                                     .EastObstructionSeconds = 30,
                                     .WestObstructionSeconds = 600,
                                     .Refraction = false}));
    EXPECT_EQ(o.Twilight, TwilightKind::Astronomical);
    EXPECT_TRUE(o.TwentyFourHour);
    EXPECT_EQ(o.Effect, BackgroundEffect::InSky);
}

// A hand-edited file may set several flags of a radio group, or none: the first set flag
// decides, as the drawing and the astronomy always read them, and encoding sets exactly one.
TEST(Options, RadioGroupsWithSeveralOrNoFlagsMeanTheirFirstSetFlag) {
    // Flags points at the group's three members in the order the cases list them, and Set gives
    // the values written into them. Decoded is the expected enumerator as an int. Read pulls that
    // enum out of Options as an int, so one table covers five enum types.
    struct Case {
        const char* Name;
        int16_t Settings::*Flags[3];
        int16_t Set[3];
        int Decoded; // the enum's value
        int (*Read)(const Options&);
    };
    // Lambdas without captures convert to the plain function pointer that Read expects.
    const auto twilight = [](const Options& o) { return static_cast<int>(o.Twilight); };
    const auto dark = [](const Options& o) { return static_cast<int>(o.Dark); };
    const auto look = [](const Options& o) { return static_cast<int>(o.Clock.Look); };
    const auto marks = [](const Options& o) { return static_cast<int>(o.Clock.Marks); };
    const auto effect = [](const Options& o) { return static_cast<int>(o.Effect); };
    using S = Settings;
    // For twilight, {1,1,1} gives 0 and {0,1,1} gives 1, so the earliest set flag in Flags order
    // wins. With no flag set, each group takes one fixed value: 2 for twilight, dark and clock,
    // and 0 for marks and effect.
    const Case cases[] = {
        {"twilight all", {&S::LLTwiCiv, &S::LLTwiNau, &S::LLTwiAst}, {1, 1, 1}, 0, twilight},
        {"twilight none", {&S::LLTwiCiv, &S::LLTwiNau, &S::LLTwiAst}, {0, 0, 0}, 2, twilight},
        {"twilight nautical", {&S::LLTwiCiv, &S::LLTwiNau, &S::LLTwiAst}, {0, 1, 1}, 1, twilight},
        {"dark none", {&S::RBDkBlack, &S::RBDkDkGray, &S::RBDkGray}, {0, 0, 0}, 2, dark},
        {"dark two", {&S::RBDkBlack, &S::RBDkDkGray, &S::RBDkGray}, {1, 1, 0}, 0, dark},
        {"clock none", {&S::ClkNoClock, &S::ClkOnlyClock, &S::ClkTopClock}, {0, 0, 0}, 2, look},
        {"clock two", {&S::ClkNoClock, &S::ClkOnlyClock, &S::ClkTopClock}, {0, 1, 1}, 1, look},
        {"marks all", {&S::ClkAllMark, &S::Clk3Mark, &S::ClkNoMark}, {1, 1, 1}, 2, marks},
        {"marks none", {&S::ClkAllMark, &S::Clk3Mark, &S::ClkNoMark}, {0, 0, 0}, 0, marks},
        {"effect two", {&S::LLBEInSky, &S::LLBETwi, &S::LLBENone}, {1, 1, 0}, 2, effect},
        {"effect none", {&S::LLBEInSky, &S::LLBETwi, &S::LLBENone}, {0, 0, 0}, 0, effect},
    };
    for (const Case& c : cases) {
        Settings settings{};
        for (int i = 0; i < 3; ++i) {
            // Settings{} zeroes every other member, so only the three flags of the group under
            // test vary.
            settings.*c.Flags[i] = c.Set[i];
        }
        const Options decoded = DecodeOptions(settings);
        EXPECT_EQ(c.Read(decoded), c.Decoded) << c.Name;

        Settings encoded{};
        EncodeOptions(decoded, encoded);
        // Whatever mix of flags was read, the encoded group holds exactly one 1 and two 0s.
        EXPECT_EQ(encoded.*c.Flags[0] + encoded.*c.Flags[1] + encoded.*c.Flags[2], 1) << c.Name;
        // Decoding the encoded settings gives the same Options, so encoding then decoding is
        // stable.
        EXPECT_EQ(DecodeOptions(encoded), decoded) << c.Name;
    }
}

TEST(Options, LitPartAndUnitFollowTheirFirstFlagOnly) {
    // Settings{} leaves RBLtWhite and LLMeters at zero, and those first flags decide. Lit is
    // LightGray even though RBLtLtGray is the flag set. The unit is Feet even though LLFeet is
    // also zero.
    Settings settings{};
    settings.RBLtLtGray = 1;
    settings.LLFeet = 0;
    const Options o = DecodeOptions(settings);
    EXPECT_EQ(o.Lit, LitShade::LightGray);
    EXPECT_EQ(o.Place.Altitude.Unit, LengthUnit::Feet);
}

TEST(Options, TextsLongerThanTheirFieldAreCutWhenEncoded) {
    // Starts from the decoded defaults, so only the two texts are out of range.
    Options o = DecodeOptions(Settings{});
    o.IconTitle = std::string(100, 'x');
    o.Place.City = std::string(50, 'y');
    Settings settings{};
    EncodeOptions(o, settings);
    // One byte of each field is kept for the terminating NUL, so 100 and 50 characters are cut to
    // capacity minus one.
    EXPECT_EQ(std::string(settings.IconTitle), std::string(IconTitleCapacity - 1, 'x'));
    EXPECT_EQ(std::string(settings.LLCity), std::string(CityCapacity - 1, 'y'));
}

TEST(Options, ThePlaceGivesTheObserversPosition) {
    struct Case {
        const char* Name;
        PlaceOptions Place;
        double Longitude, Latitude, AltitudeFeet;
        char Unit;
    };
    // Builds a PlaceOptions holding only the fields ObserverLocationOf is checked on; the rest
    // stay value-initialized.
    const auto place = [](DegreesMinutes longitude, EastWest east, DegreesMinutes latitude,
                          NorthSouth south, Elevation altitude) {
        PlaceOptions place{};
        place.Longitude = longitude;
        place.LongitudeSide = east;
        place.Latitude = latitude;
        place.LatitudeSide = south;
        place.Altitude = altitude;
        return place;
    };
    constexpr auto W = EastWest::West;
    constexpr auto E = EastWest::East;
    constexpr auto N = NorthSouth::North;
    constexpr auto S = NorthSouth::South;
    // These are the same numbers DeriveObserverLocation gives on Settings. West and north are
    // positive, so 76 + 29.4/60 = 76.49. -76 gives -76 + 0.49 = -75.51. East or South negates. 248
    // m is 813.6482704 ft with mark 'm', while feet give an apostrophe.
    const Case cases[] = {
        {"defaults", place({76, 29.4}, W, {42, 26.4}, N, {814, LengthUnit::Feet}), 76.49, 42.44,
         814, '\''},
        {"negative degrees", place({-76, 29.4}, W, {42, 26.4}, N, {814, LengthUnit::Feet}), -75.51,
         42.44, 814, '\''},
        {"east and south", place({76, 29.4}, E, {42, 26.4}, S, {814, LengthUnit::Feet}), -76.49,
         -42.44, 814, '\''},
        {"metres", place({0, 0}, W, {0, 0}, N, {248, LengthUnit::Metres}), 0, 0, 813.6482704, 'm'},
    };
    for (const Case& c : cases) {
        const ObserverLocation location = ObserverLocationOf(c.Place);
        EXPECT_NEAR(location.Longitude, c.Longitude, 1e-12) << c.Name;
        EXPECT_NEAR(location.Latitude, c.Latitude, 1e-12) << c.Name;
        EXPECT_NEAR(location.AltitudeFeet, c.AltitudeFeet, 1e-9) << c.Name;
        EXPECT_EQ(location.AltitudeUnit, c.Unit) << c.Name;
    }
}

} // namespace
