// The fixture for tests of the applet's shell: the real shell on the offscreen desktop, in a
// working directory of the test's own (where the INI file lives), with the local time zone
// UTC and the clock fixed at a chosen local moment.
#pragma once

#include <stdlib.h>
#include <time.h>

#include <ctime>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "platform/clock_source.h"
#include "platform/message_loop.h"
#include "platform/temporary_directory.h"
#include "qt_support/dialog_actions.h"
#include "qt_support/modal_scripts.h"
#include "qt_support/platform_test.h"
#include "settings/option_lists.h"
#include "settings/settings_file.h"
#include "timekeeping/calendar_dates.h"
#include "window/application.h"
#include "window/heartbeat.h"
#include "window/served_application.h"
#include "window/shell.h"

// The calendar time (seconds since 1970, UT) of a local wall-clock moment; the tests' local
// zone is UTC.
inline std::time_t LocalMoment(int year, int month, int day, int hour, int minute, int second) {
    std::tm date = DateOf(year, month, day);
    return timegm(&date) + hour * 3600 + minute * 60 + second;
}

class ShellTest : public PlatformTest {
  protected:
    void SetUp() override {
        PlatformTest::SetUp();
        modals.Watch();
        if (const char* zone = std::getenv("TZ")) {
            previousZone = zone;
        }
        if (const char* configHome = std::getenv("XDG_CONFIG_HOME")) {
            previousConfigHome = configHome;
        }
        // Without a settings file in the working directory the applet uses the user's
        // configuration folder: the test's own.
        setenv("XDG_CONFIG_HOME", ConfigHome().c_str(), 1);
        setenv("TZ", "UTC0", 1);
        tzset();
        previousDirectory = std::filesystem::current_path();
        std::filesystem::current_path(directory.Path);
        FixClockAt(LocalMoment(2024, 5, 10, 15, 7, 30)); // a Friday afternoon
        // Without a settings file of the current version start-up greets the user and asks
        // for the settings in a dialog; the shell's tests start from such a file, on
        // Greenwich time without summer time, so that the local clock is the UT one fixed.
        WriteSettings([](Settings& settings) {
            settings.TimeZoneSelection = 0;
            settings.YourDST = DstNone;
        });
    }

    void TearDown() override {
        EXPECT_EQ(modals.UnscriptedDialogs(), 0) << "a dialog opened that no script waited for";
        PlatformTest::TearDown();
        ServeApplication(nullptr);
        UseSystemClock();
        std::filesystem::current_path(previousDirectory);
        if (previousZone) {
            setenv("TZ", previousZone->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        if (previousConfigHome) {
            setenv("XDG_CONFIG_HOME", previousConfigHome->c_str(), 1);
        } else {
            unsetenv("XDG_CONFIG_HOME");
        }
        tzset();
    }

    std::string IniPath() const { return directory.File("TIDEWELL.INI"); }

    // The test's XDG_CONFIG_HOME, and the settings file there.
    std::string ConfigHome() const { return directory.File("config"); }
    std::string ConfigIniPath() const { return ConfigHome() + "/tidewell/TIDEWELL.INI"; }

    // Writes a settings file of the current version: the defaults, changed by change.
    void WriteSettings(const std::function<void(Settings&)>& change) {
        Settings settings{};
        ObserverLocation location{};
        settings.VersionMajor = ProgramVersionMajor;
        settings.VersionMinor = ProgramVersionMinor;
        LoadSettings(settings, location, IniPath().c_str());
        change(settings);
        ASSERT_EQ(SaveSettings(settings, IniPath().c_str()), 0);
    }

    Settings ReadSavedSettings() const {
        Settings settings{};
        ObserverLocation location{};
        LoadSettings(settings, location, IniPath().c_str());
        return settings;
    }

    // Starts the applet as the program does, up to its message loop.
    void Start() {
        ASSERT_TRUE(StartApplication(app, nullptr, nullptr));
        mainWindow = app.Window.MainWindow;
    }

    // One timer tick at the local moment given.
    void TickAt(int year, int month, int day, int hour, int minute, int second) {
        FixClockAt(LocalMoment(year, month, day, hour, minute, second));
        SendMessage(mainWindow, WM_TIMER, TickTimerId, 0);
    }

    TemporaryDirectory directory;
    ModalScripts modals; // acts in the dialogs the applet opens
    Application app{};
    HWND mainWindow = nullptr;

  private:
    std::optional<std::string> previousZone;
    std::optional<std::string> previousConfigHome;
    std::filesystem::path previousDirectory;
};
