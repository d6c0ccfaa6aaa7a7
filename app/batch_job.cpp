#include "app/batch_job.h"

#include "app/configuration.h"
#include "app/decode_ahead.h"
#include "app/picture_conversion.h"
#include "app/status_sink.h"
#include "app/target_file.h"
#include "app/target_paths.h"
#include "common/file_operations.h"
#include "common/paths.h"
#include "imaging/gdip.h"
#include "imaging/jpeg_header.h"
#include "platform/base/number.h"
#include "platform/os/file_times.h"

#include <QByteArray>

BatchHost::~BatchHost() = default;

QString BatchCountText(int32_t index, int32_t count)
{
    return QStringLiteral("%1 von %2...").arg(index).arg(count);
}

QString BatchCaption(const QString &appTitle, int32_t index, int32_t count)
{
    const double fraction = count > 0 ? double(index) / double(count) * 100.0 : 0.0;
    const int32_t percent = base::toInt32(fraction).value_or(0);
    return appTitle + QStringLiteral(" - ") + QString::number(percent) + QStringLiteral(" %");
}

BatchJob::BatchJob(BatchHost &host, StatusSink &sink, PictureConversion &conversion,
                   QString iniFile)
    : host_(host)
    , sink_(sink)
    , conversion_(conversion)
    , iniFile_(std::move(iniFile))
    , restartEngine_(GdipRestart)
{}

BatchJob::~BatchJob() = default;

bool BatchJob::RunBatchConversion()
{
    restartEngine_();
    host_.clearStatusLines();
    const int32_t count = host_.sourceCount();
    sink_.AddStatusLine(QStringLiteral("Bearbeite %1 Bilder").arg(count), StatusKindInfo,
                        QString());

    const BatchParameters parameters = host_.readBatchParameters();
    conversion_.setSettings({iniFile_, parameters.targetFolder});

    // Every source is known before the first image writes anything: a target must not replace
    // a source whose turn is still to come.
    QStringList sources;
    for (int32_t index = 1; index <= count; ++index)
        sources.append(host_.sourcePath(index));
    targets_.setSources(sources);
    conversion_.setBatchTargets(&targets_);
    // The workers hold their own engine start-up, so the restarts between pictures do not pull
    // the engine from under a running decode.
    if (picturesAhead_ > 0)
        decodeAhead_ = std::make_unique<DecodeAhead>(picturesAhead_ + 1); // with the current one
    conversion_.setDecodeAhead(decodeAhead_.get());
    const ImageResult result = runBatchLoop(count, parameters);
    conversion_.setDecodeAhead(nullptr);
    decodesUsed_ = decodeAhead_ ? decodeAhead_->used() : 0;
    decodesDropped_ = decodeAhead_ ? decodeAhead_->dropped() : 0;
    // Waits for the decodes still running: none outlives the batch, stopped or not.
    decodeAhead_.reset();
    conversion_.setBatchTargets(nullptr);
    if (result == ImageResult::WindowGone)
        return false;
    if (result != ImageResult::Stopped)
        sink_.AddStatusLine(QStringLiteral("Bearbeitung abgeschlossen"), StatusKindInfo, QString());

    restartEngine_();
    host_.UpdateImageCountLabel();
    host_.showPreview(QString());
    host_.setProgress(0);
    return true;
}

BatchJob::ImageResult BatchJob::runBatchLoop(int32_t count, const BatchParameters &parameters)
{
    for (int32_t index = 1; index <= count; ++index) {
        // The count is taken once: the window keeps the list from shrinking while a batch runs.
        if (index > host_.sourceCount())
            break;
        if (index % 15 == 0)
            restartEngine_();
        const ImageResult result = convertImage(index, parameters);
        if (result != ImageResult::Done)
            return result;
    }
    return ImageResult::Done;
}

