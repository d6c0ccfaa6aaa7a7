// The batch never loses a picture and never reports a failure as success: a table of setups run
// through BatchJob on the real file system, every source hashed before and after.
#include "app/batch_job.h"

#include "app/picture_conversion.h"
#include "app/target_paths.h"
#include "app/tests/fake_batch_host.h"
#include "app/tests/image_fixtures.h"
#include "app/tests/status_recorder.h"
#include "imaging/gdip.h"
#include "imaging/jpeg_header.h"
#include "platform/forms/fake_services.h"
#include "platform/testing/file_size_limit.h"
#include "platform/testing/test_support.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QImage>
#include <QMap>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <memory>

namespace {

using testing_support::readWholeFile;
using testing_support::writeWholeFile;

// Which bytes addSource writes for a source. Every kind but TargetSizeJpeg starts from a 40x30
// picture, so the batch has to draw it down to 20x15. NoImage and CorruptPng are expected to be
// reported as invalid formats and kept.
enum class SourceKind {
    Png,
    Jpeg,
    TargetSizeJpeg, // already 20x15: copied, not drawn
    ExifJpeg,
    NoImage,
    CorruptPng,
};

// A row that gives only the path gets a plain JPEG, the default kind.
struct SourceSpec
{
    QString path; // below the scene's folder
    SourceKind kind = SourceKind::Jpeg;
};

// Each fault is acted on at a single point: TrashUnusable in the Scene constructor, the two size
// limits in Scene::run.
enum class Fault {
    None,
    TrashUnusable, // the data home is a file, so no trash can be set up
    SmallFiles,    // no file may grow beyond 16 KB while the batch runs
    NoSpace,       // no file may grow beyond 64 bytes while the batch runs
};

// One row of the table: what to build, the options copied into host.batch, and the outcome to
// check. The indexes in targets and trashed are positions in sources, and the same index picks the
// source's colour.
struct SafetyCase
{
    const char *name;
    QList<SourceSpec> sources;
    // Most rows keep targets apart from the "Quelle" sources; rows that set "Quelle" make each
    // target land beside its source.
    QString targetFolder = QStringLiteral("Ziel"); // below the scene's folder
    // Rows use "J" and "P"; the "P" row expects targets named .png.
    QString formatLetter = QStringLiteral("J");
    bool keepPath = false;
    bool transferExif = false;
    QString searchText;
    QString replacement;
    Fault fault = Fault::None;
    QStringList folders; // made below the scene's folder before the batch
    // Files made below the scene's folder before the batch, without any write permission; they
    // must come out of the batch as they went in.
    QStringList readOnlyFiles;
    // Kind and text of every line between "Bearbeite n Bilder" and "Bearbeitung abgeschlossen".
    QStringList lines;
    // Each target written, below the target folder ("{root}" stands for the scene's folder
    // without its leading "/"), with the index of the source whose picture it holds.
    QMap<QString, int> targets;
    // Indexes of the sources that went to the trash; every other one stays unchanged.
    QList<int> trashed;
};

// Each source a different plain colour, so a target shows which source it came from.
QRgb sourceColour(int index)
{
    // The four colours differ by far more than 15 in at least one channel, so isNear never
    // confuses two of them. Index 4 would wrap around to the first colour.
    static const QRgb colours[] = {qRgb(200, 30, 30), qRgb(30, 30, 200), qRgb(30, 160, 30),
                                   qRgb(200, 200, 40)};
    return colours[index % 4];
}

// An Exif block far larger than a converted 20x15 target, so a file size limit between the two
// lets the save through and stops the rewrite that adds the block.
QByteArray largeExifSegment()
{
    // The payload is 6 + 8 + 6 + 60000 = 60020 bytes. The length field counts its own two bytes as
    // well, giving 60022, which still fits the 16-bit field written high byte first.
    QByteArray payload("Exif\0\0", 6);
    payload += QByteArray("II*\0\x08\0\0\0", 8);
    payload += QByteArray("\0\0\0\0\0\0", 6);
    payload += QByteArray(60000, '\0');
    const int length = int(payload.size()) + 2;
    QByteArray segment("\xFF\xE1", 2);
    segment += char((length >> 8) & 0xFF);
    segment += char(length & 0xFF);
    return segment + payload;
}

// A PNG whose header reads (20x15) but whose image data is damaged.
QByteArray corruptPng(const QByteArray &png)
{
    // Overwrites up to 20 bytes straight after the "IDAT" chunk type. The header chunks before it
    // still parse, but the compressed data no longer decodes. The size check stops the loop at the
    // end of a short array.
    QByteArray bytes = png;
    const qsizetype data = bytes.indexOf("IDAT");
    for (qsizetype i = data + 4; i < data + 24 && i < bytes.size(); ++i)
        bytes[i] = char(0x5A);
    return bytes;
}

QByteArray hashOf(const QByteArray &bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
}

// Gives the form the status constants use, such as "4 Bildgröße : 20x15": the kind number, one
// space, then the text.
QString lineText(const RecordedStatusLine &line)
{
    return QString::number(line.kind) + u' ' + line.text;
}

// Allows up to 15 per channel, because JPEG encoding shifts even a plain colour slightly.
bool isNear(QRgb colour, QRgb expected)
{
    return qAbs(qRed(colour) - qRed(expected)) < 16 &&
           qAbs(qGreen(colour) - qGreen(expected)) < 16 &&
           qAbs(qBlue(colour) - qBlue(expected)) < 16;
}

// One run of the batch in a folder of its own, with a home and trash of its own.
class Scene
{
public:
    // Order matters. HOME and XDG_DATA_HOME are set first so the trash lands under home_/data,
    // where trashContents looks. The sources must be written before commonRoot is worked out,
    // because GetCommonSourceFolder reads host.sources, which addSource fills.
    explicit Scene(const SafetyCase &row)
        : row_(row)
    {
        homeVariable_ = std::make_unique<testing_support::ScopedEnvironmentVariable>(
            "HOME", QFile::encodeName(home_.path()));
        dataVariable_ = std::make_unique<testing_support::ScopedEnvironmentVariable>(
            "XDG_DATA_HOME", QFile::encodeName(home_.filePath("data")));
        // Putting a file where the data folder should be means no trash folder can be made below
        // it.
        if (row.fault == Fault::TrashUnusable) {
            EXPECT_TRUE(writeWholeFile(home_.filePath("data"), "keine Ablage"));
        }
        for (int index = 0; index < row.sources.size(); ++index)
            addSource(index, row.sources.at(index));
        for (const QString &folder : row.folders)
            EXPECT_TRUE(QDir().mkpath(path(folder)));
        // The parent folder is made first because these files usually sit in the target folder,
        // which the batch has not created yet.
        for (const QString &file : row.readOnlyFiles) {
            EXPECT_TRUE(QDir().mkpath(QFileInfo(path(file)).path()));
            EXPECT_TRUE(writeWholeFile(path(file), readOnlyContent));
            EXPECT_TRUE(QFile::setPermissions(path(file), QFile::ReadOwner | QFile::ReadGroup |
                                                              QFile::ReadOther));
        }

        // An absolute path inside the scene's temporary folder, so every row writes only there.
        host.batch.targetFolder = path(row.targetFolder);
        host.batch.mode = 0;
        host.batch.formatLetter = row.formatLetter;
        host.batch.keepPath = row.keepPath;
        host.batch.transferExif = row.transferExif;
        host.batch.searchText = row.searchText;
        host.batch.replacement = row.replacement;
        host.batch.commonRoot = GetCommonSourceFolder(host.sources);
        // Its first two values match the 20x15 size that every row expects in its status lines and
        // targets.
        host.image = {20, 15, 0, 0, true};
    }

