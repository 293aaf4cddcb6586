// Implements the hooks of platform_testing.h that read windows, deliver desktop events to
// them and run the message loop for a bounded time.
#include "platform/platform_testing.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QIcon>
#include <QMouseEvent>
#include <QPalette>

#include "platform/message_loop.h"
#include "platform/qt/ansi_text.h"
#include "platform/qt/desktop_requests.h"
#include "platform/qt/desktop_watches.h"
#include "platform/qt/message_queue.h"
#include "platform/qt/platform_reset.h"
#include "platform/qt/platform_window.h"
#include "platform/qt/window_surfaces.h"

namespace {

// The application EnsurePlatformApplication made, until EndPlatformApplication.
QApplication*& TestApplication() {
    // Stays null when an application already existed before EnsurePlatformApplication, so
    // EndPlatformApplication deletes only an application this file made.
    static QApplication* application = nullptr;
    return application;
}

// The result is in device pixels: at a picture scale of 2, a 36 x 36 client gives 72 x 72.
// Converting to ARGB32 gives straight (not premultiplied) alpha in each QRgb. Rows are appended
// top first, so Pixels holds width times height values.
WindowPicture PictureOf(const QImage& image) {
    const QImage plain = image.convertToFormat(QImage::Format_ARGB32);
    WindowPicture picture{plain.width(), plain.height(), {}};
    for (int y = 0; y < plain.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(plain.constScanLine(y));
        picture.Pixels.insert(picture.Pixels.end(), row, row + plain.width());
    }
    return picture;
}

// Dispatches messages as the program's loop does until stop(dispatched) says so, WM_QUIT is
// next, or the time is up. Returns how many messages were dispatched.
template <class Stop> int RunBounded(Stop stop, int timeoutMilliseconds) {
    const QDeadlineTimer deadline(timeoutMilliseconds);
    int dispatched = 0;
    // stop is checked before each message, so a count of 0 or a condition that already holds
    // dispatches nothing.
    while (!stop(dispatched) && !deadline.hasExpired()) {
        // Lets Qt handle its pending events first, so anything they post is in the queue before
        // the next message is taken.
        QCoreApplication::processEvents();
        MSG msg;
        if (!TakeNextMessage(msg, nullptr, 0, 0, false)) {
            // On an empty queue this waits for a message or for the rest of the time, instead of
            // spinning.
            WaitForMessage(static_cast<int>(deadline.remainingTime()));
        } else if (msg.message == WM_QUIT) {
            // WM_QUIT is not dispatched; it ends the run as it ends the program's loop.
            break;
        } else {
            DispatchMessage(&msg);
            ++dispatched;
        }
    }
    return dispatched;
}

void SendMouse(QWidget& widget, QEvent::Type type, QPoint local, Qt::MouseButtons held) {
    // The event's own button is always the left one; held gives the buttons still down after it,
    // which is NoButton for a release.
    QMouseEvent event(type, local, widget.mapToGlobal(local), Qt::LeftButton, held, Qt::NoModifier);
    QCoreApplication::sendEvent(&widget, &event);
}

QPoint PictureCentre(const IconSurface& icon) {
    // The middle of the 36 x 36 picture in widget coordinates: the picture's offset plus (18, 18).
    return icon.PictureOffset() + QPoint(kIconPictureSize / 2, kIconPictureSize / 2);
}

} // namespace

