#include "reports/sun_report.h"

#include <cmath>
#include <cstdio>

#include "astro/horizon.h"
#include "astro/sidereal_time.h"
#include "astro/sun_position.h"
#include "reports/durations.h"
#include "reports/sky_vocabulary.h"
#include "reports/text_builder.h"
#include "reports/time_format.h"
#include "timekeeping/time_units.h"

namespace {

constexpr double HoursPerDay = 24;
constexpr double MinutesPerDay = 1440;
constexpr double MinutesPerHour = 60;

// Texts for days on which an event does not happen.
constexpr const char* TwilightAllNightText = "All night";
constexpr const char* NoTwilightText = "none";
constexpr const char* UncountedText = "--";

constexpr const char* SunStateTexts[] = {"Sun has gone down.", "Sun's up!",
                                         "Sun hasn't risen yet."};
constexpr uint8_t SunDown = 0;
constexpr uint8_t SunUp = 1;
constexpr uint8_t SunNotRisen = 2;

double ClockHours(double dayFraction) {
    return HoursPerDay * dayFraction;
}

bool IsEventTime(double dayFraction) {
    return IsClockTime(ClockHours(dayFraction));
}

// What a day's sunrise and sunset say about its daylight.
enum class Daylight {
    AllDay,    // the Sun never goes below the horizon
    None,      // the Sun never comes above it
    Uncounted, // one event is missing
    Counted    // both events happen
};

// DaylightText and DaylightChangeText of a day without both a sunrise and a sunset, indexed
// by Daylight.
struct UncountedDayTexts {
    const char* Length;
    const char* Change;
};
constexpr UncountedDayTexts UncountedDays[] = {
    {"24 hours", "Midnight sun"}, {"none", "Polar night"}, {UncountedText, UncountedText}};

// The daylight of a day from its sunrise and the sunset that ends the daylight beginning
// then (a day fraction, 1 or more after the following midnight).
Daylight DaylightOf(double rise, double setAfterRise) {
    if (HappensInDay(rise) && IsEventTime(setAfterRise)) {
        return Daylight::Counted;
    }
    if (rise == NeverSetsMarker && setAfterRise == NeverSetsMarker) {
        return Daylight::AllDay;
    }
    return rise == NeverRisesMarker && setAfterRise == NeverRisesMarker ? Daylight::None
                                                                        : Daylight::Uncounted;
}

// Length in day fractions from rise to set of a counted day.
double CountedDayLength(double rise, double setAfterRise) {
    return setAfterRise - rise;
}

// Length of the day in day fractions, when it can be told.
bool DayLength(double rise, double set, double& length) {
    switch (DaylightOf(rise, set)) {
    case Daylight::Counted:
        length = CountedDayLength(rise, set);
        return true;
    case Daylight::AllDay:
        length = 1;
        return true;
    case Daylight::None:
        length = 0;
        return true;
    case Daylight::Uncounted:
        break;
    }
    return false;
}

// Length of evening twilight from the sunset that ends the day's daylight to the end of
// twilight after it (both day fractions, 1 or more after the following midnight; the end
// NeverSetsMarker for a twilight lasting all night), 12 characters: the duration, "All
// night", "none" on a day without a sunset or an end of twilight (dayTwilightEnd, the day's
// own), blank otherwise.
void FormatTwilightLength(double set, double twilightEnd, double dayTwilightEnd, char* text,
                          size_t capacity) {
    const bool setHappens = IsEventTime(set);
    if (setHappens && IsEventTime(twilightEnd)) {
        const double seconds = twilightEnd * SecondsPerDay - set * SecondsPerDay;
        const double hours = std::trunc(seconds / SecondsPerHour);
        // One minute is always added, so that a twilight never reads shorter than it is.
        const double minutes =
            std::trunc((seconds - SecondsPerHour * hours) / SecondsPerMinute) + 1;
        FormatDuration(DurationWording::Twilight, {DisplayCount(hours), DisplayCount(minutes)},
                       text, capacity);
        return;
    }
    const char* wording = "";
    if (setHappens && twilightEnd == NeverSetsMarker) {
        wording = TwilightAllNightText;
    } else if (!setHappens && !HappensInDay(dayTwilightEnd)) {
        wording = NoTwilightText;
    }
    std::snprintf(text, capacity, "%-*s", TwilightTextLength, wording);
}

// The sunset that starts the evening twilight: the one ending the daylight that begins at
// the day's sunrise, or on a day without a sunrise the day's own.
double EveningSunset(const DailyEphemeris& ephemeris) {
    return IsEventTime(ephemeris.SunSetAfterRise) ? ephemeris.SunSetAfterRise : ephemeris.SunSet;
}

// The first end of twilight after the evening's sunset (a day fraction, 1 or more when it
// comes after the following midnight), NeverSetsMarker when twilight lasts through that
// night, NoEventTodayMarker without a sunset.
double TwilightEndAfterSunset(const Settings& settings, const ClockState& clock,
                              const ObserverLocation& location, DailyEphemeris& ephemeris) {
    const double set = EveningSunset(ephemeris);
    if (!IsEventTime(set)) {
        return NoEventTodayMarker;
    }
    if (HappensInDay(ephemeris.TwilightEnd) && ephemeris.TwilightEnd > set) {
        return ephemeris.TwilightEnd;
    }
    const DayEvents next =
        ComputeDayEvents(settings, clock, location, RunEvents::Twilight, ephemeris, 1);
    if (HappensInDay(next.Set) && next.Set + 1 > set) {
        return next.Set + 1;
    }
    const bool allNight = ephemeris.TwilightEnd == NeverSetsMarker || next.Set == NeverSetsMarker;
    return allNight ? NeverSetsMarker : NoEventTodayMarker;
}

// The counting sentences: the words around the count of hours and minutes, the whole
// sentence when both counts are zero, and whether the count runs to the event or from it.
struct CountingSentence {
    const char* Lead;
    const char* Tail;
    const char* AtEvent;
    bool CountsToEvent; // the difference is event - now (else now - event)
};
constexpr CountingSentence RisesIn = {"The Sun rises in ", "", "The Sun is rising", true};
constexpr CountingSentence SetAgo = {"The Sun set ", " ago", "The Sun is setting", false};
constexpr CountingSentence SetsIn = {"The Sun sets in ", "", "The Sun is setting", true};
constexpr CountingSentence RoseAgo = {"The Sun rose ", " ago", "The Sun is rising", false};

// Sentences of days without both a sunrise and a sunset.
constexpr const char* NoRiseSentence = "The Sun does not rise today";
constexpr const char* NoSetSentence = "The Sun does not set today";
constexpr const char* UncertainSentence = "Sunrise and sunset are uncertain today";

// The Sun at one moment: its state, its travel word (nullptr leaves SunTravelText as it is)
// and its sentence, either counted to or from an event (day fraction) or a fixed one.
struct SunMoment {
    uint8_t State;
    const char* Travel;
    const CountingSentence* Counting;
    double Event;
    const char* Fixed;
};

SunMoment CountingMoment(uint8_t state, const char* travel, const CountingSentence& sentence,
                         double event) {
    return {state, travel, &sentence, event, nullptr};
}

// The Sun on a day with both a sunrise and a sunset.
SunMoment CountedMoment(const DailyEphemeris& ephemeris, double now) {
    if (HappensInDay(ephemeris.SunSet) && ephemeris.SunSet < ephemeris.SunRise &&
        now < ephemeris.SunSet) {
        // The Sun is still up from the evening before.
        return CountingMoment(SunUp, DescendingText, SetsIn, ephemeris.SunSet);
    }
    const double set = ephemeris.SunSetAfterRise;
    if (now < ephemeris.SunRise) {
        return CountingMoment(SunNotRisen, nullptr, RisesIn, ephemeris.SunRise);
    }
    if (now > set) {
        return CountingMoment(SunDown, nullptr, SetAgo, set);
    }
    if (now > ephemeris.SunTransit) {
        return CountingMoment(SunUp, DescendingText, SetsIn, set);
    }
    return CountingMoment(SunUp, AscendingText, RoseAgo, ephemeris.SunRise);
}

// The Sun at the local time of day now (day fraction); up tells whether its centre is now
// above the altitude of sunrise and sunset, which decides the state on a day whose events
// could not be found.
SunMoment ChooseSunMoment(const DailyEphemeris& ephemeris, double now, bool up) {
    const bool afterTransit = now > ephemeris.SunTransit;
    const char* travel = afterTransit ? DescendingText : AscendingText;
    switch (DaylightOf(ephemeris.SunRise, ephemeris.SunSetAfterRise)) {
    case Daylight::Counted:
        break;
    case Daylight::AllDay:
        return {SunUp, travel, nullptr, 0, NoSetSentence};
    case Daylight::None:
        return {SunDown, nullptr, nullptr, 0, NoRiseSentence};
    case Daylight::Uncounted:
        if (up) {
            return {SunUp, travel, nullptr, 0, UncertainSentence};
        }
        return {afterTransit ? SunDown : SunNotRisen, nullptr, nullptr, 0, UncertainSentence};
    }
    return CountedMoment(ephemeris, now);
}

// The sentence of a moment: hours and minutes of the difference to or from its event, or
// its fixed sentence.
void FormatSunSentence(const SunMoment& moment, double now, char* text, size_t capacity) {
    if (moment.Counting == nullptr) {
        CopyText(text, capacity, moment.Fixed);
        return;
    }
    const CountingSentence& sentence = *moment.Counting;
    const double difference = sentence.CountsToEvent ? moment.Event - now : now - moment.Event;
    const double minutesTotal = difference * MinutesPerDay;
    const double hours = std::trunc(minutesTotal / MinutesPerHour);
    const uint8_t hourCount = DisplayCount(hours);
    const uint8_t minuteCount = DisplayCount(minutesTotal - MinutesPerHour * hours);
    if (hourCount == 0 && minuteCount == 0) {
        CopyText(text, capacity, sentence.AtEvent);
        return;
    }
    char duration[SentenceCapacity];
    FormatDuration(DurationWording::Sentence, {hourCount, minuteCount}, duration, sizeof duration);
    TextBuilder out = StartText(text, capacity);
    AppendText(out, sentence.Lead);
    AppendText(out, duration);
    AppendText(out, sentence.Tail);
}

// DaylightText of a day with a sunrise and a sunset: its length from the rise and set times
// rounded as displayed.
void FormatDaylightLength(const DailyEphemeris& ephemeris, char* text, size_t capacity) {
    ClockParts rise{};
    ClockParts set{};
    RoundClockTime(ClockHours(ephemeris.SunRise), rise);
    RoundClockTime(ClockHours(ephemeris.SunSetAfterRise), set);
    const auto secondsOf = [](const ClockParts& parts) {
        return parts.Hour * SecondsPerHour + parts.Minute * SecondsPerMinute + parts.Second;
    };
    const int32_t length = secondsOf(set) - secondsOf(rise);
    const int32_t hours = length / SecondsPerHour;
    const int32_t minutes = (length - SecondsPerHour * hours) / SecondsPerMinute;
    const int32_t seconds = length - SecondsPerHour * hours - SecondsPerMinute * minutes;
    FormatDuration(
        DurationWording::DayLength,
        {static_cast<uint8_t>(hours), static_cast<uint8_t>(minutes), static_cast<uint8_t>(seconds)},
        text, capacity);
}

// DaylightChangeText of a day with a sunrise and a sunset: how much longer or shorter it is
// than the previous day, which counts as 24 hours or none of daylight when the Sun did not
// set or did not rise.
void FormatDaylightChange(const DailyEphemeris& ephemeris, char* text, size_t capacity) {
    const double today = CountedDayLength(ephemeris.SunRise, ephemeris.SunSetAfterRise);
    double yesterday = 0;
    if (!DayLength(ephemeris.PrevSunRise, ephemeris.PrevSunSet, yesterday)) {
        CopyText(text, capacity, UncountedText);
        return;
    }
    const double change = SecondsPerDay * (today - yesterday);
    const double minutes = std::trunc(std::fabs(change) / SecondsPerMinute);
    const double seconds = std::trunc(std::fabs(change) - SecondsPerMinute * minutes);
    constexpr double LargestCount = 255;
    if (minutes > LargestCount) {
        CopyText(text, capacity, UncountedText);
        return;
    }
    // Room for the duration after the longer of the two words.
    char duration[DurationTextCapacity - (sizeof "Gained " - 1)];
    FormatDuration(DurationWording::Change, {DisplayCount(minutes), DisplayCount(seconds)},
                   duration, sizeof duration);
    TextBuilder out = StartText(text, capacity);
    AppendText(out, change >= 0 ? "Gained " : "Lost ");
    AppendText(out, duration);
}

} // namespace

