// The zone offset, summer time and the offset from Universal Time of the local clock.
#include "timekeeping/zone_and_summer_time.h"

#include "settings/option_lists.h"
#include "timekeeping/date_names.h"
#include "timekeeping/local_clock.h"
#include "timekeeping/summer_time.h"
#include "timekeeping/time_units.h"

namespace {

// The defaults of the settings, used in place of an index outside its list.
constexpr int16_t DefaultTimeZoneSelection = 5; // "- 5:00 EST Eastern Standard Time"
constexpr int16_t DefaultDstMode = DstUS;

// The option that moves the zone a further half hour away from Greenwich, in seconds.
constexpr int32_t HalfHourSeconds = 1800;

// The day segments are laid out on Eastern Standard Time, 5 hours west, in seconds.
constexpr int32_t SegmentBaseZoneSeconds = 5 * SecondsPerHour;

} // namespace

void ApplyZoneAndSummerTime(const Settings& settings, ClockState& clock) {
    const int16_t zone = IsListIndex(settings.TimeZoneSelection, TimeZoneCount)
                             ? settings.TimeZoneSelection
                             : DefaultTimeZoneSelection;
    const int16_t mode =
        IsListIndex(settings.YourDST, DstModeCount) ? settings.YourDST : DefaultDstMode;

    const double hoursWest = TimeZones[zone].HoursWest;
    clock.ZoneSeconds = static_cast<int32_t>(hoursWest) * SecondsPerHour;
    if (settings.Your30Min != 0) {
        // Away from Greenwich: a zone east gets further east, Greenwich itself goes west.
        clock.ZoneSeconds += hoursWest < 0 ? -HalfHourSeconds : HalfHourSeconds;
    }
    clock.SegmentShift = clock.ZoneSeconds - SegmentBaseZoneSeconds;

    BuildDateNames(clock);

    clock.SummerTime =
        IsSummerTimeDay(mode, CalendarYear(clock.LocalTime), clock.LocalTime.tm_yday + 1);
    if (clock.SummerTime) {
        clock.SegmentShift -= SecondsPerHour;
    }
    clock.UtOffsetHours =
        clock.ZoneSeconds / static_cast<double>(SecondsPerHour) - (clock.SummerTime ? 1 : 0);
}
