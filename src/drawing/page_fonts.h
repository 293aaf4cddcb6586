// The page's two fonts: the proportional system font of the date-and-time line and the
// fixed-pitch font of the page's lines, whose columns line up and whose lines fit the
// page's 15-pixel step.
#pragma once

#include <QFont>

#include "reports/info_page_lines.h"

// The Qt font of a page line's font. Needs a QGuiApplication.
QFont PageFont(PageLineFont font);
