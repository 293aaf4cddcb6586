#include "drawing/pictures_from_options.h"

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
BrushStyle BackgroundHatch(const Options& options) {
    if (options.Background == 0 || !IsListIndex(options.Hatch, HatchCount)) {
        return BrushStyle::Solid;
    }
    return Hatches[options.Hatch].Style;
}

// The chosen background colour or hatch. On the desktop "Transparent" (colour 0) draws
// nothing and the outline takes the background's colour unless a text colour is chosen; on
// the page, the background is black for "Transparent" and its outline white unless a text
// colour other than the background's is chosen.
ShapePaint PlainBackground(const Options& options, IconPlace place) {
    const bool desktop = place == IconPlace::Desktop;
    const bool textColourChosen = options.TextColor != 0;
    const QColor text = ColourOfIndex(options.TextColor);
    if (options.Background == 0) {
        if (desktop) {
            return {};
        }
        return {textColourChosen ? text : White, Black};
    }
    const QColor background = ColourOfIndex(options.Background);
    const ShapePaint fill{std::nullopt, background, BackgroundHatch(options), HatchGap};
    ShapePaint paint = fill;
    if (desktop) {
        paint.Outline = textColourChosen ? text : background;
    } else {
        const bool textLikeBackground = options.TextColor == options.Background;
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

// The background effect of the desktop icon: the sky follows the Sun always (Twilight) or
// while the Moon is up (InSky, the icon being transparent while it is not); with neither,
// the chosen background.
ShapePaint ChooseBackground(const Options& options, const ClockState& clock,
                            const DailyEphemeris& ephemeris, uint8_t moonState, IconPlace place) {
    if (place == IconPlace::PageCorner || options.Effect == BackgroundEffect::None) {
        return PlainBackground(options, place);
    }
    if (options.Effect == BackgroundEffect::InSky && moonState != MoonIsUp) {
        return {};
    }
    return SkyBackground(clock.DayFraction, ephemeris);
}

// The lit part of the Moon white or light gray; the dark part black, dark gray, or the
// table's "Gray".
MoonLook MoonLookFor(const Options& options, bool southernView) {
    const QColor dark = options.Dark == DarkShade::Black      ? Black
                        : options.Dark == DarkShade::DarkGray ? DarkGray
                                                              : Teal;
    return {options.Lit == LitShade::White ? White : LightGray, dark, options.BigMoon,
            southernView};
}

QPoint PointOf(IconPoint point) {
    return {point.X, point.Y};
}

ClockPicture ClockPictureFor(const ClockOptions& options, const ClockState& clock) {
    ClockPicture look{};
    if (options.FaceColor != 0) {
        look.Face = ColourOfIndex(options.FaceColor);
    }
    look.FullFace = options.LargeFace;
    look.Hour = {PointOf(clock.HourTip), PointOf(clock.HourLeft), PointOf(clock.HourRight),
                 PointOf(clock.HourTail)};
    look.Minute = {PointOf(clock.MinuteTip), PointOf(clock.MinuteLeft), PointOf(clock.MinuteRight),
                   PointOf(clock.MinuteTail)};
    look.HourHand = ColourOfIndex(options.HourHandColor);
    look.MinuteHand = ColourOfIndex(options.MinuteHandColor);
    look.FilledHands = options.FilledHands;
    look.Marks = options.Marks;
    look.QuarterMark = ColourOfIndex(options.ThreeHourMarkColor);
    look.OtherMark = ColourOfIndex(options.OtherMarkColor);
    return look;
}

} // namespace

QColor ColourOfIndex(ColorListIndex index) {
    if (!IsListIndex(index, ColorCount)) {
        return Black;
    }
    const ColorEntry& entry = Colors[index];
    return {entry.Red, entry.Green, entry.Blue};
}

IconScene IconSceneFor(const Options& options, const ClockState& clock,
                       const DailyEphemeris& ephemeris, uint8_t moonState, bool southernView,
                       IconPlace place) {
    IconScene picture{};
    picture.Background = ChooseBackground(options, clock, ephemeris, moonState, place);
    if (options.Clock.Look != ClockLook::NoClock) {
        picture.Clock = ClockPictureFor(options.Clock, clock);
    }
    if (options.Clock.Look != ClockLook::OnlyClock) {
        picture.Moon = MoonLookFor(options, southernView);
    }
    picture.OrbitPosition = ephemeris.OrbitPosition;
    return picture;
}

PageLook PageLookFor(const Options& options) {
    const bool white = options.TextColor == 0 || options.TextColor == options.Background;
    return {ColourOfIndex(options.Background), white ? White : ColourOfIndex(options.TextColor)};
}
