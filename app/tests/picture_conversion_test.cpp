/*
 * Checks single-picture conversion. ConvertPicture reads a source, works out the target size from
 * a mode, two sides and their units, and then writes a JPEG or PNG, copies the bytes, or writes
 * nothing, reporting status lines to a recorder. Each test writes generated sources into a
 * temporary folder, and the fixture starts the imaging engine before each test and stops it
 * afterwards, with settings pointing at an ini file and a Ziel folder. decode reads results by
 * their content, so a wrong extension cannot hide a wrong format.
 */
#include "app/picture_conversion.h"

#include "app/target_size.h"
#include "app/tests/status_recorder.h"
#include "imaging/gdip.h"
#include "platform/testing/test_support.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

using testing_support::readWholeFile;
using testing_support::writeWholeFile;

// What decode found: the reader's format name, the read image (null when reading failed) and that
// image's size.
struct Decoded
{
    QSize size;
    QByteArray format;
    QImage image;
};

// Decodes by content, whatever the name's extension says.
Decoded decode(const QString &path)
{
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    Decoded decoded;
    decoded.format = reader.format(); // asked first: the reader forgets it after reading
    decoded.image = reader.read();
    // The size is taken from the read image, not the header, so a file whose data breaks off gives
    // 0x0 even when its header could be read.
    decoded.size = decoded.image.size();
    return decoded;
}

// A picture with structure in both directions, so resampling has something to do.
QImage pattern(int width, int height)
{
    // Red grows with x, green with y and blue follows x XOR y, so neighbouring pixels differ and a
    // scaled result is never a flat colour.
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb(x * 255 / width, y * 255 / height, (x ^ y) & 0xFF));
    }
    return image;
}

class ConvertPictureTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        ASSERT_TRUE(GdipInit());
        targetFolder = folder.filePath("Ziel");
        ASSERT_TRUE(QDir().mkpath(targetFolder));
        // The settings name an ini file that does not exist yet, plus the target folder.
        conversion.setSettings({folder.filePath("vxresize.ini"), targetFolder});
    }
    void TearDown() override { GdipTerminate(); }

    QString source(const QString &name, int width, int height, const char *format)
    {
        const QString path = folder.filePath(name);
        EXPECT_TRUE(pattern(width, height).save(path, format));
        return path;
    }
    QString target(const QString &name) const { return targetFolder + "/" + name; }

    bool convert(const QString &src, const QString &dst, int32_t wd, int32_t hg, int32_t wu,
                 int32_t hu, int32_t typ, const QString &picfmt = "J")
    {
        // Clearing first means every check sees the lines of this one call only.
        sink.lines.clear();
        return conversion.ConvertPicture(src, dst, wd, hg, wu, hu, typ, picfmt);
    }

    QStringList texts() const
    {
        QStringList result;
        for (const RecordedStatusLine &line : sink.lines)
            result.append(line.text);
        return result;
    }

    QTemporaryDir folder;
    QString targetFolder;
    StatusRecorder sink;
    PictureConversion conversion{sink};
};

TEST_F(ConvertPictureTest, ImageSizeText)
{
    EXPECT_EQ(GetImageSizeText(source("a.png", 1024, 768, "PNG")), "1024 x 768");
    EXPECT_EQ(GetImageSizeText(folder.filePath("missing.jpg")), QString());
}

TEST_F(ConvertPictureTest, SuccessReportsSizeAndTargetName)
{
    const QString src = source("bild.png", 64, 48, "PNG");
    const QString dst = target("bild.jpg");
    ASSERT_TRUE(convert(src, dst, 32, 24, SizeUnitPixels, SizeUnitPixels, 0));
    EXPECT_EQ(conversion.lastOutcome(), ConversionOutcome::Converted);
    // Only the name line carries a path, the full target path in the third field; the size line
    // carries none.
    EXPECT_EQ(sink.lines, (QList<RecordedStatusLine>{
                              {"Bildgröße : 32x24", StatusKindInfo, ""},
                              {"Dateiname : bild.jpg", StatusKindInfo, dst},
                          }));
    const Decoded result = decode(dst);
    EXPECT_EQ(result.size, QSize(32, 24));
    EXPECT_EQ(result.format, "jpeg");
    // The drawing surface stays in place after the call and has the target size.
    EXPECT_EQ(conversion.surface().size(), QSize(32, 24));
    // Nothing but the target is left in the folder (no temporary files).
    EXPECT_EQ(QDir(targetFolder).entryList(QDir::Files | QDir::Hidden), QStringList{"bild.jpg"});
}

