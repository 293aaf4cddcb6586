/*
 * Exercises LoadSettings, SaveSettings and SaveSettingsWithWarning against real files in a
 * temporary directory, with beeps and message boxes recorded by the platform call doubles. The
 * fixture loads the file at Path into Loaded and Location. SavedText writes Loaded into a separate
 * fresh file so its bytes can be compared with DefaultSettingsFile or an earlier save. Cases cover
 * defaults, round trips, cut texts and numbers, list fallbacks, name matching, what a save keeps
 * of an existing file, unusable or random input, and the warning after a failed save.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <optional>
#include <random>
#include <sstream>
#include <string>

#include "doubles/platform_calls.h"
#include "platform/message_box.h"
#include "platform/private_profile.h"
#include "platform/random_bytes.h"
#include "platform/temporary_directory.h"
#include "settings/default_settings_file.h"
#include "settings/option_lists.h"
#include "settings/settings_file.h"

using namespace std::string_literals;

namespace {

class SettingsFile : public testing::Test {
  protected:
    // Clears the beeps and message boxes recorded by earlier tests, since several checks count
    // them.
    void SetUp() override { ResetRecordedPlatformCalls(); }

    void Load() { LoadSettings(Loaded, Location, Path.c_str()); }

    void LoadFrom(const std::string& bytes) {
        WriteFileBytes(Path, bytes);
        Load();
    }

    // The file the loaded settings write, compared by their bytes.
    std::string SavedText() {
        const std::string path = Directory.File("saved.ini");
        // Removing the old copy makes each save start from no file, so the bytes come from Loaded
        // alone.
        std::remove(path.c_str());
        EXPECT_EQ(SaveSettings(Loaded, path.c_str()), 0);
        return ReadFileBytes(path);
    }

    TemporaryDirectory Directory;
    std::string Path = Directory.File("TIDEWELL.INI");
    Settings Loaded{};
    ObserverLocation Location{};
};

TEST_F(SettingsFile, WithoutAFileEveryKeyTakesItsDefault) {
    Load();
    EXPECT_STREQ(Loaded.IconTitle, "~i");
    EXPECT_STREQ(Loaded.LLCity, "Ithaca, NY");
    // The missing Version keys keep what Loaded already held, zero here, yet the saved file still
    // matches DefaultSettingsFile.
    EXPECT_EQ(Loaded.VersionMajor, 0);
    EXPECT_EQ(Loaded.VersionMinor, 0);
    EXPECT_STREQ(Loaded.TimeZoneName, "- 5:00 EST Eastern Standard Time");
    EXPECT_STREQ(Loaded.DstRuleName, "US");
    EXPECT_STREQ(Loaded.BackgroundName, "Navy");
    EXPECT_STREQ(Loaded.TextColorName, "Navy");
    EXPECT_STREQ(Loaded.HatchName, "Solid Color");
    EXPECT_STREQ(Loaded.MinHandColorName, "Dark Gray");
    EXPECT_STREQ(Loaded.HourHandColorName, "Dark Gray");
    EXPECT_STREQ(Loaded.Mark3ColorName, "Lime Green");
    EXPECT_STREQ(Loaded.OtherMarkColorName, "Brown");
    EXPECT_STREQ(Loaded.FaceColorName, "White");
    EXPECT_STREQ(Loaded.LongHemiLetter, "W");
    EXPECT_STREQ(Loaded.LatHemiLetter, "N");
    // West and north are positive: 76 + 29.4/60 = 76.49 and 42 + 26.4/60 = 42.44.
    EXPECT_NEAR(Location.Longitude, 76 + 29.4 / 60, 1e-12);
    EXPECT_NEAR(Location.Latitude, 42 + 26.4 / 60, 1e-12);
    EXPECT_EQ(Location.AltitudeFeet, 814);
    EXPECT_EQ(Location.AltitudeUnit, '\'');
    // Every other field shows in the file its values write.
    EXPECT_EQ(SavedText(), DefaultSettingsFile);
}

TEST_F(SettingsFile, SavedValuesLoadBackUnchanged) {
    Load();
    // Values off their defaults, including both hemisphere selections and metres instead of feet.
    Loaded.TimeZoneSelection = 13;
    Loaded.YourDST = 4;
    Loaded.FaceColor = 0;
    Loaded.LLLongHemiSel = 1;
    Loaded.LLLatHemiSel = 1;
    Loaded.IconXPos = -20;
    Loaded.LLWestOb = 300;
    Loaded.LLMeters = 1;
    Loaded.LLFeet = 0;
    Loaded.LLAltitudeNum = 248;
    // A byte above 0x7F must survive the write and the read back.
    std::snprintf(Loaded.IconTitle, sizeof Loaded.IconTitle, "Moon \xB0 ~r");
    ASSERT_EQ(SaveSettings(Loaded, Path.c_str()), 0);
    const std::string written = ReadFileBytes(Path);

    // Reloading into fresh settings shows the values come from the file and not from what Loaded
    // held.
    Loaded = Settings{};
    Load();
    EXPECT_EQ(SavedText(), written);
    // The names are derived from the loaded indices: zone 13, DST rule 4, face colour 0 and
    // hemisphere selection 1.
    EXPECT_STREQ(Loaded.TimeZoneName, "  1:00 CET Central European Time");
    EXPECT_STREQ(Loaded.DstRuleName, "Europe");
    EXPECT_STREQ(Loaded.FaceColorName, "No Face");
    EXPECT_STREQ(Loaded.LongHemiLetter, "E");
    EXPECT_STREQ(Loaded.LatHemiLetter, "S");
    EXPECT_EQ(Loaded.IconXPos, -20);
    EXPECT_EQ(Loaded.LLWestOb, 300);
    EXPECT_STREQ(Loaded.IconTitle, "Moon \xB0 ~r");
    // 248 metres / 0.3048 = 813.6482704 feet.
    EXPECT_NEAR(Location.AltitudeFeet, 813.6482704, 1e-9);
    EXPECT_EQ(Location.AltitudeUnit, 'm');
}

TEST_F(SettingsFile, LongTextsAreCutToTheirFields) {
    const std::string title(100, 't');
    const std::string city(60, 'c');
    LoadFrom("[Tidewell]\r\nIconTitle=" + title + "\r\nLLCity=" + city +
             "\r\nLLLongMin=12.3456789999\r\nLLEastOb=0000000012\r\nLLLatDeg=-0000000042\r\n");
    // Texts keep one byte less than their field for the NUL, so 79 and 39 characters remain. Each
    // expected number is what the first nine characters of its text spell: 12.345678, 000000001
    // and -00000000.
    EXPECT_EQ(Loaded.IconTitle, title.substr(0, 79));
    EXPECT_EQ(Loaded.LLCity, city.substr(0, 39));
    EXPECT_DOUBLE_EQ(Loaded.LLLongMin, 12.345678);
    EXPECT_EQ(Loaded.LLEastOb, 1);
    EXPECT_EQ(Loaded.LLLatDeg, 0);
}

TEST_F(SettingsFile, EmptyTitleStaysEmptyAndRealsAreRewrittenShort) {
    // An empty value stays empty instead of taking the default ~i. nan is not accepted and reads
    // as 0. 29.41234 reads in full but is written with five significant digits as 29.412.
    LoadFrom("[Tidewell]\r\nIconTitle=\r\nLLLongMin=29.41234\r\nLLLatMin=nan\r\n");
    EXPECT_STREQ(Loaded.IconTitle, "");
    EXPECT_DOUBLE_EQ(Loaded.LLLongMin, 29.41234);
    EXPECT_EQ(Loaded.LLLatMin, 0);
    const std::string saved = SavedText();
    EXPECT_NE(saved.find("\r\nIconTitle=\r\n"), std::string::npos);
    EXPECT_NE(saved.find("\r\nLLLongMin=29.412\r\n"), std::string::npos);
    EXPECT_NE(saved.find("\r\nLLLatMin=0\r\n"), std::string::npos);
}

TEST_F(SettingsFile, VersionKeepsTheCurrentValueWhenMissingAndIsAlwaysWrittenAsOneZero) {
    // Set before a load that finds no file: absent Version keys leave these values untouched.
    Loaded.VersionMajor = 3;
    Loaded.VersionMinor = 7;
    Load();
    EXPECT_EQ(Loaded.VersionMajor, 3);
    EXPECT_EQ(Loaded.VersionMinor, 7);

    // Only the key present changes. The save writes 1 and 0 whatever was loaded.
    LoadFrom("[Tidewell]\r\nVersionMajor=0\r\n");
    EXPECT_EQ(Loaded.VersionMajor, 0);
    EXPECT_EQ(Loaded.VersionMinor, 7);
    EXPECT_EQ(SavedText(), DefaultSettingsFile);
}

TEST_F(SettingsFile, ListIndexOutsideItsListFallsBackToTheDefault) {
    // Index points at the list index member and Name reads the derived name text, so one table
    // covers every list.
    struct Case {
        const char* Line;
        int16_t Settings::*Index;
        int16_t Expected;
        const char* (*Name)(const Settings&);
        const char* ExpectedName;
    };
    // An index beyond its list, or negative, takes the default index. For example,
    // TimeZoneSelection=30 becomes 5, named Eastern Standard Time.
    const Case cases[] = {
        {"TimeZoneSelection=30", &Settings::TimeZoneSelection, 5,
         [](const Settings& s) -> const char* { return s.TimeZoneName; },
         "- 5:00 EST Eastern Standard Time"},
        {"YourDST=-1", &Settings::YourDST, 2,
         [](const Settings& s) -> const char* { return s.DstRuleName; }, "US"},
        {"BackgroundSelection=17", &Settings::BackgroundSelection, 12,
         [](const Settings& s) -> const char* { return s.BackgroundName; }, "Navy"},
        {"Hatch=7", &Settings::Hatch, 0,
         [](const Settings& s) -> const char* { return s.HatchName; }, "Solid Color"},
        {"3MarkColor=-3", &Settings::Mark3Color, 9,
         [](const Settings& s) -> const char* { return s.Mark3ColorName; }, "Lime Green"},
        {"FaceColor=99", &Settings::FaceColor, 2,
         [](const Settings& s) -> const char* { return s.FaceColorName; }, "White"},
        {"LLLongHemiSel=2", &Settings::LLLongHemiSel, 0,
         [](const Settings& s) -> const char* { return s.LongHemiLetter; }, "W"},
        {"LLLatHemiSel=5", &Settings::LLLatHemiSel, 0,
         [](const Settings& s) -> const char* { return s.LatHemiLetter; }, "N"},
    };
    for (const Case& c : cases) {
        LoadFrom("[Tidewell]\r\n"s + c.Line + "\r\n");
        EXPECT_EQ(Loaded.*c.Index, c.Expected) << c.Line;
        EXPECT_STREQ(c.Name(Loaded), c.ExpectedName) << c.Line;
    }
}

TEST_F(SettingsFile, NamesMatchWithoutCaseAndTheFirstDuplicateCounts) {
    // Section and key names match in any case. Of yourdst=3 and YourDST=4 the first wins, and DST
    // rule 3 is named UK.
    LoadFrom("[TIDEWELL]\r\nyourdst=3\r\nLLCITY=Oslo\r\nYourDST=4\r\n");
    EXPECT_EQ(Loaded.YourDST, 3);
    EXPECT_STREQ(Loaded.DstRuleName, "UK");
    EXPECT_STREQ(Loaded.LLCity, "Oslo");
}

TEST_F(SettingsFile, SavingKeepsCommentsOtherSectionsAndLineEndings) {
    const std::string before = "; Tidewell settings\n[Other]\nKeep=this\n\n"
                               "[Tidewell]\n; my place\nLLCity=Home\n";
    const std::string after = "\n[Later]\nAlso=kept\n";
    LoadFrom(before + after);
    ASSERT_EQ(SaveSettings(Loaded, Path.c_str()), 0);

    const std::string saved = ReadFileBytes(Path);
    // The file uses LF only, so the lines the save adds use LF too.
    EXPECT_EQ(saved.find('\r'), std::string::npos);
    // The existing LLCity line is rewritten where it stands, after the kept comments and other
    // section. The other keys follow it in default order.
    EXPECT_TRUE(saved.starts_with(before + "VersionMajor=1\nVersionMinor=0\nIconTitle=~i\n"))
        << saved;
    // The last key goes at the end of the section, ahead of the blank line and the later section.
    EXPECT_TRUE(saved.ends_with("LLBEInSky=0\n" + after)) << saved;
    // LLCity appears only once, because an existing key is replaced rather than added again.
    EXPECT_EQ(saved.find("LLCity="), saved.rfind("LLCity="));
}

// A save writes the whole file once; it must leave the bytes that writing its keys one at a
// time, in file order, leaves.
TEST_F(SettingsFile, SavingLeavesTheBytesOfOneWritePerKey) {
    struct Case {
        const char* Name;
        std::optional<std::string> Before;
    };
    // Cases include a lower-case section name, duplicate keys in different case, a second section
    // of the same name, and a last line with no line ending.
    const Case cases[] = {
        {"no file", std::nullopt},
        {"comments, other sections and LF",
         "; Tidewell settings\n[Other]\nKeep=this\n\n[Tidewell]\n; my place\nLLCity=Home\n"
         "\n[Later]\nAlso=kept\n"},
        {"keys in another order", "[Tidewell]\r\nLLBEInSky=1\r\nIconTitle=x\r\nMinBack=7\r\n"
                                  "VersionMajor=0\r\n"},
        {"duplicate keys and sections",
         "[tidewell]\r\nYourDST=3\r\nYOURDST=4\r\n\r\n[Other]\r\n[Tidewell]\r\nHatch=2"},
    };
    // No file exists yet, so Loaded holds the defaults and its keys and values are those of
    // DefaultSettingsFile.
    Load();
    const std::string oneByOnePath = Directory.File("one-by-one.ini");
    for (const Case& c : cases) {
        // Each case starts with neither file present, so the no-file case really has none.
        std::filesystem::remove(Path);
        std::filesystem::remove(oneByOnePath);
        if (c.Before) {
            WriteFileBytes(Path, *c.Before);
            WriteFileBytes(oneByOnePath, *c.Before);
        }
        ASSERT_EQ(SaveSettings(Loaded, Path.c_str()), 0) << c.Name;

        // The reference file gets one WritePrivateProfileString per key of DefaultSettingsFile, in
        // file order, starting from the same bytes as Path.
        std::istringstream lines(DefaultSettingsFile);
        std::string line;
        std::getline(lines, line); // the section header
        while (std::getline(lines, line)) {
            line.pop_back(); // the CR of CRLF
            const std::size_t equals = line.find('=');
            ASSERT_NE(WritePrivateProfileString("Tidewell", line.substr(0, equals).c_str(),
                                                line.substr(equals + 1).c_str(),
                                                oneByOnePath.c_str()),
                      0);
        }
        EXPECT_EQ(ReadFileBytes(Path), ReadFileBytes(oneByOnePath)) << c.Name;
    }
}

TEST_F(SettingsFile, ReadOnlyFileIsNotChangedAndTheUserIsWarnedOnce) {
    WriteFileBytes(Path, DefaultSettingsFile);
    // 0444 gives every user read access only.
    ASSERT_EQ(chmod(Path.c_str(), 0444), 0);
    Load();
    // A changed value, so a save that went through would change the bytes.
    Loaded.YourDST = DstUK;

    // SaveSettings only reports -1; warning the user is left to SaveSettingsWithWarning.
    EXPECT_EQ(SaveSettings(Loaded, Path.c_str()), -1);
    EXPECT_TRUE(RecordedCalls().MessageBoxes.empty());
    SaveSettingsWithWarning(Loaded, Path.c_str());
    EXPECT_EQ(ReadFileBytes(Path), DefaultSettingsFile);

    // Exactly one beep of type 0 and one message box with no owner window, whose text puts a CR
    // before its second line.
    ASSERT_EQ(RecordedCalls().Beeps, std::vector<unsigned>{0});
    ASSERT_EQ(RecordedCalls().MessageBoxes.size(), 1u);
    const RecordedMessageBox& box = RecordedCalls().MessageBoxes[0];
    EXPECT_EQ(box.Owner, nullptr);
    EXPECT_EQ(box.Text, "TIDEWELL.INI is marked as Read-Only\r    Your changes cannot be saved");
    EXPECT_EQ(box.Caption, "Tidewell");
    EXPECT_EQ(box.Type, MB_OK | MB_ICONINFORMATION);
}

TEST_F(SettingsFile, SuccessfulSaveWithWarningIsSilent) {
    Load();
    SaveSettingsWithWarning(Loaded, Path.c_str());
    EXPECT_EQ(ReadFileBytes(Path), DefaultSettingsFile);
    EXPECT_TRUE(RecordedCalls().Beeps.empty());
    EXPECT_TRUE(RecordedCalls().MessageBoxes.empty());
}

TEST_F(SettingsFile, UnusableFilesGiveTheDefaults) {
    struct Case {
        const char* Name;
        std::string Bytes;
    };
    const Case cases[] = {
        {"NUL bytes", std::string(4096, '\0')},
        {"a 10 MB line", std::string(10 * 1024 * 1024, 'k')},
        {"missing section", "[Other]\r\nYourDST=3\r\nLLCity=Oslo\r\n"},
        {"key before any section", "YourDST=3\r\n[Tidewell]\r\n"},
        {"NUL inside names", "[Tide\0well]\r\nYour\0DST=3\r\n"s},
    };
    for (const Case& c : cases) {
        // Each case starts from value-initialized settings, so nothing carries over from the
        // previous case.
        Loaded = Settings{};
        LoadFrom(c.Bytes);
        // NUL bytes, a single 10 MB line, keys only in another section or before any section, and
        // NULs splitting the names all give exactly the default save.
        EXPECT_EQ(SavedText(), DefaultSettingsFile) << c.Name;
    }
}

TEST_F(SettingsFile, RandomBytesNeverCrashAndNamesStayInTheirLists) {
    // Twenty fixed seeds make every run see the same bytes.
    for (unsigned seed = 1; seed <= 20; ++seed) {
        std::mt19937 random(seed);
        std::string bytes = RandomBytes(random, 16384);
        // Random bytes with a section header and key lines scattered in.
        bytes.insert(bytes.size() / 3, "\n[Tidewell]\n");
        // Each insert position comes from the size after the previous insert. The YourDST value
        // runs from 0 to 99, and the city is the first 50 bytes of the mixed buffer.
        bytes.insert(bytes.size() / 2, "\nYourDST=" + std::to_string(random() % 100) + "\n");
        bytes.insert(bytes.size() * 2 / 3, "\nLLCity=" + bytes.substr(0, 50) + "\n");
        Loaded = Settings{};
        LoadFrom(bytes);
        // Whatever the bytes, the index must lie in the DST list and the name must be that list's
        // entry. The city must fit in fewer than 40 bytes, and a save must succeed.
        ASSERT_TRUE(IsListIndex(Loaded.YourDST, DstModeCount)) << seed;
        EXPECT_STREQ(Loaded.DstRuleName, DstModeNames[Loaded.YourDST]) << seed;
        EXPECT_LT(std::string(Loaded.LLCity).size(), 40u) << seed;
        EXPECT_EQ(SaveSettings(Loaded, Path.c_str()), 0) << seed;
    }
}

} // namespace
