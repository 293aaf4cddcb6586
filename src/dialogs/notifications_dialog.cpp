#include "dialogs/notifications_dialog.h"

#include <charconv>
#include <filesystem>
#include <string>
#include <system_error>

#include "dialogs/dialog_controls.h"
#include "platform/autostart.h"
#include "platform/dialog.h"
#include "platform/message_box.h"
#include "platform/sound.h"
#include "resources/notifications_template.h"
#include "settings/desktop_options.h"
#include "window/heartbeat.h"

namespace {

// The view radio buttons, in the order of the MoonSeenFrom values.
constexpr int ViewRadios[] = {AutomaticViewRadio, NorthernViewRadio, SouthernViewRadio};

// An announced event: its check box and flag, and the edit and option of its minutes.
struct EventRow {
    int CheckId;
    int LeadId;
    int16_t DesktopOptions::*Flag;
    int16_t DesktopOptions::*Lead;
};

// An event announced at its moment: its check box and flag.
struct MomentRow {
    int CheckId;
    int16_t DesktopOptions::*Flag;
};

constexpr MomentRow MomentRows[] = {
    {PhasesCheck, &DesktopOptions::NotifyPhases},
    {EclipsesCheck, &DesktopOptions::NotifyEclipses},
    {SupermoonsCheck, &DesktopOptions::NotifySupermoons},
};

constexpr EventRow EventRows[] = {
    {MoonriseCheck, MoonriseLeadEdit, &DesktopOptions::NotifyMoonrise,
     &DesktopOptions::MoonriseLead},
    {SunsetCheck, SunsetLeadEdit, &DesktopOptions::NotifySunset, &DesktopOptions::SunsetLead},
    {TwilightEndCheck, TwilightEndLeadEdit, &DesktopOptions::NotifyTwilightEnd,
     &DesktopOptions::TwilightEndLead},
};

constexpr const char* LeadWarning = "Minutes before an event are a whole number from 0 to 120.";
constexpr const char* SaveWarning =
    "TIDEWELL.INI is marked as Read-Only\r    Your changes cannot be saved";

Application*& BoundApplication() {
    static Application* app = nullptr;
    return app;
}

void SetCheck(HWND dialog, int id, bool set) {
    SendDlgItemMessage(dialog, id, BM_SETCHECK, set ? BST_CHECKED : BST_UNCHECKED, 0);
}

// The minutes of an event are typed only while it is announced.
void FollowChecks(HWND dialog) {
    for (const EventRow& row : EventRows) {
        EnableWindow(GetDlgItem(dialog, row.LeadId), ReadCheck(dialog, row.CheckId) != 0);
    }
}

void ShowOptions(HWND dialog, const DesktopOptions& options) {
    for (int16_t view = 0; view < static_cast<int16_t>(std::size(ViewRadios)); ++view) {
        SetCheck(dialog, ViewRadios[view], options.MoonSeenFrom == view);
    }
    for (const MomentRow& row : MomentRows) {
        SetCheck(dialog, row.CheckId, options.*row.Flag != 0);
    }
    for (const EventRow& row : EventRows) {
        SetCheck(dialog, row.CheckId, options.*row.Flag != 0);
        ShowInteger(dialog, row.LeadId, options.*row.Lead);
    }
    SetCheck(dialog, StartWithDesktopCheck, StartsWithDesktop());
    FollowChecks(dialog);
}

// The edit's text as minutes: a whole number from 0 to MaxLeadMinutes, blanks around it
// allowed.
bool ReadLead(HWND dialog, int id, int16_t& minutes) {
    char buffer[16];
    ReadText(dialog, id, buffer);
    std::string_view text(buffer);
    const auto first = text.find_first_not_of(' ');
    const auto last = text.find_last_not_of(' ');
    if (first == std::string_view::npos) {
        return false;
    }
    text = text.substr(first, last - first + 1);
    int value = -1;
    const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (failure != std::errc() || end != text.data() + text.size() || value < 0 ||
        value > MaxLeadMinutes) {
        return false;
    }
    minutes = static_cast<int16_t>(value);
    return true;
}

// Reads the controls into options; false when an announced event's minutes are not valid
// (the minutes of an event not announced keep their old value then).
bool ReadOptions(HWND dialog, DesktopOptions& options) {
    for (int16_t view = 0; view < static_cast<int16_t>(std::size(ViewRadios)); ++view) {
        if (ReadCheck(dialog, ViewRadios[view]) != 0) {
            options.MoonSeenFrom = view;
        }
    }
    for (const MomentRow& row : MomentRows) {
        options.*row.Flag = ReadCheck(dialog, row.CheckId);
    }
    bool valid = true;
    for (const EventRow& row : EventRows) {
        options.*row.Flag = ReadCheck(dialog, row.CheckId);
        valid =
            (ReadLead(dialog, row.LeadId, options.*row.Lead) || options.*row.Flag == 0) && valid;
    }
    return valid;
}

// The folder the program is started in at log-in: the folder of its settings file, so that
// it reads the same file.
std::string SettingsFolder(const std::string& iniPath) {
    const std::filesystem::path folder = std::filesystem::path(iniPath).parent_path();
    if (!folder.empty()) {
        return folder.string();
    }
    std::error_code error;
    return std::filesystem::current_path(error).string();
}

void ApplyStartWithDesktop(bool start, const Application& app) {
    if (start == StartsWithDesktop()) {
        return;
    }
    const std::string program = RunningProgramPath();
    if ((start && program.empty()) ||
        !SetStartWithDesktop(start, program, SettingsFolder(app.Window.IniPath))) {
        const std::string text =
            std::string(start ? "Tidewell cannot write " : "Tidewell cannot remove ") +
            AutostartEntryPath();
        MessageBox(app.Window.MainWindow, text.c_str(), "Tidewell", MB_OK | MB_ICONEXCLAMATION);
    }
}

void Confirm(HWND dialog, Application& app) {
    DesktopOptions options = app.Desktop;
    if (!ReadOptions(dialog, options)) {
        MessageBox(dialog, LeadWarning, "Tidewell", MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    const bool start = ReadCheck(dialog, StartWithDesktopCheck) != 0;
    EndDialog(dialog, IDOK);
    app.Desktop = options;
    if (!SaveDesktopOptions(options, app.Window.IniPath.c_str())) {
        MessageBeep(0);
        MessageBox(app.Window.MainWindow, SaveWarning, "Tidewell", MB_OK | MB_ICONINFORMATION);
    }
    ApplyStartWithDesktop(start, app);
    // The Moon's picture may have turned: the whole icon or page is drawn again.
    ForgetDrawnPage(app.Window);
    app.Window.RepaintPending = true;
    ClockTick(app);
    sndPlaySound("OK.WAV", SND_ASYNC | SND_NODEFAULT);
}

int NotificationsDialogProcedure(HWND dialog, unsigned message, WPARAM wParam, LPARAM /*lParam*/) {
    Application* app = BoundApplication();
    if (app == nullptr) {
        return 0;
    }
    if (message == WM_INITDIALOG) {
        ShowOptions(dialog, app->Desktop);
        return 1;
    }
    if (message != WM_COMMAND) {
        return 0;
    }
    switch (wParam) {
    case IDOK:
        Confirm(dialog, *app);
        return 1;
    case IDCANCEL:
        EndDialog(dialog, IDCANCEL);
        return 1;
    default:
        FollowChecks(dialog);
        return 0;
    }
}

} // namespace

int RunNotificationsDialog(Application& app) {
    Application* const outer = BoundApplication();
    BoundApplication() = &app;
    const int result = DialogBox(app.Window.AppInstance, NotificationsTemplate.Name,
                                 app.Window.MainWindow, NotificationsDialogProcedure);
    BoundApplication() = outer;
    return result;
}