struct ModeCase
{
    int32_t typ;
    int32_t wd, wu, hg, hu;
    QSize expected;
};

TEST_F(ConvertPictureTest, EveryModeInPixelsAndPercentForBothFormats)
{
    const QString landscape = source("land.jpg", 80, 60, "JPG");
    const QString portrait = source("port.png", 60, 80, "PNG");
    // The source is 80x60. Mode 0 with 40 px and 50 % gives 40x30, and with 25 % of 80 and 10 px
    // gives 20x10. Mode 1 scales from the height, so 30 px gives 40x30. Mode 2 scales from the
    // width, so 150 % of 80, which is 120, gives 120x90. Mode 4 fits the picture into the box: a
    // 40x15 box is limited by the height, 15/60 of 80 is 20, so the result is 20x15.
    const QList<ModeCase> cases = {
        {0, 40, SizeUnitPixels, 50, SizeUnitPercent, {40, 30}},
        {0, 25, SizeUnitPercent, 10, SizeUnitPixels, {20, 10}},
        {1, 0, SizeUnitPixels, 30, SizeUnitPixels, {40, 30}},
        {1, 0, SizeUnitPixels, 50, SizeUnitPercent, {40, 30}},
        {2, 20, SizeUnitPixels, 0, SizeUnitPixels, {20, 15}},
        {2, 150, SizeUnitPercent, 0, SizeUnitPixels, {120, 90}},
        {3, 40, SizeUnitPixels, 0, SizeUnitPixels, {40, 30}},
        {3, 50, SizeUnitPercent, 0, SizeUnitPixels, {40, 30}},
        {4, 40, SizeUnitPixels, 40, SizeUnitPixels, {40, 30}},
        {4, 40, SizeUnitPixels, 15, SizeUnitPixels, {20, 15}},
        {4, 50, SizeUnitPercent, 50, SizeUnitPercent, {40, 30}},
    };
    for (const QString &format : {QString("J"), QString("P")}) {
        const QString extension = format == "J" ? ".jpg" : ".png";
        const QByteArray decoderName = format == "J" ? "jpeg" : "png";
        for (const ModeCase &c : cases) {
            SCOPED_TRACE(testing::Message() << "mode " << c.typ << " " << c.wd << "/" << c.wu << " "
                                            << c.hg << "/" << c.hu << " " << format.toStdString());
            // Every case writes over the same target, so each decode checks the newest result.
            const QString dst = target("out" + extension);
            ASSERT_TRUE(convert(landscape, dst, c.wd, c.hg, c.wu, c.hu, c.typ, format));
            const Decoded result = decode(dst);
            EXPECT_EQ(result.size, c.expected);
            EXPECT_EQ(result.format, decoderName);
        }
        // Mode 3 takes the long side of a portrait source from the width field.
        const QString dst = target("portrait" + extension);
        ASSERT_TRUE(convert(portrait, dst, 40, 0, SizeUnitPixels, SizeUnitPixels, 3, format));
        EXPECT_EQ(decode(dst).size, QSize(30, 40));
        EXPECT_EQ(decode(dst).format, decoderName);
    }
}

TEST_F(ConvertPictureTest, FormatLetterIsCaseInsensitiveAndUnknownLettersWriteNothing)
{
    const QString src = source("a.png", 40, 30, "PNG");
    // Lower-case letters select the same encoders as J and P.
    ASSERT_TRUE(convert(src, target("a.jpg"), 20, 15, 0, 0, 0, "j"));
    EXPECT_EQ(decode(target("a.jpg")).format, "jpeg");
    ASSERT_TRUE(convert(src, target("a.png"), 20, 15, 0, 0, 0, "p"));
    EXPECT_EQ(decode(target("a.png")).format, "png");

    // Even with a stale target in place, an unknown letter saves nothing and fails.
    EXPECT_FALSE(convert(src, target("a.jpg"), 20, 15, 0, 0, 0, "X"));
    EXPECT_EQ(conversion.lastOutcome(), ConversionOutcome::Failed);
}

