// iCalendar (RFC 5545) text of the sky calendar's events: one VCALENDAR of VEVENTs, each an
// instant in UTC, with CRLF line ends, text values escaped and lines folded at 75 octets.
#pragma once

#include <ctime>
#include <string>
#include <string_view>
#include <vector>

#include "cli/calendar_events.h"

// A TEXT value with its backslashes, semicolons, commas and line ends escaped (RFC 5545,
// 3.3.11); other control characters are dropped.
std::string EscapeICalendarText(std::string_view text);

// A content line folded into lines of at most 75 octets, each after the first starting with
// a blank, never inside a UTF-8 sequence, each ended by CRLF (RFC 5545, 3.1).
std::string FoldICalendarLine(std::string_view line);

// The whole calendar: its name (UTF-8) and the events, sorted by their instant, each stamped
// with stamp (seconds since 1970, UT; the moment the file is made) and starting at its
// instant rounded to the minute.
std::string ICalendarText(const std::string& name, std::vector<CalendarEvent> events,
                          std::time_t stamp);
