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

// MoonEventOrder: which of the three events MoonEventLines lists first.
inline constexpr uint8_t RiseTransitSetOrder = 0;
inline constexpr uint8_t TransitSetRiseOrder = 1;
inline constexpr uint8_t SetRiseTransitOrder = 2;

// Shown in a Moon line in place of the time of a rise or set that does not happen on the
// local day (the Moon stays below, or above, its rising altitude all day).
inline constexpr const char* NoMoonriseText = "no moonrise today";
inline constexpr const char* NoMoonsetText = "no moonset today";

// True when a day fraction is the time of an event (0 to 239 clock hours), false for the
// solver's no-event codes as they stand after the horizon obstructions and the day wrapping.
bool MoonEventHappens(double dayFraction);

// The Moon's rise, transit and set of the day as the reports use them, and their order.
struct MoonDayEvents {
    double Rise; // day fractions
    double Transit;
    double Set;
    uint8_t Order; // RiseTransitSetOrder, TransitSetRiseOrder or SetRiseTransitOrder
};

// Arranges the solver's rise, transit and set (day fractions, the obstructions applied) of
// the day: a time beyond one day has one day taken off; then, when the Moon rises today, a
// transit before the rise becomes the previous day's transit and a set before the rise the
// previous day's set (prevTransit, prevSet: day fractions of the previous day); finally the
// order: transit before rise gives TransitSetRiseOrder, else set before transit
// SetRiseTransitOrder, else RiseTransitSetOrder. A rise or set that does not happen keeps
// its code and is never replaced.
MoonDayEvents ArrangeMoonEvents(double rise, double transit, double set, double prevTransit,
                                double prevSet);

// Solves the local day for the Moon (needs ComputeDayBasics and ComputePreviousDayMoon of
// the day) and writes SiderealDegrees (local midnight), MoonRise, MoonTransit, MoonSet and
// MoonEventOrder (ArrangeMoonEvents, with LLEastOb seconds added to the rise and LLWestOb
// seconds taken off the set), MoonRiseAzimuth, MoonSetAzimuth, MoonTransitAltitude
// (refracted when LLAtRefrac is set), MoonFraction and OrbitPosition at the local time of day
// DayFraction, and NextPhaseJulianDay and NextPhaseKind: the first principal phase from
// local midnight on. Writes no text.
void ComputeMoonEvents(const Settings& settings, const ClockState& clock,
                       const ObserverLocation& location, DailyEphemeris& ephemeris);

// Writes MoonEventLines in the order of MoonEventOrder ("Moon rise   :  3:07:55pm  Azi:
// 105.0° ESE", "Moon transit: ... Alt:  41.7° Mid-Sky", "Moon set    : ..."; a rise or set
// that does not happen reads "no moonrise today" or "no moonset today" in place of its time
// and direction), MoonRiseShortText and MoonSetShortText (short clock times, the no-event
// texts of the clock formatter when the event does not happen).
void FormatMoonEventLines(const Settings& settings, const DailyEphemeris& ephemeris,
                          SkyTexts& texts);

// Writes NextPhaseNameText ("First Quarter Moon", 18 characters) and NextPhaseWhenText ("on
// 05/10/94 at  3:07pm", local date and time) of NextPhaseJulianDay and NextPhaseKind.
void FormatNextPhase(const Settings& settings, const ClockState& clock,
                     const DailyEphemeris& ephemeris, SkyTexts& texts);

// Writes PhaseListLines: a recent New Moon (the first principal phase at or after local
// midnight less 8, 16, 24... days that is a New Moon) and the four principal phases after
// it, each as "Full Moon     on 05/24/94 at  7:39pm" (local date and time).
void ComputePhaseList(const Settings& settings, const ClockState& clock,
                      const DailyEphemeris& ephemeris, SkyTexts& texts);

// The daily Moon computation: ComputeMoonEvents, FormatMoonEventLines, FormatNextPhase,
// ComputePhaseList and finally ClassifyMoonAge (MoonAgeIndex, PhaseNameText, VisibilityText).
void ComputeMoonDay(const Settings& settings, const ClockState& clock,
                    const ObserverLocation& location, DailyEphemeris& ephemeris, SkyTexts& texts);
