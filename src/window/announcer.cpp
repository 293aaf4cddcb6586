#include "window/announcer.h"

#include <functional>
#include <vector>

#include "platform/desktop_notice.h"
#include "reports/announcements.h"
#include "window/icon_geometry.h"
#include "window/moon_icon_painter.h"

namespace {

// Paints the icon with the Moon at the phase's orbit position.
std::function<void(HDC)> PhasePicture(Application& app, double orbitPosition) {
    return [&app, orbitPosition](HDC context) {
        DailyEphemeris ephemeris = app.Ephemeris;
        ephemeris.OrbitPosition = orbitPosition;
        WindowState state{};
        PaintClientArea(context, FullIconBox, true, app.UserSettings, app.Location,
                        SeesSouthernMoon(app.Desktop, app.Location), app.Clock, ephemeris,
                        app.Texts, app.Drawing, state);
    };
}

} // namespace

void AnnounceDueEvents(Application& app) {
    const std::vector<Announcement> due =
        DueAnnouncements(app.Desktop, app.UserSettings, app.Clock, app.Ephemeris, app.Announced);
    if (due.empty()) {
        return;
    }
    for (const Announcement& announcement : due) {
        const bool phase = announcement.Event == SkyEvent::Phase;
        ShowDesktopNotice(app.Window.MainWindow, announcement.Summary, announcement.Body,
                          phase ? PhasePicture(app, announcement.OrbitPosition) : nullptr);
        RememberAnnouncement(announcement, app.Announced);
    }
    SaveAnnouncedEvents(app.Announced, app.Window.IniPath.c_str());
}
