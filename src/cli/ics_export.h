// tidewell-info --ics FILE: the sky's calendar of the coming days as an iCalendar file that a
// desktop calendar imports or subscribes to.
#pragma once

#include <cstdio>
#include <ctime>
#include <string>
#include <vector>

#include "cli/cli_options.h"
#include "cli/sky_session.h"

// Days of the export without --days: a year and a day, so that the same date a year on is in.
inline constexpr int DefaultCalendarDays = 366;

struct IcsOptions {
    std::string Path; // --ics: the file, "-" for standard output; empty when not asked for
    bool GroupsGiven = false;
    unsigned Groups = 0; // CalendarEventGroup bits
};

// The options --ics and --ics-events, storing into options.
std::vector<CliOption> IcsCliOptions(IcsOptions& options);

// Checks what the options ask for together: --ics-events goes with --ics, and --ics with no
// --csv; --days is the export's length.
bool CheckIcsOptions(const IcsOptions& ics, const ReportOptions& report, bool wantsImages,
                     std::string& error);

// Writes the calendar of `days` local dates from the one of moment (seconds since 1970, UT)
// for the session's settings (loaded already) to the file (written beside it and renamed
// into it) or to out. A failure is named on messages; returns whether the calendar was
// written.
bool ExportCalendar(const IcsOptions& ics, std::time_t moment, int days, SkySession& session,
                    std::FILE* out, std::FILE* messages);
