// Implements window.h and window_text.h: window classes, the windows' records, showing,
// minimizing and placing, the default window procedure, and the desktop events of
// platform_window.h turned into the messages Windows sends.
#include "platform/window.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPalette>
#include <QScreen>
#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <string>

#include "platform/message_loop.h"
#include "platform/painting.h"
#include "platform/qt/ansi_text.h"
#include "platform/qt/message_queue.h"
#include "platform/qt/platform_window.h"
#include "platform/qt/timers.h"
#include "platform/qt/window_surfaces.h"
#include "platform/system_menu.h"
#include "platform/window_text.h"

// LoadCursor hands out pointers to static entries of this type as HCURSOR values; RegisterClass
// reads Shape through them.
struct PlatformCursor {
    unsigned Id;
    Qt::CursorShape Shape;
};

namespace {

// What RegisterClass keeps per class name; CreateWindow copies both fields into each window made
// of that class.
struct RegisteredClass {
    WNDPROC Procedure;
    Qt::CursorShape Cursor;
};

// Owns every window record. An HWND is the raw pointer held by one of these unique_ptrs, so a
// handle is usable only while its record is still in Windows, which LiveWindow checks.
struct WindowLayer {
    std::map<std::string, RegisteredClass> Classes;
    std::vector<std::unique_ptr<PlatformWindow>> Windows;
};

WindowLayer& Layer() {
    static WindowLayer layer;
    return layer;
}

// Where a minimized window's picture goes until the program places it: the bottom-left
// corner of the screen, leaving room for the title, as Windows lines icons up.
constexpr int kIconMargin = 8;        // pixels from the screen's left edge
constexpr int kIconRoomForTitle = 48; // pixels kept free below the picture

// The mask of the command bits of WM_SYSCOMMAND's wParam (Windows uses the low four).
constexpr WPARAM kSystemCommandMask = 0xFFF0;

// The area windows are kept in when the desktop reports no screen at all.
constexpr QRect kAreaWithoutScreen(0, 0, 640, 480);

// The restored client area moved and shrunk as little as possible to lie on the screen with
// room above it for its title bar.
QRect KeepOnScreen(QRect rect) {
    // The top of the area drops by kTitleBarRoom so the frame's title bar stays on screen. Width
    // and height are clamped first, to between 1 and the area's size, so the position clamps below
    // always have a non-empty range.
    const QRect screen = AvailableScreenArea().adjusted(0, kTitleBarRoom, 0, 0);
    rect.setWidth(std::clamp(rect.width(), 1, screen.width()));
    rect.setHeight(std::clamp(rect.height(), 1, screen.height()));
    // For example, with an area spanning x 0 to 1023 and a rect 300 wide at left 900, the largest
    // allowed left is 1024 - 300 = 724, so the rect moves to 724.
    rect.moveLeft(std::clamp(rect.left(), screen.left(), screen.right() + 1 - rect.width()));
    rect.moveTop(std::clamp(rect.top(), screen.top(), screen.bottom() + 1 - rect.height()));
    return rect;
}

// The y is the area's bottom edge less the picture's side and the title room. For a 1080-high area
// at top 0, that is 1080 - 48 = 1032, minus the picture's side.
QPoint DefaultIconPosition() {
    const QRect screen = AvailableScreenArea();
    return QPoint(screen.left() + kIconMargin,
                  screen.bottom() + 1 - kIconPictureSize - kIconRoomForTitle);
}

// Puts the minimized picture as near `wanted` (screen pixels) as keeps it and its whole title
// on the screen. Returns whether the picture's place changed.
bool PlaceIcon(PlatformWindow& window, QPoint wanted) {
    // The surfaces decide the final place because the title box below the picture depends on the
    // title's font and wrapping, and the layout keeps picture and box on the screen together.
    const QPoint placed = window.Surfaces->IconLayoutAt(window, wanted).Picture.topLeft();
    const bool moved = placed != window.IconPosition;
    window.IconPosition = placed;
    return moved;
}

// The palette's window colour fills any restored area the program has not drawn on yet.
QColor RestoredBackground() {
    return QGuiApplication::palette().color(QPalette::Window);
}

// The picture at its new size, keeping what it showed where the two overlap.
QImage ResizedPicture(const QImage& picture, QSize size) {
    // The new picture is filled with the background first, so area gained by growing shows the
    // window colour rather than transparency. The old picture is drawn at 0,0, so whatever lies
    // beyond the new size is cut off.
    QImage resized = MakeWindowPicture(size);
    resized.fill(RestoredBackground());
    QPainter painter(&resized);
    painter.drawImage(0, 0, picture);
    return resized;
}

// WM_MOVE reports the picture's place for a minimized window and the client area's corner
// otherwise.
QPoint ClientOrigin(const PlatformWindow& window) {
    return window.Iconic ? window.IconPosition : window.RestoredClient.topLeft();
}

// Send runs the window procedure at once and serves changes the program itself asked for. Post
// queues the message and serves changes reported from inside Qt's event handlers.
enum class Delivery { Send, Post };

void Deliver(HWND window, Delivery delivery, unsigned message, WPARAM wParam, LPARAM lParam) {
    if (delivery == Delivery::Send) {
        SendMessage(window, message, wParam, lParam);
    } else {
        PostMessage(window, message, wParam, lParam);
    }
}

void DeliverMove(HWND window, Delivery delivery) {
    const QPoint origin = ClientOrigin(*window);
    Deliver(window, delivery, WM_MOVE, 0, MAKELPARAM(origin.x(), origin.y()));
}

// The size is the client picture's logical size, so a minimized window reports its icon picture's
// size along with SIZE_MINIMIZED.
void DeliverSize(HWND window, Delivery delivery) {
    const QSize size = LogicalSize(ClientPicture(*window));
    Deliver(window, delivery, WM_SIZE, window->Iconic ? SIZE_MINIMIZED : SIZE_RESTORED,
            MAKELPARAM(size.width(), size.height()));
}

// Makes the window visible, minimized or restored. The first showing and a change between
// the two states report the new size and place; these and every appearance of a hidden
// window invalidate the whole client area.
void ShowAs(HWND window, bool iconic, bool activate, Delivery delivery) {
    // reported is true when the window was shown before in this same state, so the program already
    // knows its size and place. On the first SW_SHOW of a new window ShownBefore is false, so
    // WM_SIZE and WM_MOVE both go out.
    const bool reported = window->ShownBefore && window->Iconic == iconic;
    const bool appearing = !window->Visible;
    window->Iconic = iconic;
    window->Visible = true;
    window->ShownBefore = true;
    // The state fields are set before this call because Show reads Iconic to choose which widget
    // to show.
    window->Surfaces->Show(*window, activate);
    if (appearing || !reported) {
        InvalidateRect(window, nullptr, true);
    }
    if (!reported) {
        DeliverSize(window, delivery);
        DeliverMove(window, delivery);
    }
}

// Only these four commands act. Others, such as the size and maximize commands, do nothing.
// SC_CLOSE goes through WM_CLOSE so the window procedure can still refuse.
void CarryOutSystemCommand(HWND window, unsigned command) {
    switch (command) {
    case SC_RESTORE:
        ShowWindow(window, SW_RESTORE);
        break;
    case SC_MINIMIZE:
        ShowWindow(window, SW_MINIMIZE);
        break;
    case SC_CLOSE:
        SendMessage(window, WM_CLOSE, 0, 0);
        break;
    case SC_MOVE:
        window->Surfaces->StartMove(*window);
        break;
    default:
        break;
    }
}

// Timers and queued messages are dropped before the record, because erasing the record frees the
// PlatformWindow and its WindowSurfaces. After that, the handle no longer counts as live.
void RemoveRecord(HWND window) {
    KillTimersOf(window);
    ForgetMessagesOf(window);
    std::erase_if(Layer().Windows, [window](const auto& record) { return record.get() == window; });
}

} // namespace

