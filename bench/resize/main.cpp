// Benchmark: runs what the batch does for one image over every JPEG of a folder, one image after
// the other: measure, draw resized to 1024 pixels wide (height in proportion) with
// interpolation 7, pixel offset 2 and compositing quality 2 onto a surface of the target size,
// drawn one pixel beyond each edge, and save as JPEG quality 85. Prints images, megapixels,
// seconds and peak memory.
//
//   vx_bench_resize <source folder> <target folder>
#include "imaging/gdip.h"
#include "platform/base/number.h"
#include "platform/forms/fake_services.h"
#include "platform/forms/picture.h"
#include "platform/forms/surface.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>

#include <sys/resource.h>

#include <cstdio>

namespace {

constexpr int targetWidth = 1024;

double peakMemoryMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <source folder> <target folder>\n", argv[0]);
        return 2;
    }
    QCoreApplication application(argc, argv);
    const QDir source(QString::fromLocal8Bit(argv[1]));
    const QDir target(QString::fromLocal8Bit(argv[2]));
    if (!source.exists() || !QDir().mkpath(target.path())) {
        std::fprintf(stderr, "no such source folder, or the target folder cannot be made\n");
        return 2;
    }
    const QStringList names =
        source.entryList({"*.jpg", "*.jpeg"}, QDir::Files, QDir::Name | QDir::IgnoreCase);

    // Failures would show message boxes; here they are recorded and reported.
    forms::FakeServices services;
    forms::installServices(&services);

    QElapsedTimer timer;
    timer.start();
    if (!GdipInit())
        return 1;
    double megapixels = 0;
    int converted = 0;
    for (const QString &name : names) {
        const QString file = source.filePath(name);
        int32_t width = 0, height = 0;
        if (!GdipGetImageSize(file, width, height) || width <= 0)
            continue;
        megapixels += double(width) * height / 1e6;
        const int targetHeight =
            std::max(1, int(base::roundHalfEven(double(height) * targetWidth / width)));
        forms::Surface surface(QSize(targetWidth, targetHeight));
        const int32_t x = -1, y = -1;
        GdipDrawFileResized(file, surface, float(targetWidth + 2), float(targetHeight + 2), 7, 0, 2,
                            2, 0, x, y);
        const QString output = target.filePath(QFileInfo(name).completeBaseName() + ".jpg");
        if (GdipSaveJpeg(forms::Picture(surface.image()), output, 85))
            ++converted;
    }
    GdipTerminate();
    const double seconds = double(timer.nsecsElapsed()) / 1e9;
    forms::installServices(nullptr);

    std::printf("images %d\nmegapixels %.1f\nseconds %.3f\npeak_memory_mb %.1f\n", converted,
                megapixels, seconds, peakMemoryMegabytes());
    for (const forms::RecordedMessageBox &box : services.messageBoxes)
        std::fprintf(stderr, "%s: %s\n", qPrintable(box.title), qPrintable(box.prompt));
    return services.messageBoxes.isEmpty() && converted == int(names.size()) ? 0 : 1;
}
