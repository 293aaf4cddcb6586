// What the three option dialogs have in common, and the one dialog procedure that runs
// them. The confirm button (id IDOK) checks the entries (a wrong one is told and keeps the
// dialog open), stores the controls into the settings, closes the dialog, saves the settings
// (warning when the file cannot be written), brings up to date what the settings feed and
// plays a short sound. Cancelling (IDCANCEL: the Cancel button, Escape or the desktop's
// close button) closes it and leaves every setting and the file as they were.
//
// A dialog procedure receives only the dialog's handle, so the application whose records the
// dialog edits, and the dialog's description, are bound just before the dialog runs and
// released right after it ends.
#pragma once

#include "platform/handles.h"
#include "platform/window.h" // WPARAM
#include "window/application.h"

struct OptionDialog {
    const char* TemplateName; // the dialog template
    // Puts the settings into the controls (the dialog is being initialised).
    void (*Show)(HWND dialog, Settings& settings);
    // Follows a click on a control other than the confirm button (command is the control's
    // id); null when the dialog reacts to none.
    void (*Clicked)(HWND dialog, WPARAM command, Settings& settings);
    // Reads the controls into the settings (the dialog is being confirmed).
    void (*Read)(HWND dialog, Settings& settings);
    // Brings what depends on the settings up to date, once they are saved.
    void (*Apply)(Application& app);
    const char* ConfirmSound; // wave file played at the end, silent when missing
    // Whether the controls hold what can be stored; when not, it has told the user which
    // field is wrong and put the focus there, and the dialog stays open with nothing saved.
    // Null when every entry can be stored.
    bool (*Check)(HWND dialog) = nullptr;
};

// Runs the dialog modally over app.Window.MainWindow (no owner while there is none) until it
// is confirmed or cancelled. Returns IDOK or IDCANCEL (-1 when it could not be run).
int RunOptionDialog(Application& app, const OptionDialog& dialog);