namespace {

// A null rect means no area was chosen. Passing a null QRect to SetAvailableScreenArea goes back
// to the primary screen's area.
QRect& ChosenScreenArea() {
    static QRect area;
    return area;
}

} // namespace

QRect AvailableScreenArea() {
    if (!ChosenScreenArea().isNull()) {
        return ChosenScreenArea();
    }
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen == nullptr ? kAreaWithoutScreen : screen->availableGeometry();
}

void SetAvailableScreenArea(const QRect& area) {
    ChosenScreenArea() = area;
}

// The handle is only compared with the stored pointers and never dereferenced, so a stale or
// unknown handle simply yields nullptr.
PlatformWindow* LiveWindow(HWND window) {
    const auto& windows = Layer().Windows;
    const bool live = std::any_of(windows.begin(), windows.end(),
                                  [window](const auto& record) { return record.get() == window; });
    return live ? window : nullptr;
}

std::vector<HWND> LiveWindows() {
    std::vector<HWND> windows;
    for (const auto& record : Layer().Windows) {
        windows.push_back(record.get());
    }
    return windows;
}

// Returns a reference into the record, so drawing into it changes the picture the window shows.
QImage& ClientPicture(PlatformWindow& window) {
    return window.Iconic ? window.IconPicture : window.RestoredPicture;
}

