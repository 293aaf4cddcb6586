// Test hooks of the dialog manager: a test scripts the next dialog that opens, acts in it as
// the user would (typing, choosing list entries, clicking, pressing keys, closing it from the
// desktop), reads what it shows and where its controls lie, and saves its picture. The
// program never calls them.
//
// A dialog runs modally, so a test cannot act on it after DialogBox was called; it queues a
// script first. The script runs once the dialog has handled WM_INITDIALOG and is shown, with
// the dialog's handle; what the script does reaches the dialog procedure exactly as the
// user's actions would. A script that returns with the dialog still open ends it with
// result -1, so that a test never waits for a user.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/handles.h"

struct DialogTemplate;

using DialogScript = std::function<void(HWND dialog)>;

// Queues a script; each dialog that opens takes the oldest script waiting.
void ScriptNextDialog(DialogScript script);

// DialogBox finds this template by its name, before the program's own templates. The
// template must stay alive while it is in use.
void AddTestDialogTemplate(const DialogTemplate& dialogTemplate);

// Forgets the scripts still waiting and the test templates (for the end of a test).
void ResetDialogsForTest();

// Whether the dialog is open and shown on the desktop.
bool DialogShown(HWND dialog);

// The user replaces the text of the edit id by text, written in UTF-8 as the keyboard gives
// it. Returns false when there is no such edit or it is disabled.
bool TypeIntoDialogItem(HWND dialog, int id, const std::string& utf8Text);

// What control id shows, in Windows-1252: an edit's text, a list's selected entry (empty
// when none), a button's or label's caption.
std::string ReadDialogItemText(HWND dialog, int id);

// The entries of the list id, in Windows-1252, top to bottom.
std::vector<std::string> ReadDialogListEntries(HWND dialog, int id);

// The user opens the list id and picks the entry at index. Returns false when there is no
// such list or entry, or the list is disabled.
bool ChooseDialogListEntry(HWND dialog, int id, int index);

// The user clicks control id (a push button, check box or radio button). Returns false when
// there is no such control or it is disabled (a disabled control ignores the click).
bool ClickDialogItem(HWND dialog, int id);

// Keys the user can press in a dialog; each goes to the control that has the focus first.
enum class DialogKey { Escape, Enter, Tab };
void PressDialogKey(HWND dialog, DialogKey key);

// The id of the control that has the focus; 0 when none has.
int FocusedDialogItem(HWND dialog);

// The user clicks the close button the desktop puts on the dialog's frame.
void CloseDialogFromDesktop(HWND dialog);

// Where a control lies and whether its caption fits.
struct DialogItemPlace {
    int Id;              // IDC_STATIC (-1) for labels, frames and icons
    std::string Caption; // Windows-1252
    bool Frame;          // a group frame or raised frame, drawn behind other controls
    RECT Box;            // pixels of the dialog's client area; a list's closed box
    int TextWidth;       // pixels the caption needs in the dialog's font
    int TextRoom;        // pixels the control leaves for its caption
};

// A dialog's place and its controls in template order.
struct DialogPlace {
    RECT Client;   // the client area in screen pixels
    int BaseUnitX; // the dialog base units of its font in pixels: average character width
    int BaseUnitY; // and line height
    std::vector<DialogItemPlace> Items;
};
DialogPlace ReadDialogPlace(HWND dialog);

// How many entries the opened list id shows at once (from the template's list height); 0
// when there is no such list.
int DroppedListRows(HWND dialog, int id);

// Saves what the dialog shows (its client area) as a PNG file. Returns false when the
// dialog is not open or the file cannot be written.
bool SaveDialogPicture(HWND dialog, const std::string& pngPath);
