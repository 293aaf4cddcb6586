// A real X desktop for the applet's tests: Xvfb with its own display (-displayfd) and the
// openbox window manager, started by each test, with helpers to start the built applet, find
// its mapped windows and end processes. Tests skip where Xvfb, openbox, xdotool or xprop is
// not installed.
#pragma once

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/command_output.h"
#include "platform/temporary_directory.h"

extern char** environ;

using namespace std::chrono_literals;

inline const std::string kApplet = TIDEWELL_APPLET;

inline bool OnPath(const std::string& program) {
    return std::system(("command -v " + program + " >/dev/null 2>&1").c_str()) == 0;
}

// Runs a shell command with the test's display and returns its standard output.
inline std::string Output(const std::string& command) {
    return CommandOutput(command + " 2>/dev/null");
}

// Generous: an applet built with the sanitizers starts slowly on a busy machine.
inline bool WaitFor(const std::function<bool()>& done, std::chrono::milliseconds timeout = 30s) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (std::chrono::steady_clock::now() < deadline) {
        if (done()) {
            return true;
        }
        std::this_thread::sleep_for(50ms);
    }
    return done();
}

// Starts a program with standard output to /dev/null and standard error to errorPath (the
// test's own when empty).
inline pid_t Spawn(const std::vector<std::string>& arguments, const std::string& errorPath = {}) {
    std::vector<char*> argv;
    for (const std::string& argument : arguments) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);
    pid_t pid = -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    if (!errorPath.empty()) {
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errorPath.c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0600);
    }
    if (posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) {
        pid = -1;
    }
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

// Waits for the process to end; its exit status, or -1 when it did not end in time.
inline int WaitForExit(pid_t pid, std::chrono::milliseconds timeout = 10s) {
    int status = 0;
    const bool ended = WaitFor([&] { return waitpid(pid, &status, WNOHANG) == pid; }, timeout);
    return ended && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

inline void Stop(pid_t pid) {
    if (pid > 0 && kill(pid, SIGKILL) == 0) {
        waitpid(pid, nullptr, 0);
    }
}

struct MappedWindow {
    std::string Id;
    int X = 0;
    int Y = 0;
    int Width = 0;
    int Height = 0;
};

class DesktopTest : public ::testing::Test {
  protected:
    void SetUp() override {
        for (const char* program : {"Xvfb", "openbox", "xdotool", "xprop"}) {
            if (!OnPath(program)) {
                GTEST_SKIP() << program << " is not installed (scripts/install-deps installs it)";
            }
        }
        // Xvfb picks a free display and writes its number to the pipe.
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        xvfb = Spawn({"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0", "1280x800x24",
                      "-nolisten", "tcp"});
        close(fds[1]);
        ASSERT_GT(xvfb, 0);
        std::string number;
        char byte = 0;
        while (read(fds[0], &byte, 1) == 1 && byte != '\n') {
            number += byte;
        }
        close(fds[0]);
        ASSERT_FALSE(number.empty()) << "Xvfb did not start";
        setenv("DISPLAY", (":" + number).c_str(), 1);
        unsetenv("WAYLAND_DISPLAY");
        setenv("QT_QPA_PLATFORM", "xcb", 1);
        setenv("XDG_RUNTIME_DIR", home.Path.c_str(), 1);
        setenv("XDG_CONFIG_HOME", home.Path.c_str(), 1);
        // What Qt's X11 libraries keep until the process ends is no concern of this test.
        // A memory error would end the applet with status 99.
        setenv("ASAN_OPTIONS", "detect_leaks=0:exitcode=99", 1);

        openbox = Spawn({"openbox"});
        ASSERT_GT(openbox, 0);
        ASSERT_TRUE(WaitFor([] {
            return Output("xprop -root _NET_SUPPORTING_WM_CHECK").find("window id") !=
                   std::string::npos;
        })) << "openbox did not take the screen";
    }

    void TearDown() override {
        Stop(applet);
        Stop(tray);
        Stop(openbox);
        Stop(xvfb);
    }

    // The applet's windows that are on the screen (mapped and viewable), with their sizes.
    std::vector<MappedWindow> MappedWindows() const {
        std::vector<MappedWindow> windows;
        std::istringstream ids(
            Output("xdotool search --onlyvisible --pid " + std::to_string(applet)));
        std::string id;
        while (ids >> id) {
            MappedWindow window{id};
            std::istringstream shape(Output("xdotool getwindowgeometry --shell " + id));
            std::string line;
            while (std::getline(shape, line)) {
                if (line.starts_with("X=")) {
                    window.X = std::stoi(line.substr(2));
                } else if (line.starts_with("Y=")) {
                    window.Y = std::stoi(line.substr(2));
                } else if (line.starts_with("WIDTH=")) {
                    window.Width = std::stoi(line.substr(6));
                } else if (line.starts_with("HEIGHT=")) {
                    window.Height = std::stoi(line.substr(7));
                }
            }
            windows.push_back(window);
        }
        return windows;
    }

    // Waits until exactly one of the applet's windows is mapped, the page (wider than the
    // icon with its title) or the icon; returns it.
    MappedWindow WaitForOnly(bool page) {
        MappedWindow only;
        const bool seen = WaitFor([&] {
            const std::vector<MappedWindow> windows = MappedWindows();
            if (windows.size() != 1 || (windows[0].Width >= 300) != page) {
                return false;
            }
            only = windows[0];
            return true;
        });
        EXPECT_TRUE(seen) << "expected only the " << (page ? "page" : "icon") << ", found "
                          << MappedWindows().size() << " mapped windows";
        return only;
    }

    // A second start on the same settings file: it asks the running applet for its page.
    void StartAgain() {
        const pid_t second = Spawn({kApplet, "--ini", iniPath});
        ASSERT_GT(second, 0);
        EXPECT_EQ(WaitForExit(second), 0);
    }

    TemporaryDirectory home;
    std::string iniPath = home.File("TIDEWELL.INI");
    pid_t xvfb = -1;
    pid_t openbox = -1;
    pid_t applet = -1;
    pid_t tray = -1;
};
