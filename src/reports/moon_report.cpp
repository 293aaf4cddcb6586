// The Moon's day (rise, transit and set by the solver of Meeus, Astronomical Algorithms,
// ch. 15, fed with the positions of Meeus, Astronomical Formulae for Calculators), the
// principal phases around it and their texts.
#include "reports/moon_report.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "astro/horizon.h"
#include "astro/moon_phase.h"
#include "reports/degree_sign.h"
#include "reports/moon_age.h"
#include "reports/sky_event_names.h"
#include "reports/sky_vocabulary.h"
#include "reports/text_builder.h"
#include "reports/time_format.h"
#include "timekeeping/zone_and_summer_time.h"

namespace {

constexpr double HoursPerDay = 24;
constexpr int64_t MinutesPerDay = 1440;
constexpr double MinutesPerHour = 60;

// The names are padded to fixed widths, 18 and 13 characters, so the texts that follow them line
// up in columns.
struct PhaseNames {
    const char* Next; // NextPhaseNameText, 18 characters
    const char* List; // a PhaseListLines entry, 13 characters
};

// Indexed by PhaseKind.
constexpr PhaseNames PhaseNamesOfKind[] = {
    {"    New Moon      ", "New Moon     "},
    {"First Quarter Moon", "First Quarter"},
    {"   Full Moon      ", "Full Moon    "},
    {"Last Quarter Moon ", "Last Quarter "},
};

const PhaseNames& NamesOf(PhaseKind kind) {
    // The kind is used directly as the index, so it must be 0..3 to fall within the four rows.
    return PhaseNamesOfKind[static_cast<int>(kind)];
}

// "on 05/10/94 at  3:07pm": the local date (in the calendar of the clock) and the local time
// to the minute of a phase instant (UT Julian day), as PhaseClockTimeOf gives them.
void FormatPhaseMoment(const Settings& settings, JulianDay phase, char* text, size_t capacity) {
    // The date and the time both come from one PhaseClockTimeOf result. Both are rounded together,
    // so a phase at 23:59.7 shows the next date at midnight rather than the old date at 12:00am.
    const PhaseClockTime shown = PhaseClockTimeOf(settings, phase);
    char date[DateTextCapacity];
    FormatDate(static_cast<int16_t>(shown.Month), static_cast<int16_t>(shown.Day),
               static_cast<int16_t>(shown.Year), date, sizeof date);
    char time[ClockTimeCapacity];
    FormatShortTime(settings, shown.Hours, time, sizeof time);
    TextBuilder out = StartText(text, capacity);
    AppendText(out, "on ");
    AppendText(out, date);
    AppendText(out, " at ");
    AppendText(out, time);
}

enum class MoonEvent : uint8_t { Rise, Transit, Set };

// The events of each order code, in the order MoonEventLines lists them.
constexpr MoonEvent EventsInOrder[][MoonEventLineCount] = {
    {MoonEvent::Rise, MoonEvent::Transit, MoonEvent::Set},
    {MoonEvent::Transit, MoonEvent::Set, MoonEvent::Rise},
    {MoonEvent::Set, MoonEvent::Rise, MoonEvent::Transit},
};

// What one Moon line shows: the label, the time (day fraction), the angle with its format
// and word, and what stands in place of time and angle when the event does not happen.
struct EventLine {
    const char* Label;
    double Time;
    const char* AngleLabel; // before the angle
    double Angle;
    const char* Word;
    const char* Absent;
};

// Set breaks out of the switch to the shared return below, so every event, and any other value,
// yields a line.
EventLine LineOf(MoonEvent event, const DailyEphemeris& ephemeris) {
    switch (event) {
    case MoonEvent::Rise:
        return {"Moon rise   : ",
                ephemeris.MoonRise,
                "  Azi: ",
                AzimuthShown(ephemeris.MoonRiseAzimuth),
                CompassWord(ephemeris.MoonRiseAzimuth),
                NoMoonriseText};
    case MoonEvent::Transit:
        return {"Moon transit: ",
                ephemeris.MoonTransit,
                "  Alt: ",
                ephemeris.MoonTransitAltitude,
                TransitHeightWord(ephemeris.MoonTransitAltitude),
                NoMoonTransitText};
    case MoonEvent::Set:
        break;
    }
    return {"Moon set    : ",
            ephemeris.MoonSet,
            "  Azi: ",
            AzimuthShown(ephemeris.MoonSetAzimuth),
            CompassWord(ephemeris.MoonSetAzimuth),
            NoMoonsetText};
}

void FormatEventLine(const Settings& settings, const EventLine& line, char* text, size_t capacity) {
    TextBuilder out = StartText(text, capacity);
    AppendText(out, line.Label);
    // A missing event shows only the label and its absent text, with no angle.
    if (!MoonEventHappens(line.Time)) {
        AppendText(out, line.Absent);
        return;
    }
    char time[ClockTimeCapacity];
    ClockParts parts{};
    // FormatLongTime takes hours, so the day fraction is scaled by 24; for example, 0.63 becomes
    // 15.12 hours.
    FormatLongTime(settings, HoursPerDay * line.Time, time, sizeof time, parts);
    AppendText(out, time);
    AppendText(out, line.AngleLabel); // "  Azi: %5.1f%c %s"
    // One decimal place in a width of 5, so 41.7 reads " 41.7" and 105.0 reads "105.0".
    AppendFixed(out, line.Angle, 1, 5);
    const char degree[] = {DegreeSign, ' ', '\0'};
    AppendText(out, degree);
    AppendText(out, line.Word);
}

} // namespace

