// The location dialog "SUNMOON", opened from the system menu: what it shows, how numbers,
// signs and names are stored, and that confirming derives the observer's place and
// recomputes the day for it.
#include <string>

#include "option_dialog_fixture.h"
#include "window/menu_commands.h"

namespace {

using LocationTest = OptionDialogTest;

// Checks the place that StartWith leaves unchanged: degrees and minutes in separate fields, the
// sign carried by the hemisphere lists, and altitude 814 with feet ticked.
TEST_F(LocationTest, ShowsTheDefaultPlace) {
    StartWith([](Settings&) {});
    OpenFromMenu(LocationCommand, [](QDialog& dialog) {
        EXPECT_EQ(Shown(dialog, "city"), "Ithaca, NY");
        EXPECT_EQ(Shown(dialog, "longitudeDegrees"), "76");
        EXPECT_EQ(Shown(dialog, "longitudeMinutes"), "29.4");
        EXPECT_EQ(Shown(dialog, "latitudeDegrees"), "42");
        EXPECT_EQ(Shown(dialog, "latitudeMinutes"), "26.4");
        EXPECT_EQ(Shown(dialog, "altitude"), "814");
        EXPECT_EQ(Shown(dialog, "eastObstruction"), "0");
        // Index 0 is W or N and index 1 is E or S; the tests choose hemispheres by these indices.
        EXPECT_EQ(Entries(dialog, "longitudeHemisphere"), (std::vector<std::string>{"W", "E"}));
        EXPECT_EQ(Entries(dialog, "latitudeHemisphere"), (std::vector<std::string>{"N", "S"}));
        EXPECT_EQ(Shown(dialog, "longitudeHemisphere"), "W");
        EXPECT_EQ(Shown(dialog, "latitudeHemisphere"), "N");
        // One choice is ticked in each group (units, twilight kind and effect), and refraction is
        // on.
        for (const char* checked : {"refraction", "feet", "civil", "twilightEffect"}) {
            EXPECT_TRUE(Checked(dialog, checked)) << checked;
        }
        for (const char* unchecked :
             {"meters", "nautical", "astronomical", "twentyFourHour", "noEffect", "inSkyEffect"}) {
            EXPECT_FALSE(Checked(dialog, unchecked)) << unchecked;
        }
    });
}

// Changes every field and confirms. It then checks memory, the last 20 entries of the file, and
// that the observer's place and the day are derived at once.
TEST_F(LocationTest, ANewPlaceIsStoredSavedAndUsedAtOnce) {
    StartWith([](Settings&) {});
    // Confirming starts this sound, and only this one, with no beep.
    const std::string sound = PutSoundFile("OK.WAV");
    const std::string sunRiseBefore = app.Texts.SunRiseText;
    // 50 characters are typed, of which the edit keeps 39.
    const std::string city50 = "Llanfairpwllgwyngyll-gogerychwyrndrobwll-llantysil";
    ASSERT_EQ(city50.size(), 50u);

    OpenFromMenu(LocationCommand, [&city50](QDialog& dialog) {
        Type(dialog, "city", city50);
        // The edit takes no more than the place name keeps.
        EXPECT_EQ(Shown(dialog, "city"), city50.substr(0, 39));
        Type(dialog, "longitudeDegrees", "76");
        // More digits than the file keeps, so memory and file can be told apart: memory holds
        // 12.34567 and the file holds 12.346.
        Type(dialog, "longitudeMinutes", "12.34567");
        Choose(dialog, "longitudeHemisphere", 1); // E
        Type(dialog, "latitudeDegrees", "53");
        // Blanks around a number are accepted; this input reads as 13.2.
        Type(dialog, "latitudeMinutes", " 13.2 ");
        Type(dialog, "altitude", "248");
        // With metres ticked, the 248 is stored as typed, while the observer's altitude is kept in
        // feet with the unit letter m.
        Click(dialog, "meters");
        Type(dialog, "eastObstruction", "30");
        Type(dialog, "westObstruction", "45");
        // Unticks refraction, which is ticked by default, so LLAtRefrac is saved as 0.
        Click(dialog, "refraction");
        // Astronomical replaces civil in the twilight group, saved as LLTwiAst 1 and LLTwiCiv 0.
        Click(dialog, "astronomical");
        Click(dialog, "twentyFourHour");
        Click(dialog, "inSkyEffect");
        Click(dialog, "ok");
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
    // These 20 entries end the 58-entry file in this order. Minutes are saved with three decimals,
    // so 12.34567 becomes 12.346, and the altitude is saved in the unit chosen.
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
    // East makes the longitude negative: 76 + 12.34567 / 60 gives -76.2057611..., using the
    // unrounded minutes from memory. North keeps the latitude positive: 53 + 13.2 / 60 = 53.22.
    EXPECT_NEAR(app.Location.Latitude, 53.22, 1e-12);
    EXPECT_NEAR(app.Location.AltitudeFeet, 813.6482704, 5e-8);
    EXPECT_EQ(app.Location.AltitudeUnit, 'm');
    EXPECT_NE(app.Texts.SunRiseText, sunRiseBefore);
    const DesktopRequests requests = TakeDesktopRequests();
    EXPECT_EQ(requests.SoundsStarted, std::vector<std::string>{sound});
    EXPECT_EQ(requests.Beeps, 0);
}

// Leading and trailing blanks are dropped before the name is stored and saved.
TEST_F(LocationTest, APlaceNameIsStoredWithoutTheBlanksAroundIt) {
    StartWith([](Settings&) {});
    OpenFromMenu(LocationCommand, [](QDialog& dialog) {
        Type(dialog, "city", " Leeds ");
        Click(dialog, "ok");
    });
    EXPECT_STREQ(app.UserSettings.LLCity, "Leeds");
    EXPECT_EQ(IniValue("LLCity"), "Leeds");
}

// Memory keeps every typed digit while the file keeps three decimals. The reopened dialog shows
// 29.412, not the 29.41234 stored in memory.
TEST_F(LocationTest, MinutesKeepAllTheirDigitsForThisRunAndFiveWhenReopened) {
    StartWith([](Settings&) {});
    OpenFromMenu(LocationCommand, [](QDialog& dialog) {
        Type(dialog, "longitudeMinutes", "29.41234");
        Click(dialog, "ok");
    });
    EXPECT_DOUBLE_EQ(app.UserSettings.LLLongMin, 29.41234);
    EXPECT_EQ(IniValue("LLLongMin"), "29.412");

    std::string shown;
    OpenFromMenu(LocationCommand,
                 [&shown](QDialog& dialog) { shown = Shown(dialog, "longitudeMinutes"); });
    EXPECT_EQ(shown, "29.412");
}

// Only the twilight kind changes, yet confirming recomputes the day: the twilight start text
// differs from the civil one.
TEST_F(LocationTest, ChangingOnlyTheTwilightKindRecomputesTheDay) {
    StartWith([](Settings&) {});
    const std::string civilStart = app.Texts.TwilightStartText;
    OpenFromMenu(LocationCommand, [](QDialog& dialog) {
        Click(dialog, "nautical");
        Click(dialog, "ok");
    });
    EXPECT_EQ(app.UserSettings.LLTwiNau, 1);
    EXPECT_EQ(app.UserSettings.LLTwiCiv, 0);
    EXPECT_NE(app.Texts.TwilightStartText, civilStart);
}

// A field that cannot be taken is named with its range, gets the focus and keeps the dialog
// open with nothing stored or saved; once it is put right, OK stores everything.
TEST_F(LocationTest, AWrongFieldIsNamedWithItsRangeAndNothingIsSavedUntilItIsRight) {
    // Metres ticks the metres box before typing, so the altitude is checked against the metre
    // range instead of the feet range.
    struct Case {
        const char* Id;
        const char* Typed;
        std::string Message;
        bool Metres = false;
    };
    // Appended only when a minus sign is typed into a degrees or minutes field, pointing the user
    // to the hemisphere list instead.
    const std::string longitudeHint = "\nChoose W or E in the hemisphere list for the direction.";
    const std::string latitudeHint = "\nChoose N or S in the hemisphere list for the direction.";
    const std::string latitudeDegrees = "Latitude degrees must be a whole number from 0 to 90.";
    const std::string altitudeFeet = "Altitude must be a number from -5000 to 100000 feet.";
    const std::string eastern = "Eastern horizon must be a whole number from 0 to 3600 seconds.";
    // Each case is a separate opening. The cases cover out-of-range values, text that is not a
    // number, a fraction where whole degrees are needed, an empty field and negative values, each
    // with the message naming the field and its range.
    const Case cases[] = {
        {"latitudeDegrees", "-33", latitudeDegrees + latitudeHint},
        {"latitudeDegrees", "91", latitudeDegrees},
        {"latitudeDegrees", "north", latitudeDegrees},
        {"latitudeDegrees", "42.5", latitudeDegrees},
        {"latitudeDegrees", "", latitudeDegrees},
        {"latitudeMinutes", "60", "Latitude minutes must be a number from 0 to 59.99."},
        {"longitudeDegrees", "-76",
         "Longitude degrees must be a whole number from 0 to 180." + longitudeHint},
        {"longitudeMinutes", "-0.5",
         "Longitude minutes must be a number from 0 to 59.99." + longitudeHint},
        {"altitude", "abc", altitudeFeet},
        {"altitude", "1e308", altitudeFeet},
        {"altitude", "30001", "Altitude must be a number from -1500 to 30000 metres.", true},
        {"eastObstruction", "99999999", eastern},
        {"eastObstruction", "-1", eastern},
        {"westObstruction", "3601",
         "Western horizon must be a whole number from 0 to 3600 seconds."},
    };
    StartWith([](Settings&) {});
    const std::string savedBefore = ReadFileBytes(IniPath());
    for (const Case& c : cases) {
        bool stayedOpen = false;
        std::string focused;
        std::string selected;
        OpenFromMenu(LocationCommand, [&](QDialog& dialog) {
            // A valid change is typed first; the unchanged LLCity afterwards shows that nothing
            // from the dialog was stored.
            Type(dialog, "city", "Elsewhere");
            if (c.Metres) {
                Click(dialog, "meters");
            }
            Type(dialog, c.Id, c.Typed);
            Click(dialog, "ok");
            // Read inside the callback, while the rejected dialog is still open.
            stayedOpen = dialog.isVisible();
            focused = Focused(dialog);
            // The rejected text must be selected in its field, ready to be typed over.
            selected = Selected(dialog, c.Id);
        });
        EXPECT_TRUE(stayedOpen) << c.Typed;
        EXPECT_EQ(focused, c.Id) << c.Typed;
        EXPECT_EQ(selected, c.Typed);
        const std::vector<ShownMessage> boxes = modals.TakeMessages();
        // Each rejected confirm shows one message box, titled Tidewell.
        ASSERT_EQ(boxes.size(), 1u) << c.Typed;
        EXPECT_EQ(boxes[0].Text.toStdString(), c.Message) << c.Typed;
        EXPECT_EQ(boxes[0].Title.toStdString(), "Tidewell");
        EXPECT_STREQ(app.UserSettings.LLCity, "Ithaca, NY") << c.Typed;
        // A rejected confirm does not rewrite the file.
        EXPECT_EQ(ReadFileBytes(IniPath()), savedBefore) << c.Typed;
    }

    // A rejected 91 is put right in the same opening: the second OK stores and saves the value
    // with no further message.
    OpenFromMenu(LocationCommand, [](QDialog& dialog) {
        Type(dialog, "latitudeDegrees", "91");
        Click(dialog, "ok");
        Type(dialog, "latitudeDegrees", "33");
        Choose(dialog, "latitudeHemisphere", 1); // S
        Click(dialog, "ok");
    });
    EXPECT_EQ(modals.TakeMessages().size(), 1u);
    EXPECT_EQ(app.UserSettings.LLLatDeg, 33);
    EXPECT_EQ(IniValue("LLLatDeg"), "33");
    // Choosing S gives the latitude a negative sign.
    EXPECT_LT(app.Location.Latitude, 0);
}

// Degrees at the edge of the range take no minutes beyond it.
TEST_F(LocationTest, NinetyDegreesOfLatitudeTakeNoMoreMinutes) {
    StartWith([](Settings&) {});
    std::string focused;
    OpenFromMenu(LocationCommand, [&focused](QDialog& dialog) {
        Type(dialog, "latitudeDegrees", "90");
        Type(dialog, "latitudeMinutes", "0.5");
        Click(dialog, "ok");
        // Focus moves to the minutes, the field to put right, not to the degrees.
        focused = Focused(dialog);
        Type(dialog, "latitudeMinutes", "0");
        Click(dialog, "ok");
    });
    const std::vector<ShownMessage> boxes = modals.TakeMessages();
    ASSERT_EQ(boxes.size(), 1u);
    // Ninety degrees itself is accepted; only minutes beyond it are named.
    EXPECT_EQ(boxes[0].Text.toStdString(), "Latitude minutes must be 0 at 90 degrees.");
    EXPECT_EQ(focused, "latitudeMinutes");
    // With minutes 0, the latitude is exactly 90.
    EXPECT_EQ(app.Location.Latitude, 90);
}

} // namespace
