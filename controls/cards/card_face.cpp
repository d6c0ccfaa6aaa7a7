// controls/cards: pictures drawn in code.
#include "controls/cards/card_face.h"

#include <QImage>
#include <QPainter>

namespace {

// Every picture starts from a square, fully transparent image, so unpainted pixels stay
// see-through.
QImage blankImage(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

// Three cards, each a little lower and further right than the one behind it.
QImage cardStack(int size)
{
    QImage image = blankImage(size);
    QPainter painter(&image);
    const int step = size / 6;
    // For size 33: step is 5 and cardSize is 22, so the cards start at 0, 5 and 10. The last
    // outline ends at 10 + 22 = 32, inside the image, because drawRect covers one pixel past the
    // width. For size 16: step is 2 and cardSize 11.
    const int cardSize = size - 2 * step - 1;
    // The cards are painted back to front, so the pale yellow third card lies on top.
    const QColor fills[] = {QColor(160, 160, 160), QColor(200, 200, 200), QColor(255, 255, 224)};
    for (int i = 0; i < 3; ++i) {
        const QRect card(i * step, i * step, cardSize, cardSize);
        painter.fillRect(card, fills[i]);
        painter.setPen(Qt::black);
        painter.drawRect(card);
    }
    painter.setPen(QColor(0, 0, 128));
    // The lines start 3 pixels inside the front card's corner and are 3 pixels apart. For size 33,
    // y runs 13, 16, ..., 28 (below 29), and x runs from 13 to 28.
    const int top = 2 * step + 3;
    for (int y = top; y < size - 4; y += 3)
        painter.drawLine(2 * step + 3, y, size - 5, y);
    return image;
}

} // namespace

forms::Picture cardManagerFacePicture()
{
    return forms::Picture(cardStack(33));
}

forms::Picture cardChooserPicture()
{
    return forms::Picture(cardStack(32));
}

forms::Picture blankPagePicture()
{
    QImage image = blankImage(16);
    QPainter painter(&image);
    painter.fillRect(QRect(3, 1, 10, 14), Qt::white);
    painter.setPen(Qt::black);
    // The outline rectangle is one pixel smaller than the fill because drawRect draws one pixel
    // wider and taller. The border therefore lies on the fill's edge.
    painter.drawRect(QRect(3, 1, 9, 13));
    return forms::Picture(image);
}

forms::Picture redCrossPicture()
{
    QImage image = blankImage(16);
    QPainter painter(&image);
    // A 3-pixel pen gives the cross its weight on a 16-pixel image.
    painter.setPen(QPen(QColor(200, 0, 0), 3));
    painter.drawLine(3, 3, 12, 12);
    painter.drawLine(12, 3, 3, 12);
    return forms::Picture(image);
}

forms::Picture floppyDiskPicture()
{
    QImage image = blankImage(16);
    QPainter painter(&image);
    painter.fillRect(QRect(1, 1, 14, 14), QColor(0, 0, 128));
    painter.fillRect(QRect(4, 1, 8, 5), QColor(192, 192, 192));
    painter.fillRect(QRect(3, 9, 10, 6), Qt::white);
    return forms::Picture(image);
}

forms::Picture cardRowPicture()
{
    return forms::Picture(cardStack(16));
}
