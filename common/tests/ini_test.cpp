/*
 * Checks the INI helpers from common/ini.h on files in a temporary folder from
 * testing_support::TemporaryFiles. That base supplies write, path and contents helpers, which
 * default to test.ini. Reads cover defaults, section and key names matched regardless of case,
 * integer parsing, NUL-separated section text and 1-based entry lists. Writes cover defaults that
 * are stored, in-place updates and refused line breaks. TidyIniFile is checked for its normal
 * layout, for giving the same result when run twice, for not rewriting a file that is already tidy
 * (seen through the inode helper), and for leaving files it cannot decode as they are;
 * GetAppFileName is checked against fake services that supply the program folder and executable
 * name.
 */
#include "common/ini.h"
#include "platform/testing/test_support.h"

#include "platform/forms/fake_services.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

class IniTest
    : public ::testing::Test
    , protected testing_support::TemporaryFiles
{
protected:
    IniTest()
        : TemporaryFiles(QStringLiteral("test.ini"))
    {}

    // A replaced file (temporary file renamed into place) has a new inode.
    ino_t inode(const QString &name = QStringLiteral("test.ini")) const
    {
        struct stat status = {};
        // stat yields the inode number; a failing stat is reported through EXPECT and returns 0
        // from the zeroed struct.
        EXPECT_EQ(::stat(QFile::encodeName(path(name)).constData(), &status), 0);
        return status.st_ino;
    }
};

// Turns each '|' into NUL so expectations for NUL-separated text stay readable; "a|b|" becomes a,
// NUL, b, NUL.
QString nulls(const char *text)
{
    QString result = QString::fromUtf8(text);
    result.replace(u'|', QChar(0));
    return result;
}

TEST_F(IniTest, GetStringGivesTheDefaultForEmptyOrMissingValues)
{
    const QString file = write("[Main]\r\nkey=\r\nname=Wert\r\n");
    // An empty value counts as missing: key= gives the default just as an absent key, section or
    // file does.
    EXPECT_EQ(IniGetString(file, "Main", "key", "dflt"), "dflt");
    EXPECT_EQ(IniGetString(file, "Main", "name", "dflt"), "Wert");
    EXPECT_EQ(IniGetString(file, "Main", "other", "dflt"), "dflt");
    EXPECT_EQ(IniGetString(file, "Other", "name", "dflt"), "dflt");
    EXPECT_EQ(IniGetString(path("none.ini"), "Main", "name", "dflt"), "dflt");
    EXPECT_EQ(IniGetString(file, "Main", "long", ""), "");
    write("[Main]\r\nlong=" + QByteArray(5000, 'x') + "\r\n");
    // Values are cut to 4095 characters, so a 5000-character value comes back as its first 4095.
    EXPECT_EQ(IniGetString(file, "Main", "long", ""), QString(4095, u'x'));
}

TEST_F(IniTest, GetStringDefaultWritesOnlyMissingOrEmptyValues)
{
    const QString file = write("[Last]\r\nkey=\r\nkept=0\r\n");
    // Only the empty key and the absent section are written, and kept=0 comes back unchanged; key
    // is filled in where it stands, and the new section is appended after a blank line.
    EXPECT_EQ(IniGetStringDefault(file, "Last", "key", "1"), "1");
    EXPECT_EQ(IniGetStringDefault(file, "Last", "kept", "1"), "0");
    EXPECT_EQ(IniGetStringDefault(file, "JPG", "PRZ", "85"), "85");
    EXPECT_EQ(contents(), "[Last]\r\nkey=1\r\nkept=0\r\n\r\n[JPG]\r\nPRZ=85\r\n");

    // Written under "Last", found under "LAST".
    EXPECT_EQ(IniGetString(file, "LAST", "KEY", ""), "1");
    // Section and key match regardless of case, and an update keeps the spelling already in the
    // file, so Kept writes kept=7.
    EXPECT_EQ(IniSetString(file, "LAST", "Kept", "7"), 1);
    EXPECT_EQ(contents(), "[Last]\r\nkey=1\r\nkept=7\r\n\r\n[JPG]\r\nPRZ=85\r\n");

    // A failed write still hands back the default.
    EXPECT_EQ(IniGetStringDefault(path("plain/x.ini"), "A", "b", "c"), "c");
    write("x", "plain");
    EXPECT_EQ(IniGetStringDefault(path("plain/x.ini"), "A", "b", "c"), "c");
}

