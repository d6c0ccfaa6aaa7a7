// imaging: the GDI+-style layer on the imaging engine.
#include "imaging/gdip.h"

#include "common/files.h"
#include "common/language.h"
#include "platform/forms/message_box_codes.h"
#include "platform/forms/services.h"
#include "platform/gfx/graphics.h"
#include "platform/gfx/image_file.h"
#include "platform/gfx/startup.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <memory>
#include <vector>

namespace {

// GdipStarted is set only by a successful GdipInit and cleared by GdipTerminate; GdipToken holds
// the token of the last successful startup and is handed to shutdown.
bool GdipStarted = false;
uint32_t GdipToken = 0;

// The integer form that GdipCheckStatus and GdipStatusText work with.
int32_t code(gfx::Status status)
{
    return gfx::statusCode(status);
}

std::string localPath(const QString &fileName)
{
    // The QString is converted to UTF-8 for the engine.
    return fileName.toStdString();
}

// A folder counts as existing, so reading it fails with the box every other unreadable file
// shows; only a name that is not there at all stays silent.
bool isExistingFile(const QString &fileName)
{
    return FileExists(fileName);
}

// The engine's pixels become the picture's without a copy; the QImage frees them.
forms::Picture pictureFromImage(gfx::Image &&image)
{
    const int width = image.width(), height = image.height();
    const qsizetype stride = qsizetype(image.stride());
    // release hands over ownership of the pixel block; from here either the QImage cleanup below
    // or the explicit free must release it, exactly once.
    uint8_t *pixels = image.release();
    // The cleanup frees the block with std::free when the last QImage sharing the data goes away.
    QImage wrapped(
        pixels, width, height, stride, QImage::Format_ARGB32_Premultiplied,
        [](void *buffer) { std::free(buffer); }, pixels);
    // When wrapping fails no cleanup will run, so the block is freed here and an empty picture is
    // returned.
    if (wrapped.isNull()) {
        std::free(pixels);
        return {};
    }
    return forms::Picture(wrapped, forms::PictureType::Bitmap);
}

// What the engine needs of a decode: with a filter that looks at every source pixel, a JPEG may
// arrive reduced to no less than the drawn size.
gfx::DecodeRequest decodeRequestFor(const gfx::Graphics &graphics, float width, float height)
{
    // There is no reduced decode unless the interpolation mode prefers one, and none for a side of
    // -1, which means drawing at the image's own size.
    if (!gfx::prefersReducedSource(graphics.interpolationMode()) || width == -1 || height == -1)
        return {};
    auto atLeast = [](float length) {
        // Each side is made positive and rounded up, then kept within 1..INT_MAX; e.g. a width of
        // -99.2 asks for 100.
        const double whole = std::ceil(std::fabs(double(length)));
        return int(std::clamp(whole, 1.0, double(std::numeric_limits<int>::max())));
    };
    return {atLeast(width), atLeast(height)};
}

void showNoEncoderMessage()
{
    forms::services().messageBox(
        LngFormatText(2028, QStringLiteral("Es konnte kein passender Encoder ermittelt werden !")),
        forms::MsgBoxStyle::OkOnly, LngFormatText(2029, QStringLiteral("Encoder Error")));
}

} // namespace

bool GdipInit()
{
    // Once the engine is started, repeated calls do nothing and report true.
    if (GdipStarted)
        return true;
    // A failed startup is shown in a box and leaves GdipStarted false, so a later call tries
    // again.
    const int32_t status = GdipCheckStatus(GdipStartupCall(1));
    GdipStarted = status == 0;
    return GdipStarted;
}

bool GdipIsStarted()
{
    return GdipStarted;
}

void GdipTerminate()
{
    // Only a started engine is shut down; a second call does nothing.
    if (!GdipStarted)
        return;
    GdipShutdownCall();
    GdipStarted = false;
}

bool GdipRestart()
{
    GdipTerminate();
    return GdipInit();
}

int32_t GdipStartupCall(int32_t version)
{
    uint32_t token = 0;
    // A negative version is rejected before startup instead of being cast to a large unsigned
    // value.
    const gfx::Status status =
        version < 0 ? gfx::Status::UnsupportedVersion : gfx::startup(uint32_t(version), &token);
    // The stored token changes only on success, so a failed startup keeps the previous token.
    if (status == gfx::Status::Ok)
        GdipToken = token;
    return code(status);
}

void GdipShutdownCall()
{
    gfx::shutdown(GdipToken);
}

uint32_t GdipStartupToken()
{
    return GdipToken;
}

