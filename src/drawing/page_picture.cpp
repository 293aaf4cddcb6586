/*
 * Draws the information page and measures the room its lines need. PaintPage puts down the
 * background, the corner's face and Moon, the lines clipped to the client area, and then the
 * hands; PageParts decides which of these a given paint repeats. Each line's text is converted
 * from Windows-1252 byte by byte, and its cell is filled before the text is drawn so that redrawn
 * text covers what was there.
 */
#include "drawing/page_picture.h"

#include <algorithm>

#include <QFontMetrics>
#include <QPainter>
#include <QString>

#include "drawing/page_fonts.h"
#include "platform/windows1252.h"

namespace {

// The room left beyond the page's widest line and below its lowest, pixels.
constexpr int PageMargin = 8;

QString UnicodeText(const char* ansi) {
    QString text;
    // Each byte maps to one character, so the text has as many characters as the string has bytes;
    // the loop stops at the first NUL.
    for (const char* byte = ansi; *byte != '\0'; ++byte) {
        text += QChar(Windows1252Character(static_cast<unsigned char>(*byte)));
    }
    return text;
}

// The line's cell: its advance width by the font's line height, from its point.
QRect LineCell(const PageLine& line, const QFontMetrics& metrics, const QString& text) {
    return {line.X, line.Y, metrics.horizontalAdvance(text), metrics.height()};
}

void DrawLine(QPainter& painter, const PageLine& line, const PageLook& look) {
    const QFont font = PageFont(line.Font);
    const QFontMetrics metrics(font);
    const QString text = UnicodeText(line.Text);
    painter.fillRect(LineCell(line, metrics, text), look.Background);
    painter.setFont(font);
    painter.setPen(look.Text);
    painter.drawText(line.X, line.Y + metrics.ascent(), text);
}

} // namespace

void PaintPage(QPainter& painter, const QRect& client, const IconScene& picture,
               const InfoPageLines& lines, const PageLook& look, PageParts parts) {
    if (parts.Background) {
        // client.right() and bottom() are the last pixels inside the rectangle, so adding 1 gives
        // the outer edges that PixelBox expects: a 100 x 50 client at 0,0 gives the box 0, 0, 100,
        // 50.
        PixelCanvas(painter).Rectangle(
            {client.left(), client.top(), client.right() + 1, client.bottom() + 1},
            picture.Background);
    }
    if (parts.Layer) {
        PaintIconLayer(painter, picture);
    }
    // save and restore keep the clip and the text hint from reaching the hands drawn afterwards.
    painter.save();
    painter.setClipRect(client, Qt::IntersectClip);
    painter.setRenderHint(QPainter::TextAntialiasing);
    for (int index = 0; index < lines.Count; ++index) {
        const PageLine& line = lines.Lines[index];
        // Without the background only System lines are redrawn, and that is the date-and-time
        // line.
        if (line.Font == PageLineFont::System || parts.Background) {
            DrawLine(painter, line, look);
        }
    }
    painter.restore();
    if (parts.Layer) {
        PaintIconHands(painter, picture);
    }
}

QSize MeasurePage(const InfoPageLines& lines) {
    QSize extent(0, 0);
    for (int index = 0; index < lines.Count; ++index) {
        const PageLine& line = lines.Lines[index];
        const QRect cell =
            LineCell(line, QFontMetrics(PageFont(line.Font)), UnicodeText(line.Text));
        extent =
            extent.expandedTo(QSize(cell.right() + 1 + PageMargin, cell.bottom() + 1 + PageMargin));
    }
    return extent;
}
