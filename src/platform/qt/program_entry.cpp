// Implements program_entry.h, and ReleasePlatformState of platform_reset.h.
#include "platform/program_entry.h"

#include <QApplication>
#include <string>

#include "platform/qt/desktop_watches.h"
#include "platform/qt/message_queue.h"
#include "platform/qt/platform_reset.h"
#include "platform/qt/platform_window.h"
#include "platform/single_instance.h"
#include "platform/window.h"

// The program instance: nothing is shared between instances, so it carries nothing.
struct PlatformInstance {};

void ReleasePlatformState() {
    ReleaseInstanceClaim();
    DestroyAllWindowsSilently();
    ForgetWindowClasses();
    ResetTimers();
    StopPlayingSound();
    ClearMessageQueue();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

int RunPlatformProgram(int argc, char** argv, WinMainFunction winMain) {
    QApplication application(argc, argv);
    // The program ends through its own message loop (WM_QUIT), never because a window closed.
    QApplication::setQuitOnLastWindowClosed(false);
    StartDesktopWatches();

    std::string commandLine;
    for (int index = 1; index < argc; ++index) {
        if (index > 1) {
            commandLine += ' ';
        }
        commandLine += argv[index];
    }
    static PlatformInstance instance;
    const int exitCode = winMain(&instance, nullptr, commandLine.c_str(), SW_SHOWNORMAL);
    ReleasePlatformState();
    return exitCode;
}
