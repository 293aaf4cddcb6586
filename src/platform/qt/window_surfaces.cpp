// Implements window_surfaces.h: the restored window's widget, the minimized picture's widget
// with its title, and the tray icon.
#include "platform/qt/window_surfaces.h"

#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QIcon>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QRegion>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QTransform>
#include <QWindow>
#include <algorithm>
#include <cmath>

#include "platform/message_loop.h"
#include "platform/qt/ansi_text.h"
#include "platform/qt/picture_icon.h"
#include "platform/qt/platform_window.h"
#include "platform/qt/system_menu_popup.h"
#include "platform/qt/tray_host_watch.h"
#include "platform/system_menu.h"

namespace {

// The title beneath the minimized picture: white on a dark translucent box, wrapped at
// word breaks to at most this width, so it reads on any desktop background.
constexpr int kTitleMaxWidth = 128;  // pixels
constexpr int kTitleMaxHeight = 512; // pixels, a bound for the layout only
constexpr int kTitlePadding = 2;     // pixels between the box's edge and the text
constexpr qreal kTitleCornerRadius = 3.0;
constexpr int kTitleFlags = Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap;
// A black box at alpha 160 of 255, so the desktop shows through it in part.
const QColor kTitleBoxColor(0, 0, 0, 160);
const QColor kTitleTextColor(255, 255, 255);

// Whether the desktop's active window is one of this window's widgets.
bool WindowIsActive(HWND window) {
    // dynamic_cast yields null when there is no active window or the active one is not a surface
    // widget, so the program's other top-level widgets count as inactive.
    const auto* active = dynamic_cast<const SurfaceWidget*>(QApplication::activeWindow());
    return active != nullptr && active->Window() == window;
}

// The top-left 36 x 36 logical pixels, at the picture's own device pixels.
QIcon IconOf(const QImage& picture) {
    // The side is converted to device pixels: at a ratio of 1.5, the 36-pixel square becomes 54
    // device pixels.
    const int side = static_cast<int>(std::lround(kIconPictureSize * picture.devicePixelRatio()));
    return PictureIcon(picture.copy(0, 0, side, side));
}

void SetStaysOnTop(QWidget& widget, bool topmost) {
    const bool wasVisible = widget.isVisible();
    widget.setWindowFlag(Qt::WindowStaysOnTopHint, topmost);
    if (wasVisible) {
        widget.show(); // changing the flags hides a window
    }
}

// Hiding takes effect at once. deleteLater frees the object later from the event loop, so an
// object whose own event or signal is still running is not deleted underneath it.
void Dispose(QObject* object) {
    if (auto* widget = qobject_cast<QWidget*>(object)) {
        widget->hide();
    }
    object->deleteLater();
}

} // namespace

SurfaceWidget::SurfaceWidget(HWND window, Qt::WindowFlags flags)
    : QWidget(nullptr, flags), window_(window) {
    // The class's cursor applies to both the restored widget and the icon widget.
    setCursor(window->Cursor);
}

void SurfaceWidget::contextMenuEvent(QContextMenuEvent* event) {
    PopUpSystemMenu(window_, event->globalPos());
}

// Alt+Space opens the system menu at the widget's top-left corner. All other keys go to QWidget's
// handling.
void SurfaceWidget::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Space && event->modifiers() == Qt::AltModifier) {
        PopUpSystemMenu(window_, mapToGlobal(QPoint(0, 0)));
        return;
    }
    QWidget::keyPressEvent(event);
}

void SurfaceWidget::closeEvent(QCloseEvent* event) {
    // Closing goes through the window procedure, which decides.
    event->ignore();
    // Posted with CloseFromFrame in lParam, so the procedure can tell a frame close from a menu
    // choice.
    PostMessage(window_, WM_SYSCOMMAND, SC_CLOSE, CloseFromFrame);
}

void SurfaceWidget::changeEvent(QEvent* event) {
    if (event->type() == QEvent::ActivationChange) {
        DesktopActivationChanged(window_, WindowIsActive(window_));
    }
    QWidget::changeEvent(event);
}

// The flags give the frame a title, a system menu, a minimize button and a close button, but no
// maximize button.
RestoredSurface::RestoredSurface(HWND window)
    : SurfaceWidget(window, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                                Qt::WindowCloseButtonHint) {}

