// Confirming any of the three dialogs when the settings file cannot be written: one warning,
// the file unchanged, and the new settings in effect all the same.
#include <functional>
#include <string>

#include "option_dialog_fixture.h"
#include "resources/about_box_template.h"
#include "resources/clock_template.h"
#include "resources/sun_moon_template.h"
#include "settings/option_lists.h"
#include "window/menu_commands.h"

namespace {

// Ties a dialog to the one change made in it and to a check that the change reached the applet's
// state.
struct ReadOnlyCase {
    const char* Name;
    unsigned Command;
    DialogScript Change;                              // changes a control and confirms
    std::function<bool(const Application&)> InEffect; // the change is in effect
};

// Each row becomes its own test, named after its dialog.
class ReadOnlySettingsTest : public OptionDialogTest,
                             public testing::WithParamInterface<ReadOnlyCase> {};

TEST_P(ReadOnlySettingsTest, WarnsOnceAndKeepsTheNewSettings) {
    // The applet starts from EST with US summer time, so choosing zone 0 below is a real change of
    // offset.
    StartWith([](Settings& settings) {
        settings.TimeZoneSelection = 5; // EST with US summer time
        settings.YourDST = DstUS;
    });
    // Mode 0444 lets the applet read the file but not write it; the bytes taken next are what the
    // file is compared against afterwards.
    MakeSettingsFileReadOnly();
    const std::string before = ReadFileBytes(IniPath());

    OpenFromMenu(GetParam().Command, GetParam().Change);

    // One message box appears, not one per setting written, and it has no owner window.
    const std::vector<MessageBoxRecord> boxes = TakeMessageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].Text, ReadOnlyWarning);
    EXPECT_EQ(boxes[0].Caption, "Tidewell");
    EXPECT_EQ(boxes[0].Owner, nullptr);
    // The file is byte for byte as before, yet the change is in effect in memory.
    EXPECT_EQ(ReadFileBytes(IniPath()), before);
    EXPECT_TRUE(GetParam().InEffect(app));
}

INSTANTIATE_TEST_SUITE_P(
    EachDialog, ReadOnlySettingsTest,
    testing::Values(ReadOnlyCase{"GeneralOptions", GeneralOptionsCommand,
                                 [](HWND dialog) {
                                     // Entry 0 of the zone list is Greenwich; with US summer time
                                     // kept, the offset comes to -1.0 hours.
                                     ChooseDialogListEntry(dialog, TimeZoneList, 0);
                                     ClickDialogItem(dialog, IDOK);
                                 },
                                 [](const Application& app) {
                                     // Greenwich time, with US summer time in May.
                                     return app.UserSettings.TimeZoneSelection == 0 &&
                                            app.Clock.UtOffsetHours == -1.0;
                                 }},
                    ReadOnlyCase{
                        "ClockOptions", ClockOptionsCommand,
                        [](HWND dialog) {
                            // The clock dialog's change is checked only in the settings, through
                            // ClkNoClock.
                            ClickDialogItem(dialog, NoClockRadio);
                            ClickDialogItem(dialog, IDOK);
                        },
                        [](const Application& app) { return app.UserSettings.ClkNoClock == 1; }},
                    ReadOnlyCase{"Location", LocationCommand,
                                 [](HWND dialog) {
                                     TypeIntoDialogItem(dialog, LatitudeDegreesEdit, "10");
                                     ClickDialogItem(dialog, IDOK);
                                 },
                                 [](const Application& app) {
                                     // Only the degrees were typed, so the minutes keep 26.4 from
                                     // the default file and the latitude becomes 10 + 26.4/60 =
                                     // 10.44 degrees.
                                     return app.UserSettings.LLLatDeg == 10 &&
                                            app.Location.Latitude == 10 + 26.4 / 60;
                                 }}),
    [](const testing::TestParamInfo<ReadOnlyCase>& info) { return info.param.Name; });

} // namespace
