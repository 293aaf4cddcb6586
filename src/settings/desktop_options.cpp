/*
 * Loads and saves the desktop options by walking one table. Each row pairs an INI section and key
 * with a member pointer into DesktopOptions, the lowest and highest values it accepts, and its
 * default. Both functions run through the table in the same order, so adding an option takes only
 * a field and a row. SeesSouthernMoon turns the stored hemisphere choice into a yes or no for the
 * observer's latitude.
 */
#include "settings/desktop_options.h"

#include <string>

#include "platform/private_profile.h"

namespace {

constexpr const char* ViewSection = "View";
constexpr const char* NotificationSection = "Notifications";

constexpr int16_t DefaultLeadMinutes = 15;

// One key of the two sections, with its range and default.
struct DesktopKey {
    const char* Section;
    const char* Key;
    int16_t DesktopOptions::*Field;
    int16_t First, Last, Default;
};

constexpr DesktopKey DesktopKeys[] = {
    {ViewSection, "MoonSeenFrom", &DesktopOptions::MoonSeenFrom, MoonSeenAutomatically,
     MoonSeenFromSouth, MoonSeenAutomatically},
    {NotificationSection, "NotifyPhases", &DesktopOptions::NotifyPhases, 0, 1, 1},
    {NotificationSection, "NotifyMoonrise", &DesktopOptions::NotifyMoonrise, 0, 1, 0},
    {NotificationSection, "MoonriseLead", &DesktopOptions::MoonriseLead, 0, MaxLeadMinutes,
     DefaultLeadMinutes},
    {NotificationSection, "NotifySunset", &DesktopOptions::NotifySunset, 0, 1, 0},
    {NotificationSection, "SunsetLead", &DesktopOptions::SunsetLead, 0, MaxLeadMinutes,
     DefaultLeadMinutes},
    {NotificationSection, "NotifyTwilightEnd", &DesktopOptions::NotifyTwilightEnd, 0, 1, 0},
    {NotificationSection, "TwilightEndLead", &DesktopOptions::TwilightEndLead, 0, MaxLeadMinutes,
     DefaultLeadMinutes},
    {NotificationSection, "NotifyEclipses", &DesktopOptions::NotifyEclipses, 0, 1, 1},
    {NotificationSection, "NotifySupermoons", &DesktopOptions::NotifySupermoons, 0, 1, 1},
};

} // namespace

void LoadDesktopOptions(DesktopOptions& options, const char* iniPath) {
    for (const DesktopKey& key : DesktopKeys) {
        const int value = GetPrivateProfileInt(key.Section, key.Key, key.Default, iniPath);
        // A value out of range falls back to the row's default. A stored 3 for MoonSeenFrom (range
        // 0 to 2) reads as Automatic, and a MoonriseLead of 121 reads as 15.
        options.*key.Field =
            value >= key.First && value <= key.Last ? static_cast<int16_t>(value) : key.Default;
    }
}

bool SaveDesktopOptions(const DesktopOptions& options, const char* iniPath) {
    bool saved = true;
    for (const DesktopKey& key : DesktopKeys) {
        const std::string value = std::to_string(options.*key.Field);
        // The write comes before "&& saved", so one failed key does not stop the remaining keys
        // from being written. Any failure makes the result false.
        saved =
            WritePrivateProfileString(key.Section, key.Key, value.c_str(), iniPath) != 0 && saved;
    }
    return saved;
}

bool SeesSouthernMoon(const DesktopOptions& options, const ObserverLocation& location) {
    if (options.MoonSeenFrom == MoonSeenAutomatically) {
        // A latitude of exactly 0 counts as northern.
        return location.Latitude < 0;
    }
    return options.MoonSeenFrom == MoonSeenFromSouth;
}
