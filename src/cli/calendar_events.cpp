/*
 * Builds calendar events for an iCalendar feed. ParseCalendarEventGroups turns the --ics-events
 * list into a bit set of groups. SkyCalendarEvents adds the events that do not depend on place
 * (phases, seasons, eclipses and lunar apsides) that fall in the UT range [from, to).
 * AddLocalDayEvents adds one local day's twilight, Sun and Moon times for a place. Each UID is
 * built only from the event's kind and a counter or UT date, plus the place key for local events,
 * all ending in UidDomain.
 */
#include "cli/calendar_events.h"

#include <cmath>
#include <cstdio>

#include "astro/eclipses.h"
#include "astro/lunar_apsides.h"
#include "astro/moon_phase.h"
#include "astro/seasons.h"
#include "cli/quoted_argument.h"
#include "reports/sky_event_names.h"

namespace {

constexpr double HoursPerDay = 24;
constexpr const char* UidDomain = "@tidewell";

struct GroupName {
    const char* Name;
    CalendarEventGroup Group;
};
// Names must match exactly, case included; each matching name ORs its group's bit into the result.
constexpr GroupName GroupNames[] = {
    {"phases", PhaseEvents},      {"seasons", SeasonEvents}, {"eclipses", EclipseEvents},
    {"apsides", ApsisEvents},     {"sun", SunEvents},        {"moon", MoonEvents},
    {"twilight", TwilightEvents},
};

// "YYYYMMDD" of the UT date of an instant.
std::string UtDate(JulianDay instant) {
    int year = 0;
    int month = 0;
    int day = 0;
    double hours = 0;
    // Only the date is kept; the hours of the instant are discarded.
    CivilDateFromJulianDay(instant, year, month, day, hours);
    char text[80];
    std::snprintf(text, sizeof text, "%04d%02d%02d", year, month, day);
    return text;
}

// A distance in whole kilometres with thousands separated: "356,895 km".
std::string Kilometres(double km) {
    // The number is rounded to whole kilometres, then split into thousands and remainder: 356894.6
    // gives 356895, printed as "356,895 km".
    const long whole = std::lround(km);
    char text[80];
    std::snprintf(text, sizeof text, "%ld,%03ld km", whole / 1000, whole % 1000);
    return text;
}

// The place's position in the identifiers of local events: "42.44N76.49W".
std::string PlaceKey(const ObserverLocation& location) {
    char text[80];
    // Longitude is positive west, so a negative longitude prints as E. For example, -33.868 and
    // -151.209 give "33.87S151.21E".
    std::snprintf(text, sizeof text, "%.2f%c%.2f%c", std::fabs(location.Latitude),
                  location.Latitude < 0 ? 'S' : 'N', std::fabs(location.Longitude),
                  location.Longitude < 0 ? 'E' : 'W');
    return text;
}

void AddPhases(JulianDay from, JulianDay to, std::vector<CalendarEvent>& events) {
    // Each step of quarter is one principal phase. Phases before from are skipped and the loop
    // ends at the first phase at or after to, so the range is half-open. The rounded quarter
    // number makes each phase's UID distinct.
    for (double quarter = LastNewMoonQuarter(from);; ++quarter) {
        const JulianDay instant = PrincipalPhaseAt(quarter);
        if (instant >= to) {
            break;
        }
        if (instant < from) {
            continue;
        }
        const PhaseKind kind = PhaseKindOf(quarter);
        CalendarEvent event{instant, "phase-" + std::to_string(std::lround(quarter)) + UidDomain,
                            "phases", PrincipalPhaseName(kind), ""};
        if (kind == PhaseKind::NewMoon || kind == PhaseKind::FullMoon) {
            const double km = MoonDistanceKm(instant);
            // Only a New or Full Moon nearer than SupermoonDistanceKm gets the supermoon note and
            // description.
            if (km < SupermoonDistanceKm) {
                event.Summary += " (supermoon, " + Kilometres(km) + ")";
                event.Description = "A Full or New Moon nearer than " +
                                    Kilometres(SupermoonDistanceKm) +
                                    " from the Earth's centre is called a supermoon.";
            }
        }
        events.push_back(event);
    }
}

void AddSeasons(JulianDay from, JulianDay to, std::vector<CalendarEvent>& events) {
    int firstYear = 0;
    int lastYear = 0;
    int month = 0;
    int day = 0;
    double hours = 0;
    CivilDateFromJulianDay(from, firstYear, month, day, hours);
    // month, day and hours are scratch. Every season of every year from from's UT year to to's is
    // computed, and only instants in [from, to) are kept, so a range across New Year gets both
    // years' events.
    CivilDateFromJulianDay(to, lastYear, month, day, hours);
    for (int year = firstYear; year <= lastYear; ++year) {
        for (int s = 0; s < SeasonCount; ++s) {
            const auto season = static_cast<Season>(s);
            const JulianDay instant = SeasonInstant(year, season);
            if (instant >= from && instant < to) {
                events.push_back(
                    {instant,
                     "season-" + std::to_string(year) + "-" + std::to_string(s) + UidDomain,
                     "seasons", SeasonName(season), ""});
            }
        }
    }
}

std::string EclipseSummary(const Eclipse& eclipse, const MoonAltitude& moon) {
    char magnitude[32];
    std::snprintf(magnitude, sizeof magnitude, ", magnitude %.3f", eclipse.Magnitude);
    std::string summary = std::string(EclipseName(eclipse)) + magnitude;
    // Only a lunar eclipse depends on the place, so only it reports whether the Moon is up.
    if (eclipse.Body == EclipseBody::Lunar) {
        summary += moon.Up ? ", Moon up" : ", Moon down";
    }
    return summary;
}

std::string EclipseDescription(const Eclipse& eclipse, const MoonAltitude& moon,
                               const std::string& placeName) {
    if (eclipse.Body == EclipseBody::Solar) {
        return "The instant of greatest eclipse anywhere on the Earth. Solar eclipses are given "
               "for the Earth as a whole: where the eclipse can be seen, and how much of the Sun "
               "is covered there, is not computed.";
    }
    char altitude[64];
    std::snprintf(altitude, sizeof altitude, " (%.0f\xC2\xB0 high)", moon.Altitude);
    // A penumbral eclipse has no umbral phase, so its magnitude is named penumbral; every other
    // kind is named umbral.
    const char* magnitudeKind =
        eclipse.Kind == EclipseKind::Penumbral ? "penumbral magnitude" : "umbral magnitude";
    return "The instant of greatest eclipse (" + std::string(magnitudeKind) + "). " +
           (moon.Up ? "The Moon is up at " + placeName + altitude + "."
                    : "The Moon is below the horizon at " + placeName + ".");
}

void AddEclipses(JulianDay from, JulianDay to, const CalendarPlace& place,
                 std::vector<CalendarEvent>& events) {
    // The next search starts one day after the last greatest eclipse, so the same eclipse is not
    // found again. The loop ends at the first eclipse whose greatest instant is at or after to.
    for (Eclipse eclipse = NextEclipse(from); eclipse.Greatest < to;
         eclipse = NextEclipse(eclipse.Greatest + 1)) {
        const MoonAltitude moon =
            MoonAltitudeAt(eclipse.Greatest, place.Location.Longitude, place.Location.Latitude);
        const char* body = eclipse.Body == EclipseBody::Solar ? "solar" : "lunar";
        events.push_back(
            {eclipse.Greatest,
             std::string("eclipse-") + body + "-" + UtDate(eclipse.Greatest) + UidDomain,
             "eclipses", EclipseSummary(eclipse, moon),
             EclipseDescription(eclipse, moon, place.Name)});
    }
}

void AddApsides(JulianDay from, JulianDay to, std::vector<CalendarEvent>& events) {
    // Same stepping as the eclipses: each search starts a day past the last apsis, ending at the
    // first one at or after to.
    for (LunarApsis apsis = NextLunarApsis(from); apsis.Instant < to;
         apsis = NextLunarApsis(apsis.Instant + 1)) {
        const char* name = apsis.Perigee ? "perigee" : "apogee";
        events.push_back({apsis.Instant,
                          std::string(name) + "-" + UtDate(apsis.Instant) + UidDomain, "apsides",
                          std::string("Moon at ") + name + ", " + Kilometres(apsis.DistanceKm),
                          "The Moon's distance from the Earth's centre."});
    }
}

// The UT instant of a clock time of the local day (a fraction of it).
JulianDay InstantOfDayFraction(const LocalDay& day, double fraction) {
    // The UT instant is local date plus fraction plus the offset in days. With an offset of 5 h
    // and a fraction of 0.25 it is Date + 0.4583. If that lands at or after day.Change, the offset
    // in force after the clock change is used instead.
    const JulianDay before = day.Date + fraction + day.UtOffsetHours / HoursPerDay;
    return before < day.Change ? before
                               : day.Date + fraction + day.UtOffsetHoursAfterChange / HoursPerDay;
}

} // namespace