namespace {

// Zero or a negative value means no scale was chosen, and PictureScale asks the screen instead.
double& ChosenPictureScale() {
    static double scale = 0;
    return scale;
}

} // namespace

double PictureScale() {
    if (ChosenPictureScale() > 0) {
        return ChosenPictureScale();
    }
    const QScreen* screen = QGuiApplication::primaryScreen();
    // The scale is never below 1, so a picture always has at least one device pixel per logical
    // pixel.
    return screen == nullptr ? 1.0 : std::max(1.0, screen->devicePixelRatio());
}

void SetPictureScale(double scale) {
    ChosenPictureScale() = scale;
}

// The device size is rounded to nearest. At scale 1.5, a 100 x 33 logical picture becomes 150 x 50
// device pixels, since 49.5 rounds to 50. The ratio set on the image lets painters work in logical
// pixels.
QImage MakeWindowPicture(QSize size) {
    const double scale = PictureScale();
    QImage picture(static_cast<int>(std::lround(size.width() * scale)),
                   static_cast<int>(std::lround(size.height() * scale)),
                   QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(scale);
    picture.fill(Qt::transparent);
    return picture;
}

void PresentWindow(PlatformWindow& window) {
    window.Surfaces->Present(window);
}

// Registration fails without a name or a procedure, and also for a name already registered,
// because try_emplace keeps the first registration. A class without a cursor gets the arrow.
bool RegisterClass(const WNDCLASS* windowClass) {
    if (windowClass == nullptr || windowClass->lpszClassName == nullptr ||
        windowClass->lpfnWndProc == nullptr) {
        return false;
    }
    const HCURSOR cursor = windowClass->hCursor;
    const RegisteredClass registered{windowClass->lpfnWndProc,
                                     cursor == nullptr ? Qt::ArrowCursor : cursor->Shape};
    return Layer().Classes.try_emplace(windowClass->lpszClassName, registered).second;
}

HWND CreateWindow(const char* className, const char* title, unsigned long style, int x, int y,
                  int width, int height, HWND /*parent*/, HMENU /*menu*/, HINSTANCE /*instance*/,
                  void* /*param*/) {
    // A null class name is looked up as the empty string.
    const auto found = Layer().Classes.find(className == nullptr ? "" : className);
    if (found == Layer().Classes.end()) {
        return nullptr;
    }
    auto record = std::make_unique<PlatformWindow>();
    record->ClassName = found->first;
    record->Procedure = found->second.Procedure;
    record->Cursor = found->second.Cursor;
    record->Style = style;
    record->Title = title == nullptr ? "" : title;
    record->Iconic = (style & WS_MINIMIZE) != 0;
    // The requested rect is pulled onto the screen at once, so later queries may report a place or
    // size other than the one passed in.
    record->RestoredClient = KeepOnScreen(QRect(x, y, width, height));
    record->RestoredPicture = ResizedPicture(QImage(), record->RestoredClient.size());
    record->IconPicture = MakeWindowPicture(QSize(kIconPictureSize, kIconPictureSize));
    if ((style & WS_SYSMENU) != 0) {
        record->SystemMenu = std::make_unique<PlatformMenu>(PlatformMenu{StandardSystemMenu()});
    }
    // The record enters the layer before its surfaces are made and before WM_CREATE is sent, so
    // LiveWindow already accepts the handle during both.
    HWND window = record.get();
    Layer().Windows.push_back(std::move(record));
    window->Surfaces = std::make_unique<WindowSurfaces>(window);
    // PlaceIcon needs Surfaces to lay out the title box, so it has to come after the surfaces are
    // made.
    PlaceIcon(*window, DefaultIconPosition());
    window->Surfaces->SetTitle(*window);

    constexpr LRESULT kCreationRefused = -1;
    // A window procedure that answers WM_CREATE with -1 gets its window destroyed, WM_DESTROY
    // included, and CreateWindow then returns null.
    if (SendMessage(window, WM_CREATE, 0, 0) == kCreationRefused) {
        DestroyWindow(window);
        return nullptr;
    }
    if ((style & WS_VISIBLE) != 0) {
        // A window made with both WS_VISIBLE and WS_MINIMIZE is shown as its icon without taking
        // activation.
        ShowWindow(window, window->Iconic ? SW_SHOWMINNOACTIVE : SW_SHOW);
    }
    return window;
}

bool DestroyWindow(HWND window) {
    // BeingDestroyed makes a DestroyWindow call from inside the WM_DESTROY handler return false
    // instead of sending WM_DESTROY again.
    if (LiveWindow(window) == nullptr || window->BeingDestroyed) {
        return false;
    }
    // The window stays usable while it handles WM_DESTROY (a program reads its place then).
    window->BeingDestroyed = true;
    SendMessage(window, WM_DESTROY, 0, 0);
    RemoveRecord(window);
    return true;
}

// Unlike DestroyWindow, this sends no WM_DESTROY. LiveWindows returns a copy, so erasing records
// inside the loop does not disturb the iteration.
void DestroyAllWindowsSilently() {
    for (HWND window : LiveWindows()) {
        RemoveRecord(window);
    }
}

void ForgetWindowClasses() {
    Layer().Classes.clear();
}

// The default handling: WM_CLOSE destroys the window, and WM_PAINT validates through BeginPaint
// and EndPaint so the paint is not asked for again. WM_ICONERASEBKGND clears the icon picture and
// answers 1. Every other message answers 0.
LRESULT DefWindowProc(HWND window, unsigned message, WPARAM wParam, LPARAM /*lParam*/) {
    if (LiveWindow(window) == nullptr) {
        return 0;
    }
    switch (message) {
    case WM_CLOSE:
        DestroyWindow(window);
        return 0;
    case WM_SYSCOMMAND:
        // The low four bits are cleared before the command is compared, so a wParam of 0xF062 is
        // handled as 0xF060.
        CarryOutSystemCommand(window, static_cast<unsigned>(wParam & kSystemCommandMask));
        return 0;
    case WM_PAINT: {
        PAINTSTRUCT paint;
        BeginPaint(window, &paint);
        EndPaint(window, &paint);
        return 0;
    }
    case WM_ICONERASEBKGND:
        window->IconPicture.fill(Qt::transparent);
        return 1;
    default:
        return 0;
    }
}

// Returns whether the window was visible before the call. Any command other than hide, minimize or
// restore shows the window in its current state and activates it only when it is restored.
bool ShowWindow(HWND window, int command) {
    if (LiveWindow(window) == nullptr) {
        return false;
    }
    const bool wasVisible = window->Visible;
    switch (command) {
    case SW_HIDE:
        window->Visible = false;
        // A pending invalid part is dropped on hiding; when the window appears again, ShowAs
        // invalidates the whole client area.
        window->InvalidPart = QRect();
        window->Surfaces->Hide();
        break;
    case SW_MINIMIZE:
    case SW_SHOWMINIMIZED:
    case SW_SHOWMINNOACTIVE:
        ShowAs(window, true, false, Delivery::Send);
        break;
    case SW_SHOWNORMAL:
    case SW_RESTORE:
        ShowAs(window, false, true, Delivery::Send);
        break;
    default:
        ShowAs(window, window->Iconic, !window->Iconic, Delivery::Send);
        break;
    }
    return wasVisible;
}

bool IsIconic(HWND window) {
    return LiveWindow(window) != nullptr && window->Iconic;
}

void SetMinimumRestoredSize(HWND window, int width, int height) {
    if (LiveWindow(window) != nullptr) {
        window->Surfaces->Restored().setMinimumSize(width, height);
    }
}

bool SetWindowPos(HWND window, HWND insertAfter, int x, int y, int width, int height,
                  unsigned flags) {
    if (LiveWindow(window) == nullptr) {
        return false;
    }
    // Only HWND_TOPMOST and HWND_NOTOPMOST change anything in the stacking order; any other
    // insertAfter value is ignored.
    if ((flags & SWP_NOZORDER) == 0 &&
        (insertAfter == HWND_TOPMOST || insertAfter == HWND_NOTOPMOST)) {
        window->Topmost = insertAfter == HWND_TOPMOST;
        window->Surfaces->SetTopmost(*window);
    }
    bool moved = false;
    bool sized = false;
    // For a minimized window only the picture's place can change. The size arguments are ignored,
    // and the restored rect stays as it was.
    if (window->Iconic) {
        if ((flags & SWP_NOMOVE) == 0) {
            moved = PlaceIcon(*window, QPoint(x, y));
        }
    } else {
        QRect wanted = window->RestoredClient;
        if ((flags & SWP_NOMOVE) == 0) {
            wanted.moveTopLeft(QPoint(x, y));
        }
        if ((flags & SWP_NOSIZE) == 0) {
            wanted.setSize(QSize(width, height));
        }
        wanted = KeepOnScreen(wanted);
        // Changes are measured after KeepOnScreen, so a request the clamp undoes entirely sends no
        // messages.
        moved = wanted.topLeft() != window->RestoredClient.topLeft();
        sized = wanted.size() != window->RestoredClient.size();
        window->RestoredClient = wanted;
        if (sized) {
            window->RestoredPicture = ResizedPicture(window->RestoredPicture, wanted.size());
        }
    }
    // The widgets are placed even when nothing changed. WM_MOVE goes out before WM_SIZE when both
    // apply.
    window->Surfaces->Place(*window);
    if (moved) {
        DeliverMove(window, Delivery::Send);
    }
    if (sized) {
        DeliverSize(window, Delivery::Send);
    }
    return true;
}

bool MoveWindow(HWND window, int x, int y, int width, int height, bool repaint) {
    // A null insertAfter together with SWP_NOZORDER leaves the topmost state untouched.
    if (!SetWindowPos(window, nullptr, x, y, width, height, SWP_NOZORDER)) {
        return false;
    }
    if (repaint) {
        InvalidateRect(window, nullptr, true);
        UpdateWindow(window);
    }
    return true;
}

bool GetWindowRect(HWND window, RECT* rect) {
    if (LiveWindow(window) == nullptr) {
        return false;
    }
    // A minimized window's rect is the square picture at IconPosition, without the title box
    // beneath it.
    const QRect area = window->Iconic
                           ? QRect(window->IconPosition, QSize(kIconPictureSize, kIconPictureSize))
                           : window->RestoredClient;
    *rect = ToWindowsRect(area);
    return true;
}

bool GetWindowPlacement(HWND window, WINDOWPLACEMENT* placement) {
    if (LiveWindow(window) == nullptr || placement == nullptr) {
        return false;
    }
    // Only the normal position and the minimized position are filled in; the structure's other
    // fields are left as the caller set them.
    placement->rcNormalPosition = ToWindowsRect(window->RestoredClient);
    placement->ptMinPosition = POINT{window->IconPosition.x(), window->IconPosition.y()};
    return true;
}

bool GetClientRect(HWND window, RECT* rect) {
    if (LiveWindow(window) == nullptr) {
        return false;
    }
    *rect = ToWindowsRect(QRect(QPoint(0, 0), LogicalSize(ClientPicture(*window))));
    return true;
}

// The screen metrics use the full screen geometry, not the available area. With no screen, QSize()
// is invalid and both answer -1. Unknown indices answer 0.
int GetSystemMetrics(int index) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QSize screenSize = screen == nullptr ? QSize() : screen->geometry().size();
    switch (index) {
    case SM_CXSCREEN:
        return screenSize.width();
    case SM_CYSCREEN:
        return screenSize.height();
    case SM_CXICON:
    case SM_CYICON:
        return kIconPictureSize;
    default:
        return 0;
    }
}

