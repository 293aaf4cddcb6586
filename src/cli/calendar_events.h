// The events of tidewell-info's iCalendar export: principal phases (with the supermoons),
// equinoxes and solstices, eclipses, perigees and apogees, and the local Sun, Moon and
// twilight times of each date, each an instant with a stable identifier and its texts.
#pragma once

#include <string>
#include <vector>

#include "astro/daily_ephemeris.h"
#include "astro/day_events.h"
#include "astro/julian_day.h"
#include "settings/settings.h"

// The groups --ics-events chooses among, as bits.
enum CalendarEventGroup : unsigned {
    PhaseEvents = 1U << 0,
    SeasonEvents = 1U << 1,
    EclipseEvents = 1U << 2,
    ApsisEvents = 1U << 3,
    SunEvents = 1U << 4,      // sunrise and sunset
    MoonEvents = 1U << 5,     // moonrise and moonset
    TwilightEvents = 1U << 6, // the beginning and end of the settings' twilight
};
inline constexpr unsigned DefaultCalendarEvents =
    PhaseEvents | SeasonEvents | EclipseEvents | ApsisEvents;

// Reads a comma-separated list of group names (phases, seasons, eclipses, apsides, sun, moon,
// twilight) into groups; false with a message naming what was wrong.
bool ParseCalendarEventGroups(const std::string& list, unsigned& groups, std::string& error);

struct CalendarEvent {
    JulianDay Instant;       // UT
    std::string Uid;         // the same for the same event in every export
    std::string Category;    // the group's name
    std::string Summary;     // UTF-8
    std::string Description; // UTF-8, may be empty
};

// Where the local events happen: the observer and the place's name (UTF-8).
struct CalendarPlace {
    ObserverLocation Location;
    std::string Name;
};

// The phases, seasons, eclipses and apsides (as groups selects) from the UT instant `from` up
// to, not including, `to`, in no particular order.
std::vector<CalendarEvent> SkyCalendarEvents(JulianDay from, JulianDay to, unsigned groups,
                                             const CalendarPlace& place);

// The local events of one date (as groups selects; none for the other groups): its sunrise
// and sunset, moonrise and moonset, and the beginning and end of twilight of the kind named
// by twilight ("civil"), from the day's event times in ephemeris (fractions of the local day)
// and the day's clock offsets.
void AddLocalDayEvents(const LocalDay& day, const DailyEphemeris& ephemeris, const char* twilight,
                       unsigned groups, const CalendarPlace& place,
                       std::vector<CalendarEvent>& events);
