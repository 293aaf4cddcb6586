// A desktop icon made straight from a window's picture. Qt's own icons keep each pixmap they
// hand out in the application's pixmap cache, whose housekeeping timer then wakes the
// program every thirty seconds; the window icon is renewed on every repaint, so a minimized
// window would wake up for it between its own timer ticks. This icon hands out its one
// picture (scaled down when a smaller size is asked for) and caches nothing. Qt-side only.
#pragma once

#include <QIcon>
#include <QImage>

// The icon showing picture at its own size.
QIcon PictureIcon(const QImage& picture);
