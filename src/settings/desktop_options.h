// The options of the desktop features that older settings files do not know: which
// hemisphere the Moon is seen from, and which sky events are announced. They live in
// TIDEWELL.INI in sections of their own after "Tidewell", so a file without them reads
// the defaults and the keys of "Tidewell" keep their order and meaning.
#pragma once

#include <cstdint>

#include "settings/settings.h"

// MoonSeenFrom: the Moon's picture as seen from the hemisphere of the location's latitude,
// or always as from the northern or the southern hemisphere.
inline constexpr int16_t MoonSeenAutomatically = 0;
inline constexpr int16_t MoonSeenFromNorth = 1;
inline constexpr int16_t MoonSeenFromSouth = 2;

// Minutes before an event that its announcement comes.
inline constexpr int16_t MaxLeadMinutes = 120;

// Flags hold 0 or 1; every field bears the name of its INI key.
struct DesktopOptions {
    int16_t MoonSeenFrom;      // section "View": one of MoonSeenAutomatically, ...
    int16_t NotifyPhases;      // section "Notifications": New Moon, quarters, Full Moon
    int16_t NotifyMoonrise;    //
    int16_t MoonriseLead;      // minutes before moonrise, 0..MaxLeadMinutes
    int16_t NotifySunset;      //
    int16_t SunsetLead;        // minutes before sunset
    int16_t NotifyTwilightEnd; // the end of the evening twilight of the chosen kind
    int16_t TwilightEndLead;   // minutes before the twilight ends
    int16_t NotifyEclipses;    // at greatest eclipse: solar ones, lunar ones while the Moon is up
    int16_t NotifySupermoons;  // at a Full Moon nearer than 360,000 km

    bool operator==(const DesktopOptions&) const = default;
};

// The options from the file at iniPath; a missing file, section or key gives the default
// (Automatic, phases, eclipses and supermoons announced, the other events not, 15 minutes
// ahead), and a value out
// of its range gives the default too.
void LoadDesktopOptions(DesktopOptions& options, const char* iniPath);

// Writes the options into their sections. Returns false when the file cannot be written.
bool SaveDesktopOptions(const DesktopOptions& options, const char* iniPath);

// Whether the Moon is drawn as seen from the southern hemisphere: as chosen, or with
// Automatic when the latitude lies south of the equator.
bool SeesSouthernMoon(const DesktopOptions& options, const ObserverLocation& location);