PhaseClockTime PhaseClockTimeOf(const Settings& settings, JulianDay phase) {
    // Whole minutes since 0 h of Julian day 0's civil date, rounded once, to the nearest.
    const double local = phase - UtOffsetHoursAtJulianDay(settings, phase) / HoursPerDay;
    // Julian days begin at noon, so subtracting 0.5 counts from the civil midnight before. For
    // example, local 2449483.1 gives 2449482.6 days, which is 3527254464 minutes.
    const auto minutes = static_cast<int64_t>(std::llround((local - 0.5) * MinutesPerDay));
    // Floor division: C++ division truncates toward zero, so negative remainders step back one
    // day.
    const int64_t days = minutes / MinutesPerDay - (minutes % MinutesPerDay < 0 ? 1 : 0);
    // This is always in 0..1439; in the example it is 864, which is 14.4 hours.
    const int64_t minuteOfDay = minutes - days * MinutesPerDay;
    PhaseClockTime shown{};
    double noon = 0;
    // days + 1 is the Julian day of noon on that civil date, 2449483 in the example.
    CivilDateFromJulianDay(static_cast<double>(days) + 1, shown.Year, shown.Month, shown.Day, noon);
    shown.Hours = static_cast<double>(minuteOfDay) / MinutesPerHour;
    return shown;
}

bool MoonEventHappens(double dayFraction) {
    return HappensInDay(dayFraction);
}

// Picks the earliest event that happens; the strict comparison lets rise win a tie over transit,
// and transit over set. Example: rise 0.8, transit 0.1, set 0.35 gives TransitSetRiseOrder.
uint8_t MoonEventOrderOf(double rise, double transit, double set) {
    const double times[] = {rise, transit, set};
    constexpr uint8_t OrderStartingWith[] = {RiseTransitSetOrder, TransitSetRiseOrder,
                                             SetRiseTransitOrder};
    int earliest = -1;
    for (int i = 0; i < 3; ++i) {
        if (MoonEventHappens(times[i]) && (earliest < 0 || times[i] < times[earliest])) {
            earliest = i;
        }
    }
    if (earliest >= 0) {
        return OrderStartingWith[earliest];
    }
    return RiseTransitSetOrder;
}

void ComputeMoonEvents(const Settings& settings, const ClockState& clock,
                       const ObserverLocation& location, DailyEphemeris& ephemeris) {
    const DayEvents day = ComputeDayEvents(settings, clock, location, RunEvents::Moon, ephemeris);
    // The illumination is computed at the current instant, writing MoonFraction and OrbitPosition
    // before the lunation and the next phase are updated.
    MoonIllumination(NowJulianDay(clock, ephemeris), ephemeris.MoonFraction,
                     ephemeris.OrbitPosition);
    UpdateLunation(ephemeris);
    FindNextPhase(ephemeris);

    ephemeris.MoonRiseAzimuth = day.RiseAzimuth;
    // Refraction is applied only to the transit altitude; the azimuths are stored as the solver
    // gives them.
    ephemeris.MoonTransitAltitude = ApplyRefraction(day.TransitAltitude, settings.LLAtRefrac != 0);
    ephemeris.MoonSetAzimuth = day.SetAzimuth;
    ephemeris.MoonRise = day.Rise;
    ephemeris.MoonTransit = day.Transit;
    ephemeris.MoonSet = day.Set;
    ephemeris.MoonEventOrder = MoonEventOrderOf(day.Rise, day.Transit, day.Set);
}

void FormatMoonEventLines(const Settings& settings, const DailyEphemeris& ephemeris,
                          SkyTexts& texts) {
    // Any order code above the last one falls back to 0, keeping the index within the three rows
    // of EventsInOrder.
    const uint8_t order =
        ephemeris.MoonEventOrder <= SetRiseTransitOrder ? ephemeris.MoonEventOrder : 0;
    for (int i = 0; i < MoonEventLineCount; ++i) {
        FormatEventLine(settings, LineOf(EventsInOrder[order][i], ephemeris),
                        texts.MoonEventLines[i], sizeof texts.MoonEventLines[i]);
    }
    // The raw day fractions are passed even for no-event markers, which the short-time formatter
    // turns into its own texts.
    FormatShortTime(settings, HoursPerDay * ephemeris.MoonRise, texts.MoonRiseShortText,
                    sizeof texts.MoonRiseShortText);
    FormatShortTime(settings, HoursPerDay * ephemeris.MoonSet, texts.MoonSetShortText,
                    sizeof texts.MoonSetShortText);
}

