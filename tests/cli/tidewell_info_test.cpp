// tidewell-info as a user runs it: the built program, started with arguments in a working
// directory of the test's own, its output, error output and exit status read back.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "platform/temporary_directory.h"

extern char** environ;

using namespace std::string_literals;

namespace {

// A fixed US Eastern zone rule, so that local times mean the same on every machine.
constexpr const char* EasternZone = "EST5EDT,M3.2.0,M11.1.0";

// The program beside the test programs' folder (the build folder), wherever the test runs.
std::string ProgramPath() {
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe");
    return (self.parent_path().parent_path() / "tidewell-info").string();
}

struct Finished {
    int Status = -1;
    std::string Out;
    std::string Err;
};

// Where the program's output goes, and how large a file it may write.
struct Surroundings {
    const char* Output = nullptr; // a file for standard output instead of the test's own
    bool OutputClosed = false;    // standard output closed
    long FileSizeLimit = -1;      // bytes, or -1 for none (a larger write fails with EFBIG)
};

// Runs the program in directory with the computer's zone set to the TZ value zone.
Finished RunProgram(const std::vector<std::string>& arguments, const std::string& directory,
                    const std::string& zone = EasternZone, const Surroundings& surroundings = {}) {
    const std::string zoneVariable = "TZ=" + zone;
    const std::string program = ProgramPath();
    const std::string outPath = directory + "/.stdout";
    const std::string errPath = directory + "/.stderr";
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& argument : arguments) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (char** variable = environ; *variable != nullptr; ++variable) {
        if (std::string(*variable).rfind("TZ=", 0) != 0) {
            envp.push_back(*variable);
        }
    }
    envp.push_back(const_cast<char*>(zoneVariable.c_str()));
    envp.push_back(nullptr);

    const pid_t child = fork();
    if (child == 0) {
        const char* output = surroundings.Output != nullptr ? surroundings.Output : outPath.c_str();
        const int out = open(output, O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int err = open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (out < 0 || err < 0 || chdir(directory.c_str()) != 0 || dup2(out, 1) < 0 ||
            dup2(err, 2) < 0) {
            _exit(127);
        }
        if (surroundings.OutputClosed) {
            close(1);
        }
        if (surroundings.FileSizeLimit >= 0) {
            const rlimit limit{static_cast<rlim_t>(surroundings.FileSizeLimit),
                               static_cast<rlim_t>(surroundings.FileSizeLimit)};
            signal(SIGXFSZ, SIG_IGN); // stays ignored in the program: writes fail with EFBIG
            setrlimit(RLIMIT_FSIZE, &limit);
        }
        execve(program.c_str(), argv.data(), envp.data());
        _exit(127);
    }
    Finished run;
    int status = 0;
    if (child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status)) {
        run.Status = WEXITSTATUS(status);
    }
    run.Out = ReadFileBytes(outPath);
    run.Err = ReadFileBytes(errPath);
    std::filesystem::remove(outPath);
    std::filesystem::remove(errPath);
    return run;
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) {
        lines.push_back(line);
    }
    return lines;
}

std::vector<std::string> FilesIn(const std::string& directory) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(directory)) {
        names.push_back(entry.path().filename().string());
    }
    return names;
}

// The clock time after a label of a page line: "Sun rise:      6:39:42am" -> "6:39:42am".
std::string TimeAfter(const std::string& line, const std::string& label) {
    const size_t start = line.find_first_not_of(' ', line.find(label) + label.size());
    return line.substr(start, line.find('m', start) + 1 - start);
}

class TidewellInfo : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(std::filesystem::exists(ProgramPath()))
            << "build the tidewell-info target first: " << ProgramPath();
    }
    TemporaryDirectory Here;
};

} // namespace

