// The command line of tidewell-info. Each group of options (the sky report here; others in
// files of their own) describes its options in a table of CliOption; main joins the tables,
// and the parser and the help text both read the joined table.
#pragma once

#include <ctime>
#include <functional>
#include <string>
#include <vector>

// The exit status of a command line that cannot be carried out.
inline constexpr int UsageExitStatus = 2;

struct CliOption {
    std::string Name;      // "--days"
    std::string ValueName; // "N"; empty for an option without a value
    std::string Help;      // what it does, one line
    // Stores the value ("" for an option without one); returns false with a message naming
    // what was wrong.
    std::function<bool(const std::string& value, std::string& error)> Store;
};

// What the sky report is asked for.
struct ReportOptions {
    std::string IniPath;  // the settings file; empty for TIDEWELL.INI in the working directory
    bool AtGiven = false; // At holds the moment to compute for (else the present moment)
    std::tm At{};         // local wall-clock date and time
    bool DaysGiven = false;
    int Days = 1; // rows of the CSV report or the almanac, one per local date
    bool Csv = false;
    bool LatitudeGiven = false;
    double Latitude = 0; // degrees, positive north
    bool LongitudeGiven = false;
    double Longitude = 0; // degrees, positive east
    std::string Zone;     // a tz database zone for this run; empty for the settings' zone
    bool Help = false;
    bool Version = false;
};

// The largest --days: a hundred years of dates.
inline constexpr int MaxReportDays = 36525;

// The options of the sky report (--ini, --at, --days, --csv, --lat, --lon, --tz, --help, -h,
// --version), storing into options.
std::vector<CliOption> ReportCliOptions(ReportOptions& options);

// Reads "YYYY-MM-DD HH:MM:SS" (years 1 to 9999, a real date and a time of day) into the
// date and time fields of local; false with a message otherwise.
bool ParseLocalDateTime(const std::string& text, std::tm& local, std::string& error);

// Applies the arguments after the program name, "--name value" or "--name=value" each, to
// the options. Returns false with a one-line message for an unknown option, a missing or
// surplus value, an argument that is no option, or a value its option refuses.
bool ParseCommandLine(int argc, const char* const* argv, const std::vector<CliOption>& options,
                      std::string& error);

// The text of --help: usage, what the command prints, and every option of the table.
std::string CommandLineHelp(const std::vector<CliOption>& options);