BatchJob::ImageResult BatchJob::convertImage(int32_t index, const BatchParameters &parameters)
{
    const int32_t count = host_.sourceCount();
    const QString countText = BatchCountText(index, count);
    host_.setCaption(BatchCaption(host_.appTitle(), index, count));

    const QString source = host_.sourcePath(index);
    QString target = BuildTargetPath(parameters.targetFolder, parameters.commonRoot, source,
                                     parameters.keepPath, parameters.formatLetter);
    target = ReplaceInTargetName(target, parameters.searchText, parameters.replacement);

    QDateTime sourceDate;
    if (parameters.keepDate)
        sourceDate = os::FileDateTime(source);

    if (!host_.yield())
        return ImageResult::WindowGone;
    if (host_.stopRequested()) {
        sink_.AddStatusLine(QStringLiteral("Bearbeitung abgebrochen"), StatusKindInfo, QString());
        return ImageResult::Stopped;
    }

    host_.showPreview(source);
    sink_.AddStatusLine(QStringLiteral("Bearbeite Bild : ") + GetFileNamePart(source, false),
                        StatusKindPicture, source);
    host_.showCountText(countText);
    host_.setProgress(index);
    if (!host_.yield())
        return ImageResult::WindowGone;

    const ImageParameters image = host_.readImageParameters();
    startDecodesAhead(index, parameters, image);
    const bool ok =
        conversion_.ConvertPicture(source, target, image.width, image.height, image.widthUnit,
                                   image.heightUnit, parameters.mode, parameters.formatLetter);
    // A conversion that did not draw left its decode unused.
    if (decodeAhead_)
        decodeAhead_->discard(source);
    if (ok)
        finishWrittenImage(source, target, parameters, image, sourceDate);
    else
        sink_.AddStatusLine(QStringLiteral("Fehler beim Verarbeiten des Bildes"), StatusKindError,
                            QString());
    return ImageResult::Done;
}

void BatchJob::startDecodesAhead(int32_t index, const BatchParameters &parameters,
                                 const ImageParameters &image)
{
    if (!decodeAhead_)
        return;
    // The values as they are now; a picture whose values differ at its turn drops the decode.
    const DecodeAheadParameters ahead{image.width,      image.height,    image.widthUnit,
                                      image.heightUnit, parameters.mode,
                                      ReadConversionQuality(iniFile_).interpolation};
    const int32_t count = host_.sourceCount();
    QStringList upcoming;
    for (int32_t next = index + 1; next <= count && next <= index + picturesAhead_; ++next)
        upcoming.append(host_.sourcePath(next));
    decodeAhead_->keepOnly(upcoming + QStringList{host_.sourcePath(index)});
    for (const QString &next : upcoming)
        decodeAhead_->start(next, ahead);
}

void BatchJob::finishWrittenImage(const QString &source, const QString &target,
                                  const BatchParameters &parameters, const ImageParameters &image,
                                  const QDateTime &sourceDate)
{
    // "Bild erfolgreich bearbeitet" stands only when everything the options asked for happened:
    // a target without the asked-for Exif block keeps its source, and a source that did not go
    // to the trash is never followed by a success line.
    bool complete = true;
    // Only a JPEG this program encoded lacks the source's block; a copied source already has it.
    if (parameters.transferExif && conversion_.lastOutcome() == ConversionOutcome::Converted &&
        parameters.formatLetter.compare(u"J", Qt::CaseInsensitive) == 0)
        complete = transferExif(source, target);
    // Registered after the Exif rewrite, which leaves a new file under the target's name.
    targets_.addWritten(target);

    if (image.deleteSource && !complete) {
        sink_.AddStatusLine(QStringLiteral("Quelldatei bleibt erhalten"), StatusKindInfo,
                            QString());
    } else if (image.deleteSource && !IsSameFile(source, target)) {
        sink_.AddStatusLine(QStringLiteral("Quelldatei wird gelöscht..."), StatusKindInfo,
                            QString());
        if (DeleteFileToRecycleBin(source, true) != 0) {
            sink_.AddStatusLine(
                QStringLiteral("Quelldatei konnte nicht in den Papierkorb verschoben werden"),
                StatusKindError, QString());
            complete = false;
        }
    }
    if (complete)
        sink_.AddStatusLine(QStringLiteral("Bild erfolgreich bearbeitet"), StatusKindSuccess,
                            QString());
    // The target was written either way, so it carries the source's date either way.
    if (parameters.keepDate && sourceDate.isValid()) {
        int32_t mask = 7;
        SetFileDateTime(target, sourceDate, mask);
    }
}

bool BatchJob::transferExif(const QString &source, const QString &target)
{
    QByteArray header;
    if (!ReadExifHeader(source, header))
        return true; // the source has no block to carry
    if (InsertJpegHeader(target, header))
        return true;
    sink_.AddStatusLine(QStringLiteral("Exif-Daten konnten nicht übertragen werden"),
                        StatusKindError, QString());
    return false;
}