bool ParseCalendarEventGroups(const std::string& list, unsigned& groups, std::string& error) {
    unsigned parsed = 0;
    size_t start = 0;
    while (true) {
        const size_t comma = list.find(',', start);
        // With no comma left, substr takes the rest of the list. An empty name, from a trailing
        // comma or an empty list, matches no group and fails.
        const std::string name = list.substr(start, comma - start);
        bool known = false;
        for (const GroupName& group : GroupNames) {
            if (name == group.Name) {
                parsed |= group.Group;
                known = true;
            }
        }
        if (!known) {
            error = "--ics-events needs a comma-separated list of phases, seasons, eclipses, "
                    "apsides, sun, moon, twilight, not " +
                    Quoted(list);
            return false;
        }
        if (comma == std::string::npos) {
            break;
        }
        start = comma + 1;
    }
    // groups is written only on success, so a failed parse leaves the caller's value as it was.
    groups = parsed;
    return true;
}

std::vector<CalendarEvent> SkyCalendarEvents(JulianDay from, JulianDay to, unsigned groups,
                                             const CalendarPlace& place) {
    // Each requested group appends in a fixed order, so the events are not sorted by time.
    std::vector<CalendarEvent> events;
    if ((groups & PhaseEvents) != 0) {
        AddPhases(from, to, events);
    }
    if ((groups & SeasonEvents) != 0) {
        AddSeasons(from, to, events);
    }
    if ((groups & EclipseEvents) != 0) {
        AddEclipses(from, to, place, events);
    }
    if ((groups & ApsisEvents) != 0) {
        AddApsides(from, to, events);
    }
    return events;
}

