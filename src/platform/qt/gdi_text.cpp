// Text output: TextOut and DrawText with the selected font, the text colour, the background
// colour and mode, and the current position under TA_UPDATECP.
//
// A line's cell is its advance width by the font's line height, its top-left corner at the
// line's point; in OPAQUE mode the cell is filled with the background colour before the
// glyphs are drawn, so text drawn again over itself leaves no traces. Glyphs are smoothed;
// cells are exact pixels.
#include <algorithm>
#include <cstring>
#include <optional>

#include <QFontMetrics>
#include <QPainter>
#include <QStringList>

#include "platform/qt/ansi_text.h"
#include "platform/qt/paint_context.h"

namespace {

// Draws lines of text one below the other with a context's font and colours.
struct TextWriter {
    PlatformPaintContext& Context;
    QPainter Painter;
    QFontMetrics Metrics;

    TextWriter(PlatformPaintContext& context, std::optional<QRect> clip)
        : Context(context), Painter(context.Target), Metrics(QtFontFor(context.Font->Face)) {
        Painter.setFont(QtFontFor(context.Font->Face));
        Painter.setPen(QColor(OpaquePixel(context.TextColor)));
        Painter.setRenderHint(QPainter::TextAntialiasing);
        if (clip) {
            Painter.setClipRect(*clip);
        }
    }

    // Draws one line with its cell's top-left corner at (x, y); returns its width in pixels.
    int Write(const QString& line, int x, int y) {
        const int width = Metrics.horizontalAdvance(line);
        if (Context.BackgroundMode == OPAQUE) {
            Painter.fillRect(QRect(x, y, width, Metrics.height()),
                             QColor(OpaquePixel(Context.BackgroundColor)));
        }
        Painter.drawText(x, y + Metrics.ascent(), line);
        return width;
    }
};

bool UpdatesCurrentPosition(const PlatformPaintContext& context) {
    return (context.TextAlign & TA_UPDATECP) != 0;
}

// The line's start along one axis within [low, high) for a size, by the alignment chosen.
int AlignedStart(int low, int high, int size, bool centre, bool far) {
    if (centre) {
        return low + (high - low - size) / 2;
    }
    return far ? high - size : low;
}

} // namespace

bool TextOut(HDC context, int x, int y, const char* text, int length) {
    if (text == nullptr || context->Target->isNull()) {
        return false;
    }
    const QPoint origin =
        UpdatesCurrentPosition(*context) ? context->CurrentPosition : ClampedPoint(x, y);
    TextWriter writer(*context, std::nullopt);
    const int width = writer.Write(
        AnsiToUnicode(std::string_view(text, static_cast<std::size_t>(std::max(length, 0)))),
        origin.x(), origin.y());
    if (UpdatesCurrentPosition(*context)) {
        context->CurrentPosition.rx() += width;
    }
    return true;
}

int DrawText(HDC context, const char* text, int length, RECT* rect, unsigned format) {
    if (text == nullptr || rect == nullptr || context->Target->isNull()) {
        return 0;
    }
    const std::size_t byteCount = length < 0 ? std::strlen(text) : static_cast<std::size_t>(length);
    const QString unicode = AnsiToUnicode(std::string_view(text, byteCount));
    const bool singleLine = (format & DT_SINGLELINE) != 0;
    const QStringList lines = singleLine ? QStringList{QString(unicode).remove(u'\r').remove(u'\n')}
                                         : QString(unicode).remove(u'\r').split(u'\n');
    if ((format & DT_CALCRECT) != 0) {
        const QFontMetrics metrics(QtFontFor(context->Font->Face));
        int widest = 0;
        for (const QString& line : lines) {
            widest = std::max(widest, metrics.horizontalAdvance(line));
        }
        const int height = metrics.height() * static_cast<int>(lines.size());
        rect->right = rect->left + widest;
        rect->bottom = rect->top + height;
        return height;
    }
    const QRect bounds(QPoint(rect->left, rect->top), QPoint(rect->right - 1, rect->bottom - 1));
    const std::optional<QRect> clip =
        (format & DT_NOCLIP) != 0 ? std::nullopt : std::optional<QRect>(bounds);
    TextWriter writer(*context, clip);

    const QPoint start =
        UpdatesCurrentPosition(*context) ? context->CurrentPosition : QPoint(rect->left, rect->top);
    const int lineHeight = writer.Metrics.height();
    int y = start.y();
    if (singleLine) {
        y = AlignedStart(start.y(), rect->bottom, lineHeight, (format & DT_VCENTER) != 0,
                         (format & DT_BOTTOM) != 0);
    }
    int widest = 0;
    for (const QString& line : lines) {
        const int x = AlignedStart(start.x(), rect->right, writer.Metrics.horizontalAdvance(line),
                                   (format & DT_CENTER) != 0, (format & DT_RIGHT) != 0);
        widest = std::max(widest, writer.Write(line, x, y));
        y += lineHeight;
    }
    if (UpdatesCurrentPosition(*context)) {
        context->CurrentPosition.rx() += widest;
    }
    return lineHeight * static_cast<int>(lines.size());
}
