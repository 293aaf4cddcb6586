// The general options dialog "AboutBox": version line and icon, the icon title template, the
// time zone and summer time, the Moon's colours and size, the background, text colour and
// hatch, and the window placement options. Confirmed by "Clear Skies!", cancelled by "Cancel".
#include "resources/about_box_template.h"

#include "resources/app_icon.h"

namespace {

using enum ControlKind;

// The entries list each control's kind, id and text, then four placement numbers and the extra
// style flags. Windows creates the controls in this order, which sets the Tab order among
// WS_TABSTOP controls. WS_GROUP starts a new group, so the two light-colour radios form one group
// and the three dark-colour radios another. ES_AUTOHSCROLL lets the icon title run past the edit's
// width, and CBS_DISABLENOSCROLL keeps a disabled scroll bar on a short list. BS_DEFPUSHBUTTON
// makes "Clear Skies!" answer the Enter key. The IDC_STATIC labels and frames are not addressed by
// id, and the Icon entry shows the resource named AppIconName.
constexpr DialogControl AboutBoxControls[] = {
    {Edit, IconTitleEdit, "", 7, 97, 130, 8, ES_AUTOHSCROLL | WS_GROUP | WS_TABSTOP},
    {CheckBox, HalfHourCheck, "30 min", 106, 114, 32, 8, 0},
    {DropDownList, TimeZoneList, "", 6, 124, 132, 87,
     WS_VSCROLL | CBS_DISABLENOSCROLL | WS_GROUP | WS_TABSTOP},
    {DropDownList, SummerTimeList, "", 69, 147, 42, 64, WS_VSCROLL | WS_TABSTOP},
    {CheckBox, BigMoonCheck, "Large Moon Size", 7, 167, 68, 10, WS_GROUP | WS_TABSTOP},
    {RadioButton, LightWhiteRadio, "White", 148, 96, 32, 10, WS_GROUP | WS_TABSTOP},
    {RadioButton, LightLightGrayRadio, "Light Gray", 184, 96, 46, 10, WS_TABSTOP},
    {RadioButton, DarkBlackRadio, "Black", 148, 123, 32, 10, WS_GROUP | WS_TABSTOP},
    {RadioButton, DarkDarkGrayRadio, "Dark Gray", 184, 123, 45, 10, WS_TABSTOP},
    {RadioButton, DarkGrayRadio, "Gray", 235, 123, 28, 10, WS_TABSTOP},
    {DropDownList, BackgroundList, "", 148, 148, 54, 65, WS_VSCROLL | WS_GROUP | WS_TABSTOP},
    {DropDownList, TextColorList, "", 209, 148, 54, 65,
     WS_VSCROLL | CBS_DISABLENOSCROLL | WS_TABSTOP},
    {DropDownList, HatchList, "", 193, 163, 70, 50, WS_VSCROLL | WS_TABSTOP},
    {CheckBox, AlwaysOnTopCheck, "Icon is always on top of windows", 148, 177, 118, 10, WS_TABSTOP},
    {CheckBox, SaveIconPosCheck, "Preserve icon's screen position", 148, 187, 117, 10, WS_TABSTOP},
    {PushButton, IDOK, "Clear Skies!", 50, 190, 47, 15, BS_DEFPUSHBUTTON | WS_TABSTOP},
    {PushButton, IDCANCEL, "Cancel", 101, 190, 40, 15, WS_TABSTOP},
    {Label, IDC_STATIC, "Daylight Savings/", 8, 140, 61, 8, 0},
    {GroupFrame, IDC_STATIC, "Icon Title:", 4, 85, 137, 24, 0},
    {CentredLabel, IDC_STATIC, "Tidewell - Version 1.0", 27, 4, 76, 8, 0},
    {Icon, IDC_STATIC, AppIconName, 5, 5, 16, 16, 0},
    {Label, IDC_STATIC, "Your time zone:", 7, 113, 52, 8, 0},
    {Label, IDC_STATIC, "Background:", 148, 140, 45, 8, 0},
    {GroupFrame, IDC_STATIC, "", 145, 139, 122, 59, 0},
    {GroupFrame, IDC_STATIC, "", 4, 111, 137, 52, 0},
    {RaisedFrame, IDC_STATIC, "", 2, 3, 22, 20, 0},
    {Label, IDC_STATIC, "Hatch Style:", 152, 165, 41, 8, 0},
    {Label, IDC_STATIC, "Text Color:", 209, 140, 38, 8, 0},
    {GroupFrame, IDC_STATIC, "", 4, 165, 73, 14, 0},
    {Label, IDC_STATIC, "Summer Time:", 18, 149, 50, 8, 0},
    {GroupFrame, IDC_STATIC, "Light Color:", 145, 85, 122, 24, 0},
    {GroupFrame, IDC_STATIC, "Dark Color:", 145, 111, 122, 25, 0},
};

} // namespace

// The dialog has the resource name "AboutBox", the class BorDlgClass and the system font. Because
// WS_POPUP | WS_DLGFRAME lacks WS_CAPTION, the window has a dialog frame but no title bar.
const DialogTemplate AboutBoxTemplate{
    "AboutBox", BorDlgClass,        WS_POPUP | WS_DLGFRAME, 5, 7, 273, 212,
    "",         DialogFont::System, AboutBoxControls};