TEST_F(IniTest, GetIntReadsLeadingDigits)
{
    const QString file = write("[JPG]\r\nPRZ=85\r\nW=800px\r\nT=abc\r\nN=-3\r\nE=\r\n");
    EXPECT_EQ(IniGetInt(file, "jpg", "PRZ", 70), 85);
    EXPECT_EQ(IniGetInt(file, "JPG", "W", 70), 800);
    // Only leading digits count: 800px gives 800, while abc and -3 give 0 because a minus sign is
    // not a digit; only an empty or missing value gives the default.
    EXPECT_EQ(IniGetInt(file, "JPG", "T", 70), 0);
    EXPECT_EQ(IniGetInt(file, "JPG", "N", 70), 0);
    EXPECT_EQ(IniGetInt(file, "JPG", "E", 70), 70);
    EXPECT_EQ(IniGetInt(file, "JPG", "missing", -1), -1);
    EXPECT_EQ(IniGetInt(path("none.ini"), "JPG", "PRZ", 70), 70);
}

TEST_F(IniTest, SetStringRefusesLineInjection)
{
    const QString file = write("[Last]\r\nPath=/a\r\n");
    // A CR or LF in the value, the section or the key is refused with 0 and nothing is written, so
    // a value cannot add lines or sections to the file.
    EXPECT_EQ(IniSetString(file, "Last", "Path", "/b\r\n[Main]\r\nVersion=9"), 0);
    EXPECT_EQ(IniSetString(file, "Last\n", "Path", "/b"), 0);
    EXPECT_EQ(IniSetString(file, "Last", "Pa\rth", "/b"), 0);
    EXPECT_EQ(contents(), "[Last]\r\nPath=/a\r\n");
    // Brackets inside a value are accepted and read back unchanged.
    EXPECT_EQ(IniSetString(file, "Last", "Path", "/b/[x]"), 1);
    EXPECT_EQ(IniGetString(file, "Last", "Path", ""), "/b/[x]");
}

TEST_F(IniTest, SetStringFailsThroughARegularFile)
{
    write("data", "plain");
    // With a regular file where the folder should be, setting fails with 0 and the file keeps its
    // data.
    EXPECT_EQ(IniSetString(path("plain/x.ini"), "A", "b", "c"), 0);
    EXPECT_EQ(contents("plain"), "data");
}

TEST_F(IniTest, SectionTextListsNonBlankLinesEachFollowedByANull)
{
    const QString file = write("[FMT_43]\r\n01=0180x0135\r\n\r\n; remark\r\n[Other]\r\nx=1\r\n");
    // Blank lines are dropped but comments kept; IniGetSection ends each line with a NUL, while
    // ReadIniSectionLines puts a NUL before each line.
    EXPECT_EQ(IniGetSection(file, "fmt_43"), nulls("01=0180x0135|; remark|"));
    EXPECT_EQ(ReadIniSectionLines(file, "fmt_43"), nulls("|01=0180x0135|; remark"));
    // A missing section gives an empty string, but a missing file gives nullopt from IniGetSection
    // and an empty string from ReadIniSectionLines.
    EXPECT_EQ(IniGetSection(file, "Missing"), QString());
    EXPECT_EQ(IniGetSection(path("none.ini"), "FMT_43"), std::nullopt);
    EXPECT_EQ(ReadIniSectionLines(path("none.ini"), "FMT_43"), QString());
}

