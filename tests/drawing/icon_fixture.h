// A fixture for pictures made from the settings: the icon painted from the records as the
// desktop or the page's corner shows it.
#pragma once

#include "drawing/icon_geometry.h"
#include "drawing/pictures_from_options.h"
#include "drawing_fixture.h"
#include "icon_records.h"

class IconTest : public testing::Test, public IconRecords {
  protected:
    IconScene Describe(IconPlace place = IconPlace::Desktop) const {
        return IconSceneFor(DecodeOptions(UserSettings), Clock, Ephemeris, Texts.MoonState,
                            SouthernView, place);
    }

    // The icon as the desktop shows it, at a device pixel ratio.
    Picture PaintIcon(double ratio = 1) const {
        Picture picture(IconSize, IconSize, ratio);
        const IconScene icon = Describe();
        picture.Paint([&](QPainter& painter) { ::PaintIcon(painter, icon); });
        return picture;
    }
};
