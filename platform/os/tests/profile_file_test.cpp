/*
 * Tests the profile (INI-style) file functions of os: reading strings, integers and whole
 * sections, and writing single entries or batches. Names match without regard to case after blanks
 * are trimmed, duplicate sections merge in file order, and the first of several equal keys wins. A
 * write keeps every other line, inserts new keys after the section's last entry, turns all line
 * ends into CRLF and refuses input that would read back differently. A batch must give the same
 * bytes as writing its entries one after the other, and must change nothing at all if any entry is
 * refused.
 */
#include "platform/os/profile_file.h"
#include "platform/testing/test_support.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <limits>

namespace {

using Status = os::ProfileSection::Status;

class ProfileFileTest
    : public ::testing::Test
    , protected testing_support::TemporaryFiles
{
protected:
    // "test.ini" is the file that the fixture's write, path and contents use when no name is
    // given.
    ProfileFileTest()
        : TemporaryFiles(QStringLiteral("test.ini"))
    {}
};

TEST_F(ProfileFileTest, ReadsFilesWithAnyLineEnd)
{
    // A lone "\r" separates lines as well as "\n" and "\r\n".
    for (const char *lineEnd : {"\r\n", "\n", "\r"}) {
        const QByteArray end(lineEnd);
        const QString file = write("[Main]" + end + "Version=1" + end + "[Last]" + end + "Style=3");
        EXPECT_EQ(os::readProfileString(file, "Main", "Version"), "1") << lineEnd;
        EXPECT_EQ(os::readProfileString(file, "Last", "Style"), "3") << lineEnd;
        EXPECT_EQ(os::readProfileSection(file, "Main").lines, QStringList{"Version=1"}) << lineEnd;
    }
}

TEST_F(ProfileFileTest, NamesMatchWithoutRegardToCaseAndTheFirstKeyWins)
{
    // The duplicate "style=4" is never read, since "Style=3" comes first in the section.
    const QString file = write("[Last]\r\nStyle=3\r\nstyle=4\r\n[Größe]\r\nA=ä\r\n");
    EXPECT_EQ(os::readProfileString(file, "LAST", "STYLE"), "3");
    EXPECT_EQ(os::readProfileString(file, "last", "style"), "3");
    EXPECT_EQ(os::readProfileString(file, "GRÖSSE", "a"), std::nullopt); // "ß" is not "SS"
    // Upper case ö matches lower case ö, so the section is found under this spelling.
    EXPECT_EQ(os::readProfileString(file, "GRÖßE", "a"), "ä");
}

TEST_F(ProfileFileTest, NamesWithSurroundingBlanksFindWhatAWriteWithThemStored)
{
    // A write trims the section and key it is given, so a read with the same names must trim
    // them too, or a value written under " Last " could never be read back under it.
    const QString file = path();
    ASSERT_TRUE(os::writeProfileString(file, " Last ", " Style ", "3"));
    // The write stored the names trimmed, so "[Last]" and "Style" hold no blanks.
    EXPECT_EQ(contents(), "[Last]\r\nStyle=3\r\n");
    EXPECT_EQ(os::readProfileString(file, " Last ", " Style "), "3");
    EXPECT_EQ(os::readProfileString(file, "Last", " Style"), "3");
    EXPECT_EQ(os::readProfileSection(file, " last ").lines, QStringList{"Style=3"});
}

TEST_F(ProfileFileTest, DuplicateSectionsAreMergedInFileOrder)
{
    // "[a]" continues section A: its lines are appended after A's own, and "x=9" loses to the
    // earlier "x=1".
    const QString file = write("[A]\nx=1\n[B]\ny=2\n[a]\nx=9\nz=3\n");
    EXPECT_EQ(os::readProfileSection(file, "A").lines, (QStringList{"x=1", "x=9", "z=3"}));
    EXPECT_EQ(os::readProfileString(file, "A", "x"), "1");
    EXPECT_EQ(os::readProfileString(file, "A", "z"), "3");
    // Keys do not leak across sections: z lives only in the merged A.
    EXPECT_EQ(os::readProfileString(file, "B", "z"), std::nullopt);
}

TEST_F(ProfileFileTest, ValuesAreTrimmedAndLoseOnePairOfQuotes)
{
    // The three bytes before the first header do not stop "[ S ]" from being found under "s", with
    // the blanks inside the brackets trimmed.
    const QString file = write("\xEF\xBB\xBF[ S ]\n"
                               "  plain  =  a b  \n"
                               "double=\"  q  \"\n"
                               "single='x'\n"
                               "nested=\"\"q\"\"\n"
                               "mixed=\"x'\n"
                               "lone=\"\n"
                               "bracket=[x]\n"
                               "empty=\n"
                               "blank=   \n"
                               "quoted=\"\"\n");
    struct Case
    {
        const char *key;
        std::optional<QString> expected;
    };
    // After trimming, one pair of matching quotes is removed and the blanks inside it are kept, so
    // "double" reads "  q  "; a mismatched pair or a lone quote stays as it is, and a value that
    // ends up empty reads as nullopt, like a missing key.
    const Case cases[] = {
        {"plain", "a b"},         {"double", "  q  "},       {"single", "x"},
        {"nested", "\"q\""},      {"mixed", "\"x'"},         {"lone", "\""},
        {"bracket", "[x]"},       {"empty", std::nullopt},   {"blank", std::nullopt},
        {"quoted", std::nullopt}, {"missing", std::nullopt},
    };
    for (const Case &c : cases)
        EXPECT_EQ(os::readProfileString(file, "s", c.key), c.expected) << c.key;
}

TEST_F(ProfileFileTest, MissingFileOrSectionReadsAsNothing)
{
    EXPECT_EQ(os::readProfileString(path("none.ini"), "A", "x"), std::nullopt);
    EXPECT_EQ(os::readProfileSection(path("none.ini"), "A").status, Status::FileMissing);
    const QString file = write("x=0\n[A]\nx=1\n");
    EXPECT_EQ(os::readProfileString(file, "B", "x"), std::nullopt);
    EXPECT_EQ(os::readProfileSection(file, "B").status, Status::SectionMissing);
    EXPECT_EQ(os::readProfileString(file, "", "x"), std::nullopt); // lines before any header
}

TEST_F(ProfileFileTest, AFolderIsUnreadableAndAPathThroughAFileIsMissing)
{
    ASSERT_TRUE(QDir(folder.path()).mkdir("sub.ini"));
    EXPECT_EQ(os::readProfileSection(path("sub.ini"), "A").status, Status::FileUnreadable);
    write("[A]\nx=1\n", "plain.txt");
    EXPECT_EQ(os::readProfileSection(path("plain.txt/a.ini"), "A").status, Status::FileMissing);
}

TEST_F(ProfileFileTest, LongValuesAreCutTo4095Characters)
{
    const QString file = write("[A]\nlong=" + QByteArray(5000, 'v') + "\n");
    // The cut is at 4095 UTF-16 units, even though the stored value has 5000 characters.
    EXPECT_EQ(os::readProfileString(file, "A", "long"), QString(4095, u'v'));

    // A character outside the BMP is not split at the cut.
    const QByteArray beforeCut(4094, 'v');
    write("[A]\nlong=" + beforeCut + QByteArray("\xF0\x9F\x98\x80") + "tail\n");
    // 4094 'v' plus a character that takes two UTF-16 units would need 4096 units, so the whole
    // character is dropped and the value ends after the 4094th 'v'.
    EXPECT_EQ(os::readProfileString(file, "A", "long"), QString(4094, u'v'));
}

TEST_F(ProfileFileTest, IntegersAreTheLeadingDigits)
{
    const QString file = write("[N]\n"
                               "plain=42\n"
                               "unit=800px\n"
                               "text=abc\n"
                               "negative=-5\n"
                               "plus=+5\n"
                               "spaced=  7  \n"
                               "quoted=\"12\"\n"
                               "huge=99999999999\n"
                               "zero=007\n"
                               "empty=\n");
    struct Case
    {
        const char *key;
        std::optional<int32_t> expected;
    };
    // Only leading digits count: a sign, even '+', gives 0, and so does text, whereas an empty or
    // missing value gives nullopt. Blanks and quotes are removed first, leading zeros are ignored,
    // and 99999999999 is held at the int32_t maximum.
    const Case cases[] = {
        {"plain", 42},
        {"unit", 800},
        {"text", 0},
        {"negative", 0},
        {"plus", 0},
        {"spaced", 7},
        {"quoted", 12},
        {"huge", std::numeric_limits<int32_t>::max()},
        {"zero", 7},
        {"empty", std::nullopt},
        {"missing", std::nullopt},
    };
    for (const Case &c : cases)
        EXPECT_EQ(os::readProfileInt(file, "n", c.key), c.expected) << c.key;
}

TEST_F(ProfileFileTest, SectionLinesKeepCommentsAndBareLinesButNoBlanksOrHeaders)
{
    const QString file = write("[P]\n  01 = 0180x0135 \n\n; remark\nabc\n  \n[Q]\nq=1\n");
    const os::ProfileSection section = os::readProfileSection(file, "p");
    EXPECT_EQ(section.status, Status::Found);
    // Blanks around the key and value are trimmed ("01=0180x0135"), comments and bare lines are
    // kept, and blank lines are dropped.
    EXPECT_EQ(section.lines, (QStringList{"01=0180x0135", "; remark", "abc"}));
    // A section with no lines is still Found, unlike a section that does not exist.
    EXPECT_EQ(os::readProfileSection(write("[P]\n\n[Q]\n"), "P").status, Status::Found);
}

TEST_F(ProfileFileTest, WriteReplacesInPlaceAndKeepsEveryOtherLine)
{
    const QString file = write("; settings\n"
                               "[Main]\n"
                               "Version = 1 ; old\n"
                               "\n"
                               "[Last]\n"
                               "; the style\n"
                               "Style=3\n"
                               "Width=800\n");
    // Only the matched line changes, and it keeps the file's own spelling "Style"; the trailing ";
    // old" on another line and the blank line survive, and every line end becomes CRLF.
    EXPECT_TRUE(os::writeProfileString(file, "LAST", "style", "5"));
    EXPECT_EQ(contents(), "; settings\r\n"
                          "[Main]\r\n"
                          "Version = 1 ; old\r\n"
                          "\r\n"
                          "[Last]\r\n"
                          "; the style\r\n"
                          "Style=5\r\n"
                          "Width=800\r\n");
}

TEST_F(ProfileFileTest, NewKeyFollowsTheSectionsLastEntry)
{
    const QString file = write("[A]\r\nx=1\r\ny=2\r\n\r\n; about B\r\n[B]\r\nb=1\r\n");
    EXPECT_TRUE(os::writeProfileString(file, "a", "z", "3"));
    // z goes straight after y=2, ahead of the blank line and the comment that belong to the next
    // section.
    EXPECT_EQ(contents(), "[A]\r\nx=1\r\ny=2\r\nz=3\r\n\r\n; about B\r\n[B]\r\nb=1\r\n");

    write("[Empty]\r\n; nothing yet\r\n[B]\r\n");
    EXPECT_TRUE(os::writeProfileString(file, "Empty", "k", "v"));
    // With no entry yet, the new key follows the header directly, before the section's comment.
    EXPECT_EQ(contents(), "[Empty]\r\nk=v\r\n; nothing yet\r\n[B]\r\n");

    // With a duplicate section, after the last entry of the merged section.
    write("[A]\r\nx=1\r\n[B]\r\n[A]\r\ny=2\r\n[C]\r\n");
    EXPECT_TRUE(os::writeProfileString(file, "A", "z", "3"));
    // In a duplicated section the key goes after the last entry of the last block, so the merged
    // read gets x, y, z in that order.
    EXPECT_EQ(contents(), "[A]\r\nx=1\r\n[B]\r\n[A]\r\ny=2\r\nz=3\r\n[C]\r\n");
    EXPECT_EQ(os::readProfileSection(file, "A").lines, (QStringList{"x=1", "y=2", "z=3"}));
}

TEST_F(ProfileFileTest, NewSectionGoesToTheEndAndAMissingFileIsCreated)
{
    const QString file = path();
    EXPECT_TRUE(os::writeProfileString(file, "Main", "Version", "1"));
    EXPECT_EQ(contents(), "[Main]\r\nVersion=1\r\n");
    EXPECT_TRUE(os::writeProfileString(file, "Last", "Style", ""));
    // A new section is separated by a blank line; the empty value is stored as "Style=" and so
    // reads back as nullopt at 1006.
    EXPECT_EQ(contents(), "[Main]\r\nVersion=1\r\n\r\n[Last]\r\nStyle=\r\n");
    EXPECT_EQ(os::readProfileString(file, "Last", "Style"), std::nullopt);
    EXPECT_TRUE(os::writeProfileString(file, "Last", "Style", "  \"quoted\"  "));
    // The value is stored as given, and reading trims it and drops the quotes.
    EXPECT_EQ(os::readProfileString(file, "Last", "Style"), "quoted");
}

TEST_F(ProfileFileTest, WriteTurnsLineEndsIntoCrLfAndKeepsBytesThatAreNotUtf8)
{
    const QString file = write("[A]\nname=M\xFCller\rx=1\n[B]\ny=\xE4");
    EXPECT_TRUE(os::writeProfileString(file, "A", "x", "Jürgen"));
    // The bytes that are not UTF-8 are copied untouched, the new value is written as UTF-8, the
    // lone "\r" becomes CRLF, and the last line gets a line end it did not have.
    EXPECT_EQ(contents(), "[A]\r\nname=M\xFCller\r\nx=J\xC3\xBCrgen\r\n[B]\r\ny=\xE4\r\n");
}

TEST_F(ProfileFileTest, WriteRefusesLineBreaksNullsAndKeysThatReadBackOtherwise)
{
    const QByteArray original = "[A]\r\nx=1\r\n";
    const QString file = write(original);
    struct Case
    {
        QString section, key, value;
    };
    // Each case would read back otherwise: a line break or NUL anywhere, a section or key that is
    // empty or blank, a key holding '=', or one starting with ';' or '[' or with the byte order
    // mark that reading drops.
    const Case cases[] = {
        {"A", "x", "1\r\n[Evil]\r\ny=2"},
        {"A", "x", "1\nz=2"},
        {"A", "x", "1\rz=2"},
        {"A", "x", QString("1") + QChar(0) + "2"},
        {"A", "x\ny", "1"},
        {"A\r\n[B", "x", "1"},
        {"A", QString("x") + QChar(0), "1"},
        {"", "x", "1"},
        {"  ", "x", "1"},
        {"A", "", "1"},
        {"A", " ", "1"},
        {"A", "x=y", "1"},
        {"A", "; note", "1"},
        {"A", "[B]", "1"},
        // Written as the bytes of a byte order mark, which reading drops.
        {"A", QChar(0xFEFF) + QString("k"), "1"},
        {"A", QString(" ") + QChar(0xFEFF) + "k", "1"},
    };
    for (const Case &c : cases) {
        EXPECT_FALSE(os::writeProfileString(file, c.section, c.key, c.value))
            << c.section.toStdString() << '/' << c.key.toStdString();
        EXPECT_EQ(contents(), original);
    }
    // A refused write to a missing file must not create it.
    EXPECT_FALSE(os::writeProfileString(path("new.ini"), "A", "x", "a\nb"));
    EXPECT_FALSE(QFile::exists(path("new.ini")));
}

TEST_F(ProfileFileTest, WriteFailsThroughAFileOrOntoAFolderAndLeavesNoTemporaryFile)
{
    write("not a folder", "plain.txt");
    EXPECT_FALSE(os::writeProfileString(path("plain.txt/a.ini"), "A", "x", "1"));
    EXPECT_EQ(contents("plain.txt"), "not a folder");

    ASSERT_TRUE(QDir(folder.path()).mkdir("sub.ini"));
    EXPECT_FALSE(os::writeProfileString(path("sub.ini"), "A", "x", "1"));
    EXPECT_TRUE(QFileInfo(path("sub.ini")).isDir());

    EXPECT_FALSE(os::writeProfileString(path("missing/a.ini"), "A", "x", "1"));

    EXPECT_TRUE(os::writeProfileString(path(), "A", "x", "1"));
    // The last write succeeds, so the failures above left the folder usable; the listing holds
    // just the two regular files.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), (QStringList{"plain.txt", "test.ini"}));
}

TEST_F(ProfileFileTest, WriteKeepsTheFilePermissions)
{
    const QString file = write("[A]\r\nx=1\r\n");
    const auto permissions =
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup;
    ASSERT_TRUE(QFile::setPermissions(file, permissions));
    EXPECT_TRUE(os::writeProfileString(file, "A", "x", "2"));
    // Owner, group and other bits; the "user" bits only mirror the owner's for the caller.
    const QFileDevice::Permissions mask = QFileDevice::Permissions::fromInt(0x7077);
    // 0640 before and after the write.
    EXPECT_EQ(QFile::permissions(file) & mask, permissions);
    EXPECT_EQ(os::readProfileString(file, "A", "x"), "2");
}

TEST_F(ProfileFileTest, BatchWriteStoresTheBytesOfOneWriteAfterTheOther)
{
    const QList<os::ProfileEntry> entries = {
        {"A", "x", "2"},       // replaced in place
        {"a", "new", "3"},     // after the section's last entry, whatever its spelling
        {" B ", " y ", " 4 "}, // blanks around the names and the value
        {"C", "z", ""},        // a new section at the end, with an empty value
        {"C", "Z", "5"},       // the key just added, replaced
        {"A", "x", "Jürgen"},  // the same key twice: the last one stands
    };
    // The starting contents: no file at all; plain CRLF lines; leading bytes, a lone "\r", bytes
    // that are not UTF-8 and no final line end; and duplicate sections with blank and bare lines.
    const QByteArray starts[] = {
        QByteArray(),
        "[A]\r\nx=1\r\n",
        "\xEF\xBB\xBF; note\n[A]\nname=M\xFC"
        "ller\rx=1\n\n[B]\ny=\xE4\n[A]\nlast=1",
        "[B]\r\n\r\n\r\ny\r\n[A]\r\nx=\"1\"\r\n[B]\r\ny=0\r\n",
    };
    for (const QByteArray &start : starts) {
        SCOPED_TRACE(start.toStdString());
        const QString oneByOne = write(start, "single.ini");
        const QString together = write(start, "batch.ini");
        for (const os::ProfileEntry &entry : entries)
            ASSERT_TRUE(os::writeProfileString(oneByOne, entry.section, entry.key, entry.value));
        ASSERT_TRUE(os::writeProfileStrings(together, entries));
        // Byte-for-byte equal results show that a batch applies its entries in order, each one
        // seeing the changes of those before it.
        EXPECT_EQ(contents("batch.ini"), contents("single.ini"));
    }
    // A missing file is created.
    for (const os::ProfileEntry &entry : entries)
        ASSERT_TRUE(
            os::writeProfileString(path("single-new.ini"), entry.section, entry.key, entry.value));
    ASSERT_TRUE(os::writeProfileStrings(path("batch-new.ini"), entries));
    EXPECT_EQ(contents("batch-new.ini"), contents("single-new.ini"));
}

TEST_F(ProfileFileTest, BatchWriteIsAllOrNothing)
{
    const QByteArray original = "[A]\r\nx=1\r\n";
    const QString file = write(original);
    const os::ProfileEntry refused[] = {
        {"A", "x", "1\r\n[Evil]\r\ny=2"},
        {"A", "x", QString("1") + QChar(0) + "2"},
        {"A\r\n[B", "x", "1"},
        {" ", "x", "1"},
        {"A", "x=y", "1"},
        {"A", "; note", "1"},
        {"A", "[B]", "1"},
    };
    for (const os::ProfileEntry &entry : refused) {
        SCOPED_TRACE((entry.section + '/' + entry.key).toStdString());
        // One refused entry in the middle makes the whole batch fail before anything is written,
        // even though the entries around it are valid.
        EXPECT_FALSE(os::writeProfileStrings(file, {{"A", "x", "2"}, entry, {"B", "y", "3"}}));
        EXPECT_EQ(contents(), original);
        // Refusal must also leave a missing file missing.
        EXPECT_FALSE(os::writeProfileStrings(path("new.ini"), {{"A", "x", "2"}, entry}));
        EXPECT_FALSE(QFile::exists(path("new.ini")));
    }

    ASSERT_TRUE(QDir(folder.path()).mkdir("sub.ini"));
    // A folder as the target and a missing parent folder fail for a batch as they do for a single
    // write.
    EXPECT_FALSE(os::writeProfileStrings(path("sub.ini"), {{"A", "x", "1"}}));
    EXPECT_FALSE(os::writeProfileStrings(path("missing/a.ini"), {{"A", "x", "1"}}));

    // Nothing to write creates nothing.
    EXPECT_TRUE(os::writeProfileStrings(path("empty.ini"), {}));
    EXPECT_FALSE(QFile::exists(path("empty.ini")));
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"test.ini"});
}

} // namespace