TEST_F(IniTest, SectionEntriesAreOneBasedAndInFileOrder)
{
    const QString file = write("[FMT_43]\r\n"
                               "01=0180x0135\r\n"
                               "; a comment\r\n"
                               "02=0210x0158\r\n"
                               "abc\r\n"
                               "k=a=b\r\n");
    QStringList keys{"stale"};
    QStringList values{"stale", "stale"};
    // Four entries: the comment line is skipped, a line without '=' gets an empty key and the
    // whole line as its value, and only the first '=' splits; the stale list contents are replaced
    // and element 0 of both lists is empty.
    EXPECT_EQ(IniGetSectionEntries(file, "FMT_43", keys, values), 4);
    EXPECT_EQ(keys, (QStringList{"", "01", "02", "", "k"}));
    EXPECT_EQ(values, (QStringList{"", "0180x0135", "0210x0158", "abc", "a=b"}));

    // A missing file or section empties both lists to the single element 0 and returns 0.
    EXPECT_EQ(IniGetSectionEntries(path("none.ini"), "FMT_43", keys, values), 0);
    EXPECT_EQ(keys, QStringList{""});
    EXPECT_EQ(values, QStringList{""});
    EXPECT_EQ(IniGetSectionEntries(file, "FMT_169", keys, values), 0);
    EXPECT_EQ(keys, QStringList{""});
}

TEST_F(IniTest, LargeFilesReadLikeSmallOnes)
{
    QByteArray bytes = "[Pad]\r\n";
    // The padding pushes the wanted section beyond the first 40000 bytes of the file.
    while (bytes.size() < 40000)
        bytes += "padding=" + QByteArray(80, 'p') + "\r\n";
    bytes += "[FMT_32]\r\n01=0180x0120\r\n;skip\r\n\r\n02=0240x0160\r\n[Pad2]\r\nx=1\r\n";
    const QString file = write(bytes);
    ASSERT_GT(QFileInfo(file).size(), 40000);
    QStringList keys, values;
    // Two entries, because the comment and the blank line inside FMT_32 are skipped and the
    // following Pad2 header ends the section.
    EXPECT_EQ(IniGetSectionEntries(file, "FMT_32", keys, values), 2);
    EXPECT_EQ(values, (QStringList{"", "0180x0120", "0240x0160"}));
    // The new key is added to that section and then found under a lower-case section name.
    EXPECT_EQ(IniSetString(file, "FMT_32", "03", "0300x0200"), 1);
    EXPECT_EQ(IniGetString(file, "fmt_32", "03", ""), "0300x0200");
}

TEST(SplitNullList, SplitsAtNullsDroppingEmptyAndCommentItems)
{
    struct Case
    {
        QString list;
        QStringList expected; // element 0 included
    };
    // Empty items and items starting with ';' are dropped, leading or trailing NULs add nothing,
    // and the returned count leaves out element 0.
    const Case cases[] = {
        {"", {""}},
        {nulls("a=1|b=2"), {"", "a=1", "b=2"}},
        {nulls("a=1|b=2|"), {"", "a=1", "b=2"}},
        {nulls("|a=1|b=2"), {"", "a=1", "b=2"}},
        {nulls("a=1||;c|b=2|"), {"", "a=1", "b=2"}},
        // A final item of one character is kept like any other.
        {nulls("a=1|x"), {"", "a=1", "x"}},
        {"0", {"", "0"}},
        {nulls("|||"), {""}},
    };
    for (const Case &c : cases) {
        QStringList items{"stale", "stale"};
        EXPECT_EQ(SplitNullList(c.list, items), c.expected.size() - 1);
        EXPECT_EQ(items, c.expected) << QString(c.list).replace(QChar(0), u'|').toStdString();
    }
}

