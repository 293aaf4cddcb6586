// How a window appears on the desktop: the ordinary top-level widget of the restored
// window, the small frameless widget of the minimized picture with its title beneath, and
// the tray icon where the desktop has a system tray. The widgets only show the window's
// pictures and report what the user does to the window layer. Qt-side only.
#pragma once

#include <QPoint>
#include <QRegion>
#include <QString>
#include <QWidget>

#include "platform/handles.h"
#include "platform/qt/icon_layout.h"

class QIcon;
class QSystemTrayIcon;
class QMenu;
class TrayHostWatch;
struct PlatformWindow;

// The common part of both widgets: shows the picture, opens the system menu on a right
// click or Alt+Space, and turns closing and activation into the window's messages.
class SurfaceWidget : public QWidget {
  public:
    SurfaceWidget(HWND window, Qt::WindowFlags flags);
    HWND Window() const { return window_; }

  protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    HWND window_;
};

// The restored window: an ordinary top-level window showing the client picture.
class RestoredSurface : public SurfaceWidget {
  public:
    explicit RestoredSurface(HWND window);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
};

// The minimized window: the 36 x 36 picture with the title beneath, moved by dragging,
// restored by a double click.
class IconSurface : public SurfaceWidget {
  public:
    explicit IconSurface(HWND window);

    // The size of the box the title is drawn in, in pixels; empty for an empty title.
    QSize TitleBoxSize(const QString& title) const;

    // Covers the picture and the title's box of layout, and shows title in the box.
    void Lay(const QString& title, const IconLayout& layout);

    // Where the picture lies in the widget, in pixels.
    QPoint PictureOffset() const { return pictureOffset_; }

    // The picture follows the mouse until the next click (the system menu's Move).
    void FollowMouse();

    // Limits the widget to the picture's painted pixels and the title's box (the X shape
    // extension), so that without a compositing manager the transparent rest is not drawn
    // as black: only the Moon picture and the title are on the screen.
    void UpdateShape();
    // That shape, in widget pixels; empty while the whole widget shows.
    const QRegion& Shape() const { return shape_; }

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

  private:
    void FinishMove();

    QString title_;
    QRegion shape_;
    QPoint pictureOffset_;     // the picture's top-left corner in the widget
    QRect titleBox_;           // the title's box in the widget; null without a title
    QPoint pressPosition_;     // screen pixels where the left button went down
    QPoint pressIconPosition_; // the picture's position then
    bool pressed_ = false;
    bool moving_ = false;
    bool following_ = false;
};

// The desktop side of one window. The tray icon is the window's own icon with its title as
// tool tip; a click on it opens or closes the page, and its menu holds the program's
// commands and Quit.
class WindowSurfaces {
  public:
    explicit WindowSurfaces(HWND window);
    ~WindowSurfaces();
    WindowSurfaces(const WindowSurfaces&) = delete;
    WindowSurfaces& operator=(const WindowSurfaces&) = delete;

    // Shows the widget that fits the window's state where the window says, hides the other.
    void Show(const PlatformWindow& window, bool activate);
    void Hide();
    // Puts the visible widget where the window's record says.
    void Place(const PlatformWindow& window);
    void SetTitle(const PlatformWindow& window);
    void SetTopmost(const PlatformWindow& window);
    // Shows the client picture again and sets it as the window and tray icon.
    void Present(const PlatformWindow& window);
    // The system menu's Move: the desktop moves the window, or the picture follows the mouse.
    void StartMove(const PlatformWindow& window);
    // Where the minimized picture and its title would lie with the picture wanted at
    // `wanted` (screen pixels), the whole kept on the screen.
    IconLayout IconLayoutAt(const PlatformWindow& window, QPoint wanted) const;

    RestoredSurface& Restored() { return *restored_; }
    IconSurface& Icon() { return *icon_; }
    bool HasTrayIcon() const { return tray_ != nullptr; }
    // Shows a message beside the tray icon; nothing without one or without a tray host.
    void ShowTrayMessage(const QString& title, const QString& text, const QIcon& icon);

  private:
    void MakeTrayIcon();
    bool TrayUsable() const; // a tray icon and a host to show it
    void TakeNewTrayHost();

    HWND window_;
    RestoredSurface* restored_;
    IconSurface* icon_;
    QSystemTrayIcon* tray_ = nullptr; // with a system menu: the tray icon, shown when a host is
    QMenu* trayMenu_ = nullptr;
    TrayHostWatch* trayWatch_ = nullptr; // waits for a tray host while there is none
};
