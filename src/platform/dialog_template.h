// Dialog templates: a dialog box described as plain data, the way a Windows program keeps its
// dialogs as resources. A template names the dialog, gives its frame style, place and size in
// dialog units, its font, and its controls in tab order; the dialog manager builds the dialog
// from it. The program's templates are linked into it and found by name.
//
// Controls are listed in tab order, which is also their stacking order: a control lies above
// the controls after it, so frames listed after their contents stay behind them. Radio buttons
// form a group with the controls from a WS_GROUP control up to the next one.
//
// Dialog units: x and widths in quarters of the font's average character width, y and heights
// in eighths of its line height, measured from the top-left corner of the dialog's client area
// (the dialog's own place from the top-left corner of its owner).
#pragma once

#include <cstdint>
#include <span>

#include "platform/message_box.h" // IDOK

// The kinds of control a template can hold. The custom controls of the dialog class "bordlg"
// (check boxes, radio buttons, shaded frames, the bitmap buttons and the custom static text)
// are drawn in that class's sculpted look.
enum class ControlKind : uint8_t {
    Edit,               // a one-line text field; framed when WS_BORDER is set
    DropDownList,       // a closed list showing the selected entry; height is the opened list's
    CheckBox,           // toggles itself when clicked
    RadioButton,        // sets itself and clears the others of its group when clicked
    PushButton,         // a button with its caption as text
    BitmapOkButton,     // a button showing the OK picture (a green tick) instead of a caption
    BitmapCancelButton, // a button showing the Cancel picture (a red cross) instead of one
    Label,              // left-aligned text
    CentredLabel,       // text centred in its box
    CustomStaticText,   // text on the sculpted background of the dialog class
    GroupFrame,         // a sunken frame, its caption (when not empty) on its top edge
    RaisedFrame,        // a raised frame without caption
    Icon                // an icon resource named by the caption, drawn at its own size
};

// Window styles (every control and the dialog frame).
inline constexpr unsigned long WS_POPUP = 0x80000000;    // dialog: a top-level popup window
inline constexpr unsigned long WS_BORDER = 0x00800000;   // a thin frame around the control
inline constexpr unsigned long WS_DLGFRAME = 0x00400000; // dialog: a dialog frame, no caption
inline constexpr unsigned long WS_VSCROLL = 0x00200000;  // lists: a vertical scroll bar
inline constexpr unsigned long WS_GROUP = 0x00020000;    // the first control of a group
inline constexpr unsigned long WS_TABSTOP = 0x00010000;  // the Tab key stops at the control

// Styles of one control kind, in the low word (the same bits mean different things for
// different kinds, as on Windows).
inline constexpr unsigned long ES_AUTOHSCROLL = 0x0080; // edits: the text scrolls sideways
// Drop-down lists: the scroll bar stays, disabled, when all entries fit.
inline constexpr unsigned long CBS_DISABLENOSCROLL = 0x0800;
// Buttons: the default button, pressed by the Enter key and drawn with a heavier frame.
inline constexpr unsigned long BS_DEFPUSHBUTTON = 0x0001;

// The dialog class of the custom-control library: a grey sculpted dialog background.
inline constexpr char BorDlgClass[] = "bordlg";

// The id of controls that have none (labels, frames, icons): the dialog procedure never
// addresses them. The confirm button of every dialog has the id IDOK, its Cancel button (where
// it has one) the id IDCANCEL.
inline constexpr int IDC_STATIC = -1;

// One control: kind, id, caption (Windows-1252; for an icon, the icon resource's name), its
// box in dialog units and its styles.
struct DialogControl {
    ControlKind Kind;
    int Id;
    const char* Caption;
    int16_t X;
    int16_t Y;
    int16_t Width;
    int16_t Height;
    unsigned long Style;
};

// The font a dialog's text is drawn in; it also sets the size of the dialog units.
enum class DialogFont : uint8_t {
    System // the stock system font (SYSTEM_FONT)
};

// One dialog: its resource name, window class, frame style, place and size in dialog units,
// caption (empty when the frame has no caption bar), font and controls in tab order.
struct DialogTemplate {
    const char* Name;
    const char* ClassName;
    unsigned long Style;
    int16_t X;
    int16_t Y;
    int16_t Width;
    int16_t Height;
    const char* Caption;
    DialogFont Font;
    std::span<const DialogControl> Controls;
};

// The program's dialog template of that name, compared without regard to case as Windows
// compares resource names; null when the program has none of that name.
const DialogTemplate* FindDialogTemplate(const char* name);