TEST_F(TidewellInfo, PrintsTheIconTitleAndThePageInUtf8) {
    const Finished run = RunProgram({"--at", "2024-06-21 12:00:00"}, Here.Path);
    ASSERT_EQ(run.Status, 0) << run.Err;
    EXPECT_EQ(run.Err, "");
    const std::vector<std::string> lines = Lines(run.Out);
    ASSERT_EQ(lines.size(), 21u) << run.Out; // the title, the date and time, 19 page lines
    EXPECT_EQ(lines[0], "The Moon rises at  9:04pm");
    EXPECT_EQ(lines[1], "Fri Jun 21 12:00:00 2024");
    EXPECT_EQ(lines[2], "Friday, June 21st, 2024   EST, US summer time (UT-4)");
    EXPECT_EQ(lines[3], "Ithaca, NY - Lng: 76\u00B0 29.40'W, Lat: 42\u00B0 26.40'N, Alt: 814.0'");
    // The day's own Moon events in the order they happen (PyEphem: 00:19:04, 04:35:57 and
    // 21:03:39).
    EXPECT_EQ(lines[10], "Moon fraction: 99.7% Waxing  Moon transit: 12:19:04am  Alt:  20.0\u00B0 "
                         "Very Low");
    EXPECT_EQ(lines[11], "      Full Moon              Moon set    :  4:35:56am  Azi: 231.1\u00B0 "
                         "Southwest");
    EXPECT_EQ(lines[12], " on 06/21/24 at  9:09pm      Moon rise   :  9:03:45pm  Azi: 129.6\u00B0 "
                         "Southeast");
    EXPECT_EQ(lines[13], "Moon can be seen later. (Rises in 9 hours, 3 min)");
    // The partial lunar eclipse of 2024 September 18, greatest at 02:44 UT (NASA), the
    // evening before in Ithaca with the Moon up.
    EXPECT_EQ(lines[20].rfind("Partial lunar eclipse on 09/17/24 at 10:4", 0), 0u) << lines[20];
    EXPECT_EQ(lines[20].substr(lines[20].size() - 9), ", Moon up") << lines[20];
    EXPECT_TRUE(FilesIn(Here.Path).empty()) << "no TIDEWELL.INI may be written";
}

TEST_F(TidewellInfo, ReadsTheNamedSettingsFileWithoutWritingIt) {
    const std::string ini = Here.File("mine.ini");
    const std::string contents = "[Tidewell]\r\nIconTitle=~W ~2 ~a\r\nLLCity=Testville\r\n";
    WriteFileBytes(ini, contents);
    chmod(ini.c_str(), 0400);
    struct stat before {};
    stat(ini.c_str(), &before);

    const Finished run = RunProgram({"--ini", ini, "--at", "2024-06-21 15:07:00"}, Here.Path);
    ASSERT_EQ(run.Status, 0) << run.Err;
    const std::vector<std::string> lines = Lines(run.Out);
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines[0], "Friday 15:07 pm");
    EXPECT_EQ(lines[3].rfind("Testville - Lng: 76\u00B0", 0), 0u) << lines[3];

    struct stat after {};
    stat(ini.c_str(), &after);
    EXPECT_EQ(ReadFileBytes(ini), contents);
    EXPECT_EQ(after.st_mtim.tv_sec, before.st_mtim.tv_sec);
    EXPECT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
    EXPECT_EQ(FilesIn(Here.Path), std::vector<std::string>{"mine.ini"});
}

// The present moment is the computer's UT instant and the page shows it on the clock of the
// settings' zone (here EST with US summer time), whatever zone the computer is set to; --at
// is a time on that same clock.
TEST_F(TidewellInfo, NowAndAtAreOnTheClockOfTheZoneInUse) {
    const std::string ini = Here.File("eastern.ini");
    WriteFileBytes(ini, "[Tidewell]\r\nTimeZoneSelection=5\r\nYourDST=2\r\n");
    // "(The Sun rises in 2 hours, 17 minutes)": the Sun's sentence of the present moment.
    const auto sunSentence = [](const std::vector<std::string>& lines) {
        for (const std::string& line : lines) {
            const size_t at = line.find("(The Sun");
            if (at != std::string::npos) {
                return line.substr(at);
            }
        }
        return std::string();
    };
    const std::string atSunSentence = [&] {
        const Finished run =
            RunProgram({"--ini", ini, "--at", "2026-12-13 05:06:25"}, Here.Path, "UTC");
        return sunSentence(Lines(run.Out));
    }();
    // 05:06:25 EST is 10:06:25 UT, before the 7:22am sunrise.
    EXPECT_EQ(atSunSentence.rfind("(The Sun rises in 2 hours, 1", 0), 0u) << atSunSentence;
    for (const char* computerZone : {"UTC", "America/New_York", "Asia/Tokyo"}) {
        SCOPED_TRACE(computerZone);
        const Finished at =
            RunProgram({"--ini", ini, "--at", "2026-12-13 05:06:25"}, Here.Path, computerZone);
        ASSERT_EQ(at.Status, 0) << at.Err;
        const std::vector<std::string> atLines = Lines(at.Out);
        ASSERT_GE(atLines.size(), 3u);
        EXPECT_EQ(atLines[1], "Sun Dec 13 05:06:25 2026");
        EXPECT_EQ(atLines[2], "Sunday, December 13th, 2026   EST (UT-5)");
        EXPECT_EQ(sunSentence(atLines), atSunSentence);

        // Now: the page's clock line is the instant of the run on the Eastern clock.
        const std::time_t before = std::time(nullptr);
        const Finished now = RunProgram({"--ini", ini}, Here.Path, computerZone);
        const std::time_t after = std::time(nullptr);
        ASSERT_EQ(now.Status, 0) << now.Err;
        const std::vector<std::string> nowLines = Lines(now.Out);
        ASSERT_GE(nowLines.size(), 2u);
        std::vector<std::string> eastern;
        const std::string saved = std::getenv("TZ") != nullptr ? std::getenv("TZ") : "";
        setenv("TZ", EasternZone, 1);
        tzset();
        for (std::time_t t = before; t <= after; ++t) {
            std::tm local{};
            localtime_r(&t, &local);
            char line[64];
            std::strftime(line, sizeof line, "%a %b %e %H:%M:%S %Y", &local);
            eastern.emplace_back(line);
        }
        setenv("TZ", saved.c_str(), 1);
        tzset();
        EXPECT_NE(std::find(eastern.begin(), eastern.end(), nowLines[1]), eastern.end())
            << nowLines[1] << " is not " << eastern.front();
    }
}

