// What the desktop announces and when: each principal phase of the Moon, each eclipse (a
// lunar one only where the Moon is up) and each supermoon at its moment, and as chosen the
// moonrise, the sunset and the end of the evening twilight, each a chosen number of minutes
// ahead. An event is announced once (the last announced event of each
// kind is remembered, also across a restart), at the first clock tick at or after its
// moment, and not at all once the event itself lies more than LateAnnouncementSeconds in
// the past (the computer slept through it).
//
// Times are on the program's own universal-time scale: the local midnight of the day's
// figures plus the clock's time of day, as the rest of the program counts them.
#pragma once

#include <cstdint>
#include <vector>

#include "astro/daily_ephemeris.h"
#include "settings/desktop_options.h"
#include "settings/settings.h"
#include "timekeeping/clock_state.h"

enum class SkyEvent : uint8_t { Phase, Moonrise, Sunset, TwilightEnd, Eclipse, Supermoon };
inline constexpr int SkyEventCount = 6;

// How long after an event its announcement may still come, in seconds.
inline constexpr int64_t LateAnnouncementSeconds = 600;

// The event of each kind (indexed by SkyEvent) announced last, in seconds since 1970; 0
// when none. Kept in TIDEWELL.INI, section "Announced".
struct AnnouncedEvents {
    int64_t Last[SkyEventCount];
};

inline constexpr int AnnouncementTextCapacity = 64;

struct Announcement {
    SkyEvent Event;
    int64_t EventTime;    // seconds since 1970
    double OrbitPosition; // the Moon's orbit position at a phase, degrees (0 otherwise)
    char Summary[AnnouncementTextCapacity]; // "Full Moon now", "Moonrise in 15 minutes"
    char Body[AnnouncementTextCapacity];    // "Full Moon at 14:23", "Sunset at 7:05pm"
};

// The announcements due at the clock's present moment, for the day's figures of the local
// date (RecomputeDay of that date), in the order phase, eclipse, supermoon, moonrise,
// sunset, twilight end.
std::vector<Announcement> DueAnnouncements(const DesktopOptions& options, const Settings& settings,
                                           const ClockState& clock, const DailyEphemeris& ephemeris,
                                           const AnnouncedEvents& announced);

// Notes the announcement's event as the last one announced of its kind.
void RememberAnnouncement(const Announcement& announcement, AnnouncedEvents& announced);

// Reads the remembered events from the file at iniPath (0 for what is missing) and writes
// them back. SaveAnnouncedEvents returns false when the file cannot be written.
void LoadAnnouncedEvents(AnnouncedEvents& announced, const char* iniPath);
bool SaveAnnouncedEvents(const AnnouncedEvents& announced, const char* iniPath);
