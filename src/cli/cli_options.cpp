/*
 * Builds the sky report's option table and parses the command line against any joined table.
 * ReportCliOptions returns entries whose Store lambdas capture a ReportOptions by reference, so
 * that struct must outlive the table, and each parse writes straight into it. ParseCommandLine
 * walks the arguments left to right, finds each option by its exact name, takes the value after
 * '=' or from the next argument, and hands it to Store; the first refusal stops the whole parse
 * with its message. CommandLineHelp wraps the table's lines between a fixed introduction and a
 * closing note on exit status.
 */
#include "cli/cli_options.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "cli/quoted_argument.h"
#include "platform/time_zone_database.h"

namespace {

// The year range --at accepts; the year field is four digits, so year 0 and five-digit years are
// refused.
constexpr int FirstYear = 1;
constexpr int LastYear = 9999;
// The column where every option's help text begins, after the two-space indent, the name and its
// value name.
constexpr int HelpNameWidth = 22;
// Inclusive limits, compared against the absolute value of the parsed degrees.
constexpr double LatitudeLimit = 90;
constexpr double LongitudeLimit = 180;

// The Gregorian rule applied to every year, also before 1582: 1900 is no leap year, 2000 is one.
bool IsLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// month must already be 1 to 12; ParseLocalDateTime checks that before it calls here.
int DaysInMonth(int year, int month) {
    constexpr int Days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeapYear(year) ? 29 : Days[month - 1];
}

// A field of exactly `digits` decimal digits at text[at].
bool ReadDigits(const std::string& text, size_t at, size_t digits, int& value) {
    // Bounds check first, so a short text fails instead of reading past its end.
    if (at + digits > text.size()) {
        return false;
    }
    const char* first = text.data() + at;
    const char* last = first + digits;
    // from_chars alone would take a leading '-', so "-1" in a two-digit field would parse; every
    // character must be a digit.
    if (!std::all_of(first, last, [](char c) { return c >= '0' && c <= '9'; })) {
        return false;
    }
    // With at most four digits there is no overflow; ptr == last confirms the whole field was
    // consumed.
    return std::from_chars(first, last, value).ptr == last;
}

// Accepts only a plain whole number from 1 to MaxReportDays: "7" gives 7, while "+7", " 7", "7d",
// "0" and an overflowing number are all refused; days is written only on success.
bool ReadDays(const std::string& value, int& days, std::string& error) {
    int parsed = 0;
    const char* last = value.data() + value.size();
    const auto [end, failure] = std::from_chars(value.data(), last, parsed);
    // failure catches text that is no number and overflow; end != last catches trailing characters
    // such as "7.5".
    if (value.empty() || failure != std::errc() || end != last || parsed < 1 ||
        parsed > MaxReportDays) {
        error = "--days needs a whole number from 1 to " + std::to_string(MaxReportDays) +
                ", not " + Quoted(value);
        return false;
    }
    days = parsed;
    return true;
}

// Decimal degrees from -limit to limit ("27.7", "-85.3").
bool ReadDegrees(const std::string& name, const std::string& value, double limit,
                 const char* positive, double& degrees, std::string& error) {
    // from_chars does not take a leading '+', so one is skipped by hand: "+27.7" is read from
    // "27.7".
    double parsed = 0;
    // A starts-with test: rfind from position 0 can only find a '+' at the very start.
    const bool plus = value.rfind('+', 0) == 0;
    const char* first = value.data() + (plus ? 1 : 0);
    const char* last = value.data() + value.size();
    // chars_format::fixed refuses exponent forms such as "1e2".
    const auto [end, failure] = std::from_chars(first, last, parsed, std::chars_format::fixed);
    // One sign at most: "+-5" is no number.
    const bool twoSigns = plus && first != last && *first == '-';
    // The negated comparison also refuses NaN, for which every comparison is false, and refuses
    // infinities; degrees is written only on success.
    if (value.empty() || twoSigns || failure != std::errc() || end != last ||
        !(std::fabs(parsed) <= limit)) {
        char range[16];
        // "%g" prints the limits without trailing zeros, so the message reads "from -90 to 90" or
        // "from -180 to 180".
        std::snprintf(range, sizeof range, "%g", limit);
        error = name + " needs decimal degrees from -" + range + " to " + range + " (" + positive +
                " positive), not " + Quoted(value);
        return false;
    }
    degrees = parsed;
    return true;
}

// A linear search by exact name; the first entry with the name wins, and nullptr means no option
// has it.
const CliOption* FindOption(const std::vector<CliOption>& options, const std::string& name) {
    const auto found = std::find_if(options.begin(), options.end(),
                                    [&](const CliOption& option) { return option.Name == name; });
    return found == options.end() ? nullptr : &*found;
}

// CommandLineHelp appends one line per option after the closing "Options:" line.
constexpr const char* HelpIntroduction =
    "Usage: tidewell-info [OPTION]...\n"
    "Prints what Tidewell shows for the settings Tidewell uses: TIDEWELL.INI of the working\n"
    "directory when there is one, else ~/.config/tidewell/TIDEWELL.INI (or the file given\n"
    "with --ini, which must exist), at the present moment or at the local date and time\n"
    "given with --at. Local times are on the clock of the time zone in use, the one the\n"
    "page names: the settings' zone with its summer-time rule (or, in the mode System and\n"
    "with --tz, the tz database's zone), whatever zone the computer itself is set to; the\n"
    "present moment is the computer's clock, which counts universal time. Without a\n"
    "settings file the defaults of a first run apply: the computer's time zone and its\n"
    "principal city where the tz database names one. The file is never written; --lat,\n"
    "--lon (a place at sea level) and --tz change the place and the zone for one run.\n"
    "\n"
    "By default the first line is the icon title (the text under Tidewell's icon), followed\n"
    "by the lines of the Sun and Moon information page in their order, exactly as the page\n"
    "shows them (the long date with the time zone in use), in UTF-8.\n"
    "\n"
    "With --days N alone it prints an almanac: the place and the zone, then one line per\n"
    "local date with the clock times of dawn and dusk (the twilight kind of the settings),\n"
    "sunrise, sunset, moonrise and moonset, the Moon's illuminated part at noon and the\n"
    "principal phase of the date with its time. A date on which the clocks change names the\n"
    "zone in force after the change.\n"
    "\n"
    "With --csv it prints a header line and one row per local date from the date of the\n"
    "moment on (--days rows, 1 without it), each day computed as Tidewell computes it at that\n"
    "time of day, with the time zone and summer time of that date, up to 9999-12-31. Dates\n"
    "are in the proleptic Gregorian calendar, as the computer's clock counts them, also\n"
    "before 15 October 1582 (where the page's weekday follows the same calendar). Columns:\n"
    "  date                 YYYY-MM-DD\n"
    "  twilight_start, sunrise, sun_transit, sunset, twilight_end,\n"
    "  moonrise, moon_transit, moonset\n"
    "                       fractions of the row's own local date from its midnight, in\n"
    "                       [0, 1), 6 decimals; empty when the event does not happen within\n"
    "                       that date; a rise and set are -99 when the body stays below the\n"
    "                       horizon (or twilight altitude) all day, 99 when it stays above\n"
    "  sunrise_azimuth, sun_transit_altitude, sunset_azimuth,\n"
    "  moonrise_azimuth, moon_transit_altitude, moonset_azimuth\n"
    "                       degrees, 4 decimals (azimuths from north through east, -1 for a\n"
    "                       rise or set that does not happen)\n"
    "  moon_event_order     0 rise, transit, set; 1 transit, set, rise; 2 set, rise, transit:\n"
    "                       the order starting with the earliest event of the date, events\n"
    "                       that do not happen last\n"
    "  moon_fraction        illuminated fraction 0 to 1 at that time of day, 6 decimals\n"
    "  orbit_position       the Moon's elongation from the Sun, degrees 0 to 360, 4 decimals\n"
    "  next_phase_jd        Julian day (UT) of the first principal phase from local midnight,\n"
    "                       6 decimals\n"
    "  next_phase_kind      0 New Moon, 1 First Quarter, 2 Full Moon, 3 Last Quarter\n"
    "  utc_offset_hours     hours from UT of the local clock at that time of day (+2 for\n"
    "                       CEST, -5 for EST, 5.75 for Nepal)\n"
    "\n"
    "With --ics FILE it saves an iCalendar file (RFC 5545) of the sky's events of --days N\n"
    "local dates (366 without it) from the date of the moment, each an instant in UTC, for a\n"
    "desktop calendar to import: principal phases, equinoxes and solstices, eclipses, the\n"
    "Moon's perigees and apogees, and with --ics-events also sunrise and sunset (sun),\n"
    "moonrise and moonset (moon) and twilight. The same event keeps its UID in every export,\n"
    "so importing a new file updates the calendar instead of doubling it. A Full Moon nearer\n"
    "than 360,000 km (centre to centre) is marked a supermoon with its distance, a New Moon\n"
    "as near likewise. Solar eclipses are global, with no local circumstances: the instant of\n"
    "greatest eclipse anywhere on the Earth, its kind and magnitude, not whether or how much\n"
    "of it shows at the place. For a lunar eclipse the export says whether the Moon is up at\n"
    "the place at greatest eclipse.\n"
    "\n"
    "Options:\n";

// Appended after the option lines.
constexpr const char* HelpClosing =
    "\n"
    "Exit status: 0 on success, 2 for a bad option, date, place, zone or settings path, 1\n"
    "when the output or a picture cannot be written (each with a one-line message on\n"
    "standard error). A settings file that exists but cannot be read gives a warning and\n"
    "the default settings.\n";

} // namespace

