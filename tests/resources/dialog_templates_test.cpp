/*
 * Checks the dialog templates that FindDialogTemplate returns against the layout each dialog must
 * have. TemplateCases gives each dialog's frame, control count, tab order, radio groups and
 * missing tab stops. The parameterised DialogTemplateTest runs one set of rules over each row:
 * unique ids in order, one default OK button with Cancel beside it, and active controls inside the
 * frame and apart from each other. ControlsAsDescribed compares single controls field by field,
 * and the last tests cover lookup by name.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "platform/dialog_template.h"
#include "resources/app_icon.h"

namespace {

// The height of a drop-down list while it is closed (one text line), dialog units; a
// template gives the height of the opened list.
constexpr int16_t ClosedListHeight = 12;

// The box is half-open in dialog units: a control at X 5 with Width 10 covers 5 up to, but not
// including, 15.
struct Box {
    int Left, Top, Right, Bottom; // right and bottom just outside
};

// Drop-down lists are measured at their closed height, because the template's height includes the
// opened list, which may lie over other controls.
Box ClosedBox(const DialogControl& control) {
    const int16_t height =
        control.Kind == ControlKind::DropDownList ? ClosedListHeight : control.Height;
    return {control.X, control.Y, control.X + control.Width, control.Y + height};
}

bool Overlap(const Box& a, const Box& b) {
    // The comparisons are strict, so boxes that only share an edge count as apart.
    return a.Left < b.Right && b.Left < a.Right && a.Top < b.Bottom && b.Top < a.Bottom;
}

// Labels, frames and icons only decorate: the user cannot act on them.
bool IsDecoration(const DialogControl& control) {
    switch (control.Kind) {
    case ControlKind::Label:
    case ControlKind::CentredLabel:
    case ControlKind::CustomStaticText:
    case ControlKind::GroupFrame:
    case ControlKind::RaisedFrame:
    case ControlKind::Icon:
        return true;
    default:
        return false;
    }
}

// The control of the dialog with the id and caption of expected; one without id (a label or
// frame, possibly without caption) is told apart from the others by its place.
const DialogControl* FindControl(const DialogTemplate& dialog, const DialogControl& expected) {
    for (const DialogControl& control : dialog.Controls) {
        // Controls with IDC_STATIC share an id and may share an empty caption, so for them the
        // position must match too.
        if (control.Id == expected.Id && std::string(control.Caption) == expected.Caption &&
            (expected.Id != IDC_STATIC || (control.X == expected.X && control.Y == expected.Y))) {
            return &control;
        }
    }
    return nullptr;
}

struct TemplateCase {
    const char* Name;
    int16_t X, Y, Width, Height;
    size_t ControlCount;  // labels and frames included
    std::vector<int> Ids; // in tab order
    // Radio button ids, grouped as WS_GROUP divides them, in template order.
    std::vector<std::vector<int>> RadioGroups;
    // Ids of controls the user can act on that lack WS_TABSTOP.
    std::set<int> WithoutTabStop;
};

// Google Test uses this to name a row by its Name in failure output instead of printing its bytes.
void PrintTo(const TemplateCase& row, std::ostream* out) {
    *out << row.Name;
}

// Each Ids list ends with 1 and 2, the IDOK and IDCANCEL buttons, which come last in tab order.
const TemplateCase TemplateCases[] = {
    {"AboutBox",
     5,
     7,
     273,
     212,
     32,
     {113, 124, 111, 150, 125, 135, 136, 137, 138, 139, 119, 123, 122, 130, 131, 1, 2},
     {{135, 136}, {137, 138, 139}},
     {124}},
    {"CLOCK",
     9,
     -59,
     313,
     144,
     41,
     {300, 301, 302, 303, 304, 305, 306, 307, 308, 309, 310,
      311, 312, 313, 314, 315, 316, 317, 318, 1,   2},
     {{300, 301, 302}, {313, 314, 315}},
     {313, 314, 315}},
    {"SUNMOON",
     9,
     -30,
     223,
     191,
     43,
     {501, 502, 503, 504, 505, 506, 507, 508, 512, 513, 509,
      510, 511, 520, 521, 522, 515, 525, 526, 527, 1,   2},
     {{512, 513}, {520, 521, 522}, {525, 526, 527}},
     {}},
};

class DialogTemplateTest : public testing::TestWithParam<TemplateCase> {
  protected:
    const DialogTemplate& Dialog() const {
        const DialogTemplate* dialog = FindDialogTemplate(GetParam().Name);
        EXPECT_NE(dialog, nullptr);
        return *dialog;
    }
};

} // namespace

TEST_P(DialogTemplateTest, FrameAndPlace) {
    const TemplateCase& expected = GetParam();
    const DialogTemplate& dialog = Dialog();
    EXPECT_STREQ(dialog.Name, expected.Name);
    EXPECT_STREQ(dialog.ClassName, "bordlg");
    // Every dialog is expected to be a bordlg popup with a dialog frame, no caption and the system
    // font.
    EXPECT_EQ(dialog.Style, WS_POPUP | WS_DLGFRAME);
    EXPECT_STREQ(dialog.Caption, "");
    EXPECT_EQ(dialog.Font, DialogFont::System);
    EXPECT_EQ(dialog.X, expected.X);
    EXPECT_EQ(dialog.Y, expected.Y);
    EXPECT_EQ(dialog.Width, expected.Width);
    EXPECT_EQ(dialog.Height, expected.Height);
    EXPECT_EQ(dialog.Controls.size(), expected.ControlCount);
}

TEST_P(DialogTemplateTest, IdsInTabOrderAndUnique) {
    std::vector<int> ids;
    for (const DialogControl& control : Dialog().Controls) {
        // Decorations share IDC_STATIC and are left out. The ids that remain, in template order,
        // must equal the row's tab order and be distinct.
        if (control.Id != IDC_STATIC) {
            ids.push_back(control.Id);
        }
    }
    EXPECT_EQ(ids, GetParam().Ids);
    EXPECT_EQ(std::set<int>(ids.begin(), ids.end()).size(), ids.size());
}

TEST_P(DialogTemplateTest, OnlyDecorationsHaveNoId) {
    for (const DialogControl& control : Dialog().Controls) {
        // The equality holds both ways: a decoration must have IDC_STATIC, and every control the
        // user can act on must have its own id.
        EXPECT_EQ(control.Id == IDC_STATIC, IsDecoration(control)) << control.Caption;
    }
}

bool IsButton(const DialogControl& control) {
    // Picture OK and picture Cancel buttons count as buttons too.
    return control.Kind == ControlKind::PushButton || control.Kind == ControlKind::BitmapOkButton ||
           control.Kind == ControlKind::BitmapCancelButton;
}

const DialogControl* FindButton(const DialogTemplate& dialog, int id) {
    for (const DialogControl& control : dialog.Controls) {
        if (IsButton(control) && control.Id == id) {
            return &control;
        }
    }
    return nullptr;
}

TEST_P(DialogTemplateTest, OneDefaultButtonConfirms) {
    std::vector<int> defaults;
    for (const DialogControl& control : Dialog().Controls) {
        // Exactly one button may carry BS_DEFPUSHBUTTON, and it must be IDOK.
        if (IsButton(control) && (control.Style & BS_DEFPUSHBUTTON) != 0) {
            defaults.push_back(control.Id);
        }
    }
    EXPECT_EQ(defaults, std::vector<int>{IDOK});
}

// The Cancel button stands on the confirm button's line, right of it, as high as it, and
// looks like it: a picture button beside a picture button.
TEST_P(DialogTemplateTest, CancelStandsBesideTheConfirmButton) {
    const DialogControl* confirm = FindButton(Dialog(), IDOK);
    const DialogControl* cancel = FindButton(Dialog(), IDCANCEL);
    ASSERT_NE(confirm, nullptr);
    ASSERT_NE(cancel, nullptr);
    EXPECT_EQ(cancel->Y, confirm->Y);
    EXPECT_EQ(cancel->Height, confirm->Height);
    // The gap to the right of the confirm button must be at least 2 dialog units.
    EXPECT_GE(cancel->X, confirm->X + confirm->Width + 2);
    // Either both buttons are picture buttons or neither is.
    EXPECT_EQ(cancel->Kind == ControlKind::BitmapCancelButton,
              confirm->Kind == ControlKind::BitmapOkButton);
}

// Groups start at each WS_GROUP control; the radio buttons of one group exclude each other.
TEST_P(DialogTemplateTest, RadioGroups) {
    std::vector<std::vector<int>> groups;
    std::vector<int> current;
    for (const DialogControl& control : Dialog().Controls) {
        // A WS_GROUP control closes the group being gathered even when it is not a radio button,
        // so the OK button ends the last radio group. Controls between radios without WS_GROUP do
        // not split a group. In CLOCK, radio 313 carries WS_GROUP and so opens the group 313, 314,
        // 315.
        if ((control.Style & WS_GROUP) != 0 && !current.empty()) {
            groups.push_back(current);
            current.clear();
        }
        if (control.Kind == ControlKind::RadioButton) {
            current.push_back(control.Id);
        }
    }
    // The last group has no WS_GROUP control after it to close it.
    if (!current.empty()) {
        groups.push_back(current);
    }
    EXPECT_EQ(groups, GetParam().RadioGroups);
}

TEST_P(DialogTemplateTest, TabStops) {
    std::set<int> withoutTabStop;
    for (const DialogControl& control : Dialog().Controls) {
        // Decorations are skipped. In CLOCK, the radios 313 to 315 are expected to lack a tab
        // stop.
        if (!IsDecoration(control) && (control.Style & WS_TABSTOP) == 0) {
            withoutTabStop.insert(control.Id);
        }
    }
    EXPECT_EQ(withoutTabStop, GetParam().WithoutTabStop);
}

TEST_P(DialogTemplateTest, ControlsInsideTheDialog) {
    const DialogTemplate& dialog = Dialog();
    for (const DialogControl& control : dialog.Controls) {
        // Positions are compared with the dialog's own width and height, from 0, so control
        // coordinates are taken as relative to the dialog.
        const Box box = ClosedBox(control);
        EXPECT_GE(box.Left, 0) << control.Id << " " << control.Caption;
        EXPECT_GE(box.Top, 0) << control.Id << " " << control.Caption;
        EXPECT_LE(box.Right, dialog.Width) << control.Id << " " << control.Caption;
        EXPECT_LE(box.Bottom, dialog.Height) << control.Id << " " << control.Caption;
    }
}

TEST_P(DialogTemplateTest, ActiveControlsDoNotOverlap) {
    const auto controls = Dialog().Controls;
    for (size_t i = 0; i < controls.size(); ++i) {
        for (size_t j = i + 1; j < controls.size(); ++j) {
            // A decoration may lie over other controls, as a group frame around its radios does.
            // Only pairs of controls the user can act on must not overlap.
            if (!IsDecoration(controls[i]) && !IsDecoration(controls[j])) {
                EXPECT_FALSE(Overlap(ClosedBox(controls[i]), ClosedBox(controls[j])))
                    << controls[i].Id << " and " << controls[j].Id;
            }
        }
    }
}

TEST_P(DialogTemplateTest, IconShowsTheApplicationIcon) {
    int icons = 0;
    for (const DialogControl& control : Dialog().Controls) {
        if (control.Kind == ControlKind::Icon) {
            // Exactly one icon is expected, showing AppIconName at 16 by 16 dialog units.
            ++icons;
            EXPECT_STREQ(control.Caption, AppIconName);
            EXPECT_EQ(control.Width, 16);
            EXPECT_EQ(control.Height, 16);
        }
    }
    EXPECT_EQ(icons, 1);
}

INSTANTIATE_TEST_SUITE_P(Templates, DialogTemplateTest, testing::ValuesIn(TemplateCases),
                         [](const testing::TestParamInfo<TemplateCase>& info) {
                             // The dialog name becomes the test's suffix, as in
                             // Templates/DialogTemplateTest.FrameAndPlace/CLOCK.
                             return std::string(info.param.Name);
                         });

TEST(DialogTemplate, ControlsAsDescribed) {
    using enum ControlKind;
    struct Case {
        const char* Dialog;
        DialogControl Expected;
    };
    // Each Expected gives Kind, Id, Caption, X, Y, Width, Height and Style, in that order.
    // FindControl tells labels and frames apart by caption and position. AboutBox check box 124,
    // with style 0, is the control that the AboutBox row lists without a tab stop.
    const Case cases[] = {
        {"AboutBox", {Edit, 113, "", 7, 97, 130, 8, ES_AUTOHSCROLL | WS_GROUP | WS_TABSTOP}},
        {"AboutBox",
         {DropDownList, 111, "", 6, 124, 132, 87,
          WS_VSCROLL | CBS_DISABLENOSCROLL | WS_GROUP | WS_TABSTOP}},
        {"AboutBox", {CheckBox, 124, "30 min", 106, 114, 32, 8, 0}},
        {"AboutBox", {RadioButton, 139, "Gray", 235, 123, 28, 10, WS_TABSTOP}},
        {"AboutBox",
         {PushButton, 1, "Clear Skies!", 50, 190, 47, 15, BS_DEFPUSHBUTTON | WS_TABSTOP}},
        {"AboutBox", {PushButton, 2, "Cancel", 101, 190, 40, 15, WS_TABSTOP}},
        {"AboutBox", {CentredLabel, IDC_STATIC, "Tidewell - Version 1.0", 27, 4, 76, 8, 0}},
        {"AboutBox", {GroupFrame, IDC_STATIC, "Icon Title:", 4, 85, 137, 24, 0}},
        {"CLOCK", {RadioButton, 300, "No Clock", 5, 41, 42, 10, WS_GROUP | WS_TABSTOP}},
        {"CLOCK", {Edit, 312, "", 290, 63, 16, 12, WS_BORDER | WS_TABSTOP}},
        {"CLOCK", {RadioButton, 313, "None", 5, 96, 29, 10, WS_GROUP}},
        {"CLOCK",
         {BitmapOkButton, 1, "", 132, 117, 32, 20, BS_DEFPUSHBUTTON | WS_GROUP | WS_TABSTOP}},
        {"CLOCK", {BitmapCancelButton, 2, "", 168, 117, 46, 20, WS_TABSTOP}},
        {"CLOCK", {CustomStaticText, IDC_STATIC, "Clock Options", 127, 12, 48, 8, 0}},
        {"SUNMOON",
         {Edit, 501, "", 42, 13, 71, 12, WS_BORDER | ES_AUTOHSCROLL | WS_GROUP | WS_TABSTOP}},
        {"SUNMOON", {DropDownList, 504, "", 86, 38, 21, 32, WS_TABSTOP}},
        {"SUNMOON",
         {CheckBox, 511, "Adjust altitude for atmospheric refraction", 5, 149, 142, 10,
          WS_GROUP | WS_TABSTOP}},
        {"SUNMOON",
         {BitmapOkButton, 1, "", 114, 167, 32, 20, BS_DEFPUSHBUTTON | WS_GROUP | WS_TABSTOP}},
        {"SUNMOON", {BitmapCancelButton, 2, "", 150, 167, 46, 20, WS_TABSTOP}},
        {"SUNMOON", {Icon, IDC_STATIC, "0TIDEWELL", 180, 4, 16, 16, 0}},
        {"SUNMOON", {GroupFrame, IDC_STATIC, "", 3, 75, 149, 29, 0}},
    };
    for (const Case& c : cases) {
        const DialogTemplate* dialog = FindDialogTemplate(c.Dialog);
        ASSERT_NE(dialog, nullptr) << c.Dialog;
        const DialogControl& e = c.Expected;
        const DialogControl* found = FindControl(*dialog, e);
        ASSERT_NE(found, nullptr) << c.Dialog << " " << e.Id << " " << e.Caption;
        EXPECT_EQ(found->Kind, e.Kind) << c.Dialog << " " << e.Id << " " << e.Caption;
        EXPECT_EQ(found->X, e.X) << c.Dialog << " " << e.Id << " " << e.Caption;
        EXPECT_EQ(found->Y, e.Y) << c.Dialog << " " << e.Id << " " << e.Caption;
        EXPECT_EQ(found->Width, e.Width) << c.Dialog << " " << e.Id << " " << e.Caption;
        EXPECT_EQ(found->Height, e.Height) << c.Dialog << " " << e.Id << " " << e.Caption;
        EXPECT_EQ(found->Style, e.Style) << c.Dialog << " " << e.Id << " " << e.Caption;
    }
}

TEST(DialogTemplate, FoundByNameWithoutRegardToCase) {
    // Lookup ignores case, and both spellings return the same template.
    EXPECT_EQ(FindDialogTemplate("aboutbox"), FindDialogTemplate("AboutBox"));
    EXPECT_EQ(FindDialogTemplate("SunMoon"), FindDialogTemplate("SUNMOON"));
    EXPECT_NE(FindDialogTemplate("clock"), nullptr);
}

TEST(DialogTemplate, UnknownNameGivesNull) {
    EXPECT_EQ(FindDialogTemplate("Options"), nullptr);
    EXPECT_EQ(FindDialogTemplate(""), nullptr);
    EXPECT_EQ(FindDialogTemplate("AboutBox2"), nullptr);
    // A null name gives null rather than a match.
    EXPECT_EQ(FindDialogTemplate(nullptr), nullptr);
}
