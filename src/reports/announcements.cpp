/*
 * Decides which sky events the desktop should announce at the present clock moment and writes each
 * one's summary and body text. For every kind, IsDue compares the event's Unix second, minus any
 * lead, with now, with the late window, and with the last second remembered for that kind in
 * AnnouncedEvents. The caller passes each announcement it shows to RememberAnnouncement. That
 * moves the kind's mark up to the event time, so the next call skips the event. Load and Save keep
 * the marks in the ini section across runs.
 */
#include "reports/announcements.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "astro/lunar_apsides.h"
#include "astro/moon_phase.h"
#include "platform/private_profile.h"
#include "reports/moon_report.h"
#include "reports/sky_event_names.h"
#include "reports/time_format.h"
#include "timekeeping/time_units.h"

namespace {

// The Julian day of 1970-01-01 0h UT, where seconds since 1970 start.
constexpr double UnixEpochJulianDay = 2440587.5;
constexpr double HoursPerDay = 24;

constexpr const char* AnnouncedSection = "Announced";
// The keys are indexed by SkyEvent's value, so their order must follow the enum.
constexpr const char* AnnouncedKeys[SkyEventCount] = {
    "LastPhase", "LastMoonrise", "LastSunset", "LastTwilightEnd", "LastEclipse", "LastSupermoon"};
constexpr double FullMoonOrbitPosition = 180; // degrees

// Per principal phase: its name and the Moon's orbit position at it.
struct PhaseFacts {
    const char* Name;
    double OrbitPosition; // degrees
};
// Indexed by PhaseKind's value in DueAnnouncements, so the order must follow that enum.
constexpr PhaseFacts Phases[] = {
    {"New Moon", 0}, {"First Quarter", 90}, {"Full Moon", 180}, {"Last Quarter", 270}};

// The chosen twilight kind (LLTwiCiv, LLTwiNau, LLTwiAst) in a summary and in a body.
struct TwilightWords {
    const char* Summary; // "End of civil twilight"
    const char* Body;    // "Civil twilight ends at"
};
// Astronomical wins over nautical when both flags are set; civil is the default when neither is
// set.
TwilightWords TwilightWordsFor(const Settings& settings) {
    if (settings.LLTwiAst != 0) {
        return {"End of astronomical twilight", "Astronomical twilight ends at"};
    }
    if (settings.LLTwiNau != 0) {
        return {"End of nautical twilight", "Nautical twilight ends at"};
    }
    return {"End of civil twilight", "Civil twilight ends at"};
}

int64_t SecondsSince1970(JulianDay jd) {
    // Rounds to the nearest whole second. Half a day past the epoch day, 2440588.0, gives 43200.
    return std::llround((jd - UnixEpochJulianDay) * SecondsPerDay);
}

// The local clock time of an instant of the day, hours after its local midnight.
double HoursIntoTheDay(const DailyEphemeris& ephemeris, JulianDay jd) {
    // The outer fmod folds a negative remainder back into range. An instant half an hour before
    // midnight gives -0.5, then 23.5 after adding 24 and taking the remainder again.
    return std::fmod(std::fmod((jd - ephemeris.MidnightJulianDay) * HoursPerDay, HoursPerDay) +
                         HoursPerDay,
                     HoursPerDay);
}

// A local clock time (hours) as the page writes it, without its padding blanks.
std::string ClockText(const Settings& settings, double hours) {
    char text[AnnouncementTextCapacity];
    FormatShortTime(settings, hours, text, sizeof text);
    std::string trimmed = text;
    // When the text is all blanks, both searches return npos and the string ends up empty.
    trimmed.erase(0, trimmed.find_first_not_of(' '));
    trimmed.erase(trimmed.find_last_not_of(' ') + 1);
    return trimmed;
}

// "now", "in 1 minute" or "in N minutes": the whole minutes left, counted up.
std::string TimeLeftText(int64_t secondsLeft) {
    if (secondsLeft <= 0) {
        return "now";
    }
    // Rounds up: 60 seconds gives 1 minute, 61 gives 2, and 899 gives 15.
    const int64_t minutes = (secondsLeft + SecondsPerMinute - 1) / SecondsPerMinute;
    return "in " + std::to_string(minutes) + (minutes == 1 ? " minute" : " minutes");
}

// One candidate event of the day: due when its announcement moment has come, it was not
// announced yet and it is not long past.
struct Candidate {
    SkyEvent Event;
    JulianDay When;
    int16_t LeadMinutes;
};

// Due from the lead time on, until LateAnnouncementSeconds after the event. The event must also be
// strictly later than the kind's remembered mark, so an event that was remembered is never due
// again.
bool IsDue(const Candidate& candidate, int64_t now, const AnnouncedEvents& announced) {
    const int64_t eventTime = SecondsSince1970(candidate.When);
    const int64_t announceTime = eventTime - int64_t{candidate.LeadMinutes} * SecondsPerMinute;
    // With a 15-minute lead, a sunset at second 100000 is due for now in 99100-100600.
    return now >= announceTime && now - eventTime <= LateAnnouncementSeconds &&
           eventTime > announced.Last[static_cast<int>(candidate.Event)];
}

Announcement MakeAnnouncement(SkyEvent event, JulianDay when, int64_t now, double orbitPosition,
                              const std::string& name, const std::string& bodyName,
                              const std::string& clockText) {
    // Both text arrays start zeroed. snprintf then cuts each text to AnnouncementTextCapacity - 1
    // characters.
    Announcement announcement{event, SecondsSince1970(when), orbitPosition, {}, {}};
    const std::string left = TimeLeftText(announcement.EventTime - now);
    std::snprintf(announcement.Summary, sizeof announcement.Summary, "%s %s", name.c_str(),
                  left.c_str());
    std::snprintf(announcement.Body, sizeof announcement.Body, "%s %s", bodyName.c_str(),
                  clockText.c_str());
    return announcement;
}

// A day event's instant, or false for the no-event codes.
bool DayEventInstant(double fraction, const DailyEphemeris& ephemeris, JulianDay& when) {
    // The negated test also rejects NaN. Every fraction outside [0, 1) counts as a no-event code.
    if (!(fraction >= 0 && fraction < 1)) {
        return false;
    }
    when = ephemeris.MidnightJulianDay + fraction;
    return true;
}

} // namespace

