// The dialog manager with its Windows meaning: a modal dialog built from a template named in
// the program's resources, its dialog procedure, the messages a procedure sends to the
// dialog's controls (lists, edits, check boxes and radio buttons), enabling and disabling
// controls, and ending the dialog.
//
// A dialog closes only through EndDialog. It has a title bar with its caption, and moves.
// The Escape key and the desktop's close button of the dialog send WM_COMMAND with IDCANCEL
// to the procedure and do nothing else. The Enter key clicks the push button that has the
// focus, or the default button when no push button has it (WM_COMMAND with its id).
//
// Messages sent to the dialog procedure:
//   WM_INITDIALOG  once, after every control exists and before the dialog is shown;
//                  wParam is the first control with WS_TABSTOP (the one that gets the
//                  focus when the procedure returns nonzero), lParam is 0.
//   WM_COMMAND     a control was used: LOWORD(wParam) is the control's id, HIWORD(wParam)
//                  the notification (BN_CLICKED, which is 0, or CBN_SELCHANGE), lParam the
//                  control's handle.
//                  A click therefore arrives with wParam equal to the id. Escape and the
//                  close button arrive as wParam IDCANCEL with lParam 0.
// The procedure returns nonzero for a message it handled, 0 otherwise; nothing else is done
// with an unhandled message.
//
// The confirm and cancel ids IDOK and IDCANCEL are those of platform/message_box.h.
//
// Texts in and out of controls are Windows-1252, NUL-terminated; text typed by the user that
// has no Windows-1252 character comes back as '?'. Pointers travel in lParam as on Windows:
// LPARAM is as wide as a pointer, so pass a text as reinterpret_cast<LPARAM>(text).
#pragma once

#include "platform/handles.h"
#include "platform/window.h" // WPARAM, LPARAM, LRESULT, WM_INITDIALOG, WM_COMMAND

// A dialog procedure: handles one message of the dialog; returns nonzero when it did.
using DLGPROC = int (*)(HWND dialog, unsigned message, WPARAM wParam, LPARAM lParam);

// Runs the modal dialog of the program's template templateName (compared without regard to
// case) over owner (null for none; no window of the program takes input while the dialog is
// open) until the procedure calls EndDialog, and returns the result given there. Messages posted to
// the program's windows are dispatched meanwhile, so their timers keep ticking. Returns -1 when
// there is no template of that name or no procedure. instance is unused.
int DialogBox(HINSTANCE instance, const char* templateName, HWND owner, DLGPROC procedure);

// Ends the dialog: DialogBox returns result once the procedure has returned from the
// message it is handling. Returns false when dialog is not an open dialog.
bool EndDialog(HWND dialog, int result);

// The control of the dialog with that id; null when there is none.
HWND GetDlgItem(HWND dialog, int id);

// Enables or disables a control (a disabled control is greyed and ignores the user). Returns
// true when it was disabled before, as on Windows; false for a handle that is no control.
bool EnableWindow(HWND control, bool enable);

// Whether the control is enabled; false for a handle that is no control.
bool IsWindowEnabled(HWND control);

// Gives the keyboard focus to the control (shown once its dialog is active). Returns the
// control, or null for a handle that is no control.
HWND SetFocus(HWND control);

// Sends message to the control of the dialog with that id and returns the control's answer;
// 0 when there is no such control or the control does not know the message.
LRESULT SendDlgItemMessage(HWND dialog, int id, unsigned message, WPARAM wParam, LPARAM lParam);

// Text messages, for edits (and for any control with a caption).
// lParam = const char* text: replaces the text. Returns 1.
inline constexpr unsigned WM_SETTEXT = 0x000C;
// wParam = size of the buffer in bytes, lParam = char* buffer: copies at most wParam - 1
// characters and a NUL; returns the number of characters copied (0 and nothing written when
// wParam is 0).
inline constexpr unsigned WM_GETTEXT = 0x000D;

// Edit messages.
// wParam = the most characters the user can type (0: as many as the edit takes); text already
// there that is longer is cut. Returns 0.
inline constexpr unsigned EM_LIMITTEXT = 0x00C5;
// wParam = the first character, lParam = the end (-1: the end of the text): selects those
// characters, so that what the user types next replaces them. Returns 0.
inline constexpr unsigned EM_SETSEL = 0x00B1;

// Check box and radio button messages; states are BST_UNCHECKED or BST_CHECKED. Setting a
// radio button leaves the others of its group as they are (only the user's click clears
// them), so the procedure sets each button of a group.
inline constexpr unsigned BM_GETCHECK = 0x00F0; // returns the state
inline constexpr unsigned BM_SETCHECK = 0x00F1; // wParam = the new state; returns 0
inline constexpr WPARAM BST_UNCHECKED = 0;
inline constexpr WPARAM BST_CHECKED = 1;

// Drop-down list messages. Indexes count from 0; CB_ERR marks a failure or no entry.
inline constexpr LRESULT CB_ERR = -1;
// lParam = const char* text: appends an entry; returns its index.
inline constexpr unsigned CB_ADDSTRING = 0x0143;
// wParam = index: removes the entry; returns the number of entries left, or CB_ERR.
inline constexpr unsigned CB_DELETESTRING = 0x0144;
// Returns the number of entries.
inline constexpr unsigned CB_GETCOUNT = 0x0146;
// Returns the index of the selected entry, or CB_ERR (-1) when none is selected.
inline constexpr unsigned CB_GETCURSEL = 0x0147;
// wParam = index, lParam = char* buffer big enough for CB_GETLBTEXTLEN + 1 bytes: copies
// the entry's text with its NUL; returns its length, or CB_ERR for a bad index.
inline constexpr unsigned CB_GETLBTEXT = 0x0148;
// wParam = index: returns the length of the entry's text, or CB_ERR for a bad index.
inline constexpr unsigned CB_GETLBTEXTLEN = 0x0149;
// wParam = index (-1: at the end), lParam = const char* text: inserts an entry before that
// index; returns its index, or CB_ERR when the index is past the end.
inline constexpr unsigned CB_INSERTSTRING = 0x014A;
// Removes every entry (and so the selection). Returns 0.
inline constexpr unsigned CB_RESETCONTENT = 0x014B;
// wParam = ignored (the whole list is searched from its first entry), lParam = const char*
// prefix: selects the first entry whose text starts with prefix, letters compared without
// regard to case; returns its index. With no match the selection is cleared and the result
// is CB_ERR.
inline constexpr unsigned CB_SELECTSTRING = 0x014D;
// wParam = index: selects that entry (-1 or a bad index clears the selection); returns the
// index, or CB_ERR when the selection was cleared.
inline constexpr unsigned CB_SETCURSEL = 0x014E;

// The WM_COMMAND notification of a click on a button, check box or radio button, in
// HIWORD(wParam).
inline constexpr unsigned BN_CLICKED = 0;
// The WM_COMMAND notification of the user choosing an entry of a drop-down list (not sent
// when the procedure selects one), in HIWORD(wParam).
inline constexpr unsigned CBN_SELCHANGE = 1;