TEST_F(TidewellInfo, WithoutSettingsAFirstRunStartsAtTheComputersZoneAndCity) {
    const Finished run = RunProgram({"--at", "2024-06-21 12:00:00"}, Here.Path, "Europe/Berlin");
    ASSERT_EQ(run.Status, 0) << run.Err;
    const std::vector<std::string> lines = Lines(run.Out);
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines[3], "Berlin - Lng: 13\u00B0 22.00'E, Lat: 52\u00B0 30.00'N, Alt: 0.0'");
    EXPECT_EQ(lines[2], "Friday, June 21st, 2024   Europe/Berlin, CEST (UT+2)");
    EXPECT_TRUE(FilesIn(Here.Path).empty()) << "no TIDEWELL.INI may be written";
}

// Sunrise and sunset around the changes of 2024, against tests/cli/make_almanac_fixture.py
// (python3-ephem): the day of a change keeps its old offset only until the rule's hour, so the
// default place's sunrise on 3 November is 6:39:42am EST, not 7:39am.
TEST_F(TidewellInfo, ChangeDaysUseTheOffsetInForceAtEachEvent) {
    const std::string berlin = "LLCity=Berlin\r\nLLLongDeg=13\r\nLLLongMin=22\r\n"
                               "LLLongHemiSel=1\r\nLLLatDeg=52\r\nLLLatMin=30\r\n"
                               "LLAltitudeNum=0\r\n";
    const std::string sydney = "LLCity=Sydney\r\nLLLongDeg=151\r\nLLLongMin=13\r\n"
                               "LLLongHemiSel=1\r\nLLLatDeg=33\r\nLLLatMin=52\r\n"
                               "LLLatHemiSel=1\r\nLLAltitudeNum=0\r\n";
    struct Case {
        const char* What;
        std::string Settings; // keys of the section; none for a first run
        const char* Zone;     // the computer's
        const char* At;
        const char* Sunrise;
        const char* Sunset;
    };
    const Case cases[] = {
        {"US rule, day before", "", EasternZone, "2024-11-02 12:00:00", "7:38:28am", "6:00:00pm"},
        {"US rule, change day", "", EasternZone, "2024-11-03 12:00:00", "6:39:42am", "4:58:46pm"},
        {"US rule, day after", "", EasternZone, "2024-11-04 12:00:00", "6:40:57am", "4:57:34pm"},
        {"Europe rule, day before", berlin + "TimeZoneSelection=13\r\nYourDST=4\r\n",
         "Europe/Berlin", "2024-10-26 12:00:00", "7:52:27am", "5:47:36pm"},
        {"Europe rule, change day", berlin + "TimeZoneSelection=13\r\nYourDST=4\r\n",
         "Europe/Berlin", "2024-10-27 12:00:00", "6:54:17am", "4:45:36pm"},
        {"Europe rule, day after", berlin + "TimeZoneSelection=13\r\nYourDST=4\r\n",
         "Europe/Berlin", "2024-10-28 12:00:00", "6:56:07am", "4:43:38pm"},
        {"Berlin, change day", berlin + "YourDST=6\r\n", "Europe/Berlin", "2024-10-27 12:00:00",
         "6:54:17am", "4:45:36pm"},
        {"Australia rule, day before", sydney + "TimeZoneSelection=22\r\nYourDST=5\r\n",
         "Australia/Sydney", "2024-04-06 12:00:00", "7:11:03am", "6:43:27pm"},
        {"Australia rule, change day", sydney + "TimeZoneSelection=22\r\nYourDST=5\r\n",
         "Australia/Sydney", "2024-04-07 12:00:00", "6:11:48am", "5:42:09pm"},
        {"Australia rule, day after", sydney + "TimeZoneSelection=22\r\nYourDST=5\r\n",
         "Australia/Sydney", "2024-04-08 12:00:00", "6:12:33am", "5:40:51pm"},
        // A first run in Santiago, whose 8 September begins at 01:00 summer time.
        {"Santiago, day before", "", "America/Santiago", "2024-09-07 12:00:00", "6:51:52am",
         "6:29:29pm"},
        {"Santiago, change day", "", "America/Santiago", "2024-09-08 12:00:00", "7:50:32am",
         "7:30:09pm"},
        {"Santiago, day after", "", "America/Santiago", "2024-09-09 12:00:00", "7:49:11am",
         "7:30:48pm"},
    };
    const auto seconds = [](const std::string& text) {
        int hour = 0, minute = 0, second = 0;
        std::sscanf(text.c_str(), "%d:%d:%d", &hour, &minute, &second);
        return (hour % 12 + (text.find("pm") != std::string::npos ? 12 : 0)) * 3600 + minute * 60 +
               second;
    };
    for (const Case& c : cases) {
        std::vector<std::string> arguments{"--at", c.At};
        if (!c.Settings.empty()) {
            WriteFileBytes(Here.File("place.ini"), "[Tidewell]\r\n" + c.Settings);
            arguments.insert(arguments.end(), {"--ini", Here.File("place.ini")});
        }
        const Finished run = RunProgram(arguments, Here.Path, c.Zone);
        ASSERT_EQ(run.Status, 0) << c.What << ": " << run.Err;
        const std::vector<std::string> lines = Lines(run.Out);
        ASSERT_GE(lines.size(), 7u) << run.Out;
        const std::string& rise = lines[4]; // the twilight start and sunrise line
        const std::string& set = lines[6];  // the twilight end and sunset line
        EXPECT_NEAR(seconds(TimeAfter(rise, "Sun rise:")), seconds(c.Sunrise), 2)
            << c.What << ": " << rise;
        EXPECT_NEAR(seconds(TimeAfter(set, "Sun set:")), seconds(c.Sunset), 2)
            << c.What << ": " << set;
    }
}