void AddLocalDayEvents(const LocalDay& day, const DailyEphemeris& ephemeris, const char* twilight,
                       unsigned groups, const CalendarPlace& place,
                       std::vector<CalendarEvent>& events) {
    const std::string twilightKind = twilight;
    struct Local {
        CalendarEventGroup Group;
        const char* Key;
        double Fraction;
        std::string Summary;
    };
    const Local locals[] = {
        {TwilightEvents, "dawn", ephemeris.TwilightStart, "Dawn (" + twilightKind + " twilight)"},
        {SunEvents, "sunrise", ephemeris.SunRise, "Sunrise"},
        {SunEvents, "sunset", ephemeris.SunSet, "Sunset"},
        {TwilightEvents, "dusk", ephemeris.TwilightEnd, "Dusk (" + twilightKind + " twilight)"},
        {MoonEvents, "moonrise", ephemeris.MoonRise, "Moonrise"},
        {MoonEvents, "moonset", ephemeris.MoonSet, "Moonset"},
    };
    // The UT date and place key make UIDs distinct across days and places; the event's key tells
    // the day's six events apart.
    const std::string suffix = "-" + UtDate(day.Date) + "-" + PlaceKey(place.Location) + UidDomain;
    for (const Local& local : locals) {
        // An event is skipped when its group was not asked for or HappensInDay rejects its
        // fraction, as for the no-event codes.
        if ((groups & local.Group) == 0 || !HappensInDay(local.Fraction)) {
            continue;
        }
        const char* category = local.Group == SunEvents    ? "sun"
                               : local.Group == MoonEvents ? "moon"
                                                           : "twilight";
        // The place name fills the event's last field.
        events.push_back({InstantOfDayFraction(day, local.Fraction), local.Key + suffix, category,
                          local.Summary, place.Name});
    }
}