std::vector<Announcement> DueAnnouncements(const DesktopOptions& options, const Settings& settings,
                                           const ClockState& clock, const DailyEphemeris& ephemeris,
                                           const AnnouncedEvents& announced) {
    const JulianDay nowJulianDay = ephemeris.MidnightJulianDay + clock.DayFraction;
    const int64_t now = SecondsSince1970(nowJulianDay);
    std::vector<Announcement> due;

    if (options.NotifyPhases != 0) {
        JulianDay phase = 0;
        PhaseKind kind = PhaseKind::NewMoon;
        // Searching from LateAnnouncementSeconds before now keeps a phase that passed up to 600
        // seconds ago findable while it is still announceable.
        NextPrincipalPhase(nowJulianDay -
                               static_cast<double>(LateAnnouncementSeconds) / SecondsPerDay,
                           phase, kind);
        if (IsDue({SkyEvent::Phase, phase, 0}, now, announced)) {
            const PhaseFacts& facts = Phases[static_cast<int>(kind)];
            due.push_back(
                MakeAnnouncement(SkyEvent::Phase, phase, now, facts.OrbitPosition, facts.Name,
                                 std::string(facts.Name) + " at",
                                 ClockText(settings, PhaseClockTimeOf(settings, phase).Hours)));
        }
    }

    // The day's eclipse, a lunar one only where the Moon is up; solar ones by name, for the
    // Earth as a whole.
    const Eclipse& eclipse = ephemeris.NextEclipse;
    // A solar eclipse counts as seen wherever the observer is; a lunar one needs the ephemeris
    // flag.
    const bool seen = eclipse.Body == EclipseBody::Solar || ephemeris.NextEclipseMoonUp;
    // A Greatest of 0 or less is treated as no eclipse.
    if (options.NotifyEclipses != 0 && eclipse.Greatest > 0 && seen &&
        IsDue({SkyEvent::Eclipse, eclipse.Greatest, 0}, now, announced)) {
        const double orbit = eclipse.Body == EclipseBody::Solar ? 0 : FullMoonOrbitPosition;
        due.push_back(MakeAnnouncement(
            SkyEvent::Eclipse, eclipse.Greatest, now, orbit, EclipseName(eclipse),
            "Greatest eclipse at",
            ClockText(settings, PhaseClockTimeOf(settings, eclipse.Greatest).Hours)));
    }
    const JulianDay fullMoon = ephemeris.NextPhaseJulianDay;
    // Fires only for a full moon with a known distance below SupermoonDistanceKm. Distances of 0
    // or less count as unknown.
    if (options.NotifySupermoons != 0 &&
        ephemeris.NextPhaseKind == static_cast<int16_t>(PhaseKind::FullMoon) &&
        ephemeris.NextPhaseDistanceKm > 0 && ephemeris.NextPhaseDistanceKm < SupermoonDistanceKm &&
        IsDue({SkyEvent::Supermoon, fullMoon, 0}, now, announced)) {
        char distance[AnnouncementTextCapacity];
        const long km = std::lround(ephemeris.NextPhaseDistanceKm);
        // Splits the rounded distance at the thousands, so 356512 km prints as "356,512".
        std::snprintf(distance, sizeof distance, "Full Moon %ld,%03ld km away at", km / 1000,
                      km % 1000);
        due.push_back(MakeAnnouncement(
            SkyEvent::Supermoon, fullMoon, now, FullMoonOrbitPosition, "Supermoon", distance,
            ClockText(settings, PhaseClockTimeOf(settings, fullMoon).Hours)));
    }

    const TwilightWords twilight = TwilightWordsFor(settings);
    struct DayEvent {
        int16_t Notify;
        SkyEvent Event;
        double Fraction;
        int16_t LeadMinutes;
        const char* Name;     // in the summary
        const char* BodyName; // before the time in the body
    };
    const DayEvent dayEvents[] = {
        {options.NotifyMoonrise, SkyEvent::Moonrise, ephemeris.MoonRise, options.MoonriseLead,
         "Moonrise", "Moonrise at"},
        {options.NotifySunset, SkyEvent::Sunset, ephemeris.SunSet, options.SunsetLead, "Sunset",
         "Sunset at"},
        {options.NotifyTwilightEnd, SkyEvent::TwilightEnd, ephemeris.TwilightEnd,
         options.TwilightEndLead, twilight.Summary, twilight.Body},
    };
    // Each day event gives a fraction of the local day; DayEventInstant turns that into an instant
    // on the same scale as now.
    for (const DayEvent& event : dayEvents) {
        JulianDay when = 0;
        if (event.Notify != 0 && DayEventInstant(event.Fraction, ephemeris, when) &&
            IsDue({event.Event, when, event.LeadMinutes}, now, announced)) {
            // The body's clock time comes from the day's own midnight, unlike the phase-based
            // events, which use PhaseClockTimeOf.
            due.push_back(MakeAnnouncement(event.Event, when, now, 0, event.Name, event.BodyName,
                                           ClockText(settings, HoursIntoTheDay(ephemeris, when))));
        }
    }
    return due;
}