TEST_F(TidewellInfo, AnAlmanacOfAWeekInKathmandu) {
    const Finished run = RunProgram({"--tz", "Asia/Kathmandu", "--lat", "27.7", "--lon", "85.3",
                                     "--days", "7", "--at", "2024-11-01 08:00:00"},
                                    Here.Path);
    ASSERT_EQ(run.Status, 0) << run.Err;
    const std::vector<std::string> lines = Lines(run.Out);
    ASSERT_EQ(lines.size(), 11u) << run.Out;
    EXPECT_EQ(lines[0], "Sun and Moon for 27\u00B042'N 85\u00B018'E");
    EXPECT_EQ(lines[1], "Time zone: Asia/Kathmandu, +0545 (UT+5:45); twilight: civil");
    EXPECT_EQ(lines[3].rfind("Date ", 0), 0u);
    // Sunrise and sunset from tests/cli/make_almanac_fixture.py: 06:14:43 and 17:19:40 on
    // 1 November, 06:18:59 and 17:15:40 on 7 November; the New Moon of 1 November 2024 at
    // 12:47 UT is 6:32pm in Nepal.
    EXPECT_EQ(lines[4].rfind("Fri 2024-11-01", 0), 0u) << lines[4];
    EXPECT_NE(lines[4].find(" 6:15am   5:20pm"), std::string::npos) << lines[4];
    EXPECT_NE(lines[4].find("New Moon 6:32pm"), std::string::npos) << lines[4];
    EXPECT_EQ(lines[10].rfind("Thu 2024-11-07", 0), 0u) << lines[10];
    EXPECT_NE(lines[10].find(" 6:19am   5:16pm"), std::string::npos) << lines[10];
    for (size_t row = 5; row < 10; ++row) {
        EXPECT_EQ(lines[row].find("Moon "), std::string::npos) << "no phase: " << lines[row];
    }
}

