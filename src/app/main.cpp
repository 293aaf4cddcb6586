// The tidewell program: the Moon applet on the desktop.
//
//   tidewell [--ini FILE]
//
// With --ini the settings are read from and saved to FILE; without it, to TIDEWELL.INI of the
// working directory when there is one, else to ~/.config/tidewell/TIDEWELL.INI.
//
// On a Wayland desktop the applet runs through XWayland: a Wayland client cannot place its
// own windows, and the icon must stand where the user put it.
#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

#include "desktop/applet.h"

namespace {

constexpr const char* kUsage =
    "Usage: tidewell [--ini FILE]\n"
    "Shows the Moon's phase as a live icon on the desktop; double-click it for the page of\n"
    "Sun and Moon information, right-click it for the options.\n"
    "\n"
    "  --ini FILE  read and save the settings in FILE instead of TIDEWELL.INI of the\n"
    "              working directory (when there is one) or of ~/.config/tidewell/\n"
    "  --help      print this help and exit\n";

struct Arguments {
    std::string IniPath;              // empty: the usual place
    std::optional<int> EarlyExitCode; // set: end at once with it
};

Arguments ReadArguments(int argc, char** argv) {
    Arguments arguments;
    for (int index = 1; index < argc; ++index) {
        const std::string argument = argv[index];
        if (argument == "--help" || argument == "-h") {
            std::fputs(kUsage, stdout);
            arguments.EarlyExitCode = 0;
            return arguments;
        }
        if (argument == "--ini" && index + 1 < argc && argv[index + 1][0] != '\0') {
            arguments.IniPath = argv[++index];
            continue;
        }
        if (argument.starts_with("--ini=") && argument.size() > std::strlen("--ini=")) {
            arguments.IniPath = argument.substr(std::strlen("--ini="));
            continue;
        }
        if (argument == "--ini" || argument == "--ini=") {
            std::fputs("tidewell: --ini needs a file name\n", stderr);
        } else {
            std::fprintf(stderr, "tidewell: unknown option '%s' (try --help)\n", argv[index]);
        }
        arguments.EarlyExitCode = 2;
        return arguments;
    }
    return arguments;
}

// Picks the X11 platform on a Wayland session that offers XWayland, unless the user chose a
// platform with QT_QPA_PLATFORM.
void PreferXWayland() {
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    const char* x11 = std::getenv("DISPLAY");
    const char* chosen = std::getenv("QT_QPA_PLATFORM");
    if (wayland != nullptr && *wayland != '\0' && x11 != nullptr && *x11 != '\0' &&
        (chosen == nullptr || *chosen == '\0')) {
        setenv("QT_QPA_PLATFORM", "xcb", 1);
    }
}

} // namespace

int main(int argc, char** argv) {
    const Arguments arguments = ReadArguments(argc, argv);
    if (arguments.EarlyExitCode) {
        return *arguments.EarlyExitCode;
    }
    PreferXWayland();
    QApplication application(argc, argv);
    // The applet ends through its menu's Close or a request to end, never because a window
    // closed.
    QApplication::setQuitOnLastWindowClosed(false);
    Applet applet(arguments.IniPath);
    if (!applet.Start()) {
        return 0;
    }
    return QApplication::exec();
}