void RememberAnnouncement(const Announcement& announcement, AnnouncedEvents& announced) {
    // Storing the event time itself, not now, is what makes the strict comparison in IsDue skip
    // this same event later.
    announced.Last[static_cast<int>(announcement.Event)] = announcement.EventTime;
}

void LoadAnnouncedEvents(AnnouncedEvents& announced, const char* iniPath) {
    for (int event = 0; event < SkyEventCount; ++event) {
        char text[32];
        GetPrivateProfileString(AnnouncedSection, AnnouncedKeys[event], "0", text, sizeof text,
                                iniPath);
        // A missing key reads as the default "0". Text that strtoll cannot parse also gives 0,
        // meaning no event remembered.
        announced.Last[event] = std::strtoll(text, nullptr, 10);
    }
}

bool SaveAnnouncedEvents(const AnnouncedEvents& announced, const char* iniPath) {
    std::string values[SkyEventCount];
    // values must outlive entries, because each entry points into its string's buffer until the
    // write below.
    ProfileEntry entries[SkyEventCount];
    for (int event = 0; event < SkyEventCount; ++event) {
        values[event] = std::to_string(announced.Last[event]);
        entries[event] = {AnnouncedKeys[event], values[event].c_str()};
    }
    // Success means the writer reported all SkyEventCount entries written.
    return WritePrivateProfileStrings(AnnouncedSection, entries, SkyEventCount, iniPath) ==
           SkyEventCount;
}
