// Calendar dates and Julian days (Meeus, Astronomical Formulae for Calculators, ch. 3).
#pragma once

#include <cstdint>

// The astronomical Julian day with its fraction (a day starts at noon), on the
// universal-time scale that the computer's clock and the zone settings give.
using JulianDay = double;

// Time argument of every series: Julian centuries since 1900 January 0.5 (JD 2415020.0).
double CenturiesSince1900(JulianDay jd);

// Julian day of a calendar date (astronomical years) and a time of day in hours. Dates from
// 15 October 1582 on are Gregorian, earlier ones Julian.
JulianDay JulianDayFromDate(int16_t year, int16_t month, int16_t day, double hours);

// Calendar date and time of day in hours of a Julian day.
void DateFromJulianDay(JulianDay jd, int16_t& year, int16_t& month, int16_t& day, double& hours);

// Julian day at 0 h of a date of the proleptic Gregorian calendar, the calendar the
// computer's clock counts in for every year (also before 15 October 1582).
JulianDay JulianDayFromCivilDate(int year, int month, int day);

// The proleptic Gregorian date of the day that contains a Julian day, with the time of day
// in hours.
void CivilDateFromJulianDay(JulianDay jd, int& year, int& month, int& day, double& hours);
