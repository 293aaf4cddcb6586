/*
 * Compares the engine's twilight, Sun and Moon events with an independent ephemeris for each row
 * of day_events.csv. ReadFixture turns each row into a place, a local date and eight event times.
 * ComputedEvents builds the records that ComputeDayBasics and ComputeDayEvents need and returns
 * the results in the fixture's column order. Times that fall within the day must agree to two
 * minutes, and markers must match exactly.
 */
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "astro/daily_ephemeris.h"
#include "fixture_rows.h"

namespace {

// Two minutes, in days.
constexpr double Tolerance = 2.0 / 1440;

// One row of day_events.csv (see make_day_events.py beside it): a place, a local date and
// the day's events from an independent ephemeris.
struct FixtureDay {
    std::string Name;
    double Latitude, Longitude, Feet;
    int16_t Year, Month, Day;
    double UtOffsetHours;
    // twilight start, sunrise, sun transit, sunset, twilight end, moonrise, moon transit,
    // moonset; NoEventTodayMarker for an empty cell
    double Events[8];
};

std::vector<FixtureDay> ReadFixture() {
    std::vector<FixtureDay> days;
    for (std::vector<std::string> cells : ReadFixtureRows("day_events.csv")) {
        // Padding to 16 cells makes missing trailing events read as empty, and so as
        // NoEventTodayMarker, instead of indexing past the row. The first eight cells still need
        // text, because std::stod and std::stoi throw on an empty string.
        cells.resize(16);
        FixtureDay d{cells[0],
                     std::stod(cells[1]),
                     std::stod(cells[2]),
                     std::stod(cells[3]),
                     static_cast<int16_t>(std::stoi(cells[4])),
                     static_cast<int16_t>(std::stoi(cells[5])),
                     static_cast<int16_t>(std::stoi(cells[6])),
                     std::stod(cells[7]),
                     {}};
        for (int i = 0; i < 8; ++i) {
            d.Events[i] = cells[8 + i].empty() ? NoEventTodayMarker : std::stod(cells[8 + i]);
        }
        days.push_back(d);
    }
    return days;
}

// The day's events as Tidewell finds them, in the fixture's column order.
std::vector<double> ComputedEvents(const FixtureDay& d) {
    Settings settings{};
    // Every row is computed with LLTwiCiv set to 1, so the twilight columns are compared under
    // that one setting.
    settings.LLTwiCiv = 1;
    // The fields go longitude, latitude, feet, which is the reverse of the fixture's
    // latitude-then-longitude order.
    const ObserverLocation location{d.Longitude, d.Latitude, d.Feet, '\''};
    ClockState clock{};
    clock.Year = d.Year;
    clock.Month = d.Month;
    clock.Day = d.Day;
    clock.UtOffsetHours = d.UtOffsetHours;
    DailyEphemeris ephemeris{};
    // ComputeDayBasics fills the day's Julian days and horizon dip first. All three
    // ComputeDayEvents calls then share that one ephemeris record.
    ComputeDayBasics(clock, location, ephemeris);
    const auto events = [&](RunEvents which) {
        return ComputeDayEvents(settings, clock, location, which, ephemeris);
    };
    const DayEvents twilight = events(RunEvents::Twilight);
    const DayEvents sun = events(RunEvents::Sun);
    const DayEvents moon = events(RunEvents::Moon);
    // Twilight's rise and set fill the first and fifth columns, around the Sun's three events.
    return {twilight.Rise, sun.Rise,  sun.Transit,  sun.Set,
            twilight.Set,  moon.Rise, moon.Transit, moon.Set};
}

} // namespace

TEST(DayEvents, AgreeWithAnIndependentEphemeris) {
    constexpr const char* Columns[] = {"twilight start", "sunrise",  "sun transit",  "sunset",
                                       "twilight end",   "moonrise", "moon transit", "moonset"};
    const std::vector<FixtureDay> days = ReadFixture();
    // A floor of 15 rows makes a missing or short-read fixture fail instead of passing with
    // nothing checked.
    ASSERT_GE(days.size(), 15u);
    for (const FixtureDay& d : days) {
        const std::vector<double> computed = ComputedEvents(d);
        for (int i = 0; i < 8; ++i) {
            const double expected = d.Events[i];
            // Real times are compared within Tolerance. Markers must be equal, so a marker of the
            // wrong kind, or a time where a marker belongs, fails.
            if (HappensInDay(expected)) {
                EXPECT_NEAR(computed[i], expected, Tolerance) << d.Name << ": " << Columns[i];
            } else {
                EXPECT_EQ(computed[i], expected) << d.Name << ": " << Columns[i];
            }
        }
    }
}