void RestoredSurface::paintEvent(QPaintEvent* /*event*/) {
    // LiveWindow guards paints that arrive after the record is gone but before deleteLater has
    // removed the widget.
    if (const PlatformWindow* window = LiveWindow(Window())) {
        QPainter painter(this);
        painter.drawImage(0, 0, window->RestoredPicture);
    }
}

// For a top-level widget, geometry() is the client area in screen coordinates, without the frame,
// which matches RestoredClient.
void RestoredSurface::moveEvent(QMoveEvent* /*event*/) {
    DesktopMovedRestoredWindow(Window(), geometry());
}

void RestoredSurface::resizeEvent(QResizeEvent* /*event*/) {
    DesktopResizedRestoredWindow(Window(), geometry());
}

void RestoredSurface::changeEvent(QEvent* event) {
    if (event->type() == QEvent::WindowStateChange && (windowState() & Qt::WindowMinimized)) {
        // Minimized with the desktop's own controls: the window becomes its picture, after
        // the desktop has finished with this event.
        QTimer::singleShot(0, this, [window = Window()] { DesktopMinimizedWindow(window); });
    }
    SurfaceWidget::changeEvent(event);
}

// A frameless tool window with a translucent background, so only the picture and title box show.
// It appears without taking activation from the window that has it.
IconSurface::IconSurface(HWND window)
    : SurfaceWidget(window, Qt::Tool | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint) {
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_ShowWithoutActivating);
}

// An empty title gets a null size, meaning no box. The box is never narrower than the picture:
// text 20 pixels wide gives 20 + 4 = 24, which is widened to the picture's side.
QSize IconSurface::TitleBoxSize(const QString& title) const {
    if (title.isEmpty()) {
        return QSize();
    }
    const QRect text = fontMetrics().boundingRect(QRect(0, 0, kTitleMaxWidth, kTitleMaxHeight),
                                                  kTitleFlags, title);
    return QSize(std::max(kIconPictureSize, text.width() + 2 * kTitlePadding),
                 text.height() + 2 * kTitlePadding);
}

void IconSurface::Lay(const QString& title, const IconLayout& layout) {
    title_ = title;
    // The widget covers the union of picture and title box, and both offsets are kept relative to
    // that union's top-left corner.
    const QRect area = layout.Picture.united(layout.TitleBox);
    pictureOffset_ = layout.Picture.topLeft() - area.topLeft();
    titleBox_ = layout.TitleBox.translated(-area.topLeft());
    setGeometry(area);
    UpdateShape();
    update();
}

// The shape follows the picture's alpha: each run of non-transparent pixels in a row becomes a
// rect one pixel high. A row whose alphas are 0, 255, 255, 0, 255 gives rects at x 1 with width 2
// and at x 4 with width 1.
void IconSurface::UpdateShape() {
    const PlatformWindow* window = LiveWindow(Window());
    if (window == nullptr) {
        return;
    }
    const QImage& picture = window->IconPicture;
    QRegion shape;
    for (int y = 0; y < picture.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        int x = 0;
        while (x < picture.width()) {
            if (qAlpha(row[x]) == 0) {
                ++x;
                continue;
            }
            const int start = x;
            while (x < picture.width() && qAlpha(row[x]) != 0) {
                ++x;
            }
            shape += QRect(start, y, x - start, 1);
        }
    }
    // Device pixels to the widget's logical ones.
    const qreal scale = picture.devicePixelRatio();
    shape = QTransform::fromScale(1 / scale, 1 / scale).map(shape);
    shape.translate(pictureOffset_);
    if (!titleBox_.isNull()) {
        shape += titleBox_;
    }
    // Only a changed shape is applied to the widget.
    if (shape == shape_) {
        return;
    }
    shape_ = shape;
    // An empty shape clears the mask instead of setting an empty one.
    if (shape.isEmpty()) {
        clearMask();
    } else {
        setMask(shape);
    }
}

// Starts a move from the system menu: the picture follows the mouse with no button held until the
// next press. grabMouse keeps moves outside the widget arriving here.
void IconSurface::FollowMouse() {
    following_ = true;
    setMouseTracking(true);
    grabMouse();
}

void IconSurface::FinishMove() {
    // The reported place is the picture's top-left, which is the widget's position plus the
    // picture's offset within it.
    DesktopMovedIcon(Window(), pos() + PictureOffset(), true);
}

