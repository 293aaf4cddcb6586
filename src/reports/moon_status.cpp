// The Moon now: its horizon position from the lunar series (Meeus, Astronomical Formulae for
// Calculators), its state against the day's events, and the texts that say so.
#include "reports/moon_status.h"

#include <cmath>
#include <cstdio>

#include "astro/horizon.h"
#include "astro/moon_phase.h"
#include "astro/moon_position.h"
#include "astro/sidereal_time.h"
#include "reports/durations.h"
#include "reports/moon_age.h"
#include "reports/moon_report.h"
#include "reports/sky_vocabulary.h"
#include "reports/text_builder.h"

namespace {

constexpr double HoursPerDay = 24;
constexpr double MinutesPerDay = 1440;
constexpr double MinutesPerHour = 60;
// After a set that precedes the day's rise, the Moon counts as set for two more hours.
constexpr double SetLingerDays = 1.0 / 12;
// OrbitPosition beyond which the Moon is waning, degrees.
constexpr double FullMoonElongation = 180;

constexpr const char* MoonStateTexts[] = {"Moon was visible earlier.", "Moon can be seen NOW!",
                                          "Moon can be seen later.",
                                          "Moon is too close to the Sun."};
constexpr const char* NearSunSentence = "Rises and sets with the Sun";

// The tests of the state rows, comparing now with the day's rise R, transit T and set S.
enum class Test : uint8_t {
    BeforeRise,    // now < R
    BeforeSet,     // now < S
    BeforeTransit, // now < T
    RisenAlready,  // now >= R
    SetNotLongAgo, // now <= S + two hours
    Otherwise
};

struct StateRow {
    Test When;
    uint8_t State;
};

// The rows of each event order, the first matching row giving the state.
constexpr StateRow RiseTransitSetRows[] = {
    {Test::BeforeRise, MoonNotRisen}, {Test::BeforeSet, MoonIsUp}, {Test::Otherwise, MoonHasSet}};
constexpr StateRow TransitSetRiseRows[] = {{Test::BeforeTransit, MoonIsUp},
                                           {Test::BeforeSet, MoonIsUp},
                                           {Test::RisenAlready, MoonIsUp},
                                           {Test::SetNotLongAgo, MoonHasSet},
                                           {Test::Otherwise, MoonNotRisen}};
constexpr StateRow SetRiseTransitRows[] = {{Test::BeforeSet, MoonIsUp},
                                           {Test::RisenAlready, MoonIsUp},
                                           {Test::SetNotLongAgo, MoonHasSet},
                                           {Test::Otherwise, MoonNotRisen}};

bool Passes(Test test, double rise, double transit, double set, double now) {
    switch (test) {
    case Test::BeforeRise:
        return now < rise;
    case Test::BeforeSet:
        return now < set;
    case Test::BeforeTransit:
        return now < transit;
    case Test::RisenAlready:
        return now >= rise;
    case Test::SetNotLongAgo:
        return now <= set + SetLingerDays;
    case Test::Otherwise:
        break;
    }
    return true;
}

template <size_t N>
uint8_t FirstMatchingState(const StateRow (&rows)[N], double rise, double transit, double set,
                           double now) {
    for (const StateRow& row : rows) {
        if (Passes(row.When, rise, transit, set, now)) {
            return row.State;
        }
    }
    return rows[N - 1].State;
}

// A sentence that counts the hours and minutes to or from an event.
struct CountedSentence {
    const char* Lead;        // before the count
    const char* Tail;        // after the count
    const char* AtEvent;     // the whole sentence when both counts are 0
    DurationWording Wording; // of the count
};

constexpr CountedSentence RisesIn{"Rises in ", "", "The Moon is rising!",
                                  DurationWording::ShortSentence};
constexpr CountedSentence SetAgo{"Set ", " ago", "The Moon is setting.",
                                 DurationWording::ShortSentence};
constexpr CountedSentence SetsIn{"The Moon sets in ", "", "The Moon is setting.",
                                 DurationWording::Sentence};
constexpr CountedSentence RoseAgo{"The Moon rose ", " ago", "The Moon is rising!",
                                  DurationWording::Sentence};

// The sentence of a moment: a count over a difference (day fraction, never negative) or a
// fixed sentence (Counted is nullptr), and while the Moon is up its travel word.
struct MoonSentence {
    const CountedSentence* Counted;
    double Difference;
    const char* Fixed;
    const char* Travel;
};

// While the Moon is up: the set to come after the transit, the rise gone by up to it. When
// that event lies on the other side of now (the Moon up in the morning before the day's set
// while the day's rise is still to come, or up in the evening after the day's set), or does
// not happen today, the other event is counted. The Moon climbs until the transit of its
// own pass: a transit between now and the set to come, or one after a rise gone by.
MoonSentence SentenceWhileUp(double rise, double transit, double set, double now) {
    const bool setCounts = MoonEventHappens(set) && set >= now;
    const bool riseCounts = MoonEventHappens(rise) && rise <= now;
    const MoonSentence toSet{&SetsIn, set - now, nullptr,
                             now <= transit && transit <= set ? AscendingText : DescendingText};
    const MoonSentence fromRise{&RoseAgo, now - rise, nullptr,
                                now <= transit || transit < rise ? AscendingText : DescendingText};
    if (now > transit && setCounts) {
        return toSet;
    }
    if (riseCounts) {
        return fromRise;
    }
    if (setCounts) {
        return toSet;
    }
    return {nullptr, 0, MoonStaysUpSentence, now > transit ? DescendingText : AscendingText};
}

MoonSentence ChooseSentence(uint8_t state, double rise, double transit, double set, double now) {
    switch (state) {
    case MoonNotRisen:
        return {&RisesIn, rise - now, nullptr, nullptr};
    case MoonHasSet:
        if (!MoonEventHappens(set)) {
            return {nullptr, 0, MoonStaysDownSentence, nullptr};
        }
        return {&SetAgo, now - set, nullptr, nullptr};
    case MoonIsUp:
        return SentenceWhileUp(rise, transit, set, now);
    default:
        break;
    }
    return {nullptr, 0, NearSunSentence, nullptr};
}

// Writes MoonSentenceText and, except while the Moon is too close to the Sun, the counts.
void WriteSentence(const MoonSentence& sentence, uint8_t state, SkyTexts& texts) {
    char* text = texts.MoonSentenceText;
    const size_t capacity = sizeof texts.MoonSentenceText;
    if (sentence.Counted == nullptr) {
        CopyText(text, capacity, sentence.Fixed);
        if (state != MoonNearSun) {
            texts.MoonSentenceHours = 0;
            texts.MoonSentenceMinutes = 0;
        }
        return;
    }
    const double minutes = sentence.Difference * MinutesPerDay;
    const double hours = std::trunc(minutes / MinutesPerHour);
    texts.MoonSentenceHours = DisplayCount(hours);
    texts.MoonSentenceMinutes = DisplayCount(minutes - MinutesPerHour * hours);
    const CountedSentence& counted = *sentence.Counted;
    if (texts.MoonSentenceHours == 0 && texts.MoonSentenceMinutes == 0) {
        CopyText(text, capacity, counted.AtEvent);
        return;
    }
    char duration[SentenceCapacity];
    FormatDuration(counted.Wording, {texts.MoonSentenceHours, texts.MoonSentenceMinutes}, duration,
                   sizeof duration);
    std::snprintf(text, capacity, "%s%s%s", counted.Lead, duration, counted.Tail);
}

} // namespace

