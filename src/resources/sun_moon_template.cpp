// The location dialog "SUNMOON": place name, longitude and latitude, altitude and its unit,
// horizon obstructions, refraction, twilight kind, 24-hour times and the icon's background
// effect. Confirmed by the OK picture button, cancelled by the Cancel picture button beside it.
#include "resources/sun_moon_template.h"

#include "resources/app_icon.h"

namespace {

using enum ControlKind;

// Rows follow the layout rather than their ids: MetersRadio (512) comes before EastObstructionEdit
// (509). Edits, lists, radios and check boxes carry WS_TABSTOP, while labels, frames and the icon
// carry no styles and come after the buttons. WS_GROUP starts a new arrow-key group, so the
// altitude edit shares its group with the meters and feet radios, and the twilight kinds and the
// background effects each form a radio group of their own. The icon, 16 by 16 at (180, 4), lies
// inside the raised frame at (177, 2), which is 22 by 20, leaving 3 units at the sides and 2 above
// and below.
constexpr DialogControl SunMoonControls[] = {
    {Edit, CityEdit, "", 42, 13, 71, 12, WS_BORDER | ES_AUTOHSCROLL | WS_GROUP | WS_TABSTOP},
    {Edit, LongitudeDegreesEdit, "", 42, 38, 18, 12, WS_BORDER | WS_TABSTOP},
    {Edit, LongitudeMinutesEdit, "", 62, 38, 22, 12, WS_BORDER | WS_TABSTOP},
    {DropDownList, LongitudeHemisphereList, "", 86, 38, 21, 32, WS_TABSTOP},
    {Edit, LatitudeDegreesEdit, "", 42, 54, 18, 12, WS_BORDER | WS_TABSTOP},
    {Edit, LatitudeMinutesEdit, "", 62, 54, 22, 12, WS_BORDER | WS_TABSTOP},
    {DropDownList, LatitudeHemisphereList, "", 86, 54, 21, 32, WS_TABSTOP},
    {Edit, AltitudeEdit, "", 35, 84, 22, 12, WS_BORDER | WS_GROUP | WS_TABSTOP},
    {RadioButton, MetersRadio, "meters", 61, 80, 33, 10, WS_TABSTOP},
    {RadioButton, FeetRadio, "feet", 61, 91, 25, 10, WS_TABSTOP},
    {Edit, EastObstructionEdit, "", 64, 117, 18, 12, WS_BORDER | WS_GROUP | WS_TABSTOP},
    {Edit, WestObstructionEdit, "", 64, 130, 18, 12, WS_BORDER | WS_TABSTOP},
    {CheckBox, RefractionCheck, "Adjust altitude for atmospheric refraction", 5, 149, 142, 10,
     WS_GROUP | WS_TABSTOP},
    {RadioButton, CivilRadio, "Civil", 159, 37, 27, 10, WS_GROUP | WS_TABSTOP},
    {RadioButton, NauticalRadio, "Nautical", 159, 48, 39, 10, WS_TABSTOP},
    {RadioButton, AstronomicalRadio, "Astronomical", 159, 59, 54, 10, WS_TABSTOP},
    {CheckBox, TwentyFourHourCheck, "24-hour format", 159, 89, 60, 10, WS_GROUP | WS_TABSTOP},
    {RadioButton, NoEffectRadio, "None", 160, 120, 30, 10, WS_GROUP | WS_TABSTOP},
    {RadioButton, TwilightEffectRadio, "Twilight", 160, 133, 40, 10, WS_TABSTOP},
    {RadioButton, InSkyEffectRadio, "In-the-sky", 160, 146, 45, 10, WS_TABSTOP},
    {BitmapOkButton, IDOK, "", 114, 167, 32, 20, BS_DEFPUSHBUTTON | WS_GROUP | WS_TABSTOP},
    {BitmapCancelButton, IDCANCEL, "", 150, 167, 46, 20, WS_TABSTOP},
    {Label, IDC_STATIC, "seconds", 84, 120, 30, 8, 0},
    {Label, IDC_STATIC, "seconds", 84, 133, 30, 8, 0},
    {GroupFrame, IDC_STATIC, "Your Longitude and Latitude:", 3, 2, 149, 70, 0},
    {RaisedFrame, IDC_STATIC, "", 177, 2, 22, 20, 0},
    {Icon, IDC_STATIC, AppIconName, 180, 4, 16, 16, 0},
    {Label, IDC_STATIC, "City:", 24, 15, 16, 8, 0},
    {Label, IDC_STATIC, "Longitude:", 5, 40, 36, 8, 0},
    {Label, IDC_STATIC, "Latitude:", 11, 56, 29, 8, 0},
    {Label, IDC_STATIC, "Deg", 43, 29, 16, 8, 0},
    {Label, IDC_STATIC, "Min", 65, 29, 14, 8, 0},
    {Label, IDC_STATIC, "Hemi", 86, 29, 18, 8, 0},
    {Label, IDC_STATIC, "Altitude:", 6, 86, 28, 8, 0},
    {Label, IDC_STATIC, "above sea-level", 96, 86, 54, 8, 0},
    {GroupFrame, IDC_STATIC, "Horizon Obstruction Adjustment:", 3, 106, 149, 38, 0},
    {Label, IDC_STATIC, "Eastern Horizon:", 8, 120, 56, 8, 0},
    {Label, IDC_STATIC, "Western Horizon:", 6, 133, 58, 8, 0},
    {GroupFrame, IDC_STATIC, "", 3, 147, 149, 14, 0},
    {GroupFrame, IDC_STATIC, "", 3, 75, 149, 29, 0},
    {GroupFrame, IDC_STATIC, "Sun/Moon times:", 156, 75, 64, 29, 0},
    {GroupFrame, IDC_STATIC, "Twilight times:", 156, 25, 64, 47, 0},
    {GroupFrame, IDC_STATIC, "Background effects", 156, 107, 64, 54, 0},
};

} // namespace

// The name "SUNMOON" is what FindDialogTemplate matches, without regard to case. The text that
// NOTIFY's template fills with "Notifications and view" is empty here. The OK picture button spans
// 114 to 146 and the Cancel one spans 150 to 196, which leaves a 4-unit gap between them.
const DialogTemplate SunMoonTemplate{
    "SUNMOON", BorDlgClass,        WS_POPUP | WS_DLGFRAME, 9, -30, 223, 191,
    "",        DialogFont::System, SunMoonControls};
