/*
 * Turns the announcements due on this tick into desktop notices and records each one. A phase
 * notice carries a painter that draws the icon scene with the Moon moved to the phase's orbit
 * position.
 */
#include "window/announcer.h"

#include <functional>
#include <vector>

#include "drawing/pictures_from_options.h"
#include "platform/desktop_notice.h"
#include "reports/announcements.h"

namespace {

// Paints the icon with the Moon at the phase's orbit position.
std::function<void(QPainter&)> PhasePicture(Application& app, double orbitPosition) {
    // The painter holds app by reference and builds the scene only when called, so it reads the
    // settings, clock and ephemeris as they stand at painting time.
    return [&app, orbitPosition](QPainter& painter) {
        IconScene picture = IconSceneFor(
            DecodeOptions(app.UserSettings), app.Clock, app.Ephemeris, app.Texts.MoonState,
            SeesSouthernMoon(app.Desktop, app.Location), IconPlace::Desktop);
        picture.OrbitPosition = orbitPosition;
        PaintIcon(painter, picture);
    };
}

} // namespace

void AnnounceDueEvents(Application& app) {
    const std::vector<Announcement> due =
        DueAnnouncements(app.Desktop, app.UserSettings, app.Clock, app.Ephemeris, app.Announced);
    // When nothing is due it returns before the loop, so the settings file is not written on such
    // ticks.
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