    void run()
    {
        // The limit lasts only while the batch runs and is lifted when run returns. At 64 bytes
        // even a tiny JPEG fails, which the table expects as EFBIG. If the limit cannot be set,
        // ASSERT_TRUE returns before the batch runs.
        std::unique_ptr<FileSizeLimit> limit;
        if (row_.fault == Fault::SmallFiles || row_.fault == Fault::NoSpace) {
            limit = std::make_unique<FileSizeLimit>(row_.fault == Fault::NoSpace ? 64 : 16 * 1024);
            ASSERT_TRUE(limit->active());
        }
        // Expected to return true even in rows where every picture fails; failures show only in
        // the status lines.
        EXPECT_TRUE(job.RunBatchConversion());
    }

    QStringList lines() const
    {
        QStringList texts;
        for (const RecordedStatusLine &line : sink.lines)
            texts.append(lineText(line));
        return texts;
    }

    QString path(const QString &relative) const { return folder_.filePath(relative); }
    // With a scene folder of /tmp/abc, "{root}/Quelle/a.jpg" becomes
    // /tmp/abc/Ziel/tmp/abc/Quelle/a.jpg. mid(1) drops the leading "/", so the kept whole path
    // nests below the target folder.
    QString targetPath(const QString &relative) const
    {
        QString below = relative;
        below.replace(QStringLiteral("{root}"), folder_.path().mid(1));
        return path(row_.targetFolder) + u'/' + below;
    }

