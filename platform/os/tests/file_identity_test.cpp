// A file's identity: every path to one file gives the same, other files and nothing differ.
#include "platform/os/file_identity.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

// An ASSERT in a void helper returns only from the helper, so a failed open reports but lets the
// test go on.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(bytes);
}

TEST(FileIdentity, EveryPathToOneFileGivesTheSameIdentity)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString original = folder.filePath("bild.jpg");
    const QString copy = folder.filePath("kopie.jpg");
    writeFile(original, "same bytes");
    // The copy holds the same bytes, so any difference in identity must come from the file, not
    // from its contents.
    writeFile(copy, "same bytes");
    const QString hardLink = folder.filePath("hart.jpg");
    // QFile::link makes symbolic links, so the hard link is made with ::link directly.
    ASSERT_EQ(::link(QFile::encodeName(original).constData(),
                     QFile::encodeName(hardLink).constData()),
              0);
    const QString symbolicLink = folder.filePath("verweis.jpg");
    ASSERT_TRUE(QFile::link(original, symbolicLink));
    // The subfolder must exist for "unter/../bild.jpg" at 318 to resolve back to the original.
    QDir(folder.path()).mkdir("unter");

    const auto identity = os::fileIdentity(original);
    ASSERT_TRUE(identity);
    EXPECT_EQ(os::fileIdentity(hardLink), identity);
    EXPECT_EQ(os::fileIdentity(symbolicLink), identity);
    EXPECT_EQ(os::fileIdentity(folder.filePath("unter/../bild.jpg")), identity);
    // Equal bytes are another file.
    EXPECT_NE(os::fileIdentity(copy), identity);
    // A missing file and an empty path both give a falsy identity.
    EXPECT_FALSE(os::fileIdentity(folder.filePath("fehlt.jpg")));
    EXPECT_FALSE(os::fileIdentity(QString()));
}

} // namespace
