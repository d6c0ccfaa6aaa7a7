#include "app/picture_conversion.h"

#include "app/batch_targets.h"
#include "app/configuration.h"
#include "app/decode_ahead.h"
#include "app/status_sink.h"
#include "app/target_file.h"
#include "app/target_paths.h"
#include "app/target_size.h"
#include "common/colors.h"
#include "common/file_error_text.h"
#include "common/paths.h"
#include "common/text.h"
#include "imaging/gdip.h"
#include "platform/base/number.h"

#include <QStringList>

#include <optional>

namespace {

constexpr base::OleColor buttonFaceColor = base::systemColorBase + 15;

// The surface's background: the button face, so transparent parts of a source show it.
QRgb surfaceBackground()
{
    const int32_t rgb = TranslateOleColor(buttonFaceColor);
    if (rgb < 0)
        return qRgb(192, 192, 192);
    const auto color = static_cast<base::OleColor>(rgb);
    return qRgb(GetRedValue(color), GetGreenValue(color), GetBlueValue(color));
}

// A piece of the size text as a whole number; 0 when it is missing or has no number.
int32_t sizePiece(const QStringList &pieces, qsizetype index)
{
    return base::toInt32(base::leadingNumber(pieces.value(index))).value_or(0);
}

QString sizeText(int32_t width, int32_t height)
{
    return QStringLiteral("%1x%2").arg(width).arg(height);
}

// The status line of a target that could not be written, with the cause when the system gave one.
QString writeFailureText(int systemError)
{
    const QString text = QStringLiteral("Zieldatei konnte nicht geschrieben werden");
    const QString cause = FileErrorText(systemError);
    return cause.isEmpty() ? text : text + QStringLiteral(": ") + cause;
}

} // namespace

QString GetImageSizeText(const QString &fileName, GdipFileErrors errors)
{
    int32_t width = 0;
    int32_t height = 0;
    if (!GdipGetImageSize(fileName, width, height, errors))
        return QString();
    return QStringLiteral("%1 x %2").arg(width).arg(height);
}

PictureConversion::PictureConversion(StatusSink &sink, ConversionSettings settings)
    : sink_(sink)
    , settings_(std::move(settings))
{}

void PictureConversion::addError(const QString &text)
{
    sink_.AddStatusLine(text, StatusKindError, QString());
}

bool PictureConversion::isUsableTarget(const QString &fndst) const
{
    const QString name = GetFileNamePart(fndst, false);
    if (name.isEmpty() || name == u"." || name == u".." || fndst.contains(QChar(0)))
        return false;
    return settings_.targetFolder.trimmed().isEmpty() ||
           IsBelowFolder(settings_.targetFolder, fndst);
}