    // Hashes of the files in the trash.
    QList<QByteArray> trashContents() const
    {
        QList<QByteArray> hashes;
        // The hashes come in directory order; the caller only uses contains() and size(), so that
        // order does not matter.
        QDirIterator files(home_.filePath("data/Trash/files"), QDir::Files | QDir::Hidden);
        while (files.hasNext())
            hashes.append(hashOf(readWholeFile(files.next())));
        return hashes;
    }

    // Every file below the target folder that is not a listed source.
    QStringList filesBelowTarget() const
    {
        QStringList found;
        QDirIterator files(path(row_.targetFolder), QDir::Files | QDir::Hidden,
                           QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString file = files.next();
            if (!host.sources.contains(file) && !isReadOnlyFile(file))
                found.append(file);
        }
        found.sort();
        return found;
    }

    bool isReadOnlyFile(const QString &file) const
    {
        for (const QString &readOnly : row_.readOnlyFiles) {
            if (path(readOnly) == file)
                return true;
        }
        return false;
    }

    // Compared after the run to show the batch left these files untouched.
    static inline const QByteArray readOnlyContent = "schreibgeschützt";

    FakeBatchHost host;
    StatusRecorder sink;
    // Declared after sink and host because members are built in declaration order, and these two
    // keep references to the ones before them.
    PictureConversion conversion{sink};
    BatchJob job{host, sink, conversion, QString()};
    // Runs parallel to host.sources and is hashed from the bytes actually written, so a source
    // that stayed must match exactly.
    QList<QByteArray> sourceHashes;

private:
    // Writes a source under the scene's folder and records its path and hash at the same index. If
    // the write fails, ASSERT_TRUE returns before either is appended, so host.sources and
    // sourceHashes keep the same length.
    void addSource(int index, const SourceSpec &spec)
    {
        const QString file = path(spec.path);
        // Makes nested folders such as "Quelle/a/b" and "Quelle/Urlaub ".
        QDir().mkpath(QFileInfo(file).path());
        const bool targetSize = spec.kind == SourceKind::TargetSizeJpeg;
        QImage picture(targetSize ? 20 : 40, targetSize ? 15 : 30, QImage::Format_RGB32);
        picture.fill(sourceColour(index));
        QByteArray bytes;
        const auto encoded = [&picture](const char *format) {
            QByteArray data;
            QBuffer buffer(&data);
            buffer.open(QIODevice::WriteOnly);
            picture.save(&buffer, format);
            return data;
        };
        switch (spec.kind) {
        case SourceKind::Png:
            bytes = encoded("PNG");
            break;
        case SourceKind::Jpeg:
        case SourceKind::TargetSizeJpeg:
            bytes = encoded("JPG");
            break;
        case SourceKind::ExifJpeg: {
            const QByteArray jpeg = encoded("JPG");
            // The Exif block goes straight after the first two bytes, the JPEG start marker, so it
            // comes before every other segment.
            bytes = jpeg.left(2) + largeExifSegment() + jpeg.mid(2);
            break;
        }
        case SourceKind::NoImage:
            bytes = "kein Bild";
            break;
        case SourceKind::CorruptPng:
            bytes = corruptPng(encoded("PNG"));
            break;
        }
        ASSERT_TRUE(writeWholeFile(file, bytes)) << file.toStdString();
        host.sources.append(file);
        sourceHashes.append(hashOf(bytes));
    }

