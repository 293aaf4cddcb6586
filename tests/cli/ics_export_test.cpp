// tidewell-info --ics as a user makes a calendar: the built program run in a directory of the
// test's own, its iCalendar file read back by an independent parser (Debian's
// python3-icalendar, through read_ics.py beside this file) and octet by octet.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/temporary_directory.h"

namespace {

// A fixed US Eastern zone rule, so that local times mean the same on every machine.
constexpr const char* EasternZone = "TZ=EST5EDT,M3.2.0,M11.1.0";
constexpr const char* AllEvents = "--ics-events phases,seasons,eclipses,apsides,sun,moon,twilight";

// One event as the parser read it.
struct ParsedEvent {
    std::string Start; // "2024-04-08T18:17:00Z"
    std::string Summary;
    std::string Description;
};

struct ParsedCalendar {
    std::string Name;
    std::vector<std::string> Uids;             // in file order
    std::map<std::string, ParsedEvent> Events; // by UID
};

class TidewellInfoCalendar : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(std::filesystem::exists(Program()))
            << "build the tidewell-info target first: " << Program();
    }

    // The program beside the test programs' folder (the build folder).
    static std::string Program() {
        const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe");
        return (self.parent_path().parent_path() / "tidewell-info").string();
    }

    // Runs the program in the test's directory; its exit status, output in Out and error
    // output in Err.
    int Run(const std::string& arguments) {
        const std::string output = Here.File("output.txt");
        const std::string errors = Here.File("errors.txt");
        const std::string command = "cd '" + Here.Path + "' && " + EasternZone + " '" + Program() +
                                    "' " + arguments + " >'" + output + "' 2>'" + errors + "'";
        const int status = std::system(command.c_str());
        Out = ReadFileBytes(output);
        Err = ReadFileBytes(errors);
        std::filesystem::remove(output);
        std::filesystem::remove(errors);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    // The file read by python3-icalendar; fails the test when it does not parse.
    ParsedCalendar Parse(const std::string& name) {
        const std::string command = "/usr/bin/python3 '" TIDEWELL_CLI_TEST_DATA "/read_ics.py' '" +
                                    Here.File(name) + "' 2>&1";
        ParsedCalendar calendar;
        std::FILE* pipe = popen(command.c_str(), "r");
        if (pipe == nullptr) {
            ADD_FAILURE() << "cannot run the parser";
            return calendar;
        }
        std::string text;
        char buffer[4096];
        for (size_t got; (got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) {
            text.append(buffer, got);
        }
        EXPECT_EQ(pclose(pipe), 0) << text;
        std::istringstream lines(text);
        std::getline(lines, calendar.Name);
        for (std::string line; std::getline(lines, line);) {
            std::vector<std::string> fields;
            std::istringstream cells(line);
            for (std::string cell; std::getline(cells, cell, '\t');) {
                fields.push_back(cell);
            }
            fields.resize(4);
            calendar.Uids.push_back(fields[0]);
            calendar.Events[fields[0]] = {fields[1], fields[2], fields[3]};
        }
        return calendar;
    }

    TemporaryDirectory Here;
    std::string Out;
    std::string Err;
};

// The events whose summary begins with prefix, in file order.
std::vector<ParsedEvent> EventsNamed(const ParsedCalendar& calendar, const std::string& prefix) {
    std::vector<ParsedEvent> found;
    for (const std::string& uid : calendar.Uids) {
        const ParsedEvent& event = calendar.Events.at(uid);
        if (event.Summary.rfind(prefix, 0) == 0) {
            found.push_back(event);
        }
    }
    return found;
}

// Seconds from b to a, two UTC times "YYYY-MM-DDTHH:MM:SSZ".
long SecondsApart(const std::string& a, const std::string& b) {
    const auto seconds = [](const std::string& text) {
        std::tm t{};
        strptime(text.c_str(), "%Y-%m-%dT%H:%M:%SZ", &t);
        return static_cast<long>(timegm(&t));
    };
    return seconds(a) - seconds(b);
}

} // namespace

TEST_F(TidewellInfoCalendar, AYearForIthacaHasThePhasesSeasonsEclipsesAndApsidesOf2024) {
    ASSERT_EQ(Run("--at '2024-01-01 00:00:00' --ics year.ics"), 0) << Err;
    EXPECT_EQ(Out, "");
    const ParsedCalendar calendar = Parse("year.ics");
    EXPECT_EQ(calendar.Name, "Tidewell: the sky at Ithaca, NY");
    // The eclipses and seasons of 2024 (UT, from PyEphem: tests/astro/data), to the minute
    // the file gives; the lunar eclipse of September is up in Ithaca (the evening of the 17th).
    struct Expected {
        const char* Summary;
        const char* Start;
    };
    const Expected expected[] = {
        {"Total solar eclipse, magnitude 1.05", "2024-04-08T18:17:12Z"},
        {"Annular solar eclipse, magnitude 0.93", "2024-10-02T18:44:54Z"},
        {"Penumbral lunar eclipse", "2024-03-25T07:12:48Z"},
        {"Partial lunar eclipse, magnitude 0.0", "2024-09-18T02:44:12Z"},
        {"March equinox", "2024-03-20T03:06:22Z"},
        {"June solstice", "2024-06-20T20:51:03Z"},
        {"September equinox", "2024-09-22T12:43:32Z"},
        {"December solstice", "2024-12-21T09:20:20Z"},
    };
    for (const Expected& e : expected) {
        const std::vector<ParsedEvent> found = EventsNamed(calendar, e.Summary);
        ASSERT_EQ(found.size(), 1u) << e.Summary;
        EXPECT_LE(std::abs(SecondsApart(found[0].Start, e.Start)), 90) << e.Summary;
    }
    EXPECT_NE(EventsNamed(calendar, "Partial lunar")[0].Summary.find("Moon up"), std::string::npos);
    // 366 days hold 12 or 13 of each phase and 26 to 28 apsides.
    for (const char* phase : {"New Moon", "First Quarter", "Full Moon", "Last Quarter"}) {
        const size_t count = EventsNamed(calendar, phase).size();
        EXPECT_TRUE(count == 12 || count == 13) << phase << " " << count;
    }
    const size_t apsides = EventsNamed(calendar, "Moon at").size();
    EXPECT_TRUE(apsides >= 26 && apsides <= 28) << apsides;
    // The year's nearest Full Moon, 17 October (356,895 km at perigee 15 hours earlier;
    // 357,364 km at the Full Moon, PyEphem), is a supermoon; the year's farthest is not.
    const std::vector<ParsedEvent> supermoons = EventsNamed(calendar, "Full Moon (supermoon");
    EXPECT_NE(
        std::find_if(supermoons.begin(), supermoons.end(),
                     [](const ParsedEvent& e) { return e.Start.rfind("2024-10-17", 0) == 0; }),
        supermoons.end());
    EXPECT_EQ(EventsNamed(calendar, "Full Moon").size() - supermoons.size() >= 6, true);
}

