// tidewell-info as a user runs it: the built program, started with arguments in a working
// directory of the test's own, its output, error output and exit status read back.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "platform/temporary_directory.h"

extern char** environ;

namespace {

// A fixed US Eastern zone rule, so that local times mean the same on every machine.
constexpr const char* EasternZone = "TZ=EST5EDT,M3.2.0,M11.1.0";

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

Finished RunProgram(const std::vector<std::string>& arguments, const std::string& directory) {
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
    envp.push_back(const_cast<char*>(EasternZone));
    envp.push_back(nullptr);

    const pid_t child = fork();
    if (child == 0) {
        const int out = open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int err = open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (out < 0 || err < 0 || chdir(directory.c_str()) != 0 || dup2(out, 1) < 0 ||
            dup2(err, 2) < 0) {
            _exit(127);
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
    ASSERT_EQ(lines.size(), 20u) << run.Out; // the title, the date and time, 18 page lines
    EXPECT_EQ(lines[0], "The Moon rises at  9:04pm");
    EXPECT_EQ(lines[1], "Fri Jun 21 12:00:00 2024");
    EXPECT_EQ(lines[2], "Friday, June 21st, 2024");
    EXPECT_EQ(lines[3], "Ithaca, NY - Lng: 76\u00B0 29.40'W, Lat: 42\u00B0 26.40'N, Alt: 814.0'");
    // The day's own Moon events in the order they happen (PyEphem: 00:19:04, 04:35:57 and
    // 21:03:39).
    EXPECT_EQ(lines[10], "Moon fraction: 99.7% Waxing  Moon transit: 12:19:03am  Alt:  20.0\u00B0 "
                         "Very Low");
    EXPECT_EQ(lines[11], "      Full Moon              Moon set    :  4:35:56am  Azi: 231.1\u00B0 "
                         "Southwest");
    EXPECT_EQ(lines[12], " on 06/21/24 at  9:10pm      Moon rise   :  9:03:44pm  Azi: 129.6\u00B0 "
                         "Southeast");
    EXPECT_EQ(lines[13], "Moon can be seen later. (Rises in 9 hours, 3 min)");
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

TEST_F(TidewellInfo, AMissingSettingsFileGivesTheDefaultsAndIsNotCreated) {
    const std::string ini = Here.File("missing.ini");
    const Finished run = RunProgram({"--at", "2024-06-21 12:00:00", "--ini", ini}, Here.Path);
    ASSERT_EQ(run.Status, 0) << run.Err;
    EXPECT_EQ(Lines(run.Out).at(0), "The Moon rises at  9:04pm");
    EXPECT_FALSE(std::filesystem::exists(ini));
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
                        "next_phase_jd,next_phase_kind");
    EXPECT_EQ(lines[1].rfind("2024-11-02,", 0), 0u);
    EXPECT_EQ(lines[2].rfind("2024-11-03,", 0), 0u);
    EXPECT_EQ(lines[3].rfind("2024-11-04,", 0), 0u);
    // Sunrise (the third column) comes an hour earlier on the clock once summer time has
    // ended: the program counts 3 November, the day of the change, as the last summer-time
    // day, so the rows read 7:38:28 EDT on 2 November and 6:40:58 EST on 4 November.
    const auto sunrise = [&](int row) {
        const std::string& line = lines[row];
        const size_t first = line.find(',', line.find(',') + 1) + 1;
        return std::stod(line.substr(first, line.find(',', first) - first));
    };
    EXPECT_NEAR(sunrise(1) * 24, 7 + 38.5 / 60, 1.0 / 60);
    EXPECT_NEAR(sunrise(3) * 24, 6 + 41.0 / 60, 1.0 / 60);
    for (size_t row = 1; row < lines.size(); ++row) {
        EXPECT_EQ(std::count(lines[row].begin(), lines[row].end(), ','), 19) << lines[row];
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
        ASSERT_EQ(cells.size(), 20u) << lines[row];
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
        {{"--days", "3"}, "--csv"},
        {{"--at", "9999-12-30 12:00:00", "--days", "3", "--csv"}, "9999-12-31"},
        {{"--colour"}, "--colour"},
        {{"stray"}, "stray"},
    };
    for (const Case& c : cases) {
        const Finished run = RunProgram(c.Arguments, Here.Path);
        EXPECT_EQ(run.Status, 2) << c.Named;
        EXPECT_EQ(run.Out, "") << c.Named;
        EXPECT_EQ(Lines(run.Err).size(), 1u) << run.Err;
        EXPECT_NE(run.Err.find(c.Named), std::string::npos) << run.Err;
    }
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
    EXPECT_EQ(Lines(page.Out)[2], "Sunday, October 10th, 1582");

    const Finished last =
        RunProgram({"--at", "9999-12-30 12:00:00", "--days", "2", "--csv"}, Here.Path);
    ASSERT_EQ(last.Status, 0) << last.Err;
    EXPECT_EQ(Lines(last.Out).back().rfind("9999-12-31,", 0), 0u) << last.Out;
}

TEST_F(TidewellInfo, HelpExplainsTheOptionsAndColumns) {
    const Finished run = RunProgram({"--help"}, Here.Path);
    ASSERT_EQ(run.Status, 0);
    for (const char* word : {"--ini", "--at", "--days", "--csv", "moon_event_order"}) {
        EXPECT_NE(run.Out.find(word), std::string::npos) << word;
    }
}