HCURSOR LoadCursor(HINSTANCE /*instance*/, unsigned cursorId) {
    // The entries are static so the returned pointers stay valid for the program's life. An
    // unknown id gives nullptr, which RegisterClass turns into the arrow.
    static PlatformCursor cursors[] = {{IDC_ARROW, Qt::ArrowCursor},
                                       {IDC_UPARROW, Qt::UpArrowCursor}};
    for (PlatformCursor& cursor : cursors) {
        if (cursor.Id == cursorId) {
            return &cursor;
        }
    }
    return nullptr;
}

void SetWindowText(HWND window, const char* text) {
    if (LiveWindow(window) == nullptr) {
        return;
    }
    window->Title = text == nullptr ? "" : text;
    // A title taller than before may need the picture higher up for the whole of it to show.
    const bool moved = PlaceIcon(*window, window->IconPosition);
    window->Surfaces->SetTitle(*window);
    if (moved && window->Iconic) {
        DeliverMove(window, Delivery::Send);
    }
}

// Ignored while minimized or when the corner is unchanged. A move made through SetWindowPos has
// already updated RestoredClient before the widget's moveEvent arrives, so it is not reported
// twice.
void DesktopMovedRestoredWindow(HWND window, const QRect& client) {
    if (LiveWindow(window) == nullptr || window->Iconic ||
        client.topLeft() == window->RestoredClient.topLeft()) {
        return;
    }
    window->RestoredClient.moveTopLeft(client.topLeft());
    DeliverMove(window, Delivery::Post);
}

