// The Moon's day: rise, transit and set of the local day in the order they happen, with their
// lines for the information page and the short rise and set times for the icon title; the
// next principal phase and a list of five consecutive principal phases; and the age
// classification of the day. Event times are fractions of the local day counted from local
// midnight (the solver's no-event codes -99 and +99 stay recognisable: below 0 or far beyond
// one day); angles are degrees, azimuths from north through east; Julian days are UT.
#pragma once

#include <cstdint>

#include "astro/daily_ephemeris.h"
#include "reports/sky_texts.h"
#include "settings/settings.h"
#include "timekeeping/clock_state.h"

// A principal phase as every text shows it (the page, the icon title, the almanac and the
// notifications): its local date and clock time on the clock of the settings' zone in force
// at the phase, rounded once to the nearest minute.
struct PhaseClockTime {
    int Year, Month, Day; // local date, proleptic Gregorian, month 1..12
    double Hours;         // local clock time, a whole number of minutes in hours, [0, 24)
};
PhaseClockTime PhaseClockTimeOf(const Settings& settings, JulianDay phase);

// MoonEventOrder: which of the three events MoonEventLines lists first.
inline constexpr uint8_t RiseTransitSetOrder = 0;
inline constexpr uint8_t TransitSetRiseOrder = 1;
inline constexpr uint8_t SetRiseTransitOrder = 2;

// Shown in a Moon line in place of the time of an event that does not happen within the
// local day.
inline constexpr const char* NoMoonriseText = "no moonrise today";
inline constexpr const char* NoMoonsetText = "no moonset today";
inline constexpr const char* NoMoonTransitText = "no moon transit today";

// True when a day fraction is the time of an event within the local day, false for the
// no-event markers.
bool MoonEventHappens(double dayFraction);

// The order code of the day's events (day fractions or no-event markers): the rotation of
// rise, transit and set that starts with the earliest event that happens, so that events
// that do not happen come last. RiseTransitSetOrder when none happens.
uint8_t MoonEventOrderOf(double rise, double transit, double set);

// The Moon's rise, transit and set within the local day (ComputeDayBasics first), from the
// solver runs of the previous, the same and the next day: writes MoonRise (plus LLEastOb
// seconds), MoonTransit, MoonSet (minus LLWestOb seconds), MoonEventOrder, MoonRiseAzimuth,
// MoonSetAzimuth, MoonTransitAltitude (refracted when LLAtRefrac is set), MoonFraction and
// OrbitPosition at the local time of day DayFraction, LunationPhases (UpdateLunation), and
// NextPhaseJulianDay and NextPhaseKind: the first principal phase from local midnight on.
// Writes no text.
void ComputeMoonEvents(const Settings& settings, const ClockState& clock,
                       const ObserverLocation& location, DailyEphemeris& ephemeris);

// Writes MoonEventLines in the order of MoonEventOrder ("Moon rise   :  3:07:55pm  Azi:
// 105.0° ESE", "Moon transit: ... Alt:  41.7° Mid-Sky", "Moon set    : ..."; a rise or set
// that does not happen reads "no moonrise today" or "no moonset today", a transit that does
// not happen "no moon transit today", in place of its time and angle), MoonRiseShortText and
// MoonSetShortText (short clock times, the no-event texts of the clock formatter when the event
// does not happen).
void FormatMoonEventLines(const Settings& settings, const DailyEphemeris& ephemeris,
                          SkyTexts& texts);

// Writes NextPhaseNameText ("First Quarter Moon", 18 characters) and NextPhaseWhenText ("on
// 05/10/94 at  3:07pm", local date and time) of NextPhaseJulianDay and NextPhaseKind.
void FormatNextPhase(const Settings& settings, const DailyEphemeris& ephemeris, SkyTexts& texts);

// Writes PhaseListLines: the New Moon that began the lunation in progress at local midnight
// and the four principal phases after it, each as "Full Moon     on 05/24/94 at  7:39pm"
// (local date and time), from LunationPhases (UpdateLunation). Lines written from the same
// phases, clock offsets and clock format (PhaseListWrittenFrom) are kept as they are.
void ComputePhaseList(const Settings& settings, DailyEphemeris& ephemeris, SkyTexts& texts);

// Finds the next eclipse (FindNextEclipse) and writes NextEclipseText ("Total lunar eclipse
// on 03/14/25 at  2:59am, Moon up": the name, the local date and time of greatest eclipse,
// and for a lunar one whether the Moon is up at the place then) and PhaseCountdownText ("Full
// Moon in 5 days", "... tomorrow", "... today": the local dates until NextPhaseJulianDay).
void FormatSkyCalendar(const Settings& settings, const ObserverLocation& location,
                       DailyEphemeris& ephemeris, SkyTexts& texts);

// The daily Moon computation: ComputeMoonEvents, FormatMoonEventLines, FormatNextPhase,
// ComputePhaseList, FormatSkyCalendar and finally ClassifyMoonAge (MoonAgeIndex,
// PhaseNameText, VisibilityText).
void ComputeMoonDay(const Settings& settings, const ClockState& clock,
                    const ObserverLocation& location, DailyEphemeris& ephemeris, SkyTexts& texts);
