// Julian day from a calendar date and back (Meeus, Astronomical Formulae for Calculators,
// ch. 3).
#include "astro/julian_day.h"

#include <cmath>

#include "astro/angles.h"

namespace {

constexpr double DaysPerJulianYear = 365.25;
constexpr double MonthFactor = 30.6001;
constexpr double FormulaOffset = 1720994.5;
// The first Gregorian day at 0 h, compared with the Julian-calendar day and hour that
// JulianDayFromDate builds; FirstGregorianDayNumber is the same date as the whole-day number
// INT(jd + 0.5) that DateFromJulianDay tests.
constexpr double FirstGregorianJulianDay = 2299160.5; // 1582 October 15, 0 h
constexpr double FirstGregorianDayNumber = 2299161;
constexpr double GregorianCenturyBase = 1867216.25;
constexpr double DaysPerJulianCentury = 36524.25;

constexpr JulianDay Epoch1900 = 2415020.0; // 1900 January 0.5

// Whole-day counts of the proleptic Gregorian calendar in eras of 400 years, with the year
// starting on 1 March so that the leap day comes last (days from 1970-01-01).
constexpr long DaysPerEra = 146097;
constexpr long YearsPerEra = 400;
constexpr JulianDay UnixEpochJulianDay = 2440587.5; // 1970 January 1, 0 h
constexpr long EraShiftDays = 719468;               // from 0000-03-01 to 1970-01-01
constexpr double DaysPerJulianCenturyOfTime = 36525.0;

} // namespace

// For example, JD 2451545.0 gives (2451545.0 - 2415020.0) / 36525 = 1.0 century.
double CenturiesSince1900(JulianDay jd) {
    return (jd - Epoch1900) / DaysPerJulianCenturyOfTime;
}

JulianDay JulianDayFromDate(int16_t year, int16_t month, int16_t day, double hours) {
    // January and February count as months 13 and 14 of the year before, so the leap day ends the
    // year and MonthFactor times (month + 1) counts the days before each month.
    if (month < 3) {
        year = static_cast<int16_t>(year - 1);
        month = static_cast<int16_t>(month + 12);
    }
    // Worked example, 2000 January 1 at 12 h: year 1999 and month 13 give 730134 + 428 + 1 +
    // 1720994.5 + 0.5 = 2451558.0, and the Gregorian step with a = 19 adds 2 - 19 + 4 = -13,
    // leaving 2451545.0.
    double jd = IntPart(DaysPerJulianYear * year) + IntPart(MonthFactor * (month + 1)) + day +
                FormulaOffset + hours / 24;
    // The test is on the Julian-calendar value with its hours, so instants from 1582 October 15, 0
    // h on get the Gregorian correction and earlier ones stay Julian.
    if (jd >= FirstGregorianJulianDay) {
        const int16_t a = static_cast<int16_t>(year / 100);
        jd = jd + 2 - a + IntPart(a / 4.0);
    }
    return jd;
}

void DateFromJulianDay(JulianDay jd, int16_t& year, int16_t& month, int16_t& day, double& hours) {
    // Adding 0.5 moves the day's start to midnight, so z is the whole day number and f the
    // fraction since 0 h.
    const double x = jd + 0.5;
    const double z = IntPart(x);
    const double f = x - z;
    double a = z;
    if (z >= FirstGregorianDayNumber) {
        const double alpha = IntPart((z - GregorianCenturyBase) / DaysPerJulianCentury);
        a = z + 1 + alpha - IntPart(alpha / 4);
    }
    const double b = a + 1524;
    const double c = IntPart((b - 122.1) / DaysPerJulianYear);
    const double d = IntPart(DaysPerJulianYear * c);
    const double e = IntPart((b - d) / MonthFactor);
    const double dayWithFraction = b - d - IntPart(MonthFactor * e) + f;
    month = static_cast<int16_t>(e - 1);
    year = static_cast<int16_t>(c - 4715);
    // An e of 14 or 15 means January or February; the other months belong to the year c - 4716.
    if (e > 13.5) {
        month = static_cast<int16_t>(month - 12);
    }
    if (month > 2.5) {
        year = static_cast<int16_t>(year - 1);
    }
    day = static_cast<int16_t>(dayWithFraction);
    hours = (dayWithFraction - day) * 24;
}

JulianDay JulianDayFromCivilDate(int year, int month, int day) {
    const long y = year - (month <= 2 ? 1 : 0);
    // Subtracting 399 first makes the integer division round down for negative years, so y = -1
    // gives era -1 and yearOfEra 399.
    const long era = (y >= 0 ? y : y - (YearsPerEra - 1)) / YearsPerEra;
    const long yearOfEra = y - era * YearsPerEra;
    const long dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const long dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // Check, 1970 January 1: y = 1969, era 4, yearOfEra 369, dayOfEra 134685 + 92 - 3 + 306 =
    // 135080, and 4 x 146097 + 135080 - 719468 = 0, giving 2440587.5.
    return UnixEpochJulianDay + static_cast<double>(era * DaysPerEra + dayOfEra - EraShiftDays);
}

void CivilDateFromJulianDay(JulianDay jd, int& year, int& month, int& day, double& hours) {
    // std::floor rather than truncation keeps an instant before 1970 in the day that contains it,
    // so hours stays in [0, 24).
    const double daysSinceEpoch = std::floor(jd - UnixEpochJulianDay);
    hours = (jd - UnixEpochJulianDay - daysSinceEpoch) * 24;
    const long z = static_cast<long>(daysSinceEpoch) + EraShiftDays;
    const long era = (z >= 0 ? z : z - (DaysPerEra - 1)) / DaysPerEra;
    const long dayOfEra = z - era * DaysPerEra;
    const long yearOfEra =
        (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / (DaysPerEra - 1)) / 365;
    const long dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const long monthFromMarch = (5 * dayOfYear + 2) / 153;
    day = static_cast<int>(dayOfYear - (153 * monthFromMarch + 2) / 5 + 1);
    // monthFromMarch 10 and 11 are January and February, which fall in the civil year after the
    // March-based one.
    month = static_cast<int>(monthFromMarch < 10 ? monthFromMarch + 3 : monthFromMarch - 9);
    year = static_cast<int>(yearOfEra + era * YearsPerEra + (month <= 2 ? 1 : 0));
}
