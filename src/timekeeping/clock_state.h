// The local clock as the computer shows it, and what the zone and summer-time settings
// derive from it.
#pragma once

#include <cstdint>
#include <ctime>

// A pixel point in the 36 x 36 icon, origin top-left, y downwards.
struct IconPoint {
    int16_t X;
    int16_t Y;
};

inline constexpr int YearTextCapacity = 21; // any 64-bit year
inline constexpr int DayTextCapacity = 4;
inline constexpr int DaySuffixCapacity = 3;
inline constexpr int MonthNameCapacity = 10; // "September"
inline constexpr int AbbrevCapacity = 4;
inline constexpr int WeekdayNameCapacity = 10; // "Wednesday"
inline constexpr int ZoneTextCapacity = 80;

struct ClockState {
    std::time_t Now;      // calendar time of the last clock read
    std::tm LocalTime;    // the computer's local wall-clock date and time
    int16_t Year;         // four-digit year
    int16_t Month;        // 1..12
    int16_t Day;          // day of month
    int32_t SecondsOfDay; // seconds since local midnight
    double DayFraction;   // SecondsOfDay / 86400
    uint8_t Hour;         // 0..23
    uint8_t Minute;       // 0..59
    int32_t ZoneSeconds;  // zone offset in seconds, positive west of Greenwich
    bool SummerTime;      // summer time is in force now
    double UtOffsetHours; // hours to add to local clock time to obtain Universal Time, now
    // The local date's own offsets: whether the clocks change within it (a day of 23 or 25
    // hours), and if so the offset at its first moment and after the change and the instant
    // of the change, in UT hours after the date's 0 h taken as a UT date. Without a change
    // the date has UtOffsetHours throughout.
    bool ClocksChangeToday;
    double DayStartUtOffsetHours;
    double DayEndUtOffsetHours;
    double ChangeUtHours;
    int32_t SegmentShift;    // shift of the day segment, seconds
    uint8_t DaySegment;      // 1..16
    uint8_t ShownDaySegment; // the segment last acted on, 0 at start

    // Outline points of the clock hands.
    IconPoint MinuteTip, MinuteLeft, MinuteRight, MinuteTail;
    IconPoint HourTip, HourLeft, HourRight, HourTail;

    char YearText[YearTextCapacity];       // "1994"
    char ShortYearText[YearTextCapacity];  // "94"
    char DayText[DayTextCapacity];         // "7"
    char DaySuffix[DaySuffixCapacity];     // "th"
    char MonthName[MonthNameCapacity];     // "January"
    char MonthAbbrev[AbbrevCapacity];      // "Jan"
    char MonthNumberText[DayTextCapacity]; // "1"
    char WeekdayName[WeekdayNameCapacity]; // "Sunday"
    char WeekdayAbbrev[AbbrevCapacity];    // "Sun"
    char ZoneText[ZoneTextCapacity];       // the zone in use now: "Europe/Berlin, CEST (UT+2)"
};

// The offset in force at the local midnight that begins the date of clock.
inline double MidnightUtOffsetHours(const ClockState& clock) {
    return clock.ClocksChangeToday ? clock.DayStartUtOffsetHours : clock.UtOffsetHours;
}