TEST(SplitIniEntry, SplitsAtTheFirstEqualsSignWithoutTrimming)
{
    struct Case
    {
        QString line, key, value;
    };
    // The line splits at its first '=', spaces stay on both sides, a line without '=' is all
    // value, and the value is also the return value.
    const Case cases[] = {
        {"01=0180x0135", "01", "0180x0135"},
        {" a = b ", " a ", " b "},
        {"k=a=b", "k", "a=b"},
        {"abc", "", "abc"},
        {"=v", "", "v"},
        {"k=", "k", ""},
        {"", "", ""},
    };
    for (const Case &c : cases) {
        IniEntry entry{"stale", "stale"};
        EXPECT_EQ(SplitIniEntry(c.line, entry), c.value) << c.line.toStdString();
        EXPECT_EQ(entry.Key, c.key) << c.line.toStdString();
        EXPECT_EQ(entry.Value, c.value) << c.line.toStdString();
    }
}

TEST_F(IniTest, AppFileNameIsNamedAfterTheExecutableInTheProgramFolder)
{
    // The fake services stay installed for this scope and supply the program folder and executable
    // name.
    forms::ScopedServices<forms::FakeServices> services;
    services->setProgramFolder(folder.path());
    services->setExecutableName("vxresize");
    const QString base = QDir(folder.path()).filePath("vxresize.ini");
    // The extension may be given with or without its dot; a subfolder is trimmed of spaces and of
    // a closing slash, and one made only of spaces is ignored.
    EXPECT_EQ(GetAppFileName("ini", ""), base);
    EXPECT_EQ(GetAppFileName(".ini", ""), base);
    EXPECT_EQ(GetAppFileName("ini", "lng"), QDir(folder.path()).filePath("lng/vxresize.ini"));
    EXPECT_EQ(GetAppFileName("ini", " lng/ "), QDir(folder.path()).filePath("lng/vxresize.ini"));
    EXPECT_EQ(GetAppFileName("vbppjs", "  "), QDir(folder.path()).filePath("vxresize.vbppjs"));

    services->setExecutableName("Vx.Resize.bin");
    // Only the last suffix of the executable name is replaced: Vx.Resize.bin becomes
    // Vx.Resize.ini.
    EXPECT_EQ(GetAppFileName("ini", ""), QDir(folder.path()).filePath("Vx.Resize.ini"));

    // The path works for the INI functions: the file is created where it says.
    services->setExecutableName("vxresize");
    // Setting a value in a file that does not yet exist creates it holding just the section and
    // key lines.
    EXPECT_EQ(IniSetString(GetAppFileName("ini", ""), "Main", "Version", "1"), 1);
    EXPECT_EQ(contents("vxresize.ini"), "[Main]\r\nVersion=1\r\n");
}

TEST_F(IniTest, TidyPutsOneBlankLineBeforeEachHeaderAndIsStable)
{
    const QString file = write("[Main]\r\nVersion=1\r\n[Last]\r\nStyle=3");
    // A blank line is added before the second header and a final CR LF after the last line.
    EXPECT_TRUE(TidyIniFile(file));
    EXPECT_EQ(contents(), "[Main]\r\nVersion=1\r\n\r\n[Last]\r\nStyle=3\r\n");

    const ino_t before = inode();
    // A second run on the tidy file keeps the inode, showing it was left alone rather than
    // replaced.
    EXPECT_TRUE(TidyIniFile(file));
    EXPECT_EQ(contents(), "[Main]\r\nVersion=1\r\n\r\n[Last]\r\nStyle=3\r\n");
    EXPECT_EQ(inode(), before) << "a tidy file must not be rewritten";
}