void ComputeSunEvents(const Settings& settings, const ClockState& clock,
                      const ObserverLocation& location, DailyEphemeris& ephemeris) {
    const DayEvents day = ComputeDayEvents(settings, clock, location, RunEvents::Sun, ephemeris);
    const DayEvents twilight =
        ComputeDayEvents(settings, clock, location, RunEvents::Twilight, ephemeris);
    ephemeris.SiderealDegrees = DayRunAt(ephemeris.Runs, DayRunKeyOf(settings, location, ephemeris),
                                         ephemeris.MidnightJulianDay)
                                    .SiderealDegrees;

    ephemeris.SunRiseAzimuth = day.RiseAzimuth;
    ephemeris.SunTransitAltitude = ApplyRefraction(day.TransitAltitude, settings.LLAtRefrac != 0);
    ephemeris.SunSetAzimuth = day.SetAzimuth;
    ephemeris.SunRise = day.Rise;
    ephemeris.SunTransit = day.Transit;
    ephemeris.SunSet = day.Set;
    ephemeris.SunSetAfterRise = day.SetAfterRise;
    ephemeris.TwilightStart = twilight.Rise;
    ephemeris.TwilightEnd = twilight.Set;
}

void ComputeSunDay(const Settings& settings, const ClockState& clock,
                   const ObserverLocation& location, DailyEphemeris& ephemeris, SkyTexts& texts) {
    ComputeSunEvents(settings, clock, location, ephemeris);
    FormatTwilightLength(
        EveningSunset(ephemeris), TwilightEndAfterSunset(settings, clock, location, ephemeris),
        ephemeris.TwilightEnd, texts.TwilightDurationText, sizeof texts.TwilightDurationText);
    CopyText(texts.SunRiseDirectionText, sizeof texts.SunRiseDirectionText,
             CompassWord(ephemeris.SunRiseAzimuth));
    CopyText(texts.SunTransitHeightText, sizeof texts.SunTransitHeightText,
             TransitHeightWord(ephemeris.SunTransitAltitude));
    CopyText(texts.SunSetDirectionText, sizeof texts.SunSetDirectionText,
             CompassWord(ephemeris.SunSetAzimuth));
    FormatShortTime(settings, ClockHours(ephemeris.TwilightStart), texts.TwilightStartText,
                    sizeof texts.TwilightStartText);
    FormatShortTime(settings, ClockHours(ephemeris.TwilightEnd), texts.TwilightEndText,
                    sizeof texts.TwilightEndText);
    // The rounded parts of rise and set are taken again by ComputeDaylightTexts.
    ClockParts parts{};
    FormatLongTime(settings, ClockHours(ephemeris.SunRise), texts.SunRiseText,
                   sizeof texts.SunRiseText, parts);
    FormatLongTime(settings, ClockHours(ephemeris.SunTransit), texts.SunTransitText,
                   sizeof texts.SunTransitText, parts);
    FormatLongTime(settings, ClockHours(ephemeris.SunSet), texts.SunSetText,
                   sizeof texts.SunSetText, parts);
}

