// One phase, one time: every place that shows a principal phase (the page's next phase, which
// the icon title's code copies, and its phase list; the almanac of tidewell-info; its CSV
// rows; the notification) shows the same instant at the same minute, for every phase of a
// year at Amsterdam (CET with European summer time), and that minute is the instant's local
// time rounded to the nearest minute by the tz database's own Europe/Amsterdam.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "astro/moon_phase.h"
#include "platform/temporary_directory.h"
#include "reports/announcements.h"
#include "reports/moon_report.h"
#include "settings/desktop_options.h"
#include "settings/option_lists.h"
#include "settings/settings_file.h"

namespace {

constexpr double UnixEpochJulianDay = 2440587.5;
constexpr double SecondsPerDay = 86400;
constexpr const char* PhaseNames[] = {"New Moon", "First Quarter", "Full Moon", "Last Quarter"};

const char* const AmsterdamSettings = "[Tidewell]\r\nLLCity=Amsterdam\r\nLLLongDeg=4\r\n"
                                      "LLLongMin=54\r\nLLLongHemiSel=1\r\nLLLatDeg=52\r\n"
                                      "LLLatMin=22\r\nLLAltitudeNum=0\r\nTimeZoneSelection=13\r\n"
                                      "YourDST=4\r\n";

std::string ProgramPath() {
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe");
    return (self.parent_path().parent_path() / "tidewell-info").string();
}

// The standard output of tidewell-info with the arguments, in the computer zone UTC.
std::string RunTidewellInfo(const std::string& arguments) {
    const std::string command = "TZ=UTC " + ProgramPath() + " " + arguments;
    std::string out;
    if (std::FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[4096];
        for (size_t n = 0; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) {
            out.append(buffer, n);
        }
        EXPECT_EQ(pclose(pipe), 0) << command;
    }
    return out;
}

// "6:42am": the local time of a UT instant in Europe/Amsterdam to the nearest minute, from
// the C library's tz database; and its date as "12/17/26".
struct Shown {
    std::string Date;
    std::string Time;
};

Shown AmsterdamMinute(JulianDay phase) {
    const auto seconds = static_cast<std::time_t>(
        std::llround(std::round((phase - UnixEpochJulianDay) * SecondsPerDay / 60) * 60));
    setenv("TZ", "Europe/Amsterdam", 1);
    tzset();
    std::tm local{};
    localtime_r(&seconds, &local);
    setenv("TZ", "UTC", 1);
    tzset();
    char date[16];
    char time[16];
    std::strftime(date, sizeof date, "%m/%d/%y", &local);
    const int hour = local.tm_hour % 12 == 0 ? 12 : local.tm_hour % 12;
    std::snprintf(time, sizeof time, "%d:%02d%s", hour, local.tm_min,
                  local.tm_hour < 12 ? "am" : "pm");
    return {date, time};
}

std::string Trimmed(std::string text) {
    text.erase(0, text.find_first_not_of(' '));
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

class PhaseTimes : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(std::filesystem::exists(ProgramPath())) << ProgramPath();
        WriteFileBytes(Ini, AmsterdamSettings);
        LoadSettings(Amsterdam, Location, Ini.c_str());
    }
    TemporaryDirectory Here;
    std::string Ini = Here.File("amsterdam.ini");
    Settings Amsterdam{};
    ObserverLocation Location{};
};

} // namespace

TEST_F(PhaseTimes, EveryPlaceShowsThePhaseAtTheSameMinute) {
    // The phases of 2026 in Amsterdam's local dates.
    std::vector<std::pair<JulianDay, PhaseKind>> phases;
    for (JulianDay jd = 2461041.5;;) { // 2026-01-01 0 h UT
        JulianDay phase = 0;
        PhaseKind kind = PhaseKind::NewMoon;
        NextPrincipalPhase(jd, phase, kind);
        if (phase >= 2461406.5) { // 2027-01-01 0 h UT
            break;
        }
        phases.emplace_back(phase, kind);
        jd = phase + 1e-5;
    }
    ASSERT_GE(phases.size(), 48u);

    // The almanac's phase column of each date: "Full Moon 6:42am".
    std::map<std::string, std::string> almanac; // "12/17/26" -> "First Quarter 6:42am"
    std::istringstream lines(
        RunTidewellInfo("--ini " + Ini + " --at '2026-01-01 00:00:00' --days 365"));
    for (std::string line; std::getline(lines, line);) {
        for (const char* name : PhaseNames) {
            const size_t at = line.find(std::string("  ") + name + " ");
            if (line.size() > 14 && line[3] == ' ' && line[8] == '-' && at != std::string::npos) {
                // "Thu 2026-12-17 ...": the date's month, day and year as the page writes them.
                const std::string date =
                    line.substr(9, 2) + "/" + line.substr(12, 2) + "/" + line.substr(6, 2);
                const std::string shown = line.substr(at + 2);
                almanac[date] = Trimmed(shown.substr(0, shown.find("  (")));
            }
        }
    }
    // The CSV's next_phase_jd column: every phase of the year appears in it.
    const std::string csv =
        RunTidewellInfo("--ini " + Ini + " --at '2026-01-01 12:00:00' --days 365 --csv");

    for (const auto& [phase, kind] : phases) {
        const Shown expected = AmsterdamMinute(phase);
        const std::string name = PhaseNames[static_cast<int>(kind)];
        SCOPED_TRACE(name + " on " + expected.Date);

        DailyEphemeris ephemeris{};
        ephemeris.NextPhaseJulianDay = phase;
        ephemeris.NextPhaseKind = static_cast<int16_t>(kind);
        SkyTexts texts{};
        FormatNextPhase(Amsterdam, ephemeris, texts);
        // The page pads the hour to two places.
        const std::string padded = (expected.Time.size() < 7 ? " " : "") + expected.Time;
        EXPECT_EQ(Trimmed(texts.NextPhaseWhenText), "on " + expected.Date + " at " + padded);

        // The notification at the phase's own moment.
        ClockState clock{};
        clock.DayFraction = 0.5;
        ephemeris.MidnightJulianDay = phase - clock.DayFraction;
        DesktopOptions options{};
        options.NotifyPhases = 1;
        const std::vector<Announcement> due =
            DueAnnouncements(options, Amsterdam, clock, ephemeris, AnnouncedEvents{});
        ASSERT_EQ(due.size(), 1u);
        EXPECT_EQ(std::string(due[0].Body), name + " at " + expected.Time);

        EXPECT_EQ(almanac[expected.Date], name + " " + expected.Time);

        char jd[32];
        std::snprintf(jd, sizeof jd, ",%.6f,%d,", phase, static_cast<int>(kind));
        EXPECT_NE(csv.find(jd), std::string::npos) << jd;
    }
}
