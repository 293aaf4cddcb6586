// The desktop options in their own INI sections: defaults for files without them, values
// out of range replaced, the described section left as it was, and the hemisphere the Moon
// is seen from.
#include <gtest/gtest.h>

#include <string>

#include "platform/temporary_directory.h"
#include "settings/desktop_options.h"

namespace {

// Each test gets its own temporary directory. LoadFrom writes the given bytes as the whole INI
// file before loading from it.
class DesktopOptionsFile : public testing::Test {
  protected:
    // The options start value-initialized, so the result depends only on the file and the loader.
    DesktopOptions LoadFrom(const std::string& bytes) {
        WriteFileBytes(Path, bytes);
        DesktopOptions options{};
        LoadDesktopOptions(options, Path.c_str());
        return options;
    }

    TemporaryDirectory Directory;
    // Declared after Directory because members are built in declaration order, and this
    // initializer calls Directory.File.
    std::string Path = Directory.File("TIDEWELL.INI");
};

// Automatic view; phases, eclipses and supermoons announced; moonrise, sunset and twilight
// end not, 15 minutes ahead.
constexpr DesktopOptions Defaults{MoonSeenAutomatically, 1, 0, 15, 0, 15, 0, 15, 1, 1};

TEST_F(DesktopOptionsFile, OlderFileReadsTheDefaults) {
    // The file holds only the described section, with CRLF line ends, and neither of the options
    // sections.
    EXPECT_EQ(LoadFrom("[Tidewell]\r\nVersionMajor=1\r\n"), Defaults);
}

TEST_F(DesktopOptionsFile, ValuesOutOfRangeGiveTheDefault) {
    DesktopOptions expected = Defaults;
    expected.TwilightEndLead = 120;
    expected.NotifySunset = 1;
    // Only TwilightEndLead=120 and NotifySunset=1 are in range and kept. MoonSeenFrom=3,
    // NotifyPhases=7, MoonriseLead=121 and SunsetLead=-1 each give their default. So a lead of 120
    // is accepted and 121 is not.
    EXPECT_EQ(LoadFrom("[View]\nMoonSeenFrom=3\n[Notifications]\nNotifyPhases=7\nMoonriseLead=121\n"
                       "SunsetLead=-1\nTwilightEndLead=120\nNotifySunset=1\n"),
              expected);
}

TEST_F(DesktopOptionsFile, SavedOptionsReadBackAndFollowTheDescribedSection) {
    const std::string described = "[Tidewell]\r\nVersionMajor=1\r\nLLCity=Sydney\r\n";
    WriteFileBytes(Path, described);
    // Every field but the last differs from Defaults, so a field that is not saved or not read
    // back shows as a mismatch.
    const DesktopOptions saved{MoonSeenFromSouth, 0, 1, 120, 1, 0, 1, 45, 0, 1};
    ASSERT_TRUE(SaveDesktopOptions(saved, Path.c_str()));
    DesktopOptions loaded{};
    LoadDesktopOptions(loaded, Path.c_str());
    EXPECT_EQ(loaded, saved);
    // rfind(described, 0) can only match at position 0, so this checks that the file still begins
    // with the described text, byte for byte and CRLF included.
    EXPECT_EQ(ReadFileBytes(Path).rfind(described, 0), 0u); // the described keys come first
}

TEST_F(DesktopOptionsFile, UnwritableFileIsReported) {
    const DesktopOptions options{};
    // The subdirectory missing is never created, so the file cannot be opened and the save must
    // report failure.
    EXPECT_FALSE(SaveDesktopOptions(options, Directory.File("missing/TIDEWELL.INI").c_str()));
}

struct ViewCase {
    const char* Name;
    int16_t MoonSeenFrom;
    double Latitude; // degrees, positive north
    bool Southern;
};

class MoonViewChoice : public testing::TestWithParam<ViewCase> {};

TEST_P(MoonViewChoice, AutomaticFollowsTheLatitudeSign) {
    DesktopOptions options{};
    options.MoonSeenFrom = GetParam().MoonSeenFrom;
    ObserverLocation location{};
    location.Latitude = GetParam().Latitude;
    EXPECT_EQ(SeesSouthernMoon(options, location), GetParam().Southern);
}

// Automatic picks the south only for a negative latitude: -0.01 is southern, 0 on the equator is
// not. An explicit choice overrides the latitude. The lambda names each instance after its Name
// field.
INSTANTIATE_TEST_SUITE_P(
    Cases, MoonViewChoice,
    testing::Values(ViewCase{"AutomaticInSydney", MoonSeenAutomatically, -33.87, true},
                    ViewCase{"AutomaticInIthaca", MoonSeenAutomatically, 42.44, false},
                    ViewCase{"AutomaticJustSouth", MoonSeenAutomatically, -0.01, true},
                    ViewCase{"AutomaticOnTheEquator", MoonSeenAutomatically, 0, false},
                    ViewCase{"NorthernInSydney", MoonSeenFromNorth, -33.87, false},
                    ViewCase{"SouthernInIthaca", MoonSeenFromSouth, 42.44, true}),
    [](const testing::TestParamInfo<ViewCase>& info) { return std::string(info.param.Name); });

} // namespace
