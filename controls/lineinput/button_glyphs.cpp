// controls/lineinput: the built-in button pictures, drawn with a few strokes each.
#include "controls/lineinput/button_glyphs.h"

#include <QPainter>
#include <QPainterPath>

namespace {

// Fixed colours shared by the drawings. None of them equals the background 192, 192, 192, so no
// drawn stroke turns transparent under that mask.
const QColor black(0, 0, 0);
const QColor white(255, 255, 255);
const QColor yellow(255, 255, 0);
const QColor darkYellow(128, 128, 0);
const QColor blue(0, 0, 255);
const QColor darkBlue(0, 0, 128);
const QColor teal(0, 128, 128);
const QColor red(255, 0, 0);
const QColor grey(128, 128, 128);
const QColor violet(96, 64, 192);
const QColor orange(255, 128, 0);

// Draws the dark-yellow body first, then the yellow flap as a parallelogram leaning from the
// bottom left over it, and the tab last as a one-pixel yellow strip above the body.
void drawFolder(QPainter &painter)
{
    painter.setPen(black);
    painter.setBrush(darkYellow);
    painter.drawRect(1, 4, 12, 9);
    painter.setBrush(yellow);
    // The opened front flap.
    const QPointF flap[] = {{1, 13}, {4, 7}, {15, 7}, {12, 13}};
    painter.drawPolygon(flap, 4);
    painter.fillRect(2, 3, 4, 1, yellow);
}

// A five-point outline cuts off the top-right corner, and two lines from (10,1) down to (10,4) and
// across to (13,4) draw the fold.
void drawPage(QPainter &painter)
{
    painter.setPen(black);
    painter.setBrush(white);
    const QPointF page[] = {{3, 1}, {10, 1}, {13, 4}, {13, 14}, {3, 14}};
    painter.drawPolygon(page, 5);
    painter.drawLine(10, 1, 10, 4);
    painter.drawLine(10, 4, 13, 4);
}

// The 2-pixel handle is drawn first so the light-blue lens, painted after it, covers its upper end
// near (9,9).
void drawMagnifier(QPainter &painter, const QColor &handle)
{
    painter.setPen(QPen(handle, 2));
    painter.drawLine(9, 9, 14, 14);
    painter.setPen(black);
    painter.setBrush(QColor(200, 230, 255));
    painter.drawEllipse(2, 2, 8, 8);
}

// Two 2-pixel diagonals, from (3,3) to (12,12) and from (12,3) to (3,12).
void drawCross(QPainter &painter, const QColor &color)
{
    painter.setPen(QPen(color, 2));
    painter.drawLine(3, 3, 12, 12);
    painter.drawLine(12, 3, 3, 12);
}

// Draws one picture type onto a 16 × 16 image already filled with the background. Each case sets
// its own pen and brush. An unknown type draws nothing.
void drawGlyph(QPainter &painter, int pictureType)
{
    switch (pictureType) {
    case 1: // open folder
        drawFolder(painter);
        break;
    case 2: // ellipsis
        painter.fillRect(2, 12, 2, 2, black);
        painter.fillRect(7, 12, 2, 2, black);
        painter.fillRect(12, 12, 2, 2, black);
        break;
    case 3: { // paper clip
        painter.setPen(black);
        painter.setBrush(Qt::NoBrush);
        QPainterPath clip;
        clip.moveTo(10, 4);
        clip.lineTo(10, 12);
        // The negative sweep turns clockwise through the lower half of a 4 by 4 box, carrying the
        // path from the right leg at x 10 round to the left leg at x 6.
        clip.arcTo(6, 10, 4, 4, 0, -180);
        clip.lineTo(6, 3);
        // The second arc turns over the top, from (6,3) to (12,3), so the last line runs down the
        // outer leg at x 12.
        clip.arcTo(6, 1, 6, 4, 180, -180);
        clip.lineTo(12, 12);
        painter.drawPath(clip);
        painter.setPen(white);
        painter.drawLine(8, 5, 8, 11);
        break;
    }
    case 4: // blank page
        drawPage(painter);
        break;
    case 5: // clipboard with a sheet
        painter.setPen(black);
        painter.setBrush(darkYellow);
        painter.drawRect(2, 2, 11, 13);
        painter.setBrush(white);
        painter.drawRect(4, 4, 7, 9);
        painter.setPen(teal);
        // Ruled lines at y 6, 8 and 10 on the sheet.
        for (int y = 6; y <= 11; y += 2)
            painter.drawLine(5, y, 10, y);
        painter.fillRect(6, 1, 4, 2, grey);
        break;
    case 6: { // tray with a curved arrow
        painter.setPen(black);
        painter.setBrush(white);
        painter.drawRect(1, 10, 14, 4);
        painter.setPen(QPen(blue, 2));
        painter.setBrush(Qt::NoBrush);
        // Angles are in sixteenths of a degree, so 0 to 180*16 draws the upper half of the
        // ellipse.
        painter.drawArc(4, 2, 8, 10, 0, 180 * 16);
        painter.setPen(blue);
        painter.setBrush(blue);
        const QPointF head[] = {{10, 6}, {14, 6}, {12, 9}};
        painter.drawPolygon(head, 3);
        break;
    }
    case 7: // folder with a magnifying glass
        drawFolder(painter);
        painter.setPen(black);
        painter.setBrush(QColor(200, 230, 255));
        painter.drawEllipse(7, 1, 6, 6);
        painter.setPen(QPen(black, 2));
        painter.drawLine(12, 6, 15, 9);
        break;
    case 8: { // web: a blue e in a yellow ring
        painter.setPen(QPen(yellow, 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(1, 1, 14, 14);
        QFont font;
        font.setPixelSize(12);
        font.setBold(true);
        painter.setFont(font);
        painter.setPen(blue);
        // The letter is centred in the full 16 × 16 box, inside the ring.
        painter.drawText(QRect(0, 0, 16, 16), Qt::AlignCenter, QStringLiteral("e"));
        break;
    }
    case 9: // red X
        drawCross(painter, red);
        break;
    case 10: // floppy disk
        painter.setPen(black);
        painter.setBrush(violet);
        painter.drawRect(1, 1, 13, 13);
        painter.fillRect(4, 2, 7, 5, white);
        painter.fillRect(4, 9, 7, 5, grey);
        painter.fillRect(8, 10, 2, 3, black);
        break;
    case 11: // exclamation mark
        painter.fillRect(7, 2, 2, 8, black);
        painter.fillRect(7, 12, 2, 2, black);
        break;
    case 12: // magnifying glass
        drawMagnifier(painter, orange);
        break;
    case 13: // properties sheet
        drawPage(painter);
        painter.setPen(black);
        // Text lines at y 6, 8, 10 and 12 on the left of the page.
        for (int y = 6; y <= 12; y += 2)
            painter.drawLine(5, y, 8, y);
        // A checker of dots: odd rows start at x 10 and even rows at x 9, stepping by 2 up to x
        // 11.
        for (int y = 7; y <= 12; ++y) {
            for (int x = 9 + (y % 2); x <= 11; x += 2)
                painter.drawPoint(x, y);
        }
        painter.fillRect(12, 1, 3, 3, darkBlue);
        break;
    case 14: // grey X
        drawCross(painter, grey);
        break;
    case 15: { // double music note
        painter.setPen(black);
        painter.setBrush(black);
        painter.drawEllipse(2, 10, 4, 3);
        painter.drawEllipse(9, 9, 4, 3);
        painter.drawLine(5, 11, 5, 3);
        painter.drawLine(12, 10, 12, 2);
        painter.fillRect(5, 2, 8, 2, black);
        break;
    }
    default:
        break;
    }
}

} // namespace

QImage LineButtonGlyph(int pictureType)
{
    // Any value outside 1 to 15 gives a null image; ApplyButtonPicture takes that to mean no such
    // glyph.
    if (pictureType < 1 || pictureType > 15)
        return {};
    QImage glyph(16, 16, QImage::Format_ARGB32_Premultiplied);
    // The fill is opaque, so every pixel the drawing leaves untouched is exactly
    // LineGlyphBackground and can be masked.
    glyph.fill(LineGlyphBackground);
    QPainter painter(&glyph);
    drawGlyph(painter, pictureType);
    // Painting is ended before the image is returned.
    painter.end();
    return glyph;
}