    const SafetyCase &row_;
    QTemporaryDir folder_;
    QTemporaryDir home_;
    std::unique_ptr<testing_support::ScopedEnvironmentVariable> homeVariable_;
    std::unique_ptr<testing_support::ScopedEnvironmentVariable> dataVariable_;
};

// Each status line is its kind number and a space, then the text. started and named take the file
// name appended.
const QString started = QStringLiteral("1 Bearbeite Bild : ");
const QString size = QStringLiteral("4 Bildgröße : 20x15");
const QString named = QStringLiteral("4 Dateiname : ");
const QString deleting = QStringLiteral("4 Quelldatei wird gelöscht...");
const QString succeeded = QStringLiteral("2 Bild erfolgreich bearbeitet");
const QString failed = QStringLiteral("3 Fehler beim Verarbeiten des Bildes");
const QString otherSource = QStringLiteral("3 Zieldatei ist eine andere Quelldatei");
const QString ownSource = QStringLiteral("3 Zieldatei ist die Quelldatei");
const QString writtenBefore = QStringLiteral("3 Zieldatei wurde in diesem Lauf schon geschrieben");
const QString notWritten = QStringLiteral("3 Zieldatei konnte nicht geschrieben werden: ");

// Each row names only what it sets; every other member keeps its default.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
QList<SafetyCase> safetyCases()
{
    // Sources run in list order. In same-folder rows both sources fail: the first because its
    // target would replace the other listed source, the second because its target is itself. In
    // separate-folder rows the first source writes the shared target and is trashed, and the
    // second is refused with writtenBefore and stays. For example, p.png becomes p.jpg and is
    // trashed ({0}), while the source p.jpg remains unchanged.
    return {
        {.name = "same folder: p.png would replace the listed p.jpg",
         .sources = {{"Quelle/p.png", SourceKind::Png}, {"Quelle/p.jpg"}},
         .targetFolder = "Quelle",
         .lines = {started + "p.png", size, named + "p.jpg", otherSource, failed, started + "p.jpg",
                   size, named + "p.jpg", ownSource, failed}},
        {.name = "same folder: a.JPG would replace the listed a.jpg",
         .sources = {{"Quelle/a.JPG"}, {"Quelle/a.jpg"}},
         .targetFolder = "Quelle",
         .lines = {started + "a.JPG", size, named + "a.jpg", otherSource, failed, started + "a.jpg",
                   size, named + "a.jpg", ownSource, failed}},
        {.name = "same folder: a.jpg alone converts beside a.JPG, whose name differs by case",
         .sources = {{"Quelle/a.JPG"}},
         .targetFolder = "Quelle",
         .lines = {started + "a.JPG", size, named + "a.jpg", deleting, succeeded},
         .targets = {{"a.jpg", 0}},
         .trashed = {0}},
        {.name = "same folder: the replacement maps a_x.jpg onto the listed a.jpg",
         .sources = {{"Quelle/a_x.jpg"}, {"Quelle/a.jpg"}},
         .targetFolder = "Quelle",
         .searchText = "_x",
         .lines = {started + "a_x.jpg", size, named + "a.jpg", otherSource, failed,
                   started + "a.jpg", size, named + "a.jpg", ownSource, failed}},
        {.name = "separate folder: p.png and p.jpg share one target",
         .sources = {{"Quelle/p.png", SourceKind::Png}, {"Quelle/p.jpg"}},
         .lines = {started + "p.png", size, named + "p.jpg", deleting, succeeded, started + "p.jpg",
                   size, named + "p.jpg", writtenBefore, failed},
         .targets = {{"p.jpg", 0}},
         .trashed = {0}},
        {.name = "separate folder: Bild.jpg and Bild.JPG as PNG share one target",
         .sources = {{"Quelle/Bild.jpg"}, {"Quelle/Bild.JPG"}},
         .formatLetter = "P",
         .lines = {started + "Bild.jpg", size, named + "Bild.png", deleting, succeeded,
                   started + "Bild.JPG", size, named + "Bild.png", writtenBefore, failed},
         .targets = {{"Bild.png", 0}},
         .trashed = {0}},
        {.name = "separate folder: the replacement maps a_x.jpg and a.jpg onto one target",
         .sources = {{"Quelle/a_x.jpg"}, {"Quelle/a.jpg"}},
         .searchText = "_x",
         .lines = {started + "a_x.jpg", size, named + "a.jpg", deleting, succeeded,
                   started + "a.jpg", size, named + "a.jpg", writtenBefore, failed},
         .targets = {{"a.jpg", 0}},
         .trashed = {0}},
        {.name = "folders a/b and ab keep their names below the common root",
         .sources = {{"Quelle/a/b/p.jpg"}, {"Quelle/ab/p.jpg"}},
         .lines = {started + "p.jpg", size, named + "p.jpg", deleting, succeeded, started + "p.jpg",
                   size, named + "p.jpg", deleting, succeeded},
         .targets = {{"a/b/p.jpg", 0}, {"ab/p.jpg", 1}},
         .trashed = {0, 1}},
        {.name = "folders a/b and ab with the whole path kept",
         .sources = {{"Quelle/a/b/p.jpg"}, {"Quelle/ab/p.jpg"}},
         .keepPath = true,
         .lines = {started + "p.jpg", size, named + "p.jpg", deleting, succeeded, started + "p.jpg",
                   size, named + "p.jpg", deleting, succeeded},
         .targets = {{"{root}/Quelle/a/b/p.jpg", 0}, {"{root}/Quelle/ab/p.jpg", 1}},
         .trashed = {0, 1}},
        {.name = "a folder name ending in a blank keeps it",
         .sources = {{"Quelle/Urlaub /a.jpg"}, {"Quelle/b.jpg"}},
         .lines = {started + "a.jpg", size, named + "a.jpg", deleting, succeeded, started + "b.jpg",
                   size, named + "b.jpg", deleting, succeeded},
         .targets = {{"Urlaub /a.jpg", 0}, {"b.jpg", 1}},
         .trashed = {0, 1}},
        {.name = "a source that cannot go to the trash is kept and reported",
         .sources = {{"Quelle/a.jpg"}},
         .fault = Fault::TrashUnusable,
         .lines = {started + "a.jpg", size, named + "a.jpg", deleting,
                   "3 Quelldatei konnte nicht in den Papierkorb verschoben werden"},
         .targets = {{"a.jpg", 0}}},
        {.name = "a failed Exif rewrite keeps the source and is reported",
         .sources = {{"Quelle/e.jpg", SourceKind::ExifJpeg}},
         .transferExif = true,
         .fault = Fault::SmallFiles,
         .lines = {started + "e.jpg", size, named + "e.jpg",
                   "3 Exif-Daten konnten nicht übertragen werden", "4 Quelldatei bleibt erhalten"},
         .targets = {{"e.jpg", 0}}},
        {.name = "a target that is a folder fails the drawn image with its cause",
         .sources = {{"Quelle/a.jpg"}},
         .folders = {"Ziel/a.jpg"},
         .lines = {started + "a.jpg", size, named + "a.jpg",
                   notWritten + "Zieldatei ist ein Verzeichnis", failed}},
        {.name = "a target that is a folder fails the copied image with its cause",
         .sources = {{"Quelle/c.jpg", SourceKind::TargetSizeJpeg}},
         .folders = {"Ziel/c.jpg"},
         .lines = {started + "c.jpg", size, named + "c.jpg",
                   "4 Quelldatei hat bereits korrekte Größe (20x15)",
                   notWritten + "Zieldatei ist ein Verzeichnis", failed}},
        {.name = "a read-only target refuses the drawn image with its cause",
         .sources = {{"Quelle/a.jpg"}},
         .readOnlyFiles = {"Ziel/a.jpg"},
         .lines = {started + "a.jpg", size, named + "a.jpg",
                   notWritten + "Keine Berechtigung zum Schreiben der Zieldatei", failed}},
        {.name = "a read-only target refuses the copied image with its cause",
         .sources = {{"Quelle/c.jpg", SourceKind::TargetSizeJpeg}},
         .readOnlyFiles = {"Ziel/c.jpg"},
         .lines = {started + "c.jpg", size, named + "c.jpg",
                   "4 Quelldatei hat bereits korrekte Größe (20x15)",
                   notWritten + "Keine Berechtigung zum Schreiben der Zieldatei", failed}},
        {.name = "a name too long for the file system fails with its cause",
         .sources = {{"Quelle/a.jpg"}},
         .searchText = "a",
         .replacement = QString(300, u'n'),
         .lines = {started + "a.jpg", size, named + QString(300, u'n') + ".jpg",
                   notWritten + "Dateiname ist zu lang", failed}},
        {.name = "a write that finds no room fails with its cause",
         .sources = {{"Quelle/a.jpg"}, {"Quelle/c.jpg", SourceKind::TargetSizeJpeg}},
         .fault = Fault::NoSpace,
         .lines = {started + "a.jpg", size, named + "a.jpg",
                   notWritten + QString::fromLocal8Bit(std::strerror(EFBIG)), failed,
                   started + "c.jpg", size, named + "c.jpg",
                   "4 Quelldatei hat bereits korrekte Größe (20x15)",
                   notWritten + QString::fromLocal8Bit(std::strerror(EFBIG)), failed}},
        {.name = "damaged sources are reported once and kept",
         .sources = {{"Quelle/kaputt.jpg", SourceKind::NoImage},
                     {"Quelle/halb.png", SourceKind::CorruptPng}},
         .lines = {started + "kaputt.jpg", size, named + "kaputt.jpg",
                   "3 Ungültiges Dateiformat (jpg)", failed, started + "halb.png", size,
                   named + "halb.jpg", "3 Ungültiges Dateiformat (png)", failed}},
    };
}
#pragma GCC diagnostic pop

// Each test runs between GdipInit and GdipTerminate. services installs fake services for the
// test's lifetime, and the test reads their messageBoxes.
class BatchSafetyTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(GdipInit()); }
    void TearDown() override { GdipTerminate(); }

    forms::ScopedServices<forms::FakeServices> services;
};

