// Benchmark: the program's own conversion of one batch image (PictureConversion::ConvertPicture,
// as the batch calls it) over every JPEG of a folder, one image after the other: mode "2 -
// Konstante Breite" at 1024 pixels, JPEG with the quality settings of a freshly written INI
// file (quality 85, interpolation 7, smoothing 4, pixel offset 2, compositing quality 2). One
// conversion object serves every image, as in the batch, so its surface is reused. Prints
// images, megapixels, seconds and peak memory.
//
//   vx_bench_resize <source folder> <target folder>
#include "app/configuration.h"
#include "app/picture_conversion.h"
#include "app/status_sink.h"
#include "app/target_size.h"
#include "bench/support/batch_bench_folders.h"
#include "imaging/gdip.h"
#include "platform/forms/fake_services.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>

#include <cstdio>

namespace {

constexpr int targetWidth = 1024;

// Keeps the error lines to report them; the others would only be shown in the window.
class ErrorLines : public StatusSink
{
public:
    void AddStatusLine(const QString &text, int32_t kind, const QString &tag) override
    {
        if (kind == StatusKindError)
            lines.append(tag.isEmpty() ? text : tag + QStringLiteral(": ") + text);
    }

    QStringList lines;
};

} // namespace

int main(int argc, char **argv)
{
    const std::optional<BatchBenchFolders> folders = batchBenchFolders(argc, argv);
    if (!folders)
        return 2;
    // The program's application object, so drawing takes the paths it takes in the program.
    QApplication application(argc, argv);
    const QDir &target = folders->target;
    const QStringList &pictures = folders->pictures;

    // Failures would show message boxes; here they are recorded and reported.
    forms::FakeServices services;
    forms::installServices(&services);
    const QString iniFile = folders->programFolder->filePath(QStringLiteral("vxresize.ini"));
    InitIniDefaults(iniFile);
    if (!GdipInit())
        return 1;
    double megapixels = 0;
    for (const QString &picture : pictures) {
        int32_t width = 0, height = 0;
        if (GdipGetImageSize(picture, width, height))
            megapixels += double(width) * height / 1e6;
    }

    ErrorLines errors;
    PictureConversion conversion(errors, {iniFile, target.absolutePath()});
    QElapsedTimer timer;
    timer.start();
    int converted = 0;
    for (const QString &picture : pictures) {
        const QString output =
            target.absoluteFilePath(QFileInfo(picture).completeBaseName() + QStringLiteral(".jpg"));
        if (conversion.ConvertPicture(picture, output, targetWidth, 0, SizeUnitPixels,
                                      SizeUnitPixels, ResizeModeFixedWidth, QStringLiteral("J")))
            ++converted;
    }
    const double seconds = double(timer.nsecsElapsed()) / 1e9;
    GdipTerminate();
    forms::installServices(nullptr);

    std::printf("images %d\nmegapixels %.1f\nseconds %.3f\npeak_memory_mb %.1f\n", converted,
                megapixels, seconds, peakMemoryMegabytes());
    for (const QString &line : errors.lines)
        std::fprintf(stderr, "%s\n", qPrintable(line));
    for (const forms::RecordedMessageBox &box : services.messageBoxes)
        std::fprintf(stderr, "%s: %s\n", qPrintable(box.title), qPrintable(box.prompt));
    return services.messageBoxes.isEmpty() && converted == int(pictures.size()) ? 0 : 1;
}
