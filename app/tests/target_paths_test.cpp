#include "app/target_paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(CommonPrefixLen, CountsExactlyEqualLeadingCharacters)
{
    EXPECT_EQ(CommonPrefixLen("/bilder/urlaub/", "/bilder/urlaub/2014/"), 15);
    EXPECT_EQ(CommonPrefixLen("/bilder/urlaub/2014/", "/bilder/urlaub/"), 15);
    EXPECT_EQ(CommonPrefixLen("/Bilder/", "/bilder/"), 1); // names differ by case
    EXPECT_EQ(CommonPrefixLen("abc", "xbc"), 0);
    EXPECT_EQ(CommonPrefixLen("", "abc"), 0);
    EXPECT_EQ(CommonPrefixLen("abc", ""), 0);
    EXPECT_EQ(CommonPrefixLen("/ä/ö", "/ä/ü"), 3);
    // U+1F600 and U+1F601 share their high surrogate; the prefix stops before it.
    EXPECT_EQ(CommonPrefixLen(QString::fromUtf8("/x/\xF0\x9F\x98\x80/"),
                              QString::fromUtf8("/x/\xF0\x9F\x98\x81/")),
              3);
}

TEST(GetCommonSourceFolder, IsTheLongestRunOfWholeFoldersOfAllSources)
{
    EXPECT_EQ(GetCommonSourceFolder({}), QString());
    EXPECT_EQ(GetCommonSourceFolder({"/bilder/urlaub/a.jpg"}), "/bilder/urlaub/");
    EXPECT_EQ(GetCommonSourceFolder({"/bilder/urlaub/a.jpg", "/bilder/urlaub/2014/b.jpg"}),
              "/bilder/urlaub/");
    EXPECT_EQ(GetCommonSourceFolder({"/bilder/A1/p.jpg", "/bilder/A2/q.jpg"}), "/bilder/");
    EXPECT_EQ(GetCommonSourceFolder({"/d/a/p.jpg", "/d/ab/p.jpg"}), "/d/");
    EXPECT_EQ(GetCommonSourceFolder({"/d/ab/p.jpg", "/d/a/p.jpg"}), "/d/");
    EXPECT_EQ(GetCommonSourceFolder({"/d/a/b/p.jpg", "/d/a/b/c/q.jpg", "/d/a/bc/r.jpg"}), "/d/a/");
    // Blanks belong to the names: the root stays a prefix of every source.
    EXPECT_EQ(GetCommonSourceFolder({"/src/Urlaub /a.jpg"}), "/src/Urlaub /");
    EXPECT_EQ(GetCommonSourceFolder({"/src/Urlaub /a.jpg", "/src/Urlaub /b.jpg"}), "/src/Urlaub /");
    EXPECT_EQ(GetCommonSourceFolder({"/src/ x/a.jpg", "/src/ y/b.jpg"}), "/src/");
    EXPECT_EQ(GetCommonSourceFolder({"/x/a.bmp", "/y/b.gif"}), "/");
    EXPECT_EQ(GetCommonSourceFolder({"/Bilder/a.jpg", "/bilder/b.jpg"}), "/");
    EXPECT_EQ(GetCommonSourceFolder({"a.jpg", "/x/b.jpg"}), QString());
    // Once empty, it stays empty.
    EXPECT_EQ(GetCommonSourceFolder({"a/x.jpg", "b/y.jpg", "a/z.jpg"}), QString());
}

class TargetPathsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(temporary.isValid());
        target = temporary.path() + "/Ziel";
    }

    QTemporaryDir temporary;
    QString target;
};

struct PathRow
{
    QStringList sources;
    bool keepPath;
    QString root;
    QStringList targets; // below the target folder
};