TEST_F(ConvertPictureTest, UnreadableSourceIsReportedAndNotWritten)
{
    const QString text = folder.filePath("notes.jpg");
    ASSERT_TRUE(writeWholeFile(text, "no picture here"));
    const QString dst = target("notes.jpg");
    // The size line and the name line come before the read, so an unreadable source still reports
    // both; the error line names the source's extension.
    EXPECT_FALSE(convert(text, dst, 1024, 0, SizeUnitPixels, SizeUnitPixels, 2));
    EXPECT_EQ(sink.lines, (QList<RecordedStatusLine>{
                              {"Bildgröße : 1024x0", StatusKindInfo, ""},
                              {"Dateiname : notes.jpg", StatusKindInfo, dst},
                              {"Ungültiges Dateiformat (jpg)", StatusKindError, ""},
                          }));
    EXPECT_FALSE(QFileInfo::exists(dst));
    EXPECT_EQ(conversion.lastOutcome(), ConversionOutcome::Failed);

    // A missing source ends the same way; its zero size with a target side of 0 still reports
    // the unreadable file, not the size.
    EXPECT_FALSE(convert(folder.filePath("gone.png"), dst, 0, 0, 0, 0, 0));
    EXPECT_EQ(texts().last(), "Ungültiges Dateiformat (png)");
}

TEST_F(ConvertPictureTest, DamagedSourceGivesNoBlankTarget)
{
    // The header still gives the size, the image data breaks off.
    QImage red(400, 300, QImage::Format_RGB32);
    red.fill(Qt::red);
    const QString src = folder.filePath("cut.jpg");
    ASSERT_TRUE(red.save(src, "JPG"));
    QFile file(src);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.resize(file.size() / 2));
    file.close();
    const QString dst = target("cut.jpg");
    // This stale target must survive, so a decode that breaks off never replaces it with a blank
    // picture.
    ASSERT_TRUE(writeWholeFile(dst, "stale"));

    EXPECT_FALSE(convert(src, dst, 40, 30, 0, 0, 0));
    EXPECT_EQ(conversion.lastOutcome(), ConversionOutcome::Failed);
    EXPECT_EQ(sink.lines.last(),
              (RecordedStatusLine{"Ungültiges Dateiformat (jpg)", StatusKindError, ""}));
    EXPECT_EQ(readWholeFile(dst), "stale");

    // A picture that really is the button face's colour is converted.
    QImage grey(40, 30, QImage::Format_RGB32);
    // 192,192,192 is the button face that transparent areas get in the test below, so a picture
    // that is wholly that colour must not be taken for a failed decode.
    grey.fill(QColor(192, 192, 192));
    const QString plain = folder.filePath("grey.png");
    ASSERT_TRUE(grey.save(plain, "PNG"));
    EXPECT_TRUE(convert(plain, target("grey.png"), 20, 15, 0, 0, 0, "P"));
}

TEST_F(ConvertPictureTest, SameSizeInTargetFormatIsCopiedByteForByte)
{
    const QString src = source("same.jpg", 40, 30, "JPG");
    const QString dst = target("same.jpg");
    ASSERT_TRUE(writeWholeFile(dst, "stale"));
    // A 40x30 JPEG asked for as 40x30 J already matches in size and format, so it is copied over
    // the stale file instead of being encoded again, and the third line is an info line.
    ASSERT_TRUE(convert(src, dst, 40, 30, 0, 0, 0));
    EXPECT_EQ(conversion.lastOutcome(), ConversionOutcome::Copied);
    EXPECT_EQ(readWholeFile(dst), readWholeFile(src));
    EXPECT_EQ(texts(), (QStringList{"Bildgröße : 40x30", "Dateiname : same.jpg",
                                    "Quelldatei hat bereits korrekte Größe (40x30)"}));
    EXPECT_EQ(sink.lines.last().kind, StatusKindInfo);

    const QString png = source("same.png", 40, 30, "PNG");
    // With unit 1, the value 100 for both sides gives the source's own 40x30, so the PNG is copied
    // byte for byte.
    ASSERT_TRUE(convert(png, target("same.png"), 100, 100, 1, 1, 0, "P"));
    EXPECT_EQ(conversion.lastOutcome(), ConversionOutcome::Copied);
    EXPECT_EQ(readWholeFile(target("same.png")), readWholeFile(png));
}

TEST_F(ConvertPictureTest, SameSizeInAnotherFormatIsReencoded)
{
    const QString png = source("other.png", 40, 30, "PNG");
    const QString dst = target("other.jpg");
    ASSERT_TRUE(convert(png, dst, 40, 30, 0, 0, 0, "J"));
    EXPECT_EQ(conversion.lastOutcome(), ConversionOutcome::Converted);
    // The copy's info line contains bereits, so its absence shows a new encode even at the same
    // size.
    EXPECT_FALSE(texts().join("|").contains("bereits"));
    EXPECT_EQ(decode(dst).format, "jpeg");
    EXPECT_EQ(decode(dst).size, QSize(40, 30));
}