TEST_F(TidewellInfo, AnAlmanacNamesTheZoneAfterAChange) {
    const Finished run =
        RunProgram({"--days", "3", "--at", "2024-03-30 08:00:00"}, Here.Path, "Europe/Berlin");
    ASSERT_EQ(run.Status, 0) << run.Err;
    const std::vector<std::string> lines = Lines(run.Out);
    ASSERT_EQ(lines.size(), 7u) << run.Out;
    EXPECT_EQ(lines[0], "Sun and Moon for Berlin (52\u00B030'N 13\u00B022'E)");
    EXPECT_EQ(lines[1], "Time zone: Europe/Berlin, CET (UT+1); twilight: civil");
    EXPECT_EQ(lines[4].find("clocks changed"), std::string::npos) << lines[4];
    EXPECT_NE(lines[5].find("(clocks changed: Europe/Berlin, CEST (UT+2))"), std::string::npos)
        << lines[5];
    EXPECT_EQ(lines[6].find("clocks changed"), std::string::npos) << lines[6];
    // Each event with the offset in force at it (tests/cli/make_almanac_fixture.py): on 31
    // March the Moon rises at 01:11:50 CET, before the change, and sets at 08:44:34 CEST.
    EXPECT_NE(lines[5].find(" 1:12am    8:45am"), std::string::npos) << lines[5];
}

TEST_F(TidewellInfo, APhaseAfterAChangeShowsTheClockOfItsDay) {
    // On 20 October, in summer time, the New Moon of 1 November 2024 at 12:47 UT is
    // 1:47pm CET: the clocks will have gone back by then.
    const Finished run = RunProgram({"--at", "2024-10-20 12:00:00"}, Here.Path, "Europe/Berlin");
    ASSERT_EQ(run.Status, 0) << run.Err;
    const std::vector<std::string> lines = Lines(run.Out);
    ASSERT_GE(lines.size(), 2u);
    ASSERT_GE(lines.size(), 3u);
    const std::string& lastPhase = lines[lines.size() - 2]; // before the next eclipse
    EXPECT_EQ(lastPhase.rfind("New Moon      on 11/01/24 at  1:4", 0), 0u) << lastPhase;
}

TEST_F(TidewellInfo, AnAutumnChangeDayKeepsSummerTimeUntilThree) {
    // 27 October 2024 in Berlin: the Moon rises at 02:04:16 CEST, before the clocks go back,
    // and sets at 15:24:21 CET (tests/cli/make_almanac_fixture.py).
    const Finished run =
        RunProgram({"--days", "1", "--at", "2024-10-27 08:00:00"}, Here.Path, "Europe/Berlin");
    ASSERT_EQ(run.Status, 0) << run.Err;
    const std::vector<std::string> lines = Lines(run.Out);
    ASSERT_EQ(lines.size(), 5u) << run.Out;
    EXPECT_EQ(lines[4].rfind("Sun 2024-10-27", 0), 0u) << lines[4];
    EXPECT_NE(lines[4].find(" 6:54am   4:46pm"), std::string::npos) << lines[4];
    EXPECT_NE(lines[4].find(" 2:04am    3:24pm"), std::string::npos) << lines[4];
}

