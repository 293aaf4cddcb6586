/*
 * Checks the angle helpers and the Julian day conversions against fixed cases. JulianDayFromDate
 * and DateFromJulianDay change calendars at the 1582 reform, while the civil pair stays proleptic
 * Gregorian throughout. Each conversion is tested in both directions. A sweep of about 1600 years
 * of consecutive days then asserts that the civil round trip is exact.
 */
#include <gtest/gtest.h>

#include "astro/angles.h"
#include "astro/julian_day.h"

// Exact multiples of the period stay at one end instead of folding to a single value: 360, -360
// and -720 give 360, but 720 gives 0. Other values wrap, so -10 gives 350 and 370 gives 10.
TEST(Normalize, ReducesIntoThePeriodKeepingBothEnds) {
    struct Case {
        int16_t Period;
        double X;
        double Expected;
    };
    const Case cases[] = {{360, 360, 360}, {360, -360, 360}, {360, -720, 360},
                          {360, 720, 0},   {360, -10, 350},  {360, 370, 10},
                          {1, 1.25, 0.25}, {1, -0.25, 0.75}, {1, 1, 1}};
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(Normalize(c.Period, c.X), c.Expected) << c.Period << ", " << c.X;
    }
}

TEST(Angles, PartsAndArctangentQuadrants) {
    // IntPart truncates toward zero (-2.7 gives -2, not -3) and FracPart keeps the sign, so -2
    // plus -0.7 adds back to the input.
    EXPECT_EQ(IntPart(-2.7), -2);
    EXPECT_NEAR(FracPart(-2.7), -0.7, 1e-12);
    EXPECT_NEAR(Atan2Deg(1, -1), 135, 1e-12);
    EXPECT_NEAR(Atan2Deg(-1, -1), -135, 1e-12);
    // Atan2Deg takes y first and returns +180, not -180, for a zero y on the negative x axis.
    EXPECT_NEAR(Atan2Deg(0, -1), 180, 1e-12);
}

// An argument one unit in the last place beyond plus or minus one, as rounding can produce, must
// still give the boundary angle exactly.
TEST(Angles, InverseFunctionsStayFiniteARoundingStepBeyondOne) {
    EXPECT_EQ(AsinDeg(1.0000000000000002), 90);
    EXPECT_EQ(AsinDeg(-1.0000000000000002), -90);
    EXPECT_EQ(AcosDeg(1.0000000000000002), 0);
    EXPECT_EQ(AcosDeg(-1.0000000000000002), 180);
}

TEST(JulianDay, FromDateOnBothCalendars) {
    struct Case {
        int16_t Year, Month, Day;
        double Hours;
        JulianDay Expected;
    };
    // 1582 October 4 and October 15 are consecutive Julian days, 2299159.5 and 2299160.5, because
    // the calendars change between them. The 0.005-day tolerance, about 7 minutes, covers expected
    // values given to two decimals, such as 19.44 h.
    const Case cases[] = {{1957, 10, 4, 19.44, 2436116.31},
                          {2000, 1, 1, 12, 2451545.0},
                          {333, 1, 27, 12, 1842713.0},
                          {1582, 10, 15, 0, 2299160.5},
                          {1582, 10, 4, 0, 2299159.5}};
    for (const Case& c : cases) {
        EXPECT_NEAR(JulianDayFromDate(c.Year, c.Month, c.Day, c.Hours), c.Expected, 0.005)
            << c.Year << "-" << c.Month << "-" << c.Day;
    }
}

TEST(JulianDay, BackToDate) {
    struct Case {
        JulianDay Jd;
        int16_t Year, Month, Day;
        double Hours;
    };
    const Case cases[] = {{2436116.31, 1957, 10, 4, 19.44},
                          {2451544.5, 2000, 1, 1, 0},
                          {2299160.5, 1582, 10, 15, 0},
                          {2299159.5, 1582, 10, 4, 0}};
    for (const Case& c : cases) {
        int16_t year = 0, month = 0, day = 0;
        // The hours start at -1, so an output the call leaves unset cannot pass.
        double hours = -1;
        DateFromJulianDay(c.Jd, year, month, day, hours);
        EXPECT_EQ(year, c.Year) << c.Jd;
        EXPECT_EQ(month, c.Month) << c.Jd;
        EXPECT_EQ(day, c.Day) << c.Jd;
        EXPECT_NEAR(hours, c.Hours, 1e-6) << c.Jd;
    }
}

TEST(CivilCalendar, ProlepticGregorianDatesAndBack) {
    struct Case {
        int Year, Month, Day;
        JulianDay Expected; // at 0 h
    };
    // Reference Julian days (Meeus, Astronomical Algorithms, ch. 7, and the Gregorian
    // calendar carried back before its introduction).
    const Case cases[] = {
        {1970, 1, 1, 2440587.5},   {2000, 1, 1, 2451544.5},  {1582, 10, 15, 2299160.5},
        {1582, 10, 14, 2299159.5}, {1582, 10, 5, 2299150.5}, {1600, 2, 29, 2305506.5},
        {1, 1, 1, 1721425.5},      {0, 3, 1, 1721119.5},     {-4713, 11, 24, -0.5},
        {9999, 12, 31, 5373483.5},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(JulianDayFromCivilDate(c.Year, c.Month, c.Day), c.Expected) << c.Year;
        int year = 0;
        int month = 0;
        int day = 0;
        double hours = 0;
        // Adding 0.75 to a 0 h Julian day lands at 18 h on the same date, which checks the day
        // fraction as well as the date.
        CivilDateFromJulianDay(c.Expected + 0.75, year, month, day, hours);
        EXPECT_EQ(year, c.Year);
        EXPECT_EQ(month, c.Month);
        EXPECT_EQ(day, c.Day);
        EXPECT_NEAR(hours, 18, 1e-6);
    }
    // Consecutive Julian days are consecutive dates, through 1582 and every leap rule.
    int year = 0;
    int month = 0;
    int day = 0;
    double hours = 0;
    // The sweep runs from 292000 days before 2299150.5 to 292000 days after 2451544.5. Exact
    // equality holds because every jd here is a whole number plus one half, which a double
    // represents exactly. ASSERT_EQ stops at the first day that fails.
    for (JulianDay jd = 2299150.5 - 800 * 365; jd < 2451544.5 + 800 * 365; jd += 1) {
        CivilDateFromJulianDay(jd, year, month, day, hours);
        ASSERT_EQ(JulianDayFromCivilDate(year, month, day), jd);
    }
}