TEST_F(ConvertPictureTest, StaleTargetNeverCountsAsSuccess)
{
    const QString src = source("s.png", 40, 30, "PNG");
    // A folder stands where the target should be: neither a save nor a copy can replace it.
    const QString blocked = target("s.jpg");
    ASSERT_TRUE(QDir().mkpath(blocked));
    EXPECT_FALSE(convert(src, blocked, 20, 15, 0, 0, 0));
    EXPECT_EQ(conversion.lastOutcome(), ConversionOutcome::Failed);
    const QString jpg = source("s.jpg", 40, 30, "JPG");
    // The same size and format would take the copy path, but that also fails on the folder.
    EXPECT_FALSE(convert(jpg, blocked, 40, 30, 0, 0, 0));
    EXPECT_TRUE(QFileInfo(blocked).isDir());

    // A target folder that is a regular file.
    ASSERT_TRUE(writeWholeFile(target("file"), "x"));
    EXPECT_FALSE(convert(src, target("file/s.jpg"), 20, 15, 0, 0, 0));
}

TEST_F(ConvertPictureTest, TargetThatIsTheSourceIsNeverWritten)
{
    const QString src = source("Ziel/self.jpg", 40, 30, "JPG");
    const QByteArray before = readWholeFile(src);
    // The hard link and the symbolic link both lead to the source file, so the refusal must
    // compare the files, not the path strings.
    ASSERT_EQ(::link(QFile::encodeName(src).constData(),
                     QFile::encodeName(target("hard.jpg")).constData()),
              0);
    ASSERT_TRUE(QFile::link(src, target("link.jpg")));

    for (const QString &dst :
         {src, target("sub/../self.jpg"), target("hard.jpg"), target("link.jpg")}) {
        SCOPED_TRACE(dst.toStdString());
        QDir().mkpath(target("sub"));
        // Both the copy (same size) and the drawing (other size) are refused.
        for (int32_t width : {40, 20}) {
            EXPECT_FALSE(convert(src, dst, width, 0, 0, 0, 2));
            EXPECT_EQ(conversion.lastOutcome(), ConversionOutcome::TargetIsSource);
            EXPECT_EQ(sink.lines.last(),
                      (RecordedStatusLine{"Zieldatei ist die Quelldatei", StatusKindError, ""}));
        }
    }
    // After all eight refused calls, the source bytes are unchanged.
    EXPECT_EQ(readWholeFile(src), before);
}

TEST_F(ConvertPictureTest, InvalidTargetSizesAreRefusedBeforeDrawing)
{
    const QString src = source("s.png", 40, 30, "PNG");
    struct SizeRefusal
    {
        int32_t typ, wd, wu, hg, hu;
        const char *line;
    };
    // Refused are a zero or negative side, a side of 65536, and 16385x16384, even though each of
    // its sides is below 65536 and 65535x1 is drawn further down.
    const QList<SizeRefusal> refusals = {
        {0, 0, 0, 30, 0, "Ungültige Zielgröße (0x30)"},
        {0, -20, 0, 30, 0, "Ungültige Zielgröße (-20x30)"},
        {0, 65536, 0, 1, 0, "Ungültige Zielgröße (65536x1)"},
        {0, 16385, 0, 16384, 0, "Ungültige Zielgröße (16385x16384)"},
        {1, 0, 0, 2147483647, 0, "Ungültige Zielgröße (0x2147483647)"}, // width overflows
    };
    for (const SizeRefusal &r : refusals) {
        SCOPED_TRACE(r.line);
        // The surface size is taken before each call, to show that a refused size never resizes
        // it.
        const QSize surfaceBefore = conversion.surface().size();
        EXPECT_FALSE(convert(src, target("s.jpg"), r.wd, r.hg, r.wu, r.hu, r.typ));
        EXPECT_EQ(conversion.lastOutcome(), ConversionOutcome::Failed);
        // Exactly three lines, size, name and refusal, so nothing further happens after the check.
        ASSERT_EQ(sink.lines.size(), 3);
        EXPECT_EQ(sink.lines.at(1).text, "Dateiname : s.jpg");
        EXPECT_EQ(sink.lines.at(2), (RecordedStatusLine{r.line, StatusKindError, ""}));
        EXPECT_EQ(conversion.surface().size(), surfaceBefore);
        EXPECT_FALSE(QFileInfo::exists(target("s.jpg")));
    }
    // The largest side that is allowed is drawn.
    ASSERT_TRUE(convert(src, target("wide.png"), 65535, 1, 0, 0, 0, "P"));
    EXPECT_EQ(decode(target("wide.png")).size, QSize(65535, 1));
}