TEST_F(TidewellInfo, CsvRowsFollowTheDatesAndTheirSummerTime) {
    const Finished run =
        RunProgram({"--at", "2024-11-02 12:00:00", "--days", "3", "--csv"}, Here.Path);
    ASSERT_EQ(run.Status, 0) << run.Err;
    const std::vector<std::string> lines = Lines(run.Out);
    ASSERT_EQ(lines.size(), 4u) << run.Out;
    EXPECT_EQ(lines[0], "date,twilight_start,sunrise,sun_transit,sunset,twilight_end,"
                        "sunrise_azimuth,sun_transit_altitude,sunset_azimuth,moonrise,"
                        "moon_transit,moonset,moon_event_order,moonrise_azimuth,"
                        "moon_transit_altitude,moonset_azimuth,moon_fraction,orbit_position,"
                        "next_phase_jd,next_phase_kind,utc_offset_hours");
    EXPECT_EQ(lines[1].rfind("2024-11-02,", 0), 0u);
    EXPECT_EQ(lines[2].rfind("2024-11-03,", 0), 0u);
    EXPECT_EQ(lines[3].rfind("2024-11-04,", 0), 0u);
    // Sunrise (the third column) comes an hour earlier on the clock once summer time has
    // ended: the rows read 7:38:28 EDT on 2 November and 6:40:57 EST on 4 November.
    const auto sunrise = [&](int row) {
        const std::string& line = lines[row];
        const size_t first = line.find(',', line.find(',') + 1) + 1;
        return std::stod(line.substr(first, line.find(',', first) - first));
    };
    EXPECT_NEAR(sunrise(1) * 24, 7 + 38.5 / 60, 1.0 / 60);
    EXPECT_NEAR(sunrise(3) * 24, 6 + 41.0 / 60, 1.0 / 60);
    // The last column, the local clock's offset from UT at noon of each date.
    const char* offsets[] = {"", ",-4", ",-5", ",-5"};
    for (size_t row = 1; row < lines.size(); ++row) {
        EXPECT_EQ(std::count(lines[row].begin(), lines[row].end(), ','), 20) << lines[row];
        EXPECT_EQ(lines[row].substr(lines[row].rfind(',')), offsets[row]) << lines[row];
    }
}

TEST_F(TidewellInfo, TenYearsOfRows) {
    const Finished run =
        RunProgram({"--at", "2024-06-21 12:00:00", "--days", "3650", "--csv"}, Here.Path);
    ASSERT_EQ(run.Status, 0) << run.Err;
    const std::vector<std::string> lines = Lines(run.Out);
    ASSERT_EQ(lines.size(), 3651u);
    EXPECT_EQ(lines.back().rfind("2034-06-18,", 0), 0u) << lines.back();
    // Every event time is a fraction of its own date, a marker of a body staying below or
    // above all day, or an empty cell for an event of other days, which the Moon has every
    // few weeks.
    constexpr size_t TimeColumns[] = {1, 2, 3, 4, 5, 9, 10, 11};
    int emptyCells = 0;
    for (size_t row = 1; row < lines.size(); ++row) {
        std::vector<std::string> cells;
        std::stringstream fields(lines[row]);
        for (std::string cell; std::getline(fields, cell, ',');) {
            cells.push_back(cell);
        }
        ASSERT_EQ(cells.size(), 21u) << lines[row];
        for (const size_t column : TimeColumns) {
            if (cells[column].empty()) {
                ++emptyCells;
                continue;
            }
            const double time = std::stod(cells[column]);
            EXPECT_TRUE((time >= 0 && time < 1) || time == -99 || time == 99) << lines[row];
        }
    }
    EXPECT_GT(emptyCells, 3650 / 30);
}

TEST_F(TidewellInfo, CsvLeavesTheCellOfAMissingMoonriseEmpty) {
    // Ithaca, 3 January 2024: the Moon sets at 11:40am and rises only after midnight.
    const Finished run = RunProgram({"--at", "2024-01-03 12:00:00", "--csv"}, Here.Path);
    ASSERT_EQ(run.Status, 0) << run.Err;
    const std::vector<std::string> lines = Lines(run.Out);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[1].find(",,0.2331"), std::string::npos) << lines[1];
}