TEST_F(IniTest, TidyLayouts)
{
    struct Case
    {
        QByteArray input, expected;
    };
    // Each layout is tidied twice, and the second run must change nothing, so the result is a
    // fixed point.
    const Case cases[] = {
        // Runs of blank lines shrink to one.
        {"[A]\r\na=1\r\n\r\n\r\n\r\nb=2\r\n", "[A]\r\na=1\r\n\r\nb=2\r\n"},
        // Leading and trailing blanks and control characters go; LF and CR become CR LF.
        {"\n\n \t[A]\na=1\n\n\n", "[A]\r\na=1\r\n"},
        {"[A]\ra=1\r\r[B]\rb=2", "[A]\r\na=1\r\n\r\n[B]\r\nb=2\r\n"},
        // A "[" inside a value is no header; comments and spacing inside lines pass.
        {"[A]\r\nPath=/x/[a]/b\r\n; c [x]\r\n  k = v \r\n[B]\r\n",
         "[A]\r\nPath=/x/[a]/b\r\n; c [x]\r\n  k = v \r\n\r\n[B]\r\n"},
        // A comment before a header stays before the blank line.
        {"[A]\r\na=1\r\n; about B\r\n[B]\r\n", "[A]\r\na=1\r\n; about B\r\n\r\n[B]\r\n"},
        // A byte order mark stays in place.
        {"\xEF\xBB\xBF[A]\r\na=\xC3\xA4\r\n[B]\r\n",
         "\xEF\xBB\xBF[A]\r\na=\xC3\xA4\r\n\r\n[B]\r\n"},
        // Nothing but blanks leaves an empty file.
        {" \r\n\r\n", ""},
    };
    for (const Case &c : cases) {
        const QString file = write(c.input);
        EXPECT_TRUE(TidyIniFile(file)) << c.input.toStdString();
        EXPECT_EQ(contents(), c.expected) << c.input.toStdString();
        EXPECT_TRUE(TidyIniFile(file));
        EXPECT_EQ(contents(), c.expected) << "tidying twice changed " << c.input.toStdString();
    }
}

TEST_F(IniTest, TidyLeavesFilesItCannotHandleUntouched)
{
    // A missing file counts as success and is not created.
    EXPECT_TRUE(TidyIniFile(path("none.ini")));
    EXPECT_FALSE(QFile::exists(path("none.ini")));

    // Not UTF-8: a Latin-1 letter, and a sequence cut off at the end of the file.
    for (const QByteArray &invalid :
         {QByteArray("[A]\r\nname=M\xFCller\r\n[B]\r\nb=1"), QByteArray("[A]\r\n[B]\r\nname=M\xC3"),
          QByteArray("[A]\r\n[B]\r\nsign=\xE2\x82")}) {
        // Bytes that are not valid UTF-8, whether a lone Latin-1 letter or a sequence cut short at
        // the end of the file, make tidying fail and leave the bytes exactly as they were.
        const QString file = write(invalid);
        EXPECT_FALSE(TidyIniFile(file)) << invalid.toStdString();
        EXPECT_EQ(contents(), invalid);
    }

    ASSERT_TRUE(QDir(folder.path()).mkdir("sub.ini"));
    // A folder with an .ini name fails, while a path through a regular file is treated like a
    // missing file: success, with the file unchanged.
    EXPECT_FALSE(TidyIniFile(path("sub.ini")));
    write("data", "plain");
    EXPECT_TRUE(TidyIniFile(path("plain/x.ini")));
    EXPECT_EQ(contents("plain"), "data");
}

TEST_F(IniTest, DefaultsThenTidyGiveTheStartupLayout)
{
    const QString file = path();
    // The first call creates the file, and each later default for a missing section appends that
    // section, so the file is built up before tidying.
    IniGetStringDefault(file, "Main", "Version", "1");
    IniGetStringDefault(file, "Last", "Style", "0");
    IniGetStringDefault(file, "Last", "Path", "");
    IniGetStringDefault(file, "FMT_43", "01", "0180x0135");
    EXPECT_TRUE(TidyIniFile(file));
    const QByteArray expected =
        "[Main]\r\nVersion=1\r\n\r\n[Last]\r\nStyle=0\r\nPath=\r\n\r\n[FMT_43]\r\n01=0180x0135\r\n";
    EXPECT_EQ(contents(), expected);
    // An update through differently cased names, followed by another tidy, still reads back as 2.
    IniSetString(file, "LAST", "style", "2");
    EXPECT_TRUE(TidyIniFile(file));
    EXPECT_EQ(IniGetInt(file, "Last", "Style", 0), 2);
}

} // namespace
