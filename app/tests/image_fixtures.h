// Test helper: small generated image files, and a JPEG that carries an Exif block.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QImageReader>
#include <QSize>
#include <QString>

#include <gtest/gtest.h>

// A picture with structure in both directions, so resampling has something to do.
inline QImage patternImage(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb(x * 255 / width, y * 255 / height, (x ^ y) & 0xFF));
    }
    return image;
}

// Saves a pattern as "JPG" or "PNG" at path.
inline void writeImage(const QString &path, int width, int height, const char *format)
{
    ASSERT_TRUE(patternImage(width, height).save(path, format)) << path.toStdString();
}

// The pixel size of an image file read by its content, or an empty size.
inline QSize imageSize(const QString &path)
{
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    return reader.size();
}

// An APP1 segment with an "Exif" identifier and a little-endian TIFF header without entries.
inline QByteArray exifSegment()
{
    QByteArray payload("Exif\0\0", 6);
    payload += QByteArray("II*\0\x08\0\0\0", 8);
    payload += QByteArray("\0\0\0\0\0\0", 6); // an empty IFD and no next one
    const int length = int(payload.size()) + 2;
    QByteArray segment("\xFF\xE1", 2);
    segment += char((length >> 8) & 0xFF);
    segment += char(length & 0xFF);
    return segment + payload;
}

// The JPEG bytes with an Exif segment right after the start-of-image marker.
inline QByteArray withExif(const QByteArray &jpeg)
{
    return jpeg.left(2) + exifSegment() + jpeg.mid(2);
}