TEST_F(TidewellInfo, OneCalendarThroughTheGregorianReformAndUpTo9999) {
    // The dates are those of the computer's clock, proleptic Gregorian: 5 to 14 October 1582
    // are ordinary days between the 4th and the 15th, with their own sky.
    const Finished reform =
        RunProgram({"--at", "1582-10-03 12:00:00", "--days", "14", "--csv"}, Here.Path);
    ASSERT_EQ(reform.Status, 0) << reform.Err;
    const std::vector<std::string> rows = Lines(reform.Out);
    ASSERT_EQ(rows.size(), 15u);
    const auto cell = [&](size_t row, int column) {
        std::stringstream fields(rows[row]);
        std::string value;
        for (int i = 0; i <= column; ++i) {
            std::getline(fields, value, ',');
        }
        return value;
    };
    for (size_t row = 2; row < rows.size(); ++row) {
        // October sunrises come a little later every day; the next phase never goes back.
        const double sunriseChange = std::stod(cell(row, 2)) - std::stod(cell(row - 1, 2));
        EXPECT_GT(sunriseChange, 0) << rows[row];
        EXPECT_LT(sunriseChange, 0.01) << rows[row];
        EXPECT_GE(std::stod(cell(row, 18)), std::stod(cell(row - 1, 18))) << rows[row];
    }
    EXPECT_EQ(cell(1, 0), "1582-10-03");
    EXPECT_EQ(cell(3, 0), "1582-10-05");
    EXPECT_EQ(cell(13, 0), "1582-10-15");
    // The Last Quarter after 15 October 1582 (JD 2299164.0865 by PyEphem).
    EXPECT_NEAR(std::stod(cell(13, 18)), 2299164.0865, 2.0 / 1440);
    EXPECT_EQ(cell(13, 19), "3");

    // The page names the weekday of the same calendar: 1582-10-10 was a Sunday.
    const Finished page = RunProgram({"--at", "1582-10-10 12:00:00"}, Here.Path);
    ASSERT_EQ(page.Status, 0) << page.Err;
    EXPECT_EQ(Lines(page.Out)[2].rfind("Sunday, October 10th, 1582", 0), 0u) << page.Out;

    const Finished last =
        RunProgram({"--at", "9999-12-30 12:00:00", "--days", "2", "--csv"}, Here.Path);
    ASSERT_EQ(last.Status, 0) << last.Err;
    EXPECT_EQ(Lines(last.Out).back().rfind("9999-12-31,", 0), 0u) << last.Out;
}

TEST_F(TidewellInfo, RefusesWhatItCannotDoWithOneLineAndStatus2) {
    struct Case {
        std::vector<std::string> Arguments;
        const char* Named; // what the message must name
    };
    const Case cases[] = {
        {{"--at", "2024-02-30 12:00:00"}, "--at"},
        {{"--at", "2024-06-21"}, "--at"},
        {{"--at"}, "--at"},
        {{"--ini", Here.Path}, "directory"},
        {{"--days", "0", "--csv"}, "--days"},
        {{"--at", "9999-12-30 12:00:00", "--days", "3", "--csv"}, "9999-12-31"},
        {{"--at", "9999-12-30 12:00:00", "--days", "3"}, "9999-12-31"},
        {{"--ini", Here.File("missing.ini")}, "missing.ini"},
        {{"--tz", "Mars/Olympus_Mons"}, "--tz"},
        {{"--tz", "../../etc/passwd"}, "--tz"},
        {{"--lat", "95"}, "--lat"},
        {{"--lat", "abc"}, "--lat"},
        {{"--lat", "+-5"}, "--lat"},
        {{"--lon", "+-5"}, "--lon"},
        // Pictures past the limit are refused before anything is computed, naming it.
        {{"--page", Here.File("page.png"), "--size", "4000x3000", "--dpr", "3"}, "8192 pixels"},
        {{"--phases", Here.File("phases.png"), "--scale", "32", "--dpr", "2"}, "8192 pixels"},
        {{"--lon", "-180.5"}, "--lon"},
        {{"--lon", ""}, "--lon"},
        {{"--days", "3", "--icon", Here.File("icon.png")}, "--days"},
        {{"--colour"}, "--colour"},
        {{"stray"}, "stray"},
        {{"--ics", "cal.ics", "--ics-events", "phases,planets"}, "--ics-events"},
        {{"--ics", "cal.ics", "--ics-events", ""}, "--ics-events"},
        {{"--ics-events", "phases"}, "--ics-events"},
        {{"--ics", ""}, "--ics"},
        {{"--ics", "cal.ics", "--csv"}, "--csv"},
        {{"--ics", "cal.ics", "--page", "page.png"}, "--ics"},
        {{"--at", "9999-06-01 12:00:00", "--ics", "cal.ics"}, "9999-12-31"},
    };
    for (const Case& c : cases) {
        const Finished run = RunProgram(c.Arguments, Here.Path);
        EXPECT_EQ(run.Status, 2) << c.Named;
        EXPECT_EQ(run.Out, "") << c.Named;
        EXPECT_EQ(Lines(run.Err).size(), 1u) << run.Err;
        EXPECT_NE(run.Err.find(c.Named), std::string::npos) << run.Err;
    }
}

TEST_F(TidewellInfo, HelpExplainsTheOptionsAndColumns) {
    for (const char* help : {"--help", "-h"}) {
        const Finished run = RunProgram({help}, Here.Path);
        ASSERT_EQ(run.Status, 0);
        for (const char* word :
             {"--ini", "--at", "--days", "--csv", "--lat", "--lon", "--tz", "--version",
              "moon_event_order", "utc_offset_hours", "--ics", "--ics-events", "supermoon",
              "Solar eclipses", "the zone in use"}) {
            EXPECT_NE(run.Out.find(word), std::string::npos) << word;
        }
    }
    const Finished version = RunProgram({"--version"}, Here.Path);
    EXPECT_EQ(version.Status, 0);
    EXPECT_EQ(version.Out, "tidewell-info 1.0\n");
}

