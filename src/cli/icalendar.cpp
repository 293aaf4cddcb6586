/*
 * Turns calendar events into RFC 5545 text. ICalendarText sorts its own copy of the events by
 * instant, writes the calendar's header properties, then one VEVENT per event. Every property
 * passes through AddLine, which joins the name and the value and folds the result, so each line
 * ends with CRLF. The free-text values (the calendar name, summaries and descriptions) are escaped
 * with EscapeICalendarText first, while UID, CATEGORIES and the stamps are written as they are.
 */
#include "cli/icalendar.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "settings/settings_file.h"

namespace {

// Octets per line, not counting the CRLF.
constexpr size_t MaxLineOctets = 75;
constexpr const char* LineEnd = "\r\n";
constexpr double UnixEpochJulianDay = 2440587.5; // 1970-01-01 00:00 UT
constexpr double SecondsPerDay = 86400;
constexpr std::time_t SecondsPerMinute = 60;

// Continuation bytes of UTF-8 have the bit pattern 10xxxxxx.
bool IsUtf8Continuation(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// "20240408T181700Z".
std::string UtcDateTime(std::time_t seconds) {
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[80];
    std::snprintf(text, sizeof text, "%04d%02d%02dT%02d%02d%02dZ", utc.tm_year + 1900,
                  utc.tm_mon + 1, utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec);
    return text;
}

// Seconds since 1970, rounded half away from zero to a whole minute: 90.5 s past the epoch gives
// 1.508 minutes, which becomes 2, so the result is 120.
std::time_t NearestMinute(JulianDay instant) {
    const double seconds = (instant - UnixEpochJulianDay) * SecondsPerDay;
    return static_cast<std::time_t>(std::llround(seconds / SecondsPerMinute)) * SecondsPerMinute;
}

void AddLine(std::string& out, std::string_view name, std::string_view value) {
    std::string line(name);
    line += ':';
    line += value;
    out += FoldICalendarLine(line);
}

} // namespace

std::string EscapeICalendarText(std::string_view text) {
    std::string escaped;
    escaped.reserve(text.size());
    for (const char c : text) {
        switch (c) {
        case '\\':
        case ';':
        case ',':
            escaped += '\\';
            escaped += c;
            break;
        case '\n':
            escaped += "\\n";
            break;
        default:
            // Drops control characters other than '\n', including '\r' and tab, and drops DEL;
            // bytes of 0x80 and above pass, so UTF-8 stays intact.
            if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F) {
                escaped += c;
            }
        }
    }
    return escaped;
}

std::string FoldICalendarLine(std::string_view line) {
    std::string folded;
    size_t limit = MaxLineOctets;
    // The first piece may hold 75 octets, and each later one 74 because of its leading blank, so
    // no output line passes 75.
    while (line.size() > limit) {
        size_t cut = limit;
        // line[cut] is the first byte of the next piece, so the cut backs off until that byte
        // starts a character and no UTF-8 sequence is split.
        while (cut > 0 && IsUtf8Continuation(line[cut])) {
            --cut;
        }
        if (cut == 0) { // not UTF-8 at all: cut where the octets end
            cut = limit;
        }
        folded.append(line.substr(0, cut));
        folded += LineEnd;
        folded += ' ';
        line.remove_prefix(cut);
        limit = MaxLineOctets - 1; // the blank that starts the continuation counts
    }
    folded.append(line);
    folded += LineEnd;
    return folded;
}

std::string ICalendarText(const std::string& name, std::vector<CalendarEvent> events,
                          std::time_t stamp) {
    // A stable sort keeps the input order of events with equal instants, so the same input always
    // gives the same text.
    std::stable_sort(
        events.begin(), events.end(),
        [](const CalendarEvent& a, const CalendarEvent& b) { return a.Instant < b.Instant; });
    // One stamp, formatted once, shared by every event.
    const std::string stampText = UtcDateTime(stamp);
    std::string out;
    AddLine(out, "BEGIN", "VCALENDAR");
    AddLine(out, "VERSION", "2.0");
    AddLine(out, "PRODID",
            "-//Tidewell//tidewell-info " + std::to_string(ProgramVersionMajor) + "." +
                std::to_string(ProgramVersionMinor) + "//EN");
    AddLine(out, "CALSCALE", "GREGORIAN");
    AddLine(out, "METHOD", "PUBLISH");
    AddLine(out, "X-WR-CALNAME", EscapeICalendarText(name));
    for (const CalendarEvent& event : events) {
        AddLine(out, "BEGIN", "VEVENT");
        AddLine(out, "UID", event.Uid);
        AddLine(out, "DTSTAMP", stampText);
        AddLine(out, "DTSTART", UtcDateTime(NearestMinute(event.Instant)));
        AddLine(out, "SUMMARY", EscapeICalendarText(event.Summary));
        if (!event.Description.empty()) {
            AddLine(out, "DESCRIPTION", EscapeICalendarText(event.Description));
        }
        AddLine(out, "CATEGORIES", event.Category);
        AddLine(out, "TRANSP", "TRANSPARENT");
        AddLine(out, "END", "VEVENT");
    }
    AddLine(out, "END", "VCALENDAR");
    return out;
}