void IconSurface::paintEvent(QPaintEvent* /*event*/) {
    const PlatformWindow* window = LiveWindow(Window());
    if (window == nullptr) {
        return;
    }
    QPainter painter(this);
    // Source mode clears the whole translucent widget to transparent, so earlier pixels do not
    // linger. Normal blending then resumes for the picture and the box.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(rect(), Qt::transparent);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.drawImage(PictureOffset(), window->IconPicture);
    if (titleBox_.isNull()) {
        return;
    }
    const QRect& box = titleBox_;
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kTitleBoxColor);
    painter.drawRoundedRect(box, kTitleCornerRadius, kTitleCornerRadius);
    painter.setPen(kTitleTextColor);
    painter.drawText(box.adjusted(kTitlePadding, kTitlePadding, -kTitlePadding, -kTitlePadding),
                     kTitleFlags, title_);
}

// While following the mouse, any press ends the move and is consumed. Otherwise a left press
// records where a possible drag starts.
void IconSurface::mousePressEvent(QMouseEvent* event) {
    if (following_) {
        following_ = false;
        setMouseTracking(false);
        releaseMouse();
        FinishMove();
        return;
    }
    if (event->button() == Qt::LeftButton) {
        pressed_ = true;
        moving_ = false;
        pressPosition_ = event->globalPosition().toPoint();
        pressIconPosition_ = pos() + PictureOffset();
    }
}

void IconSurface::mouseMoveEvent(QMouseEvent* event) {
    const QPoint mouse = event->globalPosition().toPoint();
    if (following_) {
        // The picture's centre is kept under the pointer.
        const QPoint toCentre(kIconPictureSize / 2, kIconPictureSize / 2);
        DesktopMovedIcon(Window(), mouse - toCentre, false);
        return;
    }
    if (!pressed_) {
        return;
    }
    const QPoint travelled = mouse - pressPosition_;
    // Travel below the drag distance, measured as Manhattan length, is ignored, so a click or
    // double-click does not nudge the icon. Once moving, every move counts.
    if (!moving_ && travelled.manhattanLength() < QApplication::startDragDistance()) {
        return;
    }
    moving_ = true;
    // The icon keeps its offset from the pointer. A press at (500,700) with the icon at (480,680),
    // followed by the mouse at (530,690), puts the icon at (510,670).
    DesktopMovedIcon(Window(), pressIconPosition_ + travelled, false);
}

void IconSurface::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !pressed_) {
        return;
    }
    pressed_ = false;
    // A press and release without a drag posts nothing.
    if (moving_) {
        moving_ = false;
        FinishMove();
    }
}

void IconSurface::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        // Posted as SC_RESTORE, so the restore goes through the window procedure like the menu's
        // Restore.
        PostMessage(Window(), WM_SYSCOMMAND, SC_RESTORE, 0);
    }
}

WindowSurfaces::WindowSurfaces(HWND window)
    : window_(window), restored_(new RestoredSurface(window)), icon_(new IconSurface(window)) {
    // A window without a system menu gets no tray icon and no tray menu.
    if (window->SystemMenu == nullptr) {
        return;
    }
    trayMenu_ = new QMenu();
    // The tray menu is refilled each time it opens, so it matches the window's state at that
    // moment.
    QObject::connect(trayMenu_, &QMenu::aboutToShow,
                     [menu = trayMenu_, window] { FillTrayMenu(*menu, window); });
    MakeTrayIcon();
    if (!QSystemTrayIcon::isSystemTrayAvailable()) {
        // A tray host that starts later (a panel after the applet at login) gets the icon.
        trayWatch_ = new TrayHostWatch();
        QObject::connect(trayWatch_, &TrayHostWatch::Appeared, [this] { TakeNewTrayHost(); });
    }
}

bool WindowSurfaces::TrayUsable() const {
    // While a watch still waits for a host, the icon exists but is neither shown nor used for
    // messages.
    return tray_ != nullptr && trayWatch_ == nullptr;
}

void WindowSurfaces::MakeTrayIcon() {
    tray_ = new QSystemTrayIcon();
    tray_->setContextMenu(trayMenu_);
    QObject::connect(tray_, &QSystemTrayIcon::activated,
                     [window = window_](QSystemTrayIcon::ActivationReason reason) {
                         if (reason == QSystemTrayIcon::Trigger) {
                             ToggleFromTray(window);
                         }
                     });
}