bool PictureConversion::ConvertPicture(const QString &fnsrc, const QString &fndst, int32_t wd,
                                       int32_t hg, int32_t wu, int32_t hu, int32_t typ,
                                       const QString &picfmt)
{
    outcome_ = ConversionOutcome::Failed;

    // "Ungültiges Dateiformat" below says what a box would.
    const QString imageSize = GetImageSizeText(fnsrc, GdipFileErrors::Quiet);
    QStringList pieces;
    SplitText(imageSize, QStringLiteral("x"), pieces, CompareIgnoringCase, true, false);
    const int32_t sourceWidth = sizePiece(pieces, 1);
    const int32_t sourceHeight = sizePiece(pieces, 2);

    int32_t targetWidth = 0;
    int32_t targetHeight = 0;
    if (!CalcTargetSize(wd, hg, wu, hu, typ, targetWidth, targetHeight, sourceWidth, sourceHeight,
                        sink_))
        return false;

    sink_.AddStatusLine(QStringLiteral("Dateiname : ") + GetFileNamePart(fndst, false),
                        StatusKindInfo, fndst);

    // Read anew for every image, so a change in the settings dialog applies from the next one.
    const ConversionQuality quality = ReadConversionQuality(settings_.iniFile);

    if (imageSize.isEmpty()) {
        addError(QStringLiteral("Ungültiges Dateiformat (") + GetExtension(fnsrc) + u')');
        return false;
    }
    if (!isUsableTarget(fndst)) {
        addError(QStringLiteral("Ungültiger Zieldateiname"));
        return false;
    }
    if (IsSameFile(fnsrc, fndst)) {
        addError(QStringLiteral("Zieldatei ist die Quelldatei"));
        outcome_ = ConversionOutcome::TargetIsSource;
        return false;
    }
    if (batchTargets_) {
        const TargetRefusal refusal = batchTargets_->refusalFor(fnsrc, fndst);
        if (refusal != TargetRefusal::None) {
            addError(TargetRefusalText(refusal));
            return false;
        }
    }

    // Copying keeps the source's bytes, so it is only right when they already are the target
    // format: a target never carries an extension that does not match its content.
    if (sourceWidth == targetWidth && sourceHeight == targetHeight &&
        FileHasPictureFormat(fnsrc, picfmt)) {
        sink_.AddStatusLine(QStringLiteral("Quelldatei hat bereits korrekte Größe (") +
                                sizeText(targetWidth, targetHeight) + u')',
                            StatusKindInfo, QString());
        int systemError = 0;
        if (!CopyFileReplacing(fnsrc, fndst, &systemError)) {
            addError(writeFailureText(systemError));
            return false;
        }
        outcome_ = ConversionOutcome::Copied;
        return true;
    }

    if (!IsDrawableTargetSize(targetWidth, targetHeight)) {
        addError(QStringLiteral("Ungültige Zielgröße (") + sizeText(targetWidth, targetHeight) +
                 u')');
        return false;
    }
    const QString format = picfmt.toUpper();
    if (format != u"J" && format != u"P")
        return false;

    const QRgb background = surfaceBackground();
    if (!pTmp_.resize(QSize(targetWidth, targetHeight), background))
        return false;
    // The image reaches one pixel beyond each edge, so the resampled border never shows.
    const int32_t edge = -1;
    // A source whose header reads but whose data is damaged is not drawn: saving the cleared
    // surface would pass a blank picture off as the converted image.
    const float drawnWidth = float(targetWidth) + 2.0f;
    const float drawnHeight = float(targetHeight) + 2.0f;
    std::optional<gfx::DecodedImage> decoded;
    gfx::DecodeRequest request;
    if (decodeAhead_) {
        request = GdipDecodeRequest(quality.interpolation, drawnWidth, drawnHeight);
        decoded = decodeAhead_->take(fnsrc, request);
    }
    const bool drawn =
        decoded ? GdipDrawImageResized(*decoded, request, pTmp_, drawnWidth, drawnHeight,
                                       quality.interpolation, quality.smoothing,
                                       quality.pixelOffset, quality.compositingQuality, 0, edge,
                                       edge)
                : GdipDrawFileResized(fnsrc, pTmp_, drawnWidth, drawnHeight,
                                      quality.interpolation, quality.smoothing,
                                      quality.pixelOffset, quality.compositingQuality, 0, edge,
                                      edge, GdipFileErrors::Quiet);
    decoded.reset(); // not kept through the save
    if (!drawn) {
        addError(QStringLiteral("Ungültiges Dateiformat (") + GetExtension(fnsrc) + u')');
        return false;
    }
    const forms::Picture picture(pTmp_.image());

    // The line below says why a save failed; a box per image would hold a batch on a full disk.
    int systemError = 0;
    const bool saved =
        format == u"J"
            ? GdipSaveJpeg(picture, fndst, quality.jpegQuality, &systemError, GdipFileErrors::Quiet)
            : GdipSavePng(picture, fndst, &systemError, GdipFileErrors::Quiet);
    if (!saved) {
        addError(writeFailureText(systemError));
        return false;
    }
    outcome_ = ConversionOutcome::Converted;
    return true;
}