// Each lambda captures options by reference; the returned table must not outlive it. Each *Given
// flag takes the reader's result, so it stays false when the value is refused.
std::vector<CliOption> ReportCliOptions(ReportOptions& options) {
    // Ignores the value and shares one lambda between --help and -h.
    const auto askForHelp = [&options](const std::string&, std::string&) {
        options.Help = true;
        return true;
    };
    return {
        {"--ini", "FILE", "read the settings from FILE instead of Tidewell's own",
         [&options](const std::string& value, std::string& error) {
             // "--ini=" or an empty next argument both reach this with an empty value.
             if (value.empty()) {
                 error = "--ini needs a file name";
                 return false;
             }
             options.IniPath = value;
             return true;
         }},
        {"--at", "\"YYYY-MM-DD HH:MM:SS\"",
         "compute for this local time, on the clock of the zone in use (the one the page "
         "names)",
         [&options](const std::string& value, std::string& error) {
             // At is written only on success; AtGiven records whether it now holds a moment.
             options.AtGiven = ParseLocalDateTime(value, options.At, error);
             return options.AtGiven;
         }},
        {"--days", "N",
         "print an almanac (or with --csv rows) of N local dates (1 to " +
             std::to_string(MaxReportDays) + ")",
         [&options](const std::string& value, std::string& error) {
             options.DaysGiven = ReadDays(value, options.Days, error);
             return options.DaysGiven;
         }},
        {"--csv", "", "print the day's events as CSV instead of the page",
         [&options](const std::string&, std::string&) {
             options.Csv = true;
             return true;
         }},
        {"--lat", "DEG", "latitude for this run, decimal degrees, north positive",
         [&options](const std::string& value, std::string& error) {
             options.LatitudeGiven =
                 ReadDegrees("--lat", value, LatitudeLimit, "north", options.Latitude, error);
             return options.LatitudeGiven;
         }},
        {"--lon", "DEG", "longitude for this run, decimal degrees, east positive",
         [&options](const std::string& value, std::string& error) {
             options.LongitudeGiven =
                 ReadDegrees("--lon", value, LongitudeLimit, "east", options.Longitude, error);
             return options.LongitudeGiven;
         }},
        {"--tz", "ZONE",
         "time zone for this run, a tz database name such as Europe/Berlin (summer time by "
         "its rules)",
         [&options](const std::string& value, std::string& error) {
             // Only names the tz database accepts are stored; options.Zone stays as it was
             // otherwise.
             if (!IsZoneName(value)) {
                 error = "--tz needs a zone of the tz database such as Europe/Berlin, not " +
                         Quoted(value);
                 return false;
             }
             options.Zone = value;
             return true;
         }},
        {"--help", "", "print this help and exit", askForHelp},
        {"-h", "", "the same as --help", askForHelp},
        {"--version", "", "print the version and exit",
         [&options](const std::string&, std::string&) {
             options.Version = true;
             return true;
         }},
    };
}