TEST_F(ConvertPictureTest, TargetNamesThatMakeNoFileBelowTheFolderAreRefused)
{
    const QString src = source("s.png", 40, 30, "PNG");
    // The cases are an empty name, the folder itself, a file beside the folder, a path that climbs
    // out with .., and .. alone; none of them names a file below the target folder.
    for (const QString &dst : {QString(), targetFolder + "/", folder.filePath("outside.jpg"),
                               targetFolder + "/../outside.jpg", targetFolder + "/.."}) {
        SCOPED_TRACE(dst.toStdString());
        EXPECT_FALSE(convert(src, dst, 20, 15, 0, 0, 0));
        EXPECT_EQ(sink.lines.last(),
                  (RecordedStatusLine{"Ungültiger Zieldateiname", StatusKindError, ""}));
    }
    // The outside file must be absent even after the path that climbs out was tried.
    EXPECT_FALSE(QFileInfo::exists(folder.filePath("outside.jpg")));
}

TEST_F(ConvertPictureTest, TransparentAreasBecomeTheButtonFace)
{
    QImage transparent(40, 30, QImage::Format_ARGB32);
    // A wholly transparent source shows the colour that is put behind transparent pixels.
    transparent.fill(Qt::transparent);
    const QString src = folder.filePath("clear.png");
    ASSERT_TRUE(transparent.save(src, "PNG"));
    ASSERT_TRUE(convert(src, target("clear.png"), 20, 15, 0, 0, 0, "P"));
    const QImage result = decode(target("clear.png")).image;
    ASSERT_FALSE(result.isNull());
    EXPECT_EQ(QColor(result.pixel(10, 7)), QColor(192, 192, 192)); // the test's button face
    ASSERT_TRUE(convert(src, target("clear.jpg"), 20, 15, 0, 0, 0, "J"));
    const QColor jpegPixel = decode(target("clear.jpg")).image.pixelColor(10, 7);
    // JPEG is lossy, so each channel may stray by up to 2 from 192.
    EXPECT_NEAR(jpegPixel.red(), 192, 2);
    EXPECT_NEAR(jpegPixel.green(), 192, 2);
    EXPECT_NEAR(jpegPixel.blue(), 192, 2);
}

TEST_F(ConvertPictureTest, QualityComesFromTheIniFileWithItsDefaults)
{
    const QString src = source("q.png", 64, 48, "PNG");
    const QString ini = conversion.settings().iniFile;
    // Run one has no ini file, run two writes the values treated as defaults, run three leaves the
    // keys empty and run four sets a low PRZ.
    ASSERT_FALSE(QFileInfo::exists(ini));
    ASSERT_TRUE(convert(src, target("none.jpg"), 32, 24, 0, 0, 0));
    ASSERT_TRUE(writeWholeFile(ini, "[JPG]\r\nPRZ=85\r\nINT=7\r\nSMT=4\r\nPXL=2\r\nCMP=2\r\n"));
    ASSERT_TRUE(convert(src, target("defaults.jpg"), 32, 24, 0, 0, 0));
    ASSERT_TRUE(writeWholeFile(ini, "[JPG]\r\nPRZ=\r\nINT=\r\n"));
    ASSERT_TRUE(convert(src, target("empty.jpg"), 32, 24, 0, 0, 0));
    ASSERT_TRUE(writeWholeFile(ini, "[JPG]\r\nPRZ=5\r\n"));
    ASSERT_TRUE(convert(src, target("low.jpg"), 32, 24, 0, 0, 0));

    // Equal bytes show that a missing file and empty keys give the same values as the written
    // defaults, while the low PRZ must give a smaller file.
    EXPECT_EQ(readWholeFile(target("none.jpg")), readWholeFile(target("defaults.jpg")));
    EXPECT_EQ(readWholeFile(target("empty.jpg")), readWholeFile(target("defaults.jpg")));
    EXPECT_LT(readWholeFile(target("low.jpg")).size(),
              readWholeFile(target("defaults.jpg")).size());
}

TEST_F(ConvertPictureTest, NoTargetSizeEndsAfterTheSizeLine)
{
    const QString src = source("s.png", 40, 30, "PNG");
    // Mode 7 yields no target size, so only the size line, with 0x0, is reported, and nothing is
    // written.
    EXPECT_FALSE(convert(src, target("s.jpg"), 20, 15, 0, 0, 7));
    EXPECT_EQ(texts(), QStringList{"Bildgröße : 0x0"});
    EXPECT_FALSE(QFileInfo::exists(target("s.jpg")));
}

} // namespace