int32_t GdipCheckStatus(int32_t status)
{
    // Status 0 shows nothing; any other status shows its text and number, and the status is
    // returned either way so the check can wrap a call.
    if (status != 0) {
        forms::services().messageBox(GdipStatusText(status) + QStringLiteral(" GDI+ Error:") +
                                         QString::number(status),
                                     forms::MsgBoxStyle::OkOnly, QStringLiteral("GDI Error"));
    }
    return status;
}

int32_t GdipCheckFileStatus(int32_t status, const QString &fileName, GdipFileErrors errors)
{
    // This is the same box as GdipCheckStatus with the file name on a second line, shown only when
    // errors asks for it.
    if (status != 0 && errors == GdipFileErrors::ShowBox) {
        forms::services().messageBox(GdipStatusText(status) + QStringLiteral(" GDI+ Error:") +
                                         QString::number(status) + u'\n' + fileName,
                                     forms::MsgBoxStyle::OkOnly, QStringLiteral("GDI Error"));
    }
    return status;
}

QString GdipStatusText(int32_t status)
{
    static const char *const texts[] = {
        nullptr,
        "Generic Error.",
        "Invalid Parameter.",
        "Out Of Memory.",
        "Object Busy.",
        "Insufficient Buffer.",
        "Not Implemented.",
        "Win32 Error.",
        "Wrong State.",
        "Aborted.",
        "File Not Found.",
        "Value Overflow.",
        "Access Denied.",
        "Unknown Image Format.",
        "FontFamily Not Found.",
        "FontStyle Not Found.",
        "Not TrueType Font.",
        "Unsupported Gdiplus Version.",
        "Gdiplus Not Initialized.",
        "Property Not Found.",
        "Property Not Supported.",
    };
    // Codes 1 to 20 index the table directly; 0 and any other value get the generic text, so the
    // null entry is never read.
    if (status >= 1 && status <= 20)
        return QString::fromLatin1(texts[status]);
    return QStringLiteral("Unknown GDI+ Error.");
}

bool GdipGetImageSize(const QString &fileName, int32_t &width, int32_t &height,
                      GdipFileErrors errors)
{
    // A missing name returns false silently and leaves width and height untouched.
    if (!isExistingFile(fileName))
        return false;
    int foundWidth = 0, foundHeight = 0;
    if (GdipCheckFileStatus(
            code(gfx::readImageFileSize(localPath(fileName), &foundWidth, &foundHeight)), fileName,
            errors) != 0)
        return false;
    // The outputs are written only after a successful read.
    width = foundWidth;
    height = foundHeight;
    return true;
}

namespace {

// Both drawings, from a file and from an image decoded before: load() receives the decode the
// drawing needs and gives the image to draw, or null after it reported why there is none.
template <typename Load>
bool drawResized(forms::Surface &surface, float width, float height, int32_t interpolation,
                 int32_t smoothing, int32_t pixelOffset, int32_t compositingQuality,
                 int32_t compositingMode, const int32_t &x, const int32_t &y, Load &&load)
{
    // The engine draws premultiplied ARGB32; a surface holding another format is drawn through
    // a converted copy and converted back.
    QImage &store = surface.image();
    const QImage::Format format = store.format();
    // A null store is never converted; it yields an empty view, and Graphics::create's status
    // decides what happens.
    const bool converted = !store.isNull() && format != QImage::Format_ARGB32_Premultiplied;
    QImage working =
        converted ? store.convertToFormat(QImage::Format_ARGB32_Premultiplied) : QImage();
    QImage &target = converted ? working : store;

    gfx::PixelView view;
    if (!target.isNull())
        view = {target.bits(), target.width(), target.height(), ptrdiff_t(target.bytesPerLine())};
    std::unique_ptr<gfx::Graphics> graphics;
    // If the graphics cannot be created, that is shown and the draw ends before anything is
    // loaded.
    if (GdipCheckStatus(code(gfx::Graphics::create(view, &graphics))) != 0)
        return false;

    // A failing setting is shown but does not stop the draw.
    GdipCheckStatus(code(graphics->setSmoothingMode(smoothing)));
    GdipCheckStatus(code(graphics->setInterpolationMode(interpolation)));
    GdipCheckStatus(code(graphics->setPixelOffsetMode(pixelOffset)));
    GdipCheckStatus(code(graphics->setCompositingQuality(compositingQuality)));
    GdipCheckStatus(code(graphics->setCompositingMode(compositingMode)));

    // The decode is requested only after the interpolation mode is set, because decodeRequestFor
    // reads that mode.
    const gfx::DecodedImage *image = load(decodeRequestFor(*graphics, width, height));
    if (image == nullptr)
        return false;

    // A side of -1 draws at the decoded image's own size.
    const float drawnWidth = width == -1 ? float(image->width) : width;
    const float drawnHeight = height == -1 ? float(image->height) : height;
    const bool drawn = GdipCheckStatus(code(graphics->drawImage(
                           image->pixels.view(), float(x), float(y), drawnWidth, drawnHeight))) == 0;
    // The graphics points into target's pixels, so it is released before store is replaced.
    graphics.reset();
    // The store ends up in its original format.
    if (converted)
        store = working.convertToFormat(format);
    return drawn;
}

} // namespace

