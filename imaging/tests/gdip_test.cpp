// The GDI+-style layer: status texts and boxes, start-up state, measuring, resized drawing,
// loading and saving, all seen through the recording message-box service.
#include "imaging/gdip.h"

#include "platform/forms/fake_services.h"
#include "platform/gfx/startup.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using forms::RecordedMessageBox;

// Red is 16 x + y, unique per pixel while x and y stay below 16, and green 40 keeps every pixel
// off white, so a shifted or scaled draw and an untouched white pixel both show.
QImage numberedImage(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb(x * 16 + y, 40, 200));
    return image;
}

// Each test gets fake services that record every message box in messageBoxes, plus a temporary
// folder for its files; TearDown stops the engine once, so a test may leave it running, but
// stacked start-ups fail the test.
class GdipTest : public ::testing::Test
{
protected:
    // Every helper below writes into this folder, so a folder that could not be made stops the
    // test here.
    void SetUp() override { ASSERT_TRUE(folder.isValid()); }
    void TearDown() override
    {
        // Terminating when nothing runs does nothing, so this is called after every test whether
        // or not it started the engine.
        GdipTerminate();
        EXPECT_FALSE(gfx::isStarted()) << "a test left a start-up behind";
    }

    QString path(const QString &name) const { return folder.filePath(name); }
    // Returns the path even when the file could not be opened; the failed expectation is recorded
    // and the test carries on.
    QString writeFile(const QString &name, const QByteArray &bytes) const
    {
        QFile file(path(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path(name);
    }
    QString savePng(const QString &name, const QImage &image) const
    {
        EXPECT_TRUE(image.save(path(name), "PNG"));
        return path(name);
    }
    QByteArray readFile(const QString &name) const
    {
        QFile file(path(name));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
        return file.readAll();
    }
    // Prompts come out in the order the boxes were shown, so comparing lists checks both the texts
    // and their order.
    QStringList boxPrompts()
    {
        QStringList prompts;
        for (const RecordedMessageBox &box : services->messageBoxes)
            prompts.append(box.prompt);
        return prompts;
    }

    forms::ScopedServices<forms::FakeServices> services;
    QTemporaryDir folder;
};

// ---- status ------------------------------------------------------------------------------

TEST_F(GdipTest, StatusTextsFollowTheTable)
{
    // The index is the status code: 0 maps to the unknown-error text, and 1 to 20 to their own
    // texts.
    const char *const expected[] = {
        "Unknown GDI+ Error.",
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
    for (int status = 0; status <= 20; ++status)
        EXPECT_EQ(GdipStatusText(status), expected[status]) << status;
    // Codes past the table, negative codes and large codes all fall back to the text of status 0.
    for (int status : {21, -1, 1000})
        EXPECT_EQ(GdipStatusText(status), "Unknown GDI+ Error.") << status;
}

TEST_F(GdipTest, CheckStatusShowsTheBoxForEveryFailure)
{
    // Status 0 comes back as is and shows no box.
    EXPECT_EQ(GdipCheckStatus(0), 0);
    EXPECT_TRUE(services->messageBoxes.isEmpty());

    // Every nonzero code comes back unchanged and shows one box with the prompt "<text> GDI+
    // Error:<code>", title GDI Error and style 0; unknown codes use the fallback text.
    EXPECT_EQ(GdipCheckStatus(10), 10);
    EXPECT_EQ(GdipCheckStatus(21), 21);
    EXPECT_EQ(GdipCheckStatus(-3), -3);
    ASSERT_EQ(services->messageBoxes.size(), 3);
    EXPECT_EQ(services->messageBoxes[0].prompt, "File Not Found. GDI+ Error:10");
    EXPECT_EQ(services->messageBoxes[0].title, "GDI Error");
    EXPECT_EQ(services->messageBoxes[0].style, 0);
    EXPECT_EQ(services->messageBoxes[1].prompt, "Unknown GDI+ Error. GDI+ Error:21");
    EXPECT_EQ(services->messageBoxes[2].prompt, "Unknown GDI+ Error. GDI+ Error:-3");
}

// ---- start-up ----------------------------------------------------------------------------

TEST_F(GdipTest, InitTerminateAndRestartStates)
{
    // Each test starts with the engine stopped; the first GdipInit starts it and hands out a
    // nonzero start-up token.
    ASSERT_FALSE(GdipIsStarted());
    ASSERT_TRUE(GdipInit());
    EXPECT_TRUE(GdipIsStarted());
    EXPECT_TRUE(gfx::isStarted());
    const uint32_t token = GdipStartupToken();
    EXPECT_NE(token, 0u);

    EXPECT_TRUE(GdipInit()); // starts nothing more
    EXPECT_EQ(GdipStartupToken(), token);
    GdipTerminate();
    EXPECT_FALSE(gfx::isStarted()) << "one start-up, one shut-down";

    EXPECT_FALSE(GdipIsStarted());
    // The token stays readable after the shut-down; only a new start-up replaces it.
    EXPECT_EQ(GdipStartupToken(), token);
    GdipTerminate(); // not running: nothing happens
    EXPECT_FALSE(GdipIsStarted());

    // GdipRestart from the stopped state starts afresh with a new token, and when called again
    // while running it succeeds, leaving one start-up for the single GdipTerminate below to end.
    EXPECT_TRUE(GdipRestart());
    EXPECT_TRUE(GdipIsStarted());
    EXPECT_NE(GdipStartupToken(), token);
    EXPECT_TRUE(GdipRestart());
    EXPECT_TRUE(GdipIsStarted());
    GdipTerminate();
    EXPECT_FALSE(gfx::isStarted());
    EXPECT_TRUE(services->messageBoxes.isEmpty());
}

TEST_F(GdipTest, StartupCallReportsAnUnsupportedVersionWithoutABox)
{
    // Version 2 is refused with 17, Unsupported Gdiplus Version; GdipStartupCall shows nothing
    // itself, and only passing its status through GdipCheckStatus brings up the box.
    EXPECT_EQ(GdipStartupCall(2), 17);
    EXPECT_FALSE(gfx::isStarted());
    EXPECT_TRUE(services->messageBoxes.isEmpty());
    EXPECT_EQ(GdipCheckStatus(GdipStartupCall(2)), 17);
    EXPECT_EQ(boxPrompts(), QStringList({"Unsupported Gdiplus Version. GDI+ Error:17"}));
}

TEST_F(GdipTest, LoadPictureGdipLeavesTheEngineAsItFoundIt)
{
    const QString file = savePng("a.png", numberedImage(3, 2));
    // While the engine is stopped, LoadPictureGdip starts it for the load and stops it again;
    // while it runs, the start-up and its token are left as they were.
    const forms::Picture stopped = LoadPictureGdip(file);
    EXPECT_FALSE(stopped.isNull());
    EXPECT_FALSE(GdipIsStarted());
    EXPECT_FALSE(gfx::isStarted());

    ASSERT_TRUE(GdipInit());
    const uint32_t token = GdipStartupToken();
    const forms::Picture running = LoadPictureGdip(file);
    EXPECT_FALSE(running.isNull());
    EXPECT_TRUE(GdipIsStarted());
    EXPECT_EQ(GdipStartupToken(), token);
    EXPECT_TRUE(services->messageBoxes.isEmpty());
}

// ---- measuring ---------------------------------------------------------------------------

TEST_F(GdipTest, GetImageSizeReadsTheHeaderAndLeavesValuesOnFailure)
{
    ASSERT_TRUE(GdipInit());
    int32_t width = 0, height = 0;
    // Only the size is read: 31 x 17 comes back in the output arguments.
    EXPECT_TRUE(GdipGetImageSize(savePng("a.png", numberedImage(31, 17)), width, height));
    EXPECT_EQ(width, 31);
    EXPECT_EQ(height, 17);

    // A directory with a picture's name gives the access-denied case.
    QDir(folder.path()).mkdir("folder.png");
    // Preset to 5 to show that no failure below touches the outputs.
    width = height = 5;
    // The empty path fails the same way as the missing file.
    EXPECT_FALSE(GdipGetImageSize(path("missing.png"), width, height));
    EXPECT_FALSE(GdipGetImageSize(QString(), width, height));
    EXPECT_TRUE(services->messageBoxes.isEmpty()) << "a missing file shows nothing";

    // The other failures each show one box whose prompt adds a newline and the path: the directory
    // gives 12, plain text gives 13, and the cut JPEG gives 1 rather than 13.
    EXPECT_FALSE(GdipGetImageSize(path("folder.png"), width, height));
    EXPECT_FALSE(GdipGetImageSize(writeFile("text.png", "hello"), width, height));
    EXPECT_FALSE(GdipGetImageSize(writeFile("cut.jpg", "\xFF\xD8\xFF\xE0\x00"), width, height));
    EXPECT_EQ(width, 5);
    EXPECT_EQ(height, 5);
    EXPECT_EQ(boxPrompts(), QStringList({"Access Denied. GDI+ Error:12\n" + path("folder.png"),
                                         "Unknown Image Format. GDI+ Error:13\n" + path("text.png"),
                                         "Generic Error. GDI+ Error:1\n" + path("cut.jpg")}));

    // Quiet: the caller reports the failure itself.
    services->messageBoxes.clear();
    // GdipFileErrors::Quiet keeps the same false result but shows no box.
    EXPECT_FALSE(GdipGetImageSize(path("text.png"), width, height, GdipFileErrors::Quiet));
    EXPECT_TRUE(services->messageBoxes.isEmpty());
}

TEST_F(GdipTest, CallsWhileStoppedShowNotInitialized)
{
    const QString file = savePng("a.png", numberedImage(3, 2));
    int32_t width = 0, height = 0;
    // With the engine stopped each call shows Not Initialized, 18; the file calls add the path,
    // and the resized draw shows none.
    EXPECT_FALSE(GdipGetImageSize(file, width, height));
    EXPECT_TRUE(GdipLoadPictureFile(file).isNull());
    forms::Surface surface(QSize(2, 2));
    GdipDrawFileResized(file, surface, 2, 2, 0, 0, 0, 0, 0, 0, 0);
    EXPECT_EQ(boxPrompts(), QStringList({"Gdiplus Not Initialized. GDI+ Error:18\n" + file,
                                         "Gdiplus Not Initialized. GDI+ Error:18\n" + file,
                                         "Gdiplus Not Initialized. GDI+ Error:18"}));
}

// ---- drawing -----------------------------------------------------------------------------

TEST_F(GdipTest, BatchDrawOneBeyondEachEdgeFillsTheSurfaceWithTheInnerPixels)
{
    ASSERT_TRUE(GdipInit());
    const QImage source = numberedImage(6, 5);
    const QString file = savePng("a.png", source);
    forms::Surface surface(QSize(4, 3));
    // The source is drawn at its own 6 x 5 size, one pixel up and left, so its outer ring falls
    // off the 4 x 3 surface and surface pixel (c, r) must equal source pixel (c + 1, r + 1).
    const int32_t x = -1, y = -1;
    GdipDrawFileResized(file, surface, 4 + 2, 3 + 2, 5, 0, 2, 2, 0, x, y);
    EXPECT_TRUE(services->messageBoxes.isEmpty());
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 4; ++column)
            EXPECT_EQ(surface.image().pixel(column, row), source.pixel(column + 1, row + 1));
}

TEST_F(GdipTest, MinusOneTakesTheImagesOwnSize)
{
    ASSERT_TRUE(GdipInit());
    const QImage source = numberedImage(3, 2);
    const QString file = savePng("a.png", source);
    const QRgb white = qRgb(255, 255, 255);
    struct Case
    {
        float width;
        float height;
        QSize drawn;
    };
    // From the 3 x 2 image, (-1, -1) draws 3 x 2, (-1, 4) draws 3 x 4 and (5, -1) draws 5 x 2,
    // each from the top-left corner.
    const Case cases[] = {{-1, -1, {3, 2}}, {-1, 4, {3, 4}}, {5, -1, {5, 2}}};
    for (const Case &c : cases) {
        forms::Surface surface(QSize(6, 6), white);
        GdipDrawFileResized(file, surface, c.width, c.height, 5, 0, 2, 0, 0, 0, 0);
        for (int row = 0; row < 6; ++row)
            for (int column = 0; column < 6; ++column) {
                const bool inside = column < c.drawn.width() && row < c.drawn.height();
                // Exactly the drawn area loses its white; no source pixel is white, so a white
                // pixel inside would mean a missed draw.
                EXPECT_EQ(surface.image().pixel(column, row) == white, !inside)
                    << c.width << "x" << c.height << " at " << column << "," << row;
            }
    }
    EXPECT_TRUE(services->messageBoxes.isEmpty());
}

TEST_F(GdipTest, DrawFailuresShowTheBoxAndLeaveTheSurface)
{
    ASSERT_TRUE(GdipInit());
    const QRgb white = qRgb(255, 255, 255);
    forms::Surface surface(QSize(3, 3), white);
    // A missing file gives File Not Found, 10, and an unreadable JPEG gives Generic Error, 1, each
    // with the path, and the white surface is left as it was.
    EXPECT_FALSE(GdipDrawFileResized(path("missing.png"), surface, 3, 3, 5, 0, 2, 2, 0, 0, 0));
    EXPECT_FALSE(GdipDrawFileResized(writeFile("bad.jpg", "\xFF\xD8\xFF\xDB\x00\x05\x01\x02\x03"),
                                     surface, 3, 3, 5, 0, 2, 2, 0, 0, 0));
    EXPECT_EQ(boxPrompts(), QStringList({"File Not Found. GDI+ Error:10\n" + path("missing.png"),
                                         "Generic Error. GDI+ Error:1\n" + path("bad.jpg")}));
    EXPECT_EQ(surface.image().pixel(1, 1), white);

    services->messageBoxes.clear();
    EXPECT_FALSE(GdipDrawFileResized(path("bad.jpg"), surface, 3, 3, 5, 0, 2, 2, 0, 0, 0,
                                     GdipFileErrors::Quiet));
    EXPECT_TRUE(services->messageBoxes.isEmpty());

    // No surface: the graphics object cannot be made and nothing else runs.
    services->messageBoxes.clear();
    forms::Surface none;
    // An empty surface fails with Invalid Parameter, 2, and no path; interpolation 99 shows no box
    // of its own, as the drawing stops before any setting is applied.
    EXPECT_FALSE(GdipDrawFileResized(savePng("a.png", numberedImage(2, 2)), none, 2, 2, 99, 0, 0, 0,
                                     0, 0, 0));
    EXPECT_EQ(boxPrompts(), QStringList({"Invalid Parameter. GDI+ Error:2"}));
}

TEST_F(GdipTest, InvalidSettingsShowTheBoxAndTheDrawingGoesOn)
{
    ASSERT_TRUE(GdipInit());
    const QString file = savePng("a.png", numberedImage(2, 2));
    forms::Surface surface(QSize(2, 2), qRgb(255, 255, 255));
    // The five values 8, 5, -1, 5 and 2 after the size give five Invalid Parameter boxes, yet the
    // call returns true and pixel (1, 1) matches the source.
    EXPECT_TRUE(GdipDrawFileResized(file, surface, 2, 2, 8, 5, -1, 5, 2, 0, 0));
    EXPECT_EQ(services->messageBoxes.size(), 5);
    for (const RecordedMessageBox &box : services->messageBoxes)
        EXPECT_EQ(box.prompt, "Invalid Parameter. GDI+ Error:2");
    EXPECT_EQ(surface.image().pixel(1, 1), numberedImage(2, 2).pixel(1, 1));
}

TEST_F(GdipTest, HighQualityDrawOfAReducedJpegKeepsAUniformPicture)
{
    ASSERT_TRUE(GdipInit());
    QImage source(640, 480, QImage::Format_RGB32);
    source.fill(qRgb(30, 140, 220));
    ASSERT_TRUE(source.save(path("a.jpg"), "JPEG", 95));
    forms::Surface surface(QSize(100, 75));
    // Interpolation 7 scales the 640 x 480 JPEG down to 102 x 77, one pixel beyond each edge;
    // sampled at every seventh pixel, the flat colour must stay within 3 per channel.
    GdipDrawFileResized(path("a.jpg"), surface, 102, 77, 7, 0, 2, 2, 0, -1, -1);
    EXPECT_TRUE(services->messageBoxes.isEmpty());
    for (int row = 0; row < 75; row += 7)
        for (int column = 0; column < 100; column += 7) {
            const QRgb pixel = surface.image().pixel(column, row);
            EXPECT_NEAR(qRed(pixel), 30, 3);
            EXPECT_NEAR(qGreen(pixel), 140, 3);
            EXPECT_NEAR(qBlue(pixel), 220, 3);
        }
}

TEST_F(GdipTest, SurfaceInAnotherFormatKeepsItsFormat)
{
    ASSERT_TRUE(GdipInit());
    const QImage source = numberedImage(2, 2);
    forms::Surface surface(QSize(2, 2));
    // The surface's image is swapped for RGB888 before drawing; the draw must keep that format,
    // and pixel (1, 0) must match the source exactly.
    surface.image() = QImage(2, 2, QImage::Format_RGB888);
    surface.image().fill(Qt::white);
    GdipDrawFileResized(savePng("a.png", source), surface, -1, -1, 5, 0, 0, 0, 0, 0, 0);
    EXPECT_EQ(surface.image().format(), QImage::Format_RGB888);
    EXPECT_EQ(surface.image().pixel(1, 0), source.pixel(1, 0));
}

// ---- loading -----------------------------------------------------------------------------

TEST_F(GdipTest, LoadPictureFileGivesABitmapPictureThatOutlivesTheEngine)
{
    ASSERT_TRUE(GdipInit());
    const QImage source = numberedImage(5, 4);
    // The loaded picture is a Bitmap in premultiplied ARGB32, and its pixels stay valid after
    // GdipTerminate, matching the source once converted to RGB32.
    forms::Picture picture = GdipLoadPictureFile(savePng("a.png", source));
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(picture.type(), forms::PictureType::Bitmap);
    EXPECT_EQ(picture.image().format(), QImage::Format_ARGB32_Premultiplied);
    GdipTerminate();
    EXPECT_EQ(picture.image().convertToFormat(QImage::Format_RGB32), source);

    ASSERT_TRUE(GdipInit());
    // A missing file gives a null picture with no box; a bare GIF signature and a directory each
    // give one box ending in the path, the directory's with Access Denied, 12.
    EXPECT_TRUE(GdipLoadPictureFile(path("missing.png")).isNull());
    EXPECT_TRUE(services->messageBoxes.isEmpty());
    EXPECT_TRUE(GdipLoadPictureFile(writeFile("x.gif", "GIF89a")).isNull());
    QDir(folder.path()).mkdir("folder.jpg");
    EXPECT_TRUE(GdipLoadPictureFile(path("folder.jpg")).isNull());
    ASSERT_EQ(services->messageBoxes.size(), 2);
    EXPECT_TRUE(services->messageBoxes[0].prompt.endsWith("\n" + path("x.gif")));
    EXPECT_EQ(services->messageBoxes[1].prompt, "Access Denied. GDI+ Error:12\n" + path("folder.jpg"));
}

// ---- saving ------------------------------------------------------------------------------

TEST_F(GdipTest, SaveJpegWritesJfifAndClampsTheQuality)
{
    ASSERT_TRUE(GdipInit());
    QImage gradient(40, 30, QImage::Format_RGB32);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x)
            gradient.setPixel(x, y, qRgb(x * 6, y * 8, 90));
    const forms::Picture picture(gradient);
    // Each quality is saved to a file named after it; 150 must give the same bytes as 100 and -5
    // the same as 0, so the quality is clamped to 0..100, while 50 must differ from 100.
    for (int quality : {150, 100, -5, 0, 50})
        EXPECT_TRUE(GdipSaveJpeg(picture, path(QString("q%1.jpg").arg(quality)), quality))
            << quality;
    const QByteArray jpeg = readFile("q50.jpg");
    EXPECT_TRUE(jpeg.startsWith(QByteArray("\xFF\xD8\xFF\xE0\x00\x10JFIF", 10)));
    EXPECT_TRUE(jpeg.endsWith("\xFF\xD9"));
    EXPECT_EQ(readFile("q150.jpg"), readFile("q100.jpg"));
    EXPECT_EQ(readFile("q-5.jpg"), readFile("q0.jpg"));
    EXPECT_NE(readFile("q50.jpg"), readFile("q100.jpg"));
    EXPECT_TRUE(services->messageBoxes.isEmpty());
}

TEST_F(GdipTest, SavePngRoundTrips)
{
    ASSERT_TRUE(GdipInit());
    const QImage source = numberedImage(7, 3);
    // A PNG saved and loaded back through the engine matches the 7 x 3 source pixel for pixel
    // after conversion to RGB32.
    ASSERT_TRUE(GdipSavePng(forms::Picture(source), path("out.png")));
    const forms::Picture loaded = GdipLoadPictureFile(path("out.png"));
    ASSERT_FALSE(loaded.isNull());
    EXPECT_EQ(loaded.image().convertToFormat(QImage::Format_RGB32), source);
}

TEST_F(GdipTest, SaveFailuresReportFalseAfterTheBox)
{
    const forms::Picture picture(numberedImage(4, 4));
    // Saving while stopped shows Not Initialized without a path; the later failures show Win32
    // Error, 7, with the path, except the null picture, which gives Invalid Parameter with none.
    EXPECT_FALSE(GdipSavePng(picture, path("stopped.png")));
    ASSERT_TRUE(GdipInit());
    QDir(folder.path()).mkdir("taken.jpg");
    EXPECT_FALSE(GdipSaveJpeg(picture, path("taken.jpg"), 80));
    EXPECT_FALSE(GdipSavePng(picture, path("missing/out.png")));
    EXPECT_FALSE(GdipSavePng(forms::Picture(), path("none.png")));
    EXPECT_EQ(boxPrompts(), QStringList({"Gdiplus Not Initialized. GDI+ Error:18",
                                         "Win32 Error. GDI+ Error:7\n" + path("taken.jpg"),
                                         "Win32 Error. GDI+ Error:7\n" + path("missing/out.png"),
                                         "Invalid Parameter. GDI+ Error:2"}));
    // No failed save leaves a file behind, hidden ones included; only the directory made
    // beforehand remains.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList({"taken.jpg"}));

    // Quiet: the caller reports the failure with its cause.
    services->messageBoxes.clear();
    int systemError = 0;
    // In quiet mode the system error code goes to systemError, nonzero for the directory in the
    // way, and no box appears.
    EXPECT_FALSE(GdipSaveJpeg(picture, path("taken.jpg"), 80, &systemError, GdipFileErrors::Quiet));
    EXPECT_NE(systemError, 0);
    EXPECT_FALSE(
        GdipSavePng(picture, path("missing/out.png"), &systemError, GdipFileErrors::Quiet));
    EXPECT_TRUE(services->messageBoxes.isEmpty());
}

TEST_F(GdipTest, MissingEncoderShowsTheEncoderBox)
{
    ASSERT_TRUE(GdipInit());
    // No encoder matches image/gif, so there is one box with the title Encoder Error, style 0 and
    // a fixed prompt, and no file is written.
    EXPECT_FALSE(gdipSavePicture(forms::Picture(numberedImage(2, 2)), path("a.gif"), "image/gif",
                                 std::nullopt));
    ASSERT_EQ(services->messageBoxes.size(), 1);
    EXPECT_EQ(services->messageBoxes[0].prompt,
              "Es konnte kein passender Encoder ermittelt werden !");
    EXPECT_EQ(services->messageBoxes[0].title, "Encoder Error");
    EXPECT_EQ(services->messageBoxes[0].style, 0);
    EXPECT_FALSE(QFile::exists(path("a.gif")));
}

TEST_F(GdipTest, EncoderLookupIgnoresCase)
{
    ASSERT_TRUE(GdipInit());
    // Preset to Png so that the failed lookup below can show the output left unchanged; IMAGE/JPEG
    // still finds the JPEG encoder.
    gfx::Encoder encoder = gfx::Encoder::Png;
    EXPECT_TRUE(GdipGetEncoderClsid("IMAGE/JPEG", encoder));
    EXPECT_EQ(encoder, gfx::Encoder::Jpeg);
    EXPECT_TRUE(GdipGetEncoderClsid("image/png", encoder));
    EXPECT_EQ(encoder, gfx::Encoder::Png);
    EXPECT_FALSE(GdipGetEncoderClsid("image/bmp", encoder));
    EXPECT_EQ(encoder, gfx::Encoder::Png);
}

} // namespace

