/*
 * Adds the --ics and --ics-events options, refuses combinations with other outputs, and makes the
 * export. ExportCalendar walks the report's local dates, gathering each date's local events along
 * with the span from the first date's start to the last date's end. It then asks for the sky
 * events of that span, joins both lists and renders them as iCalendar text, which it prints to
 * standard output or writes to the file.
 */
#include "cli/ics_export.h"

#include <cerrno>
#include <cstring>

#include "astro/day_events.h"
#include "cli/calendar_events.h"
#include "cli/icalendar.h"
#include "cli/quoted_argument.h"
#include "cli/report_days.h"
#include "cli/windows1252_utf8.h"
#include "platform/file_replacement.h"

std::vector<CliOption> IcsCliOptions(IcsOptions& options) {
    return {
        {"--ics", "FILE",
         "save the coming days' sky events as an iCalendar file (\"-\": print it); --days N "
         "days, " +
             std::to_string(DefaultCalendarDays) + " without it",
         [&options](const std::string& value, std::string& error) {
             if (value.empty()) {
                 error = "--ics needs a file name, or - for standard output";
                 return false;
             }
             options.Path = value;
             return true;
         }},
        {"--ics-events", "LIST",
         "with --ics: the events, a comma-separated list of phases, seasons, eclipses, "
         "apsides, sun, moon, twilight (default phases,seasons,eclipses,apsides)",
         [&options](const std::string& value, std::string& error) {
             options.GroupsGiven = ParseCalendarEventGroups(value, options.Groups, error);
             return options.GroupsGiven;
         }},
    };
}

bool CheckIcsOptions(const IcsOptions& ics, const ReportOptions& report, bool wantsImages,
                     std::string& error) {
    // The checks run in order, and only the first conflict found is reported.
    if (ics.GroupsGiven && ics.Path.empty()) {
        error = "--ics-events goes with --ics";
    } else if (!ics.Path.empty() && report.Csv) {
        error = "--csv and --ics are two different outputs; give one of them";
    } else if (!ics.Path.empty() && wantsImages) {
        error = "--ics saves no pictures; leave out --icon, --phases and --page";
    } else {
        return true;
    }
    return false;
}

bool ExportCalendar(const IcsOptions& ics, std::time_t moment, int days, SkySession& session,
                    std::FILE* out, std::FILE* messages) {
    // Without --ics-events, the default groups apply.
    const unsigned groups = ics.GroupsGiven ? ics.Groups : DefaultCalendarEvents;
    // The settings' city name is converted from Windows-1252 to UTF-8 for the calendar text.
    const CalendarPlace place{session.Location, Windows1252ToUtf8(session.UserSettings.LLCity)};
    const char* twilight = TwilightKindName(session.UserSettings);
    std::vector<CalendarEvent> events;
    bool first = true;
    JulianDay start = 0;
    JulianDay end = 0;
    const bool computed = ForEachReportDay(
        moment, days, ZoneTextOfDays::Omitted, session, [&](const SkySession& day) {
            const LocalDay local = LocalDayOf(day.Clock, day.Ephemeris);
            // start is taken from the first date only, while end is overwritten on every date, so
            // it ends as the last date's end.
            if (first) {
                start = local.Start;
                first = false;
            }
            end = local.End;
            AddLocalDayEvents(local, day.Ephemeris, twilight, groups, place, events);
        });
    // Nothing is printed or written when the dates run out of range.
    if (!computed) {
        std::fprintf(messages, "tidewell-info: --days %d would run past 9999-12-31\n", days);
        return false;
    }
    // The span covers the report's local dates, so sky events fall within the same dates as the
    // local ones.
    const std::vector<CalendarEvent> sky = SkyCalendarEvents(start, end, groups, place);
    events.insert(events.end(), sky.begin(), sky.end());
    const std::string text =
        ICalendarText("Tidewell: the sky at " + place.Name, std::move(events), std::time(nullptr));
    // "-" sends the text to standard output; fputs returns a negative value on error.
    if (ics.Path == "-") {
        return std::fputs(text.c_str(), out) >= 0;
    }
    // The file appears whole or not at all: written beside it and renamed over it.
    if (!WriteWholeFile(ics.Path, text)) {
        std::fprintf(messages, "tidewell-info: cannot write %s: %s\n", Quoted(ics.Path).c_str(),
                     std::strerror(errno));
        return false;
    }
    return true;
}