TEST_F(TargetPathsTest, TargetTableWithAndWithoutKeepPath)
{
    const QList<PathRow> rows = {
        {{"/Bilder/Urlaub/a.jpg", "/Bilder/Urlaub/2014/b.jpg"},
         false,
         "/Bilder/Urlaub/",
         {"a.jpg", "2014/b.jpg"}},
        {{"/Bilder/Urlaub/a.jpg", "/Bilder/Urlaub/2014/b.jpg"},
         true,
         "/Bilder/Urlaub/",
         {"Bilder/Urlaub/a.jpg", "Bilder/Urlaub/2014/b.jpg"}},
        {{"/x/a.bmp", "/y/b.gif"}, false, "/", {"x/a.jpg", "y/b.jpg"}},
        {{"/Bilder/A1/p.jpg", "/Bilder/A2/q.jpg"}, false, "/Bilder/", {"A1/p.jpg", "A2/q.jpg"}},
        // Two folders that share leading characters keep their names and so differ.
        {{"/d/a/p.jpg", "/d/ab/p.jpg"}, false, "/d/", {"a/p.jpg", "ab/p.jpg"}},
        // Blanks at the ends of folder names are kept, in the root and below the target.
        {{"/src/Urlaub /a.jpg"}, false, "/src/Urlaub /", {"a.jpg"}},
        {{"/src/Urlaub /a.jpg", "/src/b.jpg"}, false, "/src/", {"Urlaub /a.jpg", "b.jpg"}},
        {{"/src/ /a.jpg", "/src/b.jpg"}, false, "/src/", {" /a.jpg", "b.jpg"}},
        {{"/src/Urlaub /a.jpg"}, true, "/src/Urlaub /", {"src/Urlaub /a.jpg"}},
        {{"/f/pic.png", "/f/pic.jpg"}, false, "/f/", {"pic.jpg", "pic.jpg"}},
        // A colon is part of a Linux name and stays; the extension goes, the name stays.
        {{"/C:/kamera/IMG 1.tar.JPG", "/C:/kamera/noext"},
         false,
         "/C:/kamera/",
         {"IMG 1.tar.jpg", "noext.jpg"}},
        {{"/C:/kamera/x.jpg"}, true, "/C:/kamera/", {"C:/kamera/x.jpg"}},
    };
    for (const PathRow &row : rows) {
        SCOPED_TRACE(row.sources.join(", ").toStdString());
        const QString root = GetCommonSourceFolder(row.sources);
        EXPECT_EQ(root, row.root);
        for (qsizetype i = 0; i < row.sources.size(); ++i) {
            const QString built =
                BuildTargetPath(target, root, row.sources.at(i), row.keepPath, QStringLiteral("J"));
            EXPECT_EQ(built, target + "/" + row.targets.at(i));
            EXPECT_TRUE(QFileInfo(built).absoluteDir().exists()) << built.toStdString();
        }
    }
}

TEST_F(TargetPathsTest, TrailingSlashAndFormatLetter)
{
    const QString source = "/a/b/c.tif";
    EXPECT_EQ(BuildTargetPath(target, "/a/", source, false, "J"), target + "/b/c.jpg");
    EXPECT_EQ(BuildTargetPath(target + "/", "/a/", source, false, "J"), target + "/b/c.jpg");
    EXPECT_EQ(BuildTargetPath("  " + target + "  ", "/a/", source, false, "j"),
              target + "/b/c.jpg");
    EXPECT_EQ(BuildTargetPath(target, "/a/", source, false, "p"), target + "/b/c.png");
    EXPECT_EQ(BuildTargetPath(target, "/a/", source, false, "X"), target + "/b/c");
    // A root that is not the source's start leaves the whole path.
    EXPECT_EQ(BuildTargetPath(target, "/other/", source, false, "J"), target + "/a/b/c.jpg");
    // The root matches exactly, not without regard to case.
    EXPECT_EQ(BuildTargetPath(target, "/A/", source, false, "J"), target + "/a/b/c.jpg");
    // A prefix root cut in the middle of a name leaves no double slash.
    EXPECT_EQ(BuildTargetPath(target, "/a/b", source, false, "J"), target + "/c.jpg");
}

TEST_F(TargetPathsTest, CreatesNoFolderOutsideTheTarget)
{
    const QString escaping = BuildTargetPath(target, "/", "/../../evil/x.jpg", false, "J");
    EXPECT_FALSE(IsBelowFolder(target, escaping));
    EXPECT_FALSE(QFileInfo::exists(temporary.path() + "/evil"));
    EXPECT_FALSE(QFileInfo::exists(target));
}