// ---- drawing an image decoded before -----------------------------------------------------------

class GdipDecodedDrawTest : public GdipTest
{
protected:
    // Each channel mixes x and y so that the JPEG has detail everywhere; qRgb keeps only the low
    // byte of values such as (x * 7) ^ y above 255.
    QString saveJpeg(const QString &name, int width, int height) const
    {
        QImage image(width, height, QImage::Format_RGB32);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                image.setPixel(x, y, qRgb((x * 7) ^ y, (y * 3) & 255, (x + y) & 255));
        EXPECT_TRUE(image.save(path(name), "JPEG", 90));
        return path(name);
    }
};

TEST_F(GdipDecodedDrawTest, DrawsExactlyWhatTheFileDrawingDraws)
{
    ASSERT_TRUE(GdipInit());
    const QString jpeg = saveJpeg("a.jpg", 640, 480);
    const QString png = savePng("a.png", numberedImage(13, 11));
    struct Case
    {
        QString file;
        QSize surface;
        int32_t interpolation;
        QImage::Format format;
        bool reduced; // whether the decode comes smaller than the file
    };
    const Case cases[] = {
        {jpeg, {100, 75}, 7, QImage::Format_ARGB32_Premultiplied, true},
        {jpeg, {100, 75}, 6, QImage::Format_RGB32, true},
        {jpeg, {100, 75}, 5, QImage::Format_ARGB32_Premultiplied, false},
        {jpeg, {600, 450}, 7, QImage::Format_ARGB32_Premultiplied, false},
        {png, {5, 4}, 7, QImage::Format_ARGB32_Premultiplied, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.file.toStdString() + " interpolation " + std::to_string(c.interpolation));
        // As in the one-beyond-each-edge draw, the image is drawn two pixels wider and taller than
        // the surface and placed at -1, -1.
        const float width = float(c.surface.width()) + 2, height = float(c.surface.height()) + 2;
        const int32_t edge = -1;
        forms::Surface fromFile(c.surface, qRgb(192, 192, 192));
        // Both surfaces start grey in the case's format, and the copy gives the second the same
        // pixels, so any difference comes from the two ways of drawing.
        fromFile.image() = fromFile.image().convertToFormat(c.format);
        forms::Surface fromImage(c.surface);
        fromImage.image() = fromFile.image().copy();
        ASSERT_TRUE(GdipDrawFileResized(c.file, fromFile, width, height, c.interpolation, 4, 2, 2,
                                        0, edge, edge));

        // The request is worked out from the interpolation and the drawn size alone;
        // GdipDecodeFile returns 0, and it decodes the 640 x 480 JPEG below its stated width only
        // for interpolation 6 and 7 at 102 x 77, not for 5, for 602 x 452 or for the PNG.
        const gfx::DecodeRequest request = GdipDecodeRequest(c.interpolation, width, height);
        gfx::DecodedImage decoded;
        ASSERT_EQ(GdipDecodeFile(c.file, request, decoded), 0);
        EXPECT_EQ(decoded.pixels.width() < decoded.width, c.reduced);
        // Drawing the decode must give the surface the same format and exactly the same pixels as
        // drawing the file.
        ASSERT_TRUE(GdipDrawImageResized(decoded, request, fromImage, width, height,
                                         c.interpolation, 4, 2, 2, 0, edge, edge));
        EXPECT_EQ(fromImage.image().format(), c.format);
        EXPECT_TRUE(fromImage.image() == fromFile.image());
    }
    EXPECT_TRUE(services->messageBoxes.isEmpty());
}