uint8_t ChooseMoonState(uint8_t ageIndex, uint8_t order, double rise, double transit, double set,
                        double now) {
    if (ageIndex == 0 || ageIndex == MoonAgeRows - 1) {
        return MoonNearSun;
    }
    const bool rises = MoonEventHappens(rise);
    const bool sets = MoonEventHappens(set);
    if (!rises && !sets) {
        return rise > 0 && set > 0 ? MoonIsUp : MoonHasSet;
    }
    if (!rises) {
        return now < set ? MoonIsUp : MoonHasSet;
    }
    if (!sets) {
        return now < rise ? MoonNotRisen : MoonIsUp;
    }
    switch (order) {
    case TransitSetRiseOrder:
        return FirstMatchingState(TransitSetRiseRows, rise, transit, set, now);
    case SetRiseTransitOrder:
        return FirstMatchingState(SetRiseTransitRows, rise, transit, set, now);
    default:
        break;
    }
    return FirstMatchingState(RiseTransitSetRows, rise, transit, set, now);
}

void DescribeMoonNow(const Settings& settings, const ClockState& clock,
                     const ObserverLocation& location, DailyEphemeris& ephemeris, SkyTexts& texts) {
    const double now = clock.DayFraction;
    const JulianDay instant = NowJulianDay(clock, ephemeris);
    ephemeris.SiderealDegrees =
        DegreesPerSiderealHour *
        ApparentSiderealHours(ephemeris.DateJulianDay, HoursPerDay * now + clock.UtOffsetHours);
    double rightAscension = 0;
    double declination = 0;
    double parallax = 0;
    MoonEquatorialPosition(instant, rightAscension, declination, parallax);
    double altitude = 0;
    double azimuth = 0;
    EquatorialToHorizon(rightAscension, declination, ephemeris.SiderealDegrees, location.Longitude,
                        location.Latitude, altitude, azimuth);
    ephemeris.MoonAltitudeNow = ApplyRefraction(altitude, settings.LLAtRefrac != 0);
    ephemeris.MoonAzimuthNow = azimuth;

    const double rise = ephemeris.MoonRise;
    const double transit = ephemeris.MoonTransit;
    const double set = ephemeris.MoonSet;
    const uint8_t state =
        ChooseMoonState(texts.MoonAgeIndex, ephemeris.MoonEventOrder, rise, transit, set, now);
    texts.MoonState = state;
    const MoonSentence sentence = ChooseSentence(state, rise, transit, set, now);
    WriteSentence(sentence, state, texts);

    if (state == MoonIsUp) {
        const bool nearHorizon = HeightIndex(ephemeris.MoonAltitudeNow) == 0;
        CopyText(texts.MoonTravelText, sizeof texts.MoonTravelText,
                 nearHorizon ? "" : sentence.Travel);
        SkyPositionText(ephemeris.MoonAzimuthNow, ephemeris.MoonAltitudeNow, texts.MoonPositionText,
                        sizeof texts.MoonPositionText);
        SkyCoordinatesText(ephemeris.MoonAzimuthNow, ephemeris.MoonAltitudeNow,
                           texts.MoonCoordinatesText, sizeof texts.MoonCoordinatesText);
    } else {
        CopyText(texts.MoonPositionText, sizeof texts.MoonPositionText, texts.MoonSentenceText);
    }
    CopyText(texts.MoonStateText, sizeof texts.MoonStateText, MoonStateTexts[state]);

    MoonIllumination(instant, ephemeris.MoonFraction, ephemeris.OrbitPosition);
    ephemeris.MoonAgeDays = MoonAgeAt(ephemeris, instant);
    CopyText(texts.WaxWaneText, sizeof texts.WaxWaneText,
             ephemeris.OrbitPosition > FullMoonElongation ? "Waning" : "Waxing");
}