bool GdipDrawFileResized(const QString &fileName, forms::Surface &surface, float width,
                         float height, int32_t interpolation, int32_t smoothing,
                         int32_t pixelOffset, int32_t compositingQuality, int32_t compositingMode,
                         const int32_t &x, const int32_t &y, GdipFileErrors errors)
{
    // The image lives outside the lambda, so the pointer the lambda returns stays valid while
    // drawResized draws.
    gfx::DecodedImage image;
    return drawResized(surface, width, height, interpolation, smoothing, pixelOffset,
                       compositingQuality, compositingMode, x, y,
                       [&](const gfx::DecodeRequest &request) -> const gfx::DecodedImage * {
                           // A decode failure shows the file box when errors asks for it and
                           // yields null, which makes the draw return false.
                           if (GdipCheckFileStatus(
                                   code(gfx::loadImageFile(localPath(fileName), request, &image)),
                                   fileName, errors) != 0)
                               return nullptr;
                           return &image;
                       });
}

gfx::DecodeRequest GdipDecodeRequest(int32_t interpolation, float width, float height)
{
    // The drawing's own rule, asked of a graphics on one pixel set up as the drawing sets it up.
    uint32_t pixel = 0;
    // A single 4-byte pixel, so the stride is 4.
    const gfx::PixelView view{reinterpret_cast<uint8_t *>(&pixel), 1, 1, ptrdiff_t(4)};
    std::unique_ptr<gfx::Graphics> graphics;
    // If no graphics can be made, an empty request is returned, asking for the full-size decode.
    if (gfx::Graphics::create(view, &graphics) != gfx::Status::Ok)
        return {};
    graphics->setInterpolationMode(interpolation);
    // Only the interpolation mode is set, since that is the one setting decodeRequestFor consults;
    // a decode made with this request is what GdipDrawImageResized accepts.
    return decodeRequestFor(*graphics, width, height);
}

int32_t GdipDecodeFile(const QString &fileName, const gfx::DecodeRequest &request,
                       gfx::DecodedImage &image)
{
    // Unlike the drawing functions, this shows no box; the caller gets the raw code.
    return code(gfx::loadImageFile(localPath(fileName), request, &image));
}

bool GdipDrawImageResized(const gfx::DecodedImage &image, const gfx::DecodeRequest &decodedWith,
                          forms::Surface &surface, float width, float height,
                          int32_t interpolation, int32_t smoothing, int32_t pixelOffset,
                          int32_t compositingQuality, int32_t compositingMode, const int32_t &x,
                          const int32_t &y)
{
    return drawResized(surface, width, height, interpolation, smoothing, pixelOffset,
                       compositingQuality, compositingMode, x, y,
                       [&](const gfx::DecodeRequest &request) -> const gfx::DecodedImage * {
                           // The image is drawn only if it was decoded with exactly the request
                           // this drawing makes; otherwise null ends the draw with false and no
                           // box.
                           return request == decodedWith ? &image : nullptr;
                       });
}

namespace {

// The picture a load gave, and the file's own size into fileSize; the file's box and no picture
// when the load failed.
forms::Picture pictureOf(const QString &fileName, gfx::Status status, gfx::DecodedImage &image,
                         QSize *fileSize)
{
    // A failure here always shows the file box.
    if (GdipCheckFileStatus(code(status), fileName) != 0)
        return {};
    // The pixels move into the picture, while image.width and image.height stay readable for
    // fileSize.
    forms::Picture picture = pictureFromImage(std::move(image.pixels));
    // fileSize is left as it was when no picture came out.
    if (fileSize && !picture.isNull())
        *fileSize = QSize(image.width, image.height);
    return picture;
}

// The engine for one load: started when it was not running, and stopped again afterwards.
class EngineForOneLoad
{
public:
    EngineForOneLoad()
        : wasStarted_(GdipIsStarted())
    {
        // Only an engine this object started is stopped again by the destructor, so an engine
        // already running stays up.
        if (!wasStarted_)
            GdipInit();
    }
    ~EngineForOneLoad()
    {
        if (!wasStarted_)
            GdipTerminate();
    }
    EngineForOneLoad(const EngineForOneLoad &) = delete;
    EngineForOneLoad &operator=(const EngineForOneLoad &) = delete;

private:
    const bool wasStarted_;
};

} // namespace

