// Values a settings file holds that the program must not take as they stand, values the
// program writes that must read back as written, and the file read once per load.
#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string>

#include "doubles/platform_calls.h"
#include "platform/private_profile.h"
#include "platform/temporary_directory.h"
#include "settings/settings_file.h"

using namespace std::string_literals;

namespace {

class SettingsFileValues : public testing::Test {
  protected:
    void SetUp() override { ResetRecordedPlatformCalls(); }

    // Resets Loaded first and returns what LoadSettings returns: 0 for a readable or missing file,
    // an errno value otherwise.
    int LoadFrom(const std::string& bytes) {
        WriteFileBytes(Path, bytes);
        Loaded = Settings{};
        return LoadSettings(Loaded, Location, Path.c_str());
    }

    TemporaryDirectory Directory;
    std::string Path = Directory.File("TIDEWELL.INI");
    Settings Loaded{};
    ObserverLocation Location{};
};

// Defaults: 76 deg 29.4 min, 42 deg 26.4 min, 814, obstructions 0.
TEST_F(SettingsFileValues, PlacesOutsideTheirRangesTakeTheDefaults) {
    struct Case {
        const char* Lines;
        int16_t LongDeg;
        double LongMin;
        int16_t LatDeg;
        double LatMin;
        double Altitude;
        int16_t EastOb;
        int16_t WestOb;
    };
    // Degrees and minutes are checked as one angle and revert together. 90 deg 0.5 min passes 90,
    // and 180 deg with the default 29.4 min passes 180, so both fields of each take their
    // defaults. Negative longitude degrees and minutes of 60 or more are refused.
    const Case cases[] = {
        {"LLLatDeg=99999", 76, 29.4, 42, 26.4, 814, 0, 0},
        {"LLLatDeg=65546", 76, 29.4, 42, 26.4, 814, 0, 0}, // would wrap to 10 in 16 bits
        {"LLLatDeg=91", 76, 29.4, 42, 26.4, 814, 0, 0},
        {"LLLatDeg=90\r\nLLLatMin=0", 76, 29.4, 90, 0, 814, 0, 0},
        {"LLLatDeg=90\r\nLLLatMin=0.5", 76, 29.4, 42, 26.4, 814, 0, 0},
        {"LLLatDeg=0\r\nLLLatMin=59.99", 76, 29.4, 0, 59.99, 814, 0, 0},
        {"LLLatMin=60", 76, 29.4, 42, 26.4, 814, 0, 0},
        {"LLLongDeg=-76", 76, 29.4, 42, 26.4, 814, 0, 0},
        {"LLLongDeg=181", 76, 29.4, 42, 26.4, 814, 0, 0},
        {"LLLongDeg=180\r\nLLLongMin=0", 180, 0, 42, 26.4, 814, 0, 0},
        {"LLLongDeg=180", 76, 29.4, 42, 26.4, 814, 0, 0}, // 180 deg 29.4 min
        {"LLLongMin=1e308", 76, 29.4, 42, 26.4, 814, 0, 0},
        {"LLLongMin=-0.5", 76, 29.4, 42, 26.4, 814, 0, 0},
        {"LLAltitudeNum=100000", 76, 29.4, 42, 26.4, 100000, 0, 0},
        {"LLAltitudeNum=100001", 76, 29.4, 42, 26.4, 814, 0, 0},
        {"LLAltitudeNum=-5000", 76, 29.4, 42, 26.4, -5000, 0, 0},
        {"LLAltitudeNum=-5001", 76, 29.4, 42, 26.4, 814, 0, 0},
        {"LLMeters=1\r\nLLAltitudeNum=30000", 76, 29.4, 42, 26.4, 30000, 0, 0},
        {"LLMeters=1\r\nLLAltitudeNum=30001", 76, 29.4, 42, 26.4, 814, 0, 0},
        {"LLMeters=1\r\nLLAltitudeNum=-1500", 76, 29.4, 42, 26.4, -1500, 0, 0},
        {"LLMeters=1\r\nLLAltitudeNum=-1501", 76, 29.4, 42, 26.4, 814, 0, 0},
        {"LLEastOb=3600\r\nLLWestOb=99999999", 76, 29.4, 42, 26.4, 814, 3600, 0},
        {"LLEastOb=-300\r\nLLWestOb=3601", 76, 29.4, 42, 26.4, 814, 0, 0},
    };
    // Altitude limits depend on the unit: -5000 to 100000 in feet, and -1500 to 30000 with
    // LLMeters=1. The two obstructions are checked apart, each within 0 to 3600, so LLEastOb=3600
    // stays while LLWestOb falls back.
    for (const Case& c : cases) {
        LoadFrom("[Tidewell]\r\n"s + c.Lines + "\r\n");
        EXPECT_EQ(Loaded.LLLongDeg, c.LongDeg) << c.Lines;
        EXPECT_DOUBLE_EQ(Loaded.LLLongMin, c.LongMin) << c.Lines;
        EXPECT_EQ(Loaded.LLLatDeg, c.LatDeg) << c.Lines;
        EXPECT_DOUBLE_EQ(Loaded.LLLatMin, c.LatMin) << c.Lines;
        EXPECT_DOUBLE_EQ(Loaded.LLAltitudeNum, c.Altitude) << c.Lines;
        EXPECT_EQ(Loaded.LLEastOb, c.EastOb) << c.Lines;
        EXPECT_EQ(Loaded.LLWestOb, c.WestOb) << c.Lines;
        // Whatever the file held, the derived position stays within 90 degrees of latitude and 180
        // of longitude.
        EXPECT_LE(Location.Latitude, 90) << c.Lines;
        EXPECT_LE(Location.Longitude, 180) << c.Lines;
    }
}

// Hand sizes the clock does not accept take the clock options dialog's replacements.
TEST_F(SettingsFileValues, HandSizesOutsideTheClocksRangesTakeTheReplacements) {
    // HourWidth 30000 becomes 1, HourBack -1 becomes 2 and MinLength 9 becomes 16. HourLength 9
    // and MinWidth 8 stand, so the same length is accepted for one hand and replaced for the
    // other.
    LoadFrom("[Tidewell]\r\nHourWidth=30000\r\nHourLength=9\r\nHourBack=-1\r\nMinWidth=8\r\n"
             "MinLength=9\r\nMinBack=abc\r\n");
    EXPECT_EQ(Loaded.HourWidth, 1);
    EXPECT_EQ(Loaded.HourLength, 9);
    EXPECT_EQ(Loaded.HourBack, 2);
    EXPECT_EQ(Loaded.MinWidth, 8);
    EXPECT_EQ(Loaded.MinLength, 16);
    EXPECT_EQ(Loaded.MinBack, 0); // no number reads as 0, which the clock accepts
}

TEST_F(SettingsFileValues, RealsTheProgramWritesReadBackAsWritten) {
    struct Case {
        double Value;
        const char* Written;
        double ReadBack;
    };
    // Minutes and altitudes within their ranges; feet, so the altitude's range is wide.
    const Case minutes[] = {{1.2345e-05, "1.2345e-05", 1.2345e-05}, {29.41234, "29.412", 29.412}};
    // Every written text keeps five significant digits: 29.41234 becomes 29.412, -4321.06 becomes
    // -4321.1 and 12345.6 becomes 12346. Small values use exponent form or leading zeros. The
    // value read back is exactly the value of the written text, and 99999 feet lies inside the
    // feet range.
    const Case altitudes[] = {{99999, "99999", 99999},
                              {-4321.06, "-4321.1", -4321.1},
                              {12345.6, "12346", 12346},
                              {0.00012345678, "0.00012346", 0.00012346}};
    for (const Case& c : minutes) {
        // Both minutes take the same value, so both read paths are checked.
        Loaded.LLLongMin = c.Value;
        Loaded.LLLatMin = c.Value;
        ASSERT_EQ(SaveSettings(Loaded, Path.c_str()), 0);
        EXPECT_NE(ReadFileBytes(Path).find("\r\nLLLongMin="s + c.Written + "\r\n"),
                  std::string::npos)
            << c.Written;
        LoadSettings(Loaded, Location, Path.c_str());
        EXPECT_EQ(Loaded.LLLongMin, c.ReadBack) << c.Written;
        EXPECT_EQ(Loaded.LLLatMin, c.ReadBack) << c.Written;
    }
    for (const Case& c : altitudes) {
        Loaded.LLAltitudeNum = c.Value;
        ASSERT_EQ(SaveSettings(Loaded, Path.c_str()), 0);
        EXPECT_NE(ReadFileBytes(Path).find("\r\nLLAltitudeNum="s + c.Written + "\r\n"),
                  std::string::npos)
            << c.Written;
        LoadSettings(Loaded, Location, Path.c_str());
        EXPECT_EQ(Loaded.LLAltitudeNum, c.ReadBack) << c.Written;
    }
}

// A text cut at its field's size (or at a NUL byte) keeps no blank at its end, which the
// next read would trim: what the program saves reads back the same.
TEST_F(SettingsFileValues, CutTextsEndWithoutBlanks) {
    // 77 t's plus a space and a tab fill the 79 characters the title keeps, and the blanks then
    // left at its end are dropped. LLCity stops at the NUL, leaving Oslo and a space, and the
    // space is dropped.
    LoadFrom("[Tidewell]\r\nIconTitle=" + std::string(77, 't') + " \t xyz\r\nLLCity=Oslo \0x\r\n"s);
    EXPECT_EQ(Loaded.IconTitle, std::string(77, 't'));
    EXPECT_STREQ(Loaded.LLCity, "Oslo");
}

// The one read is seen from outside: inotify reports every open of the file.
TEST_F(SettingsFileValues, TheFileIsOpenedOncePerLoad) {
    WriteFileBytes(Path, "[Tidewell]\r\nLLCity=Hobart\r\nLLLatHemiSel=1\r\n");
    // Non-blocking, so read returns -1 once the queue is empty and the loop ends.
    const int watcher = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ASSERT_GE(watcher, 0);
    ASSERT_GE(inotify_add_watch(watcher, Path.c_str(), IN_OPEN), 0);

    LoadSettings(Loaded, Location, Path.c_str());

    int opens = 0;
    alignas(inotify_event) char events[4096];
    // Events vary in length: each header is followed by len bytes of name, so the walk steps over
    // both.
    for (ssize_t length; (length = read(watcher, events, sizeof events)) > 0;) {
        for (char* at = events; at < events + length;) {
            const auto* event = reinterpret_cast<const inotify_event*>(at);
            opens += (event->mask & IN_OPEN) != 0 ? 1 : 0;
            at += sizeof(inotify_event) + event->len;
        }
    }
    close(watcher);
    // One open for the whole load, though it yields both the city and the derived hemisphere
    // letter S.
    EXPECT_EQ(opens, 1);
    EXPECT_STREQ(Loaded.LLCity, "Hobart");
    EXPECT_STREQ(Loaded.LatHemiLetter, "S");
}

TEST_F(SettingsFileValues, AFileThatCannotBeReadIsToldAndGivesTheDefaults) {
    // A missing file is not an error and gives the defaults. A directory gives EISDIR and
    // /dev/null gives ENODEV, and a failed read still replaces Oslo with the default city.
    EXPECT_EQ(LoadFrom("[Tidewell]\r\nLLCity=Oslo\r\n"), 0);
    EXPECT_EQ(LoadSettings(Loaded, Location, Directory.File("missing.ini").c_str()), 0);
    EXPECT_EQ(LoadSettings(Loaded, Location, Directory.Path.c_str()), EISDIR);
    EXPECT_STREQ(Loaded.LLCity, "Ithaca, NY");
    EXPECT_EQ(LoadSettings(Loaded, Location, "/dev/null"), ENODEV);
}

// A save may not make the file too large to be read next time.
TEST_F(SettingsFileValues, ASaveThatWouldPassTheSizeLimitIsRefused) {
    // The filling stands in a section of its own, so that the save has little to look through.
    const std::string header = "[Tidewell]\r\n[Filling]\r\n; ";
    // Header, filling and CRLF add up to exactly ProfileSizeLimit, and a file of that size still
    // loads.
    std::string bytes = header + std::string(ProfileSizeLimit - header.size() - 2, 'x') + "\r\n";
    WriteFileBytes(Path, bytes);
    EXPECT_EQ(LoadSettings(Loaded, Location, Path.c_str()), 0);
    // Cleared so that the check sees the errno the refused save sets.
    errno = 0;
    EXPECT_EQ(SaveSettings(Loaded, Path.c_str()), -1);
    EXPECT_EQ(errno, EFBIG);
    // The refused save leaves the file at its old size.
    EXPECT_EQ(std::filesystem::file_size(Path), ProfileSizeLimit);

    SaveSettingsWithWarning(Loaded, Path.c_str());
    ASSERT_EQ(RecordedCalls().MessageBoxes.size(), 1u);
    // This warning names the path and the reason, in place of the read-only text.
    EXPECT_EQ(RecordedCalls().MessageBoxes[0].Text,
              Path + " cannot be written: it is larger than 64 MiB\r    Your changes cannot be "
                     "saved");
}

TEST_F(SettingsFileValues, TheSaveWarningSaysWhyUnlessTheFileIsReadOnly) {
    LoadSettings(Loaded, Location, Path.c_str());
    // A directory and a path under a missing folder each fail, and each warning gives its own
    // reason.
    SaveSettingsWithWarning(Loaded, Directory.Path.c_str());
    SaveSettingsWithWarning(Loaded, Directory.File("no-such-folder/TIDEWELL.INI").c_str());
    ASSERT_EQ(RecordedCalls().MessageBoxes.size(), 2u);
    EXPECT_EQ(RecordedCalls().MessageBoxes[0].Text,
              Directory.Path + " cannot be written: it is a directory\r    Your changes cannot be "
                               "saved");
    EXPECT_EQ(RecordedCalls().MessageBoxes[1].Text,
              Directory.File("no-such-folder/TIDEWELL.INI") +
                  " cannot be written: no such file or directory\r    Your changes cannot be "
                  "saved");
}

} // namespace
