/*
 * Runs an option dialog modally and sends its messages to the function pointers of an
 * OptionDialog. RunOptionDialog stores the application and the description in one static binding,
 * the dialog procedure reads that binding on every message, and the previous binding comes back
 * when DialogBox returns. WM_INITDIALOG fills the controls, IDOK goes through Confirm, IDCANCEL
 * ends the dialog, and any other command goes to Clicked when the description has one.
 */
#include "dialogs/option_dialog.h"

#include "platform/dialog.h"
#include "platform/message_box.h" // IDOK
#include "platform/sound.h"
#include "settings/settings_file.h"
#include "window/heartbeat.h"
#include "window/icon_position.h"

namespace {

struct Binding {
    Application* App;
    const OptionDialog* Dialog;
};

Binding& Bound() {
    static Binding bound{};
    return bound;
}

void Confirm(HWND dialog, Application& app, const OptionDialog& description) {
    // A failing Check returns before Read, so the settings are untouched and the dialog stays
    // open.
    if (description.Check != nullptr && !description.Check(dialog)) {
        return;
    }
    description.Read(dialog, app.UserSettings);
    // The icon position is recorded after Read, so a SaveIconPos that was just switched on in the
    // dialog takes effect in this same confirmation.
    if (app.UserSettings.SaveIconPos != 0) {
        RecordIconPosition(app.Window.MainWindow, app.UserSettings);
    }
    EndDialog(dialog, IDOK);
    SaveSettingsWithWarning(app.UserSettings, app.Window.IniPath.c_str());
    description.Apply(app);
    RefreshEverything(app);
    sndPlaySound(description.ConfirmSound, SND_ASYNC | SND_NODEFAULT);
}

int OptionDialogProcedure(HWND dialog, unsigned message, WPARAM wParam, LPARAM /*lParam*/) {
    // The binding is copied by value, so if a callback opens a nested dialog that rebinds Bound(),
    // this message still uses its own application and description.
    const Binding bound = Bound();
    // A message that arrives while nothing is bound returns 0 and is left to the default handling.
    if (bound.App == nullptr) {
        return 0;
    }
    if (message == WM_INITDIALOG) {
        bound.Dialog->Show(dialog, bound.App->UserSettings);
        return 1;
    }
    if (message != WM_COMMAND) {
        return 0;
    }
    if (wParam == IDOK) {
        Confirm(dialog, *bound.App, *bound.Dialog);
        return 1;
    }
    if (wParam == IDCANCEL) {
        EndDialog(dialog, IDCANCEL); // every setting stays as it was
        return 1;
    }
    if (bound.Dialog->Clicked != nullptr) {
        bound.Dialog->Clicked(dialog, wParam, bound.App->UserSettings);
    }
    return 0;
}

} // namespace

int RunOptionDialog(Application& app, const OptionDialog& dialog) {
    // A dialog opened while another runs hands the binding back when it ends.
    const Binding outer = Bound();
    Bound() = {&app, &dialog};
    const int result = DialogBox(app.Window.AppInstance, dialog.TemplateName, app.Window.MainWindow,
                                 OptionDialogProcedure);
    Bound() = outer;
    return result;
}
