// The tidewell program: the Moon applet on the desktop.
//
//   tidewell [--ini FILE]
//
// With --ini the settings are read from and saved to FILE; without it, to TIDEWELL.INI of the
// working directory when there is one, else to ~/.config/tidewell/TIDEWELL.INI.
//
// On a Wayland desktop the applet runs through XWayland: a Wayland client cannot place its
// own windows, and the icon must stand where the user put it.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/program_entry.h"
#include "window/shell.h"

namespace {

constexpr const char* kUsage =
    "Usage: tidewell [--ini FILE]\n"
    "Shows the Moon's phase as a live icon on the desktop; double-click it for the page of\n"
    "Sun and Moon information, right-click it for the options.\n"
    "\n"
    "  --ini FILE  read and save the settings in FILE instead of TIDEWELL.INI of the\n"
    "              working directory (when there is one) or of ~/.config/tidewell/\n"
    "  --help      print this help and exit\n";

// The settings file named on the command line; empty for the usual place.
std::string& RequestedIniPath() {
    static std::string path;
    return path;
}

int StartWithRequestedSettings(HINSTANCE instance, HINSTANCE previousInstance,
                               const char* /*commandLine*/, int /*showCommand*/) {
    return RunTidewell(instance, previousInstance, RequestedIniPath());
}

// Reads the options. Returns -1 to go on, else the exit code to end with.
int ReadArguments(int argc, char** argv) {
    for (int index = 1; index < argc; ++index) {
        const std::string argument = argv[index];
        if (argument == "--help" || argument == "-h") {
            std::fputs(kUsage, stdout);
            return 0;
        }
        if (argument == "--ini" && index + 1 < argc && argv[index + 1][0] != '\0') {
            RequestedIniPath() = argv[++index];
            continue;
        }
        if (argument.starts_with("--ini=") && argument.size() > std::strlen("--ini=")) {
            RequestedIniPath() = argument.substr(std::strlen("--ini="));
            continue;
        }
        if (argument == "--ini" || argument == "--ini=") {
            std::fputs("tidewell: --ini needs a file name\n", stderr);
        } else {
            std::fprintf(stderr, "tidewell: unknown option '%s' (try --help)\n", argv[index]);
        }
        return 2;
    }
    return -1;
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
    const int early = ReadArguments(argc, argv);
    if (early >= 0) {
        return early;
    }
    PreferXWayland();
    return RunPlatformProgram(argc, argv, StartWithRequestedSettings);
}
