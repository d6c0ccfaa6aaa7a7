// Test helpers for the engine: a started engine per test, files in a temporary folder, and
// conversions between QImage (the independent reference) and engine pixels.
#pragma once

#include "platform/gfx/image.h"
#include "platform/gfx/startup.h"

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace gfxtest {

// Each test gets its own temporary folder and a started engine; the token that startup fills in is
// the one handed to shutdown after the test.
class EngineTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        ASSERT_EQ(gfx::startup(gfx::engineVersion, &token), gfx::Status::Ok);
    }
    void TearDown() override { gfx::shutdown(token); }

    std::string path(const QString &name) const { return folder.filePath(name).toStdString(); }

    // The QFile is closed by its destructor only after the path is built, so the bytes are on disk
    // by the time the caller uses the path. A failed open records a non-fatal failure and the path
    // is still returned.
    std::string writeFile(const QString &name, const QByteArray &bytes) const
    {
        QFile file(folder.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path(name);
    }
    std::string writeFile(const QString &name, const std::vector<uint8_t> &bytes) const
    {
        return writeFile(name, QByteArray(reinterpret_cast<const char *>(bytes.data()),
                                          qsizetype(bytes.size())));
    }

    QTemporaryDir folder;
    uint32_t token = 0;
};

// An engine image with a copy of the QImage's pixels (converted to premultiplied ARGB32).
inline gfx::Image toImage(const QImage &image)
{
    // The conversion gives four premultiplied bytes per pixel, which is what engine rows hold.
    // Rows are copied one by one, width times four bytes each, because neither side's row padding
    // is copied.
    const QImage converted = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    gfx::Image result;
    EXPECT_EQ(result.allocate(converted.width(), converted.height()), gfx::Status::Ok);
    for (int y = 0; y < converted.height(); ++y)
        std::memcpy(result.row(y), converted.constScanLine(y), size_t(converted.width()) * 4);
    return result;
}

inline QImage toQImage(const gfx::Image &image)
{
    QImage result(image.width(), image.height(), QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < image.height(); ++y)
        std::memcpy(result.scanLine(y), image.row(y), size_t(image.width()) * 4);
    return result;
}

inline QRgb pixelAt(const gfx::Image &image, int x, int y)
{
    // Engine rows store blue, green, red, alpha, so bytes 30, 100, 200, 255 read back as
    // qRgba(200, 100, 30, 255). The values stay premultiplied.
    const uint8_t *pixel = image.row(y) + x * 4;
    return qRgba(pixel[2], pixel[1], pixel[0], pixel[3]);
}

inline QByteArray encodeWithQt(const QImage &image, const char *format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(image.save(&buffer, format)) << format;
    return bytes;
}

// A test picture whose every pixel differs from its neighbours.
inline QImage patternImage(int width, int height)
{
    // For example, pixel (1, 0) is red 37, green 5 and blue 99.
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(
                x, y, qRgb((x * 37 + y * 11) & 255, (x * 5 + y * 53) & 255, (x * y + 99) & 255));
    return image;
}

} // namespace gfxtest