void EnsurePlatformApplication() {
    // Reuses any existing application, so calling this again does nothing.
    if (QCoreApplication::instance() != nullptr) {
        return;
    }
    // Runs without a display unless the caller chose a Qt platform.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // These are static because QApplication keeps referring to argc and argv for its whole life.
    static int argc = 1;
    static char name[] = "tidewell-test";
    static char* argv[] = {name, nullptr};
    TestApplication() = new QApplication(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    KeepDocumentsOffDesktop(true);
    StartDesktopWatches();
}

void EndPlatformApplication() {
    // Windows, widgets and the sound go while the application still exists.
    ResetPlatformForTest();
    delete TestApplication();
    TestApplication() = nullptr;
}

void ResetPlatformForTest() {
    UseDesktopTheme(DesktopTheme::Light);
    // 0 makes new pictures follow the screen's ratio again; the null rectangle on the next line
    // brings back the screen's own area.
    SetPictureScale(0);
    SetAvailableScreenArea(QRect());
    ReleasePlatformState();
    ResetMessageBoxes();
    ClearDesktopRequests();
    ResetDataFolders();
    ResetSessionEnd();
}

WindowPicture ReadWindowPicture(HWND window) {
    PlatformWindow* record = LiveWindow(window);
    // A dead handle reads as an empty picture.
    return record == nullptr ? WindowPicture{} : PictureOf(ClientPicture(*record));
}

void UseScreenArea(int width, int height) {
    SetAvailableScreenArea(QRect(0, 0, width, height));
}

void UseDevicePixelRatio(double ratio) {
    SetPictureScale(ratio);
}

bool IconCovers(HWND window, int x, int y) {
    PlatformWindow* record = LiveWindow(window);
    if (record == nullptr || !record->Iconic) {
        return false;
    }
    const IconSurface& icon = record->Surfaces->Icon();
    // Turns the screen point into icon widget coordinates. An empty shape counts the whole widget;
    // otherwise the point must also lie within the shape.
    const QPoint inside = QPoint(x, y) - icon.pos();
    return icon.rect().contains(inside) &&
           (icon.Shape().isEmpty() || icon.Shape().contains(inside));
}

void UseDesktopTheme(DesktopTheme theme) {
    // Taken on the first call, before any switch, so Light always restores the palette the
    // application started with.
    static const QPalette light = QApplication::palette();
    if (theme == DesktopTheme::Light) {
        QApplication::setPalette(light);
        return;
    }
    // Button colour first, window colour second.
    QPalette dark(QColor(53, 53, 53), QColor(45, 45, 45));
    dark.setColor(QPalette::Base, QColor(30, 30, 30));
    dark.setColor(QPalette::Text, QColor(230, 230, 230));
    dark.setColor(QPalette::WindowText, QColor(230, 230, 230));
    dark.setColor(QPalette::ButtonText, QColor(230, 230, 230));
    QApplication::setPalette(dark);
}

WindowPicture ReadWindowIcon(HWND window) {
    PlatformWindow* record = LiveWindow(window);
    if (record == nullptr) {
        return WindowPicture{};
    }
    const QIcon icon = record->Surfaces->Icon().windowIcon();
    return PictureOf(icon.pixmap(kIconPictureSize, kIconPictureSize).toImage());
}

WindowAppearance ReadWindowAppearance(HWND window) {
    PlatformWindow* record = LiveWindow(window);
    if (record == nullptr) {
        return WindowAppearance{};
    }
    const IconSurface& icon = record->Surfaces->Icon();
    const RestoredSurface& restored = record->Surfaces->Restored();
    // Counted as on top only when both the icon and the restored surface carry the hint.
    const bool staysOnTop = (icon.windowFlags() & Qt::WindowStaysOnTopHint) != 0 &&
                            (restored.windowFlags() & Qt::WindowStaysOnTopHint) != 0;
    // The picture's rectangle in screen pixels: the icon widget's position plus the picture's
    // offset inside it.
    const QRect picture(icon.pos() + icon.PictureOffset(),
                        QSize(kIconPictureSize, kIconPictureSize));
    return WindowAppearance{record->Title,          UnicodeToAnsi(icon.toolTip()),
                            record->Visible,        staysOnTop,
                            icon.isVisible(),       restored.isVisible(),
                            ToWindowsRect(picture), ToWindowsRect(icon.geometry())};
}

void SimulateIconDoubleClick(HWND window) {
    if (PlatformWindow* record = LiveWindow(window)) {
        IconSurface& icon = record->Surfaces->Icon();
        SendMouse(icon, QEvent::MouseButtonDblClick, PictureCentre(icon), Qt::LeftButton);
    }
}

void SimulateIconDrag(HWND window, int dx, int dy) {
    if (PlatformWindow* record = LiveWindow(window)) {
        IconSurface& icon = record->Surfaces->Icon();
        const QPoint start = PictureCentre(icon);
        const QPoint end = start + QPoint(dx, dy);
        SendMouse(icon, QEvent::MouseButtonPress, start, Qt::LeftButton);
        SendMouse(icon, QEvent::MouseMove, end, Qt::LeftButton);
        SendMouse(icon, QEvent::MouseButtonRelease, end, Qt::NoButton);
    }
}

void SimulateDesktopMinimize(HWND window) {
    if (PlatformWindow* record = LiveWindow(window)) {
        // Minimizes the restored widget directly, as the desktop would.
        record->Surfaces->Restored().setWindowState(Qt::WindowMinimized);
    }
}

void SimulateDesktopClose(HWND window) {
    if (PlatformWindow* record = LiveWindow(window)) {
        // Closes whichever surface the window currently shows: the icon when minimized, the
        // restored widget otherwise.
        QWidget& shown = record->Iconic ? static_cast<QWidget&>(record->Surfaces->Icon())
                                        : record->Surfaces->Restored();
        shown.close();
    }
}

bool RunMessagesUntil(const std::function<bool()>& done, int timeoutMilliseconds) {
    // done is asked once more after the run, so the result says whether the condition holds even
    // when the time ran out or WM_QUIT stopped the loop.
    RunBounded([&done](int) { return done(); }, timeoutMilliseconds);
    return done();
}

int RunMessages(int count, int timeoutMilliseconds) {
    // Returns the number dispatched, which is below count when the time runs out or WM_QUIT comes
    // first.
    return RunBounded([count](int dispatched) { return dispatched >= count; }, timeoutMilliseconds);
}

int RunMessagesFor(int milliseconds) {
    // Nothing but WM_QUIT ends this before the time is up.
    return RunBounded([](int) { return false; }, milliseconds);
}
