#include "drawing/pictures_from_settings.h"

#include "drawing/sky_colour.h"
#include "reports/moon_status.h"
#include "settings/option_lists.h"

namespace {

const QColor Black(0, 0, 0);
const QColor White(255, 255, 255);
const QColor LightGray(192, 192, 192);
const QColor DarkGray(128, 128, 128);
const QColor Teal(0, 128, 128); // the "Gray" of the colour table

// Hatch gaps show the white that a fresh painting surface starts its background colour with.
const QColor HatchGap = White;

// The hatch of the background: none unless both a background colour and a hatch style (a
// valid one) are chosen.
BrushStyle BackgroundHatch(const Settings& settings) {
    if (settings.BackgroundSelection == 0 || !IsListIndex(settings.Hatch, HatchCount)) {
        return BrushStyle::Solid;
    }
    return Hatches[settings.Hatch].Style;
}

// The chosen background colour or hatch. On the desktop "Transparent" (colour 0) draws
// nothing and the outline takes the background's colour unless a text colour is chosen; on
// the page, the background is black for "Transparent" and its outline white unless a text
// colour other than the background's is chosen.
ShapePaint PlainBackground(const Settings& settings, IconPlace place) {
    const bool desktop = place == IconPlace::Desktop;
    const bool textColourChosen = settings.TextSelection != 0;
    const QColor text = ColourOfIndex(settings.TextSelection);
    if (settings.BackgroundSelection == 0) {
        if (desktop) {
            return {};
        }
        return {textColourChosen ? text : White, Black};
    }
    const QColor background = ColourOfIndex(settings.BackgroundSelection);
    const ShapePaint fill{std::nullopt, background, BackgroundHatch(settings), HatchGap};
    ShapePaint paint = fill;
    if (desktop) {
        paint.Outline = textColourChosen ? text : background;
    } else {
        const bool textLikeBackground = settings.TextSelection == settings.BackgroundSelection;
        paint.Outline = textColourChosen && !textLikeBackground ? text : White;
    }
    return paint;
}

// The sky at the local time dayFraction: full blue by day, black by night and a blue that
// follows the Sun through twilight.
ShapePaint SkyBackground(double dayFraction, const DailyEphemeris& ephemeris) {
    switch (SkyPhaseAt(dayFraction, ephemeris)) {
    case SkyPhase::Day:
        return OneColour(SkyColour(FullSkyLevel));
    case SkyPhase::Night:
        return OneColour(Black);
    case SkyPhase::Twilight:
        break;
    }
    return OneColour(SkyColour(TwilightSkyLevel(dayFraction, ephemeris)));
}

// The background effect of the desktop icon: the sky follows the Sun always (LLBETwi) or
// while the Moon is up (LLBEInSky, the icon being transparent while it is not); with
// neither, the chosen background.
ShapePaint ChooseBackground(const Settings& settings, const ClockState& clock,
                            const DailyEphemeris& ephemeris, uint8_t moonState, IconPlace place) {
    if (place == IconPlace::PageCorner) {
        return PlainBackground(settings, place);
    }
    if (settings.LLBEInSky != 0 && moonState != MoonIsUp) {
        return {};
    }
    if (settings.LLBETwi != 0 || settings.LLBEInSky != 0) {
        return SkyBackground(clock.DayFraction, ephemeris);
    }
    return PlainBackground(settings, place);
}

// The lit part of the Moon: white, or light gray whatever RBLtLtGray says; the dark part:
// black, dark gray, or the table's "Gray" whatever RBDkGray says.
MoonLook MoonLookFor(const Settings& settings, bool southernView) {
    const QColor dark = settings.RBDkBlack != 0    ? Black
                        : settings.RBDkDkGray != 0 ? DarkGray
                                                   : Teal;
    return {settings.RBLtWhite != 0 ? White : LightGray, dark, settings.BigMoon != 0, southernView};
}

QPoint PointOf(IconPoint point) {
    return {point.X, point.Y};
}

HourMarks MarksFor(const Settings& settings) {
    if (settings.ClkAllMark != 0) {
        return HourMarks::All;
    }
    return settings.Clk3Mark != 0 ? HourMarks::Quarters : HourMarks::None;
}

ClockLook ClockLookFor(const Settings& settings, const ClockState& clock) {
    ClockLook look{};
    if (settings.FaceColor != 0) {
        look.Face = ColourOfIndex(settings.FaceColor);
    }
    look.FullFace = settings.ClkFaceFull != 0;
    look.Hour = {PointOf(clock.HourTip), PointOf(clock.HourLeft), PointOf(clock.HourRight),
                 PointOf(clock.HourTail)};
    look.Minute = {PointOf(clock.MinuteTip), PointOf(clock.MinuteLeft), PointOf(clock.MinuteRight),
                   PointOf(clock.MinuteTail)};
    look.HourHand = ColourOfIndex(settings.HourHandColor);
    look.MinuteHand = ColourOfIndex(settings.MinHandColor);
    look.FilledHands = settings.ClkFilledHands != 0;
    look.Marks = MarksFor(settings);
    look.QuarterMark = ColourOfIndex(settings.Mark3Color);
    look.OtherMark = ColourOfIndex(settings.OtherMarkColor);
    return look;
}

} // namespace

QColor ColourOfIndex(int16_t index) {
    if (!IsListIndex(index, ColorCount)) {
        return Black;
    }
    const ColorEntry& entry = Colors[index];
    return {entry.Red, entry.Green, entry.Blue};
}

IconPicture IconPictureFor(const Settings& settings, const ClockState& clock,
                           const DailyEphemeris& ephemeris, uint8_t moonState, bool southernView,
                           IconPlace place) {
    IconPicture picture{};
    picture.Background = ChooseBackground(settings, clock, ephemeris, moonState, place);
    if (settings.ClkNoClock == 0) {
        picture.Clock = ClockLookFor(settings, clock);
    }
    if (settings.ClkOnlyClock == 0) {
        picture.Moon = MoonLookFor(settings, southernView);
    }
    picture.OrbitPosition = ephemeris.OrbitPosition;
    return picture;
}

PageLook PageLookFor(const Settings& settings) {
    const bool white =
        settings.TextSelection == 0 || settings.TextSelection == settings.BackgroundSelection;
    return {ColourOfIndex(settings.BackgroundSelection),
            white ? White : ColourOfIndex(settings.TextSelection)};
}