forms::Picture GdipLoadPictureFile(const QString &fileName)
{
    if (!isExistingFile(fileName))
        return {};
    gfx::DecodedImage image;
    // An empty request decodes at full size.
    const gfx::Status status = gfx::loadImageFile(localPath(fileName), {}, &image);
    return pictureOf(fileName, status, image, nullptr);
}

forms::Picture LoadPictureGdip(const QString &fileName)
{
    // The engine stays up for the load and the picture's construction, then returns to its
    // previous state when engine leaves scope.
    const EngineForOneLoad engine;
    return GdipLoadPictureFile(fileName);
}

forms::Picture LoadPictureGdipForDisplay(const QString &fileName,
                                         const std::function<QSize(QSize fileSize)> &shownSize,
                                         QSize &fileSize)
{
    // A missing file returns an empty picture without starting the engine, and fileSize stays
    // unchanged.
    if (!isExistingFile(fileName))
        return {};
    const EngineForOneLoad engine;
    // A header that cannot be read asks for the whole picture: the load then shows the box for
    // the file as LoadPictureGdip would.
    const gfx::RequestForSize request = [&shownSize](int width, int height) {
        // shownSize gets the file's size; a non-positive answer on either side requests the full
        // image. E.g. a 4000 x 3000 file shown at 400 x 300 asks for a decode of at least 400 x
        // 300.
        const QSize shown = shownSize(QSize(width, height));
        if (shown.width() > 0 && shown.height() > 0)
            return gfx::DecodeRequest{shown.width(), shown.height()};
        return gfx::DecodeRequest();
    };
    gfx::DecodedImage image;
    const gfx::Status status = gfx::loadImageFileForSize(localPath(fileName), request, &image);
    return pictureOf(fileName, status, image, &fileSize);
}

bool GdipGetEncoderClsid(const QString &mimeType, gfx::Encoder &encoder)
{
    std::vector<gfx::EncoderInfo> encoders;
    // A failure to list the encoders is shown, and the search then runs over whatever list came
    // back.
    GdipCheckStatus(code(gfx::imageEncoders(&encoders)));
    for (const gfx::EncoderInfo &info : encoders) {
        // MIME types compare case-insensitively, so image/JPEG matches, and the first match wins.
        if (QString::fromStdString(info.mimeType).compare(mimeType, Qt::CaseInsensitive) == 0) {
            encoder = info.encoder;
            return true;
        }
    }
    return false;
}

bool gdipSavePicture(const forms::Picture &picture, const QString &fileName,
                     const QString &mimeType, std::optional<int32_t> quality, int *systemError,
                     GdipFileErrors errors)
{
    // The error output is cleared first, so a failure before the save leaves 0 in it.
    if (systemError)
        *systemError = 0;
    // The picture's pixels stand in for the bitmap made from its handle.
    gfx::Status bitmapStatus = gfx::Status::Ok;
    // Only a running engine and a premultiplied ARGB32 picture are accepted; any other case shows
    // the box for NotInitialized or InvalidParameter and returns false.
    if (!gfx::isStarted())
        bitmapStatus = gfx::Status::NotInitialized;
    else if (picture.isNull() || picture.image().format() != QImage::Format_ARGB32_Premultiplied)
        bitmapStatus = gfx::Status::InvalidParameter;
    if (GdipCheckStatus(code(bitmapStatus)) != 0)
        return false;
    const QImage &image = picture.image();
    // The view reads the picture's pixels in place, with the picture's own row stride.
    const gfx::ConstPixelView pixels(image.constBits(), image.width(), image.height(),
                                     ptrdiff_t(image.bytesPerLine()));

    // Png is only an initial value; a MIME type with no encoder shows the encoder box and saves
    // nothing.
    gfx::Encoder encoder = gfx::Encoder::Png;
    if (!GdipGetEncoderClsid(mimeType, encoder)) {
        showNoEncoderMessage();
        return false;
    }
    // A given quality is clamped to 0..100, e.g. 150 is saved as 100; PNG passes none.
    if (quality)
        quality = std::clamp(*quality, 0, 100);
    return GdipCheckFileStatus(
               code(gfx::saveImageFile(pixels, localPath(fileName), encoder, quality, systemError)),
               fileName, errors) == 0;
}

bool GdipSaveJpeg(const forms::Picture &picture, const QString &fileName, int32_t quality,
                  int *systemError, GdipFileErrors errors)
{
    return gdipSavePicture(picture, fileName, QStringLiteral("image/jpeg"), quality, systemError,
                           errors);
}

bool GdipSavePng(const forms::Picture &picture, const QString &fileName, int *systemError,
                 GdipFileErrors errors)
{
    return gdipSavePicture(picture, fileName, QStringLiteral("image/png"), std::nullopt,
                           systemError, errors);
}