TEST_F(TidewellInfo, OutputThatCannotBeWrittenIsToldWithStatus1) {
    struct Case {
        const char* Name;
        std::vector<std::string> Arguments;
        Surroundings Where;
        const char* Reason;
    };
    const Case cases[] = {
        {"page on a full disk", {}, {.Output = "/dev/full"}, "No space left on device"},
        {"CSV on a full disk",
         {"--csv", "--days", "3"},
         {.Output = "/dev/full"},
         "No space left on device"},
        {"help on a full disk", {"--help"}, {.Output = "/dev/full"}, "No space left on device"},
        {"closed output", {}, {.OutputClosed = true}, "Bad file descriptor"},
    };
    for (const Case& c : cases) {
        const Finished run = RunProgram(c.Arguments, Here.Path, EasternZone, c.Where);
        EXPECT_EQ(run.Status, 1) << c.Name;
        EXPECT_EQ(run.Err, "tidewell-info: cannot write output: "s + c.Reason + "\n") << c.Name;
    }
}

TEST_F(TidewellInfo, PicturesThatCannotBeWrittenLeaveNoFileBehind) {
    WriteFileBytes(Here.File("old.png"), "the old picture");
    struct Case {
        std::vector<std::string> Arguments;
        long FileSizeLimit;
        const char* Message;
    };
    const Case cases[] = {
        {{"--icon", "/dev/full"}, -1, "cannot write '/dev/full': No space left on device"},
        {{"--page", "page.png"}, 1000, "cannot write 'page.png': File too large"},
        {{"--page", "old.png"}, 1000, "cannot write 'old.png': File too large"},
        {{"--phases", "folder-missing/p.png"},
         -1,
         "cannot write 'folder-missing/p.png': No such file or directory"},
        {{"--ics", "old.png"}, 1000, "cannot write 'old.png': File too large"},
        {{"--ics", "folder-missing/c.ics"},
         -1,
         "cannot write 'folder-missing/c.ics': No such file or directory"},
    };
    for (const Case& c : cases) {
        const Finished run =
            RunProgram(c.Arguments, Here.Path, EasternZone, {.FileSizeLimit = c.FileSizeLimit});
        EXPECT_EQ(run.Status, 1) << c.Message;
        EXPECT_NE(run.Err.find(c.Message), std::string::npos) << run.Err;
        EXPECT_EQ(FilesIn(Here.Path), std::vector<std::string>{"old.png"}) << c.Message;
    }
    EXPECT_EQ(ReadFileBytes(Here.File("old.png")), "the old picture");
}

TEST_F(TidewellInfo, ASettingsFileThatCannotBeReadIsNamedInAWarning) {
    std::filesystem::create_directory(Here.File("TIDEWELL.INI"));
    const Finished run = RunProgram({}, Here.Path);
    EXPECT_EQ(run.Status, 0);
    EXPECT_FALSE(run.Out.empty());
    EXPECT_EQ(run.Err, "tidewell-info: warning: cannot read settings file '" +
                           Here.File("TIDEWELL.INI") +
                           "': it is a directory; using the default settings\n");
}

TEST_F(TidewellInfo, ArgumentsInMessagesAreEscapedAndCut) {
    struct Case {
        std::string Argument;
        std::string Shown;
    };
    const Case cases[] = {
        {"2024-06-21\n\x1b[31mred\ttab", "'2024-06-21\\n\\e[31mred\\ttab'"},
        {"caf\xC3\xA9 \xC2\x9B"
         "1m \xFF'",
         "'caf\xC3\xA9 \\xC2\\x9B"
         "1m \\xFF\\''"},
        {std::string(100000, 'a'), "'" + std::string(80, 'a') + "'..."},
    };
    for (const Case& c : cases) {
        const Finished run = RunProgram({"--at", c.Argument}, Here.Path);
        EXPECT_EQ(run.Status, 2);
        EXPECT_EQ(run.Err,
                  "tidewell-info: --at needs a date and time \"YYYY-MM-DD HH:MM:SS\", not " +
                      c.Shown + "\n");
    }
}