TEST_F(BatchSafetyTest, NoSourceIsLostAndNoFailureIsReportedAsSuccess)
{
    // One Scene per row, destroyed at the end of each pass. That removes its folders and restores
    // HOME and XDG_DATA_HOME before the next row. SCOPED_TRACE names the row in any failure.
    for (const SafetyCase &row : safetyCases()) {
        SCOPED_TRACE(row.name);
        Scene scene(row);
        scene.run();

        // The row's lines are framed by the count line and the completion line. With two sources
        // the first line is "4 Bearbeite 2 Bilder".
        QStringList expectedLines{QStringLiteral("4 Bearbeite %1 Bilder").arg(row.sources.size())};
        expectedLines += row.lines;
        expectedLines += QStringLiteral("4 Bearbeitung abgeschlossen");
        EXPECT_EQ(scene.lines(), expectedLines);
        // The status lines say it all: the batch itself raises no box.
        EXPECT_TRUE(services->messageBoxes.isEmpty());
        // Cleared so that a box raised in one row does not also fail every later row.
        services->messageBoxes.clear();

        // A trashed source must be gone from its place and its exact bytes found in the trash.
        // Every other source must still hash as it did when written.
        const QList<QByteArray> inTrash = scene.trashContents();
        for (int index = 0; index < row.sources.size(); ++index) {
            const QString source = scene.host.sources.at(index);
            const QByteArray hash = scene.sourceHashes.at(index);
            if (row.trashed.contains(index)) {
                EXPECT_FALSE(QFileInfo::exists(source)) << source.toStdString();
                EXPECT_TRUE(inTrash.contains(hash)) << source.toStdString();
            } else {
                EXPECT_EQ(hashOf(readWholeFile(source)), hash) << source.toStdString();
            }
        }
        // Equal counts show that nothing beyond the listed sources reached the trash.
        EXPECT_EQ(inTrash.size(), row.trashed.size());

        QStringList expectedTargets;
        for (auto target = row.targets.cbegin(); target != row.targets.cend(); ++target) {
            const QString file = scene.targetPath(target.key());
            expectedTargets.append(file);
            const QImage written(file);
            // ASSERT_EQ ends the whole test here, so the remaining rows do not run.
            ASSERT_EQ(written.size(), QSize(20, 15)) << file.toStdString();
            // The pixel at (10, 7) lies inside the 20x15 target. Its colour names the source whose
            // picture was written there.
            EXPECT_TRUE(isNear(written.pixel(10, 7), sourceColour(target.value())))
                << file.toStdString();
            QByteArray header;
            // No target may carry an Exif block. In the Exif row the size limit stopped the
            // rewrite that would add one.
            EXPECT_FALSE(ReadExifHeader(file, header)) << "no Exif block: " << file.toStdString();
        }
        expectedTargets.sort();
        // Any file the batch left beyond the expected targets makes the lists differ.
        EXPECT_EQ(scene.filesBelowTarget(), expectedTargets);
        // Read-only files must keep their original content.
        for (const QString &file : row.readOnlyFiles)
            EXPECT_EQ(readWholeFile(scene.path(file)), Scene::readOnlyContent) << file.toStdString();
    }
}

} // namespace