TEST_F(TargetPathsTest, FolderThatCannotBeCreatedLeavesThePath)
{
    // A regular file where a folder is needed stops root too.
    QFile blocker(temporary.path() + "/Ziel");
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    EXPECT_EQ(BuildTargetPath(target, "/a/", "/a/b/c.jpg", false, "J"), target + "/b/c.jpg");
    EXPECT_TRUE(QFileInfo(target).isFile());
}

TEST(ReplaceInTargetName, ReplacesInTheTitleOnly)
{
    EXPECT_EQ(ReplaceInTargetName("/Ziel/img_0001.jpg", "IMG_", "Urlaub_"),
              "/Ziel/Urlaub_0001.jpg");
    EXPECT_EQ(ReplaceInTargetName("/Ziel/abc.jpg", "a", "aa"), "/Ziel/aabc.jpg");
    EXPECT_EQ(ReplaceInTargetName("/Ziel/abc.jpg", "", "x"), "/Ziel/abc.jpg");
    EXPECT_EQ(ReplaceInTargetName("/Ziel/abc.jpg", "zz", "x"), "/Ziel/abc.jpg");
    // Folder and extension are not touched.
    EXPECT_EQ(ReplaceInTargetName("/jpg/abc.jpg", "jpg", "x"), "/jpg/abc.jpg");
    EXPECT_EQ(ReplaceInTargetName("/a/b/abc.jpg", "b", "X"), "/a/b/aXc.jpg");
    // The folder keeps its blanks.
    EXPECT_EQ(ReplaceInTargetName("/Ziel /a.jpg", "a", "b"), "/Ziel /b.jpg");
    EXPECT_EQ(ReplaceInTargetName("/Ziel/a.b.jpg", ".", "_"), "/Ziel/a_b.jpg");
    EXPECT_EQ(ReplaceInTargetName("/Ziel/a", "a", "b"), "/Ziel/b");
    // A backslash is an ordinary character of a Linux name.
    EXPECT_EQ(ReplaceInTargetName("/Ziel/a.jpg", "a", "x\\y"), "/Ziel/x\\y.jpg");
}

TEST(ReplaceInTargetName, RefusesAReplacementThatMakesAPathOrNoName)
{
    EXPECT_EQ(ReplaceInTargetName("/Ziel/abc.jpg", "b", "/"), QString());
    EXPECT_EQ(ReplaceInTargetName("/Ziel/abc.jpg", "abc", "../x"), QString());
    EXPECT_EQ(ReplaceInTargetName("/Ziel/abc.jpg", "abc", ""), QString());
    EXPECT_EQ(ReplaceInTargetName("/Ziel/abc.jpg", "abc", "."), QString());
    EXPECT_EQ(ReplaceInTargetName("/Ziel/abc.jpg", "abc", ".."), QString());
    EXPECT_EQ(ReplaceInTargetName("/Ziel/abc.jpg", "b", QString(QChar(0))), QString());
    // A title that was empty before and is not touched stays as it is.
    EXPECT_EQ(ReplaceInTargetName("/Ziel/.jpg", "x", "y"), "/Ziel/.jpg");
}

TEST(IsBelowFolder, ResolvesDotsAsText)
{
    EXPECT_TRUE(IsBelowFolder("/t", "/t/a.jpg"));
    EXPECT_TRUE(IsBelowFolder("/t/", "/t/x/../a.jpg"));
    EXPECT_TRUE(IsBelowFolder("/", "/a.jpg"));
    EXPECT_FALSE(IsBelowFolder("/t", "/t"));
    EXPECT_FALSE(IsBelowFolder("/t", "/t/"));
    EXPECT_FALSE(IsBelowFolder("/t", "/tx/a.jpg"));
    EXPECT_FALSE(IsBelowFolder("/t", "/t/../a.jpg"));
    EXPECT_FALSE(IsBelowFolder("/t", "/T/a.jpg"));
    EXPECT_FALSE(IsBelowFolder("", "/t/a.jpg"));
    EXPECT_FALSE(IsBelowFolder("/t", ""));
    EXPECT_TRUE(IsBelowFolder("rel", QDir::currentPath() + "/rel/a.jpg"));
}

} // namespace
