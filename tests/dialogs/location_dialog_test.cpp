// The location dialog "SUNMOON", opened from the system menu: what it shows, how numbers,
// signs and names are stored, and that confirming derives the observer's place and
// recomputes the day for it.
#include <string>

#include "option_dialog_fixture.h"
#include "resources/sun_moon_template.h"
#include "window/menu_commands.h"

namespace {

using LocationTest = OptionDialogTest;

TEST_F(LocationTest, ShowsTheDefaultPlace) {
    StartWith([](Settings&) {});
    OpenFromMenu(LocationCommand, [](HWND dialog) {
        SavePictureWhenAsked(dialog, "dialog-sunmoon.png");
        EXPECT_EQ(ReadDialogItemText(dialog, CityEdit), "Ithaca, NY");
        EXPECT_EQ(ReadDialogItemText(dialog, LongitudeDegreesEdit), "76");
        EXPECT_EQ(ReadDialogItemText(dialog, LongitudeMinutesEdit), "29.4");
        EXPECT_EQ(ReadDialogItemText(dialog, LatitudeDegreesEdit), "42");
        EXPECT_EQ(ReadDialogItemText(dialog, LatitudeMinutesEdit), "26.4");
        EXPECT_EQ(ReadDialogItemText(dialog, AltitudeEdit), "814");
        EXPECT_EQ(ReadDialogItemText(dialog, EastObstructionEdit), "0");
        EXPECT_EQ(ReadDialogListEntries(dialog, LongitudeHemisphereList),
                  (std::vector<std::string>{"W", "E"}));
        EXPECT_EQ(ReadDialogListEntries(dialog, LatitudeHemisphereList),
                  (std::vector<std::string>{"N", "S"}));
        EXPECT_EQ(ReadDialogItemText(dialog, LongitudeHemisphereList), "W");
        EXPECT_EQ(ReadDialogItemText(dialog, LatitudeHemisphereList), "N");
        for (const int checked : {RefractionCheck, FeetRadio, CivilRadio, TwilightEffectRadio}) {
            EXPECT_TRUE(ItemChecked(dialog, checked)) << checked;
        }
        for (const int unchecked : {MetersRadio, NauticalRadio, AstronomicalRadio,
                                    TwentyFourHourCheck, NoEffectRadio, InSkyEffectRadio}) {
            EXPECT_FALSE(ItemChecked(dialog, unchecked)) << unchecked;
        }
    });
}

TEST_F(LocationTest, ANewPlaceIsStoredSavedAndUsedAtOnce) {
    StartWith([](Settings&) {});
    const std::string sound = PutSoundFile("OK.WAV");
    const std::string sunRiseBefore = app.Texts.SunRiseText;
    const std::string city50 = "Llanfairpwllgwyngyll-gogerychwyrndrobwll-llantysil";
    ASSERT_EQ(city50.size(), 50u);

    OpenFromMenu(LocationCommand, [&city50](HWND dialog) {
        TypeIntoDialogItem(dialog, CityEdit, city50);
        // The edit takes no more than the place name keeps.
        EXPECT_EQ(ReadDialogItemText(dialog, CityEdit), city50.substr(0, 39));
        TypeIntoDialogItem(dialog, LongitudeDegreesEdit, "76");
        TypeIntoDialogItem(dialog, LongitudeMinutesEdit, "12.34567");
        ChooseDialogListEntry(dialog, LongitudeHemisphereList, 1); // E
        TypeIntoDialogItem(dialog, LatitudeDegreesEdit, "53");
        TypeIntoDialogItem(dialog, LatitudeMinutesEdit, " 13.2 ");
        TypeIntoDialogItem(dialog, AltitudeEdit, "248");
        ClickDialogItem(dialog, MetersRadio);
        TypeIntoDialogItem(dialog, EastObstructionEdit, "30");
        TypeIntoDialogItem(dialog, WestObstructionEdit, "45");
        ClickDialogItem(dialog, RefractionCheck);
        ClickDialogItem(dialog, AstronomicalRadio);
        ClickDialogItem(dialog, TwentyFourHourCheck);
        ClickDialogItem(dialog, InSkyEffectRadio);
        ClickDialogItem(dialog, IDOK);
    });

    const Settings& settings = app.UserSettings;
    EXPECT_EQ(settings.LLCity, city50.substr(0, 39));
    EXPECT_EQ(settings.LLLongDeg, 76); // the hemisphere carries the sign
    EXPECT_DOUBLE_EQ(settings.LLLongMin, 12.34567);
    EXPECT_EQ(settings.LLLongHemiSel, 1);
    EXPECT_STREQ(settings.LongHemiLetter, "E");
    EXPECT_EQ(settings.LLLatDeg, 53);
    EXPECT_DOUBLE_EQ(settings.LLLatMin, 13.2);
    EXPECT_DOUBLE_EQ(settings.LLAltitudeNum, 248.0);
    EXPECT_EQ(settings.LLEastOb, 30);
    EXPECT_EQ(settings.LLWestOb, 45);

    const std::vector<IniEntry> entries = IniEntries();
    ASSERT_EQ(entries.size(), 58u);
    const std::vector<IniEntry> expectedTail = {
        {"LLCity", city50.substr(0, 39)},
        {"LLLongDeg", "76"},
        {"LLLongMin", "12.346"},
        {"LLLatDeg", "53"},
        {"LLLatMin", "13.2"},
        {"LLAltitudeNum", "248"},
        {"LLEastOb", "30"},
        {"LLWestOb", "45"},
        {"LLLongHemiSel", "1"},
        {"LLLatHemiSel", "0"},
        {"LLAtRefrac", "0"},
        {"LLMeters", "1"},
        {"LLFeet", "0"},
        {"LLTwiCiv", "0"},
        {"LLTwiNau", "0"},
        {"LLTwiAst", "1"},
        {"LL24Hour", "1"},
        {"LLBENone", "0"},
        {"LLBETwi", "0"},
        {"LLBEInSky", "1"},
    };
    EXPECT_EQ(std::vector<IniEntry>(entries.end() - 20, entries.end()), expectedTail);

    // The observer's place, and the day computed for it at once.
    EXPECT_NEAR(app.Location.Longitude, -(76 + 12.34567 / 60), 1e-12);
    EXPECT_NEAR(app.Location.Latitude, 53.22, 1e-12);
    EXPECT_NEAR(app.Location.AltitudeFeet, 813.6482704, 5e-8);
    EXPECT_EQ(app.Location.AltitudeUnit, 'm');
    EXPECT_NE(app.Texts.SunRiseText, sunRiseBefore);
    const DesktopRequests requests = TakeDesktopRequests();
    EXPECT_EQ(requests.SoundsStarted, std::vector<std::string>{sound});
    EXPECT_EQ(requests.Beeps, 0);
}

TEST_F(LocationTest, MinutesKeepAllTheirDigitsForThisRunAndFiveWhenReopened) {
    StartWith([](Settings&) {});
    OpenFromMenu(LocationCommand, [](HWND dialog) {
        TypeIntoDialogItem(dialog, LongitudeMinutesEdit, "29.41234");
        ClickDialogItem(dialog, IDOK);
    });
    EXPECT_DOUBLE_EQ(app.UserSettings.LLLongMin, 29.41234);
    EXPECT_EQ(IniValue("LLLongMin"), "29.412");

    std::string shown;
    OpenFromMenu(LocationCommand, [&shown](HWND dialog) {
        shown = ReadDialogItemText(dialog, LongitudeMinutesEdit);
    });
    EXPECT_EQ(shown, "29.412");
}

TEST_F(LocationTest, ChangingOnlyTheTwilightKindRecomputesTheDay) {
    StartWith([](Settings&) {});
    const std::string civilStart = app.Texts.TwilightStartText;
    OpenFromMenu(LocationCommand, [](HWND dialog) {
        ClickDialogItem(dialog, NauticalRadio);
        ClickDialogItem(dialog, IDOK);
    });
    EXPECT_EQ(app.UserSettings.LLTwiNau, 1);
    EXPECT_EQ(app.UserSettings.LLTwiCiv, 0);
    EXPECT_NE(app.Texts.TwilightStartText, civilStart);
}

// A field that cannot be taken is named with its range, gets the focus and keeps the dialog
// open with nothing stored or saved; once it is put right, OK stores everything.
TEST_F(LocationTest, AWrongFieldIsNamedWithItsRangeAndNothingIsSavedUntilItIsRight) {
    struct Case {
        int Id;
        const char* Typed;
        std::string Message;
        bool Metres = false;
    };
    const std::string longitudeHint = "\rChoose W or E in the hemisphere list for the direction.";
    const std::string latitudeHint = "\rChoose N or S in the hemisphere list for the direction.";
    const std::string latitudeDegrees = "Latitude degrees must be a whole number from 0 to 90.";
    const std::string altitudeFeet = "Altitude must be a number from -5000 to 100000 feet.";
    const std::string eastern = "Eastern horizon must be a whole number from 0 to 3600 seconds.";
    const Case cases[] = {
        {LatitudeDegreesEdit, "-33", latitudeDegrees + latitudeHint},
        {LatitudeDegreesEdit, "91", latitudeDegrees},
        {LatitudeDegreesEdit, "north", latitudeDegrees},
        {LatitudeDegreesEdit, "42.5", latitudeDegrees},
        {LatitudeDegreesEdit, "", latitudeDegrees},
        {LatitudeMinutesEdit, "60", "Latitude minutes must be a number from 0 to 59.99."},
        {LongitudeDegreesEdit, "-76",
         "Longitude degrees must be a whole number from 0 to 180." + longitudeHint},
        {LongitudeMinutesEdit, "-0.5",
         "Longitude minutes must be a number from 0 to 59.99." + longitudeHint},
        {AltitudeEdit, "abc", altitudeFeet},
        {AltitudeEdit, "1e308", altitudeFeet},
        {AltitudeEdit, "30001", "Altitude must be a number from -1500 to 30000 metres.", true},
        {EastObstructionEdit, "99999999", eastern},
        {EastObstructionEdit, "-1", eastern},
        {WestObstructionEdit, "3601",
         "Western horizon must be a whole number from 0 to 3600 seconds."},
    };
    StartWith([](Settings&) {});
    const std::string savedBefore = ReadFileBytes(IniPath());
    for (const Case& c : cases) {
        bool stayedOpen = false;
        int focused = 0;
        OpenFromMenu(LocationCommand, [&](HWND dialog) {
            TypeIntoDialogItem(dialog, CityEdit, "Elsewhere");
            if (c.Metres) {
                ClickDialogItem(dialog, MetersRadio);
            }
            TypeIntoDialogItem(dialog, c.Id, c.Typed);
            ClickDialogItem(dialog, IDOK);
            stayedOpen = DialogShown(dialog);
            focused = FocusedDialogItem(dialog);
        });
        EXPECT_TRUE(stayedOpen) << c.Typed;
        EXPECT_EQ(focused, c.Id) << c.Typed;
        const std::vector<MessageBoxRecord> boxes = TakeMessageBoxes();
        ASSERT_EQ(boxes.size(), 1u) << c.Typed;
        EXPECT_EQ(boxes[0].Text, c.Message) << c.Typed;
        EXPECT_EQ(boxes[0].Caption, "Tidewell");
        EXPECT_STREQ(app.UserSettings.LLCity, "Ithaca, NY") << c.Typed;
        EXPECT_EQ(ReadFileBytes(IniPath()), savedBefore) << c.Typed;
    }

    OpenFromMenu(LocationCommand, [](HWND dialog) {
        TypeIntoDialogItem(dialog, LatitudeDegreesEdit, "91");
        ClickDialogItem(dialog, IDOK);
        TypeIntoDialogItem(dialog, LatitudeDegreesEdit, "33");
        ChooseDialogListEntry(dialog, LatitudeHemisphereList, 1); // S
        ClickDialogItem(dialog, IDOK);
    });
    EXPECT_EQ(TakeMessageBoxes().size(), 1u);
    EXPECT_EQ(app.UserSettings.LLLatDeg, 33);
    EXPECT_EQ(IniValue("LLLatDeg"), "33");
    EXPECT_LT(app.Location.Latitude, 0);
}

// Degrees at the edge of the range take no minutes beyond it.
TEST_F(LocationTest, NinetyDegreesOfLatitudeTakeNoMoreMinutes) {
    StartWith([](Settings&) {});
    int focused = 0;
    OpenFromMenu(LocationCommand, [&focused](HWND dialog) {
        TypeIntoDialogItem(dialog, LatitudeDegreesEdit, "90");
        TypeIntoDialogItem(dialog, LatitudeMinutesEdit, "0.5");
        ClickDialogItem(dialog, IDOK);
        focused = FocusedDialogItem(dialog);
        TypeIntoDialogItem(dialog, LatitudeMinutesEdit, "0");
        ClickDialogItem(dialog, IDOK);
    });
    const std::vector<MessageBoxRecord> boxes = TakeMessageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].Text, "Latitude minutes must be 0 at 90 degrees.");
    EXPECT_EQ(focused, LatitudeMinutesEdit);
    EXPECT_EQ(app.Location.Latitude, 90);
}

} // namespace