// Worked example: "2024-02-29 13:05:00" gives tm_year 124, tm_mon 1, tm_mday 29, while "2023-02-29
// 13:05:00" is refused because 2023 is no leap year.
bool ParseLocalDateTime(const std::string& text, std::tm& local, std::string& error) {
    // "YYYY-MM-DD HH:MM:SS": the separators and the offsets of the six fields.
    constexpr size_t Length = 19;
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
    // The length test runs first, so every index read below lies inside the text; the && chain
    // stops at the first bad separator or field.
    const bool shaped = text.size() == Length && text[4] == '-' && text[7] == '-' &&
                        text[10] == ' ' && text[13] == ':' && text[16] == ':' &&
                        ReadDigits(text, 0, 4, year) && ReadDigits(text, 5, 2, month) &&
                        ReadDigits(text, 8, 2, day) && ReadDigits(text, 11, 2, hour) &&
                        ReadDigits(text, 14, 2, minute) && ReadDigits(text, 17, 2, second);
    // The fields hold only digits and cannot be negative, so hour, minute and second need only
    // upper bounds; a leap second such as :60 is refused.
    const bool valid = shaped && year >= FirstYear && year <= LastYear && month >= 1 &&
                       month <= 12 && day >= 1 && day <= DaysInMonth(year, month) && hour <= 23 &&
                       minute <= 59 && second <= 59;
    if (!valid) {
        error = "--at needs a date and time \"YYYY-MM-DD HH:MM:SS\", not " + Quoted(text);
        return false;
    }
    // Clears the fields not set here, such as weekday and day of the year, before the six fields
    // are filled.
    local = std::tm{};
    local.tm_year = year - 1900;
    local.tm_mon = month - 1;
    local.tm_mday = day;
    local.tm_hour = hour;
    local.tm_min = minute;
    local.tm_sec = second;
    // A negative tm_isdst lets a conversion such as mktime decide whether summer time is in force
    // at that local time.
    local.tm_isdst = -1;
    return true;
}