void DescribeSunNow(const Settings& settings, const ClockState& clock,
                    const ObserverLocation& location, DailyEphemeris& ephemeris, SkyTexts& texts) {
    const double now = clock.DayFraction;
    ephemeris.SiderealDegrees =
        DegreesPerSiderealHour *
        ApparentSiderealHours(ephemeris.DateJulianDay, ClockHours(now) + clock.UtOffsetHours);
    double rightAscension = 0;
    double declination = 0;
    EclipticToEquatorial(ephemeris.MidnightJulianDay, SunLongitude(NowJulianDay(clock, ephemeris)),
                         0, rightAscension, declination);
    double altitude = 0;
    double azimuth = 0;
    EquatorialToHorizon(rightAscension, declination, ephemeris.SiderealDegrees, location.Longitude,
                        location.Latitude, altitude, azimuth);
    ephemeris.SunAltitudeNow = ApplyRefraction(altitude, settings.LLAtRefrac != 0);
    ephemeris.SunAzimuthNow = azimuth;

    const bool up = altitude > SunStandardAltitude + ephemeris.HorizonDip;
    const SunMoment moment = ChooseSunMoment(ephemeris, now, up);
    texts.SunState = moment.State;
    FormatSunSentence(moment, now, texts.SunSentenceText, sizeof texts.SunSentenceText);
    CopyText(texts.SunStateText, sizeof texts.SunStateText, SunStateTexts[moment.State]);
    if (moment.State != SunUp) {
        texts.SunPositionText[0] = '\0';
        return;
    }
    const bool nearHorizon = HeightIndex(ephemeris.SunAltitudeNow) == 0;
    CopyText(texts.SunTravelText, sizeof texts.SunTravelText, nearHorizon ? "" : moment.Travel);
    SkyPositionText(ephemeris.SunAzimuthNow, ephemeris.SunAltitudeNow, texts.SunPositionText,
                    sizeof texts.SunPositionText);
    SkyCoordinatesText(ephemeris.SunAzimuthNow, ephemeris.SunAltitudeNow, texts.SunCoordinatesText,
                       sizeof texts.SunCoordinatesText);
}

void ComputeDaylightTexts(const DailyEphemeris& ephemeris, SkyTexts& texts) {
    const Daylight today = DaylightOf(ephemeris.SunRise, ephemeris.SunSetAfterRise);
    if (today != Daylight::Counted) {
        const UncountedDayTexts& uncounted = UncountedDays[static_cast<int>(today)];
        CopyText(texts.DaylightText, sizeof texts.DaylightText, uncounted.Length);
        CopyText(texts.DaylightChangeText, sizeof texts.DaylightChangeText, uncounted.Change);
        return;
    }
    FormatDaylightLength(ephemeris, texts.DaylightText, sizeof texts.DaylightText);
    FormatDaylightChange(ephemeris, texts.DaylightChangeText, sizeof texts.DaylightChangeText);
}