TEST_F(GdipDecodedDrawTest, RefusesADecodeMadeForAnotherDrawing)
{
    ASSERT_TRUE(GdipInit());
    const QString jpeg = saveJpeg("a.jpg", 640, 480);
    const QRgb grey = qRgb(192, 192, 192);
    // Decoded for a drawing twice as large: more pixels than this drawing asks for, so not its
    // result.
    const gfx::DecodeRequest larger = GdipDecodeRequest(7, 202, 152);
    gfx::DecodedImage decoded;
    ASSERT_EQ(GdipDecodeFile(jpeg, larger, decoded), 0);
    forms::Surface surface(QSize(100, 75), grey);
    // The draw refuses the mismatched decode with false, shows no box and leaves the grey surface
    // untouched.
    EXPECT_FALSE(GdipDrawImageResized(decoded, larger, surface, 102, 77, 7, 4, 2, 2, 0, 0, 0));
    EXPECT_EQ(surface.image().pixel(50, 40), grey);
    EXPECT_TRUE(services->messageBoxes.isEmpty());
}

TEST_F(GdipDecodedDrawTest, DecodingReportsTheStatusWithoutABox)
{
    ASSERT_TRUE(GdipInit());
    gfx::DecodedImage decoded;
    // GdipDecodeFile returns the status instead of showing it: 10 for a missing file and 1 for an
    // unreadable JPEG, with no box either way.
    EXPECT_EQ(GdipDecodeFile(path("missing.jpg"), {}, decoded), 10);
    EXPECT_EQ(GdipDecodeFile(writeFile("bad.jpg", "\xFF\xD8\xFF\xDB\x00\x05\x01"), {}, decoded), 1);
    EXPECT_TRUE(services->messageBoxes.isEmpty());
}