void FormatNextPhase(const Settings& settings, const DailyEphemeris& ephemeris, SkyTexts& texts) {
    CopyText(texts.NextPhaseNameText, sizeof texts.NextPhaseNameText,
             NamesOf(static_cast<PhaseKind>(ephemeris.NextPhaseKind)).Next);
    FormatPhaseMoment(settings, ephemeris.NextPhaseJulianDay, texts.NextPhaseWhenText,
                      sizeof texts.NextPhaseWhenText);
}

void ComputePhaseList(const Settings& settings, DailyEphemeris& ephemeris, SkyTexts& texts) {
    UpdateLunation(ephemeris);
    // Collects everything the lines depend on: the 24-hour setting, the starting quarter and each
    // phase's clock offset. If it equals the source of the lines already written, the lines are
    // left as they are.
    PhaseListSource source{true, settings.LL24Hour, ephemeris.LunationQuarter, {}};
    for (int i = 0; i < PhaseListLineCount; ++i) {
        // Each phase gets its own offset, since the five phases can fall on either side of a
        // summer-time change. Such a change rewrites the list even when the phases are unchanged.
        source.UtOffsetHours[i] = UtOffsetHoursAtJulianDay(settings, ephemeris.LunationPhases[i]);
    }
    if (source == texts.PhaseListWrittenFrom) {
        return;
    }
    for (int i = 0; i < PhaseListLineCount; ++i) {
        char* line = texts.PhaseListLines[i];
        const PhaseKind kind = PhaseKindOf(ephemeris.LunationQuarter + i);
        TextBuilder out = StartText(line, PhaseListLineCapacity);
        AppendText(out, NamesOf(kind).List);
        AppendText(out, " ");
        // The moment is written straight into the rest of the line, after the name and the space.
        FormatPhaseMoment(settings, ephemeris.LunationPhases[i], line + out.Length,
                          PhaseListLineCapacity - out.Length);
    }
    // The source is recorded only after all lines are rewritten, so the comparison above matches
    // only a complete list.
    texts.PhaseListWrittenFrom = source;
}

void FormatSkyCalendar(const Settings& settings, const ObserverLocation& location,
                       DailyEphemeris& ephemeris, SkyTexts& texts) {
    FindNextEclipse(location, ephemeris);
    const Eclipse& eclipse = ephemeris.NextEclipse;
    TextBuilder out = StartText(texts.NextEclipseText, sizeof texts.NextEclipseText);
    AppendText(out, EclipseName(eclipse));
    AppendText(out, " ");
    // The moment is written past the builder directly into the buffer, so the builder's Length
    // does not include it yet.
    FormatPhaseMoment(settings, eclipse.Greatest, texts.NextEclipseText + out.Length,
                      sizeof texts.NextEclipseText - out.Length);
    // Advancing Length by the written text lets ", Moon up" or ", Moon down" follow the time
    // instead of overwriting it.
    out.Length += std::strlen(texts.NextEclipseText + out.Length);
    if (eclipse.Body == EclipseBody::Lunar) {
        AppendText(out, ephemeris.NextEclipseMoonUp ? ", Moon up" : ", Moon down");
    }

    // Local dates from today's to the phase's.
    const PhaseClockTime shown = PhaseClockTimeOf(settings, ephemeris.NextPhaseJulianDay);
    // Counts the whole days from today's date to the local date of the next phase; for example, a
    // phase on the next date gives 1, which reads "tomorrow".
    const long days = std::lround(JulianDayFromCivilDate(shown.Year, shown.Month, shown.Day) -
                                  ephemeris.DateJulianDay);
    char countdown[PhaseCountdownTextCapacity];
    const char* name = PrincipalPhaseName(static_cast<PhaseKind>(ephemeris.NextPhaseKind));
    // Zero and any negative count both read "today".
    if (days <= 0) {
        std::snprintf(countdown, sizeof countdown, "%s today", name);
    } else if (days == 1) {
        std::snprintf(countdown, sizeof countdown, "%s tomorrow", name);
    } else {
        std::snprintf(countdown, sizeof countdown, "%s in %ld days", name, days);
    }
    CopyText(texts.PhaseCountdownText, sizeof texts.PhaseCountdownText, countdown);
}

void ComputeMoonDay(const Settings& settings, const ClockState& clock,
                    const ObserverLocation& location, DailyEphemeris& ephemeris, SkyTexts& texts) {
    // The order matters: the lines, the next phase, the calendar and the age classification all
    // read what ComputeMoonEvents stores, namely the event times, NextPhaseJulianDay and
    // OrbitPosition. The MoonAgeIndex written last is then read by ChooseMoonState.
    ComputeMoonEvents(settings, clock, location, ephemeris);
    FormatMoonEventLines(settings, ephemeris, texts);
    FormatNextPhase(settings, ephemeris, texts);
    ComputePhaseList(settings, ephemeris, texts);
    FormatSkyCalendar(settings, location, ephemeris, texts);
    ClassifyMoonAge(ephemeris, texts);
}