TEST_F(TidewellInfoCalendar, UidsAreUniqueAndTheSameEventKeepsItsUid) {
    ASSERT_EQ(
        Run("--at '2024-03-01 12:00:00' --days 60 " + std::string(AllEvents) + " --ics first.ics"),
        0)
        << Err;
    ASSERT_EQ(
        Run("--at '2024-03-31 08:00:00' --days 60 " + std::string(AllEvents) + " --ics=second.ics"),
        0)
        << Err;
    const ParsedCalendar first = Parse("first.ics");
    const ParsedCalendar second = Parse("second.ics");
    for (const ParsedCalendar* calendar : {&first, &second}) {
        EXPECT_EQ(std::set<std::string>(calendar->Uids.begin(), calendar->Uids.end()).size(),
                  calendar->Uids.size());
        // Sixty days of sunrises and moonrises besides the rest.
        EXPECT_GT(calendar->Uids.size(), 300u);
    }
    // The thirty days both cover: every event of the second file from 31 March to 29 April
    // is in the first with the same UID, start and summary.
    size_t shared = 0;
    for (const auto& [uid, event] : second.Events) {
        if (event.Start >= "2024-03-31T12" && event.Start < "2024-04-29T12") {
            const auto same = first.Events.find(uid);
            ASSERT_NE(same, first.Events.end()) << uid << " " << event.Summary;
            EXPECT_EQ(same->second.Start, event.Start) << uid;
            EXPECT_EQ(same->second.Summary, event.Summary) << uid;
            ++shared;
        }
    }
    EXPECT_GT(shared, 150u);
    EXPECT_FALSE(EventsNamed(first, "Sunrise").empty());
    EXPECT_FALSE(EventsNamed(first, "Moonset").empty());
    EXPECT_FALSE(EventsNamed(first, "Dawn (civil twilight)").empty());
}

TEST_F(TidewellInfoCalendar, LinesAreFoldedAt75OctetsAndTextIsEscaped) {
    // A city name with the characters text values escape and letters of two octets in UTF-8
    // (Windows-1252 in the settings file), long enough for its lines to be folded.
    WriteFileBytes(Here.File("TIDEWELL.INI"),
                   "[Tidewell]\nLLCity=S\xE3o Jo\xE3o; \\Vila, \xC9vora \xE9\xE9\xE9\xE9\xE9\xE9"
                   "\xE9\xE9\n");
    ASSERT_EQ(Run("--at '2025-03-01 00:00:00' --days 31 --ics -"), 0) << Err;
    WriteFileBytes(Here.File("march.ics"), Out);
    const std::string city = "S\u00E3o Jo\u00E3o; \\Vila, \u00C9vora "
                             "\u00E9\u00E9\u00E9\u00E9\u00E9\u00E9\u00E9\u00E9";
    const ParsedCalendar calendar = Parse("march.ics");
    EXPECT_EQ(calendar.Name, "Tidewell: the sky at " + city);
    // The total lunar eclipse of 14 March names the city in its description.
    const std::vector<ParsedEvent> eclipse = EventsNamed(calendar, "Total lunar");
    ASSERT_EQ(eclipse.size(), 1u);
    bool described = false;
    for (const auto& [uid, event] : calendar.Events) {
        described |= event.Summary.rfind("Total lunar", 0) == 0 &&
                     event.Description.find(city) != std::string::npos;
    }
    EXPECT_TRUE(described);

    ASSERT_EQ(Out.rfind("BEGIN:VCALENDAR\r\n", 0), 0u);
    size_t folded = 0;
    for (size_t start = 0; start < Out.size();) {
        const size_t end = Out.find("\r\n", start);
        ASSERT_NE(end, std::string::npos) << "every line ends with CRLF";
        const std::string line = Out.substr(start, end - start);
        EXPECT_LE(line.size(), 75u) << line;
        EXPECT_EQ(line.find('\n'), std::string::npos) << line;
        if (line.rfind(' ', 0) == 0) {
            ++folded;
            // Never inside a character: the continuation starts with a character's first octet.
            ASSERT_GT(line.size(), 1u);
            EXPECT_NE(static_cast<unsigned char>(line[1]) & 0xC0, 0x80) << line;
        }
        start = end + 2;
    }
    EXPECT_GT(folded, 0u);
    EXPECT_NE(Out.find("S\u00E3o Jo\u00E3o\\; \\\\Vila\\, "), std::string::npos);
}
