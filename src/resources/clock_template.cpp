// The clock options dialog "CLOCK": clock selection, hand colours, style and sizes, hour
// markers and their colours, face colour and size. Confirmed by the OK picture button,
// cancelled by the Cancel picture button beside it.
#include "resources/clock_template.h"

#include "resources/app_icon.h"

namespace {

using enum ControlKind;

// The first three radios form one group through WS_GROUP on "No Clock", and the three marker
// radios form another. Each drop-down list and check box that carries WS_GROUP ends the group
// before it, so arrow keys stay inside each group. The six WS_BORDER edits hold the hour hand's
// width, length and tail in one row and the minute hand's in the next, below the "Wid", "Len" and
// "Back" labels. The OK and Cancel entries are picture buttons with empty texts, and
// BS_DEFPUSHBUTTON makes OK answer the Enter key. Windows creates the controls in this order,
// which sets the Tab order.
constexpr DialogControl ClockControls[] = {
    {RadioButton, NoClockRadio, "No Clock", 5, 41, 42, 10, WS_GROUP | WS_TABSTOP},
    {RadioButton, OnlyClockRadio, "Only show the clock", 5, 53, 76, 10, WS_TABSTOP},
    {RadioButton, TopClockRadio, "Show clock on top of icon", 5, 65, 93, 10, WS_TABSTOP},
    {DropDownList, MinuteHandColorList, "", 129, 43, 53, 102, WS_VSCROLL | WS_GROUP | WS_TABSTOP},
    {DropDownList, HourHandColorList, "", 129, 61, 53, 84, WS_VSCROLL | WS_TABSTOP},
    {CheckBox, FilledHandsCheck, "Filled", 189, 40, 32, 10, WS_GROUP | WS_TABSTOP},
    {CheckBox, LargeFaceCheck, "Large", 189, 66, 32, 10, WS_GROUP | WS_TABSTOP},
    {Edit, HourWidthEdit, "", 248, 49, 16, 12, WS_BORDER | WS_GROUP | WS_TABSTOP},
    {Edit, HourLengthEdit, "", 269, 49, 16, 12, WS_BORDER | WS_TABSTOP},
    {Edit, HourBackEdit, "", 290, 49, 16, 12, WS_BORDER | WS_TABSTOP},
    {Edit, MinuteWidthEdit, "", 248, 63, 16, 12, WS_BORDER | WS_TABSTOP},
    {Edit, MinuteLengthEdit, "", 269, 63, 16, 12, WS_BORDER | WS_TABSTOP},
    {Edit, MinuteBackEdit, "", 290, 63, 16, 12, WS_BORDER | WS_TABSTOP},
    {RadioButton, NoMarkRadio, "None", 5, 96, 29, 10, WS_GROUP},
    {RadioButton, ThreeHourMarkRadio, "3-Hour", 39, 96, 34, 10, 0},
    {RadioButton, AllMarkRadio, "All", 77, 96, 20, 10, 0},
    {DropDownList, ThreeHourMarkColorList, "", 105, 95, 53, 52, WS_VSCROLL | WS_GROUP | WS_TABSTOP},
    {DropDownList, OtherMarkColorList, "", 168, 95, 53, 52, WS_VSCROLL | WS_GROUP | WS_TABSTOP},
    {DropDownList, FaceColorList, "", 244, 95, 53, 52, WS_VSCROLL | WS_GROUP | WS_TABSTOP},
    {BitmapOkButton, IDOK, "", 132, 117, 32, 20, BS_DEFPUSHBUTTON | WS_GROUP | WS_TABSTOP},
    {BitmapCancelButton, IDCANCEL, "", 168, 117, 46, 20, WS_TABSTOP},
    {CustomStaticText, IDC_STATIC, "Clock Options", 127, 12, 48, 8, 0},
    {GroupFrame, IDC_STATIC, "Hand Colors:", 101, 29, 83, 49, 0},
    {RaisedFrame, IDC_STATIC, "", 116, 10, 66, 12, 0},
    {GroupFrame, IDC_STATIC, "Clock Selection:", 3, 29, 96, 49, 0},
    {RaisedFrame, IDC_STATIC, "", 20, 6, 22, 20, 0},
    {Icon, IDC_STATIC, AppIconName, 23, 8, 16, 16, 0},
    {Label, IDC_STATIC, "Minute:", 103, 45, 26, 8, 0},
    {Label, IDC_STATIC, "Hour:", 109, 63, 19, 8, 0},
    {GroupFrame, IDC_STATIC, "Hand Style:", 186, 29, 39, 23, 0},
    {GroupFrame, IDC_STATIC, "Hand Size:", 227, 29, 83, 49, 0},
    {Label, IDC_STATIC, "Hour:", 229, 51, 18, 8, 0},
    {Label, IDC_STATIC, "Min:", 233, 66, 15, 8, 0},
    {Label, IDC_STATIC, "Wid", 249, 40, 15, 8, 0},
    {Label, IDC_STATIC, "Len", 271, 40, 13, 8, 0},
    {Label, IDC_STATIC, "Back", 290, 40, 16, 8, 0},
    {GroupFrame, IDC_STATIC, "Marker Options:", 3, 82, 96, 28, 0},
    {GroupFrame, IDC_STATIC, "3-Hour Markers:", 101, 82, 61, 28, 0},
    {GroupFrame, IDC_STATIC, "Other Markers:", 164, 82, 61, 28, 0},
    {GroupFrame, IDC_STATIC, "Face Color:", 240, 82, 61, 28, 0},
    {GroupFrame, IDC_STATIC, "Face Size:", 186, 55, 39, 23, 0},
};

} // namespace

// The dialog has the resource name "CLOCK", the class BorDlgClass and the system font. WS_POPUP |
// WS_DLGFRAME without WS_CAPTION gives it a dialog frame and no title bar, so its heading is the
// "Clock Options" text inside the window, beside the framed application icon.
const DialogTemplate ClockTemplate{
    "CLOCK", BorDlgClass,        WS_POPUP | WS_DLGFRAME, 9, -59, 313, 144,
    "",      DialogFont::System, ClockControls};
