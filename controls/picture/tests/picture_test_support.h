// Shared fixture of the picture viewer tests: a form with one viewer of 404 x 304 pixels (its
// work area then is 400 x 300 at 2, 2 and its picture container 388 x 288), recording services
// and picture files made on the spot.
#pragma once

#include "controls/picture/vx_pict.h"

#include "platform/forms/control_factory.h"
#include "platform/forms/fake_services.h"
#include "platform/forms/form.h"
#include "platform/forms/image_control.h"
#include "platform/forms/picture_box.h"
#include "platform/testing/test_support.h"

#include <QApplication>
#include <QBuffer>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <functional>

namespace picturetest {

// An opaque picture whose every pixel differs from its neighbours (so mirrors, turns and
// channel swaps all show).
inline QImage patternImage(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y,
                           qRgb((x * 37 + y * 11) % 256, (x * 5 + y * 53) % 256,
                                (x * 101 + y * 7 + 40) % 256));
    }
    return image;
}

inline QImage plainImage(int width, int height, QRgb colour)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(colour);
    return image;
}

inline QByteArray pngBytes(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Processes events until the condition holds or two seconds have passed.
inline bool processEventsUntil(const std::function<bool()> &condition)
{
    QElapsedTimer clock;
    clock.start();
    while (!condition() && clock.elapsed() < 2000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    return condition();
}

class ViewerTest : public ::testing::Test
{
protected:
    ViewerTest()
    {
        registerVxPict();
        // An empty program folder of the test's own: no pixel library or caption file from
        // elsewhere.
        services->setProgramFolder(files.folder.path());
    }

    // A viewer on the form, sized in pixels, initialised as a newly placed control.
    VxPict *createViewer(int widthPixels = 404, int heightPixels = 304,
                         const QString &name = QStringLiteral("pic"))
    {
        // Through the factory, as the form loader creates it (so the form file names its type).
        auto *viewer = qobject_cast<VxPict *>(
            forms::createControl(QStringLiteral("VxPict"), &form, &form, name));
        viewer->Move(0, 0, widthPixels * 15.0, heightPixels * 15.0);
        viewer->initializeNew();
        return viewer;
    }

    QString writePng(const QImage &image, const QString &name = QStringLiteral("picture.png"))
    {
        return files.write(pngBytes(image), name);
    }

    // The picture as the imaging layer loads it from its file.
    static forms::Picture pictureOf(const QImage &image) { return forms::Picture(image); }

    forms::ScopedServices<forms::FakeServices> services;
    testing_support::TemporaryFiles files{QStringLiteral("picture.png")};
    forms::Form form;
};

} // namespace picturetest
