// Implements desktop_requests.h and the desktop-request hooks of platform_testing.h.
#include "platform/qt/desktop_requests.h"

#include <QApplication>
#include <QDesktopServices>
#include <QString>
#include <QUrl>
#include <utility>

#include "platform/platform_testing.h"
#include "platform/qt/platform_reset.h"

namespace {

// Shared by every function below through Requests(): the requests recorded so far, plus two
// switches that change what OpenDocumentOnDesktop does.
struct RequestState {
    DesktopRequests Recorded{};
    bool DocumentsKeptOff = false;
    bool BrowserAvailable = true;
};

RequestState& Requests() {
    static RequestState state;
    return state;
}

} // namespace

void BeepOnDesktop() {
    ++Requests().Recorded.Beeps;
    QApplication::beep();
}

void NoteSoundStarted(const std::string& path) {
    Requests().Recorded.SoundsStarted.push_back(path);
}

// The path is recorded before either switch is checked, so refused opens are recorded too; with
// the browser off it returns false, and with documents kept off it returns true without opening
// anything.
bool OpenDocumentOnDesktop(const std::string& path) {
    RequestState& requests = Requests();
    requests.Recorded.DocumentsOpened.push_back(path);
    if (!requests.BrowserAvailable) {
        return false;
    }
    return requests.DocumentsKeptOff ||
           QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(path)));
}

void KeepDocumentsOffDesktop(bool keepOff) {
    Requests().DocumentsKeptOff = keepOff;
}

void SetBrowserAvailable(bool available) {
    Requests().BrowserAvailable = available;
}

// DocumentsKeptOff is left as it was; only the record and the browser switch return to their
// starting values.
void ClearDesktopRequests() {
    Requests().Recorded = DesktopRequests{};
    Requests().BrowserAvailable = true;
}

// Hands back the record and leaves an empty one, so each request is returned by one call only.
DesktopRequests TakeDesktopRequests() {
    return std::exchange(Requests().Recorded, DesktopRequests{});
}