// Qt picks the tray's protocol when the icon is made, so a host that appears gets a new one.
void WindowSurfaces::TakeNewTrayHost() {
    if (trayWatch_ == nullptr) { // both ways of hearing of a host may answer
        return;
    }
    Dispose(trayWatch_);
    trayWatch_ = nullptr;
    // The old icon is disposed of and a new one made. Its title and picture are set again because
    // the new icon starts without a tooltip or image.
    Dispose(tray_);
    MakeTrayIcon();
    if (const PlatformWindow* window = LiveWindow(window_)) {
        SetTitle(*window);
        Present(*window);
    }
    // The new icon is shown only if the window is visible.
    tray_->setVisible(window_->Visible);
}

WindowSurfaces::~WindowSurfaces() {
    // The widgets may be in the middle of one of their own events: let Qt delete them.
    for (QObject* object :
         std::initializer_list<QObject*>{restored_, icon_, tray_, trayMenu_, trayWatch_}) {
        if (object != nullptr) {
            Dispose(object);
        }
    }
    // deleteLater leaves the tray icon alive until the event loop runs, so this hide still reaches
    // it and takes it off the tray at once.
    if (tray_ != nullptr) {
        tray_->hide();
    }
}

void WindowSurfaces::Show(const PlatformWindow& window, bool activate) {
    // Place and Present run before any show, so the widget appears at its place with the current
    // picture.
    Place(window);
    Present(window);
    if (window.Iconic) {
        // Hidden as it is: a minimized window's state set back to normal would be mapped
        // again by the desktop, leaving an empty frame beside the icon. The state is reset
        // when the page is shown next.
        restored_->hide();
        icon_->show();
    } else {
        icon_->hide();
        // Clears a minimized state left behind by the desktop's own minimize before the page is
        // shown again.
        restored_->setWindowState(Qt::WindowNoState);
        restored_->show();
        if (activate) {
            restored_->raise();
            restored_->activateWindow();
        }
    }
    if (TrayUsable()) {
        tray_->show();
    }
}

void WindowSurfaces::Hide() {
    restored_->hide();
    icon_->hide();
    if (tray_ != nullptr) {
        tray_->hide();
    }
}

void WindowSurfaces::Place(const PlatformWindow& window) {
    if (window.Iconic) {
        // The title is laid out again along with the picture, since the box's size and the
        // picture's place depend on it.
        icon_->Lay(AnsiToUnicode(window.Title), IconLayoutAt(window, window.IconPosition));
    } else {
        restored_->setGeometry(window.RestoredClient);
    }
}

void WindowSurfaces::SetTitle(const PlatformWindow& window) {
    const QString title = AnsiToUnicode(window.Title);
    restored_->setWindowTitle(title);
    icon_->setWindowTitle(title);
    icon_->setToolTip(title);
    // The icon widget is laid out even while the window is restored, so it is ready when the
    // window is minimized.
    icon_->Lay(title, IconLayoutAt(window, window.IconPosition));
    if (tray_ != nullptr) {
        tray_->setToolTip(title);
    }
}

void WindowSurfaces::SetTopmost(const PlatformWindow& window) {
    SetStaysOnTop(*restored_, window.Topmost);
    SetStaysOnTop(*icon_, window.Topmost);
}

void WindowSurfaces::Present(const PlatformWindow& window) {
    // Every surface gets its icon from whichever picture is current, the tray icon included.
    const QIcon icon = IconOf(window.Iconic ? window.IconPicture : window.RestoredPicture);
    restored_->setWindowIcon(icon);
    icon_->setWindowIcon(icon);
    if (tray_ != nullptr) {
        tray_->setIcon(icon);
    }
    if (window.Iconic) {
        icon_->UpdateShape();
        icon_->update();
    } else {
        restored_->update();
    }
}

void WindowSurfaces::StartMove(const PlatformWindow& window) {
    if (window.Iconic) {
        icon_->FollowMouse();
    } else if (QWindow* handle = restored_->windowHandle()) {
        // The restored window moves through the desktop's interactive move. Without a native
        // window handle, nothing happens.
        handle->startSystemMove();
    }
}

IconLayout WindowSurfaces::IconLayoutAt(const PlatformWindow& window, QPoint wanted) const {
    // The layout depends on the title box size, measured with the icon widget's font, and on the
    // available screen area.
    return LayOutIcon(wanted, icon_->TitleBoxSize(AnsiToUnicode(window.Title)),
                      AvailableScreenArea());
}

void WindowSurfaces::ShowTrayMessage(const QString& title, const QString& text, const QIcon& icon) {
    // Messages are dropped while there is no usable tray.
    if (TrayUsable()) {
        tray_->showMessage(title, text, icon);
    }
}