void DesktopResizedRestoredWindow(HWND window, const QRect& client) {
    if (LiveWindow(window) == nullptr || window->Iconic ||
        client.size() == window->RestoredClient.size()) {
        return;
    }
    // The picture is resized and the whole client area is invalidated, so the program repaints at
    // the new size.
    window->RestoredClient.setSize(client.size());
    window->RestoredPicture = ResizedPicture(window->RestoredPicture, client.size());
    InvalidateRect(window, nullptr, true);
    DeliverSize(window, Delivery::Post);
}

// Reached when the desktop's own controls minimize the window; the size and move reports are
// posted, and no activation is asked for.
void DesktopMinimizedWindow(HWND window) {
    if (LiveWindow(window) != nullptr && !window->Iconic) {
        ShowAs(window, true, false, Delivery::Post);
    }
}

// During a drag, moveFinished is false and the icon follows without any message. A single WM_MOVE
// is posted when the drag ends.
void DesktopMovedIcon(HWND window, const QPoint& iconPosition, bool moveFinished) {
    if (LiveWindow(window) == nullptr || !window->Iconic) {
        return;
    }
    PlaceIcon(*window, iconPosition);
    window->Surfaces->Place(*window);
    if (moveFinished) {
        DeliverMove(window, Delivery::Post);
    }
}

// Both widgets of a window report activation changes, so only an actual change posts WM_ACTIVATE.
// The low word is WA_ACTIVE or WA_INACTIVE, and the high word is 1 while minimized.
void DesktopActivationChanged(HWND window, bool active) {
    if (LiveWindow(window) == nullptr || window->Active == active) {
        return;
    }
    window->Active = active;
    const auto state =
        static_cast<WPARAM>(MAKELPARAM(active ? WA_ACTIVE : WA_INACTIVE, window->Iconic ? 1 : 0));
    PostMessage(window, WM_ACTIVATE, state, 0);
}
