/*
 * Lays out the NOTIFY dialog as one constant table of controls and wraps it in the template that
 * FindDialogTemplate returns for that name. Each row gives a control's kind, id, text, position,
 * size and styles. Rows that carry WS_GROUP start a new arrow-key group, and every later row up to
 * the next WS_GROUP belongs to it. So the three view radios form one group, and each event check
 * box shares its group with the lead edit that follows it.
 */
#include "resources/notifications_template.h"

namespace {

using enum ControlKind;

// Each "minutes before" label sits 2 units below its edit so that it is centred on it: the edit is
// at 63 with height 12, and the label is at 65 with height 8, since 63 + (12 - 8) / 2 = 65. The
// "(0 to 120)" hint matches MaxLeadMinutes, which LoadDesktopOptions applies when it reads the
// lead times back.
constexpr DialogControl NotificationsControls[] = {
    {RadioButton, AutomaticViewRadio, "Automatic (by latitude)", 10, 16, 96, 10,
     WS_GROUP | WS_TABSTOP},
    {RadioButton, NorthernViewRadio, "Northern", 110, 16, 44, 10, WS_TABSTOP},
    {RadioButton, SouthernViewRadio, "Southern", 160, 16, 44, 10, WS_TABSTOP},
    {CheckBox, PhasesCheck, "Principal phases, at their moment", 10, 50, 150, 10,
     WS_GROUP | WS_TABSTOP},
    {CheckBox, MoonriseCheck, "Moonrise", 10, 64, 90, 10, WS_GROUP | WS_TABSTOP},
    {Edit, MoonriseLeadEdit, "", 110, 63, 20, 12, WS_BORDER | WS_TABSTOP},
    {CheckBox, SunsetCheck, "Sunset", 10, 78, 90, 10, WS_GROUP | WS_TABSTOP},
    {Edit, SunsetLeadEdit, "", 110, 77, 20, 12, WS_BORDER | WS_TABSTOP},
    {CheckBox, TwilightEndCheck, "End of evening twilight", 10, 92, 96, 10, WS_GROUP | WS_TABSTOP},
    {Edit, TwilightEndLeadEdit, "", 110, 91, 20, 12, WS_BORDER | WS_TABSTOP},
    {CheckBox, EclipsesCheck, "Eclipses (lunar ones when the Moon is up)", 10, 114, 190, 10,
     WS_GROUP | WS_TABSTOP},
    {CheckBox, SupermoonsCheck, "Supermoons (Full Moons nearer than 360,000 km)", 10, 128, 196, 10,
     WS_GROUP | WS_TABSTOP},
    {CheckBox, StartWithDesktopCheck, "Start with the desktop", 10, 152, 100, 10,
     WS_GROUP | WS_TABSTOP},
    {PushButton, IDOK, "OK", 108, 174, 50, 14, BS_DEFPUSHBUTTON | WS_GROUP | WS_TABSTOP},
    {PushButton, IDCANCEL, "Cancel", 162, 174, 50, 14, WS_TABSTOP},
    {Label, IDC_STATIC, "minutes before", 134, 65, 60, 8, 0},
    {Label, IDC_STATIC, "minutes before", 134, 79, 60, 8, 0},
    {Label, IDC_STATIC, "minutes before", 134, 93, 60, 8, 0},
    {Label, IDC_STATIC, "(0 to 120)", 134, 104, 60, 8, 0},
    {GroupFrame, IDC_STATIC, "Moon as seen from", 4, 4, 208, 26, 0},
    {GroupFrame, IDC_STATIC, "Announce on the desktop", 4, 36, 208, 108, 0},
    {GroupFrame, IDC_STATIC, "", 4, 146, 208, 20, 0},
};

} // namespace

const DialogTemplate NotificationsTemplate{"NOTIFY",
                                           BorDlgClass,
                                           WS_POPUP | WS_DLGFRAME,
                                           20,
                                           -20,
                                           216,
                                           194,
                                           "Notifications and view",
                                           DialogFont::System,
                                           NotificationsControls};