bool ParseCommandLine(int argc, const char* const* argv, const std::vector<CliOption>& options,
                      std::string& error) {
    // Index 0 is the program name.
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        // The name ends at the first '=': "--days=7" gives "--days" and "7", and "--tz=a=b" gives
        // the value "a=b". Without '=', npos makes the whole argument the name.
        const size_t equals = argument.find('=');
        const std::string name = argument.substr(0, equals);
        const CliOption* option = FindOption(options, name);
        if (option == nullptr) {
            // A text starting with '-' is reported as an unknown option, anything else as a stray
            // argument.
            error = (argument.rfind("-", 0) == 0 ? "unknown option " : "unexpected argument ") +
                    Quoted(argument) + " (see --help)";
            return false;
        }
        std::string value;
        if (equals != std::string::npos) {
            // An option without a value name refuses "=": "--csv=1" is an error.
            if (option->ValueName.empty()) {
                error = name + " takes no value";
                return false;
            }
            value = argument.substr(equals + 1);
        } else if (!option->ValueName.empty()) {
            // "--days" as the last argument has no value to take.
            if (i + 1 == argc) {
                error = name + " needs a value " + option->ValueName;
                return false;
            }
            // The next argument is consumed as the value even when it starts with '-': "--ini
            // --csv" stores "--csv" as the file name.
            value = argv[++i];
        }
        // Options are applied in order, so a repeated option's later value overwrites the earlier
        // one; an option without a value receives "".
        if (!option->Store(value, error)) {
            return false;
        }
    }
    return true;
}

// Worked example: "  --days N" is 10 characters, padded to 22, so its help starts after one more
// blank; "  --at" with its quoted value name is 28 characters, so its help moves to the next line,
// indented the same way.
std::string CommandLineHelp(const std::vector<CliOption>& options) {
    std::string help = HelpIntroduction;
    for (const CliOption& option : options) {
        std::string usage = "  " + option.Name;
        if (!option.ValueName.empty()) {
            usage += " " + option.ValueName;
        }
        // A usage of exactly 22 characters also wraps, because only a shorter one is padded.
        if (usage.size() < HelpNameWidth) {
            usage.resize(HelpNameWidth, ' ');
        } else {
            usage += "\n" + std::string(HelpNameWidth, ' ');
        }
        help += usage + " " + option.Help + "\n";
    }
    return help + HelpClosing;
}
