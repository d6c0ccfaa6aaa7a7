/*
 * Tests the text helpers with tables of cases. Each row gives the input, the arguments and the
 * expected result, and a loop runs the helper on a copy and labels any failure with that row.
 * ReplaceAll, ReplaceFirst and ReplaceRepeated edit the text in place and return how many
 * replacements they made. SplitText fills a list whose position 0 holds an empty placeholder.
 * StartsWithText, CapitalizeWords and TrimControlChars return their result. CompareExact and
 * CompareIgnoringCase select the comparison.
 */
#include "common/text.h"

#include <gtest/gtest.h>

namespace {

// One row of the replace tables. The same shape serves all three replace helpers.
struct ReplaceCase
{
    QString text;
    QString find;
    QString replacement;
    qint32 compareMode;
    QString expectedText;
    qint32 expectedCount;
};

// Labels a failing row with its text, find, replacement and mode, so the output shows which row
// failed.
std::string describe(const ReplaceCase &c)
{
    return QStringLiteral("'%1' '%2'->'%3' mode %4")
        .arg(c.text, c.find, c.replacement)
        .arg(c.compareMode)
        .toStdString();
}

TEST(ReplaceAll, ReplacesEveryOccurrenceAndCounts)
{
    // Ignoring case also covers non-ASCII letters, so ÄPFEL matches äpfel. An unknown mode such as
    // 2 leaves the text unchanged and counts 0.
    const ReplaceCase cases[] = {
        {"aaa", "a", "aa", CompareExact, "aaaaaa", 3}, // never looks into a replacement
        {"C:\\a:b", ":", "", CompareExact, "C\\ab", 2},
        {"x.jpg.JPG", "JPG", "png", CompareIgnoringCase, "x.png.png", 2},
        {"x.jpg.JPG", "JPG", "png", CompareExact, "x.jpg.png", 1},
        {"ÄPFEL äpfel", "äpfel", "Birne", CompareIgnoringCase, "Birne Birne", 2},
        {"aaaa", "aa", "b", CompareExact, "bb", 2}, // matches do not overlap
        {"abc", "", "x", CompareExact, "abc", 0},   // empty find
        {"abc", "d", "x", CompareExact, "abc", 0},
        {"", "a", "x", CompareExact, "", 0},
        {"a/b/c", "/", "\\", CompareExact, "a\\b\\c", 2},
        {"abc", "b", "x", 2, "abc", 0}, // unknown compare mode
    };
    for (const ReplaceCase &c : cases) {
        // Works on a copy because the helper changes its argument in place.
        QString text = c.text;
        EXPECT_EQ(ReplaceAll(text, c.find, c.replacement, c.compareMode), c.expectedCount)
            << describe(c);
        EXPECT_EQ(text, c.expectedText) << describe(c);
    }
}

TEST(ReplaceFirst, ReplacesOnlyTheFirstOccurrence)
{
    // Only the first match is replaced even when more follow, so the count is 1 or 0.
    const ReplaceCase cases[] = {
        {"%s und %s", "%s", "7", CompareExact, "7 und %s", 1},
        {"aXa", "x", "yy", CompareIgnoringCase, "ayya", 1},
        {"aXa", "x", "yy", CompareExact, "aXa", 0},
        {"abc", "", "x", CompareExact, "abc", 0},
    };
    for (const ReplaceCase &c : cases) {
        QString text = c.text;
        EXPECT_EQ(ReplaceFirst(text, c.find, c.replacement, c.compareMode), c.expectedCount)
            << describe(c);
        EXPECT_EQ(text, c.expectedText) << describe(c);
    }
}

TEST(ReplaceRepeated, RepeatsWhileTheTextShrinksAndMakesOnePassOtherwise)
{
    // Passes repeat only while the replacement is shorter than find, and the count adds up every
    // pass. For aaaa with aa to a, the first pass makes aa from 2 matches and the second makes a
    // from 1, for a total of 3.
    const ReplaceCase cases[] = {
        // Runs of line breaks collapse to two: 7 -> 5 (2 replaced) -> 4 -> 3 -> 2.
        {"a\n\n\n\n\n\n\nb", "\n\n\n", "\n\n", CompareExact, "a\n\nb", 5},
        {"aaaa", "aa", "a", CompareExact, "a", 3},
        {"xXxX", "xx", "x", CompareIgnoringCase, "x", 3},
        // A replacement that contains find would replace forever: one pass only.
        {"aaa", "a", "aa", CompareExact, "aaaaaa", 3},
        {"a", "a", "A", CompareIgnoringCase, "A", 1},
        // Not shorter, so one pass, even though more passes would find more here.
        {"aab", "ab", "ba", CompareExact, "aba", 1},
        {"abc", "", "", CompareExact, "abc", 0},
        {"abc", "d", "", CompareExact, "abc", 0},
    };
    for (const ReplaceCase &c : cases) {
        QString text = c.text;
        EXPECT_EQ(ReplaceRepeated(text, c.find, c.replacement, c.compareMode), c.expectedCount)
            << describe(c);
        EXPECT_EQ(text, c.expectedText) << describe(c);
    }
}

TEST(SplitText, CutsIntoAOneBasedList)
{
    struct Case
    {
        QString text;
        QString delimiter;
        qint32 compareMode;
        bool trimItems;
        bool skipEmpty;
        QStringList expectedPieces;
    };
    // Only spaces are trimmed, and trimming happens before empty pieces are dropped. A delimiter
    // longer than the text yields the text itself. An empty text is one empty piece unless empty
    // pieces are skipped. An empty delimiter or an unknown mode yields no pieces.
    const Case cases[] = {
        {"a;b", ";", CompareExact, false, false, {"a", "b"}},
        {"a;;b", ";", CompareExact, false, false, {"a", "", "b"}},
        {"a;;b", ";", CompareExact, false, true, {"a", "b"}},
        {"a;b;", ";", CompareExact, false, false, {"a", "b", ""}},
        {" x ; y ", ";", CompareExact, true, false, {"x", "y"}},
        {" x ; y ", ";", CompareExact, false, false, {" x ", " y "}},
        {"a; ;b", ";", CompareExact, true, true, {"a", "b"}}, // trimmed, then dropped
        {"\tx\t", ";", CompareExact, true, false, {"\tx\t"}}, // only blanks are trimmed
        {"", ";", CompareExact, false, false, {""}},
        {"", ";", CompareExact, false, true, {}},
        {"0800x0600", "x", CompareIgnoringCase, true, true, {"0800", "0600"}},
        {"0800X0600", "x", CompareIgnoringCase, true, true, {"0800", "0600"}},
        {"0800X0600", "x", CompareExact, true, true, {"0800X0600"}},
        {"Bilder|Alle", "|", CompareExact, true, false, {"Bilder", "Alle"}},
        {"a::b:", "::", CompareExact, false, false, {"a", "b:"}},
        {"a:::b", "::", CompareExact, false, false, {"a", ":b"}}, // no overlapping matches
        {"a", "aa", CompareExact, false, false, {"a"}},
        {"abc", "", CompareExact, false, false, {}}, // empty delimiter
        {"a;b", ";", 5, false, false, {}},           // unknown compare mode
    };
    for (const Case &c : cases) {
        // The list starts with old entries, which SplitText must replace entirely.
        QStringList items{"old", "items"};
        const qint32 count =
            SplitText(c.text, c.delimiter, items, c.compareMode, c.trimItems, c.skipEmpty);
        const std::string label = QStringLiteral("'%1' at '%2' trim %3 skip %4")
                                      .arg(c.text, c.delimiter)
                                      .arg(c.trimItems)
                                      .arg(c.skipEmpty)
                                      .toStdString();
        EXPECT_EQ(count, c.expectedPieces.size()) << label;
        // Each row expects an empty QString at position 0 in front of the pieces, so pieces start
        // at 1 and the count equals the number of real pieces.
        EXPECT_EQ(items, QStringList{QString()} + c.expectedPieces) << label;
    }
}

TEST(StartsWithText, ComparesUpperCasedCharacters)
{
    struct Case
    {
        QString text;
        QString prefix;
        bool expected;
    };
    // Each character is upper-cased alone, so ß, whose upper case is two letters, compares as
    // itself. An empty prefix matches even an empty text.
    const Case cases[] = {
        {"/home/Bilder/x.jpg", "/HOME/bilder", true},
        {"/home/bilder", "/home/bilder/", false}, // longer prefix
        {"abc", "", true},
        {"", "", true},
        {"", "a", false},
        {"Äpfel", "äP", true},
        {"Straße", "STRAß", true}, // per character: ß has no one-character upper case
        {"abc", "abd", false},
        {"/home/ab", "/home/a", true},
    };
    for (const Case &c : cases)
        EXPECT_EQ(StartsWithText(c.text, c.prefix), c.expected)
            << c.text.toStdString() << " / " << c.prefix.toStdString();
}

TEST(CapitalizeWords, UpperCasesWordStarts)
{
    struct Case
    {
        QString text;
        bool lowerFirst;
        QString expected;
    };
    // A text wholly enclosed in braces is kept in both modes. Otherwise a letter at the start or
    // after a separator is upper-cased, and lowerFirst lower-cases everything else first. Dot,
    // comma, apostrophe, digit, tab and ')' are not separators.
    const Case cases[] = {
        {"{KEEP}", false, "{KEEP}"},
        {"{KEEP}", true, "{KEEP}"},
        {"{keep", false, "{Keep"}, // "{" is a separator when the text is not enclosed
        {"hallo welt-neu", false, "Hallo Welt-Neu"},
        {"a.b", false, "A.b"},
        {"ÄPFEL", true, "Äpfel"},
        {"ÄPFEL", false, "ÄPFEL"},
        {"/HOME/MEIN ORDNER/", true, "/Home/Mein Ordner/"},
        {"straße groß", true, "Straße Groß"}, // length kept
        {"x_y(z[a+b:c&d§e=f;g<h>i|j~k#l\\m\"n\ro\np", false,
         "X_Y(Z[A+B:C&D§E=F;G<H>I|J~K#L\\M\"N\rO\nP"},
        {"a,b'c1d\te)f.g", false, "A,b'c1d\te)f.g"}, // no word starts here
        {"mIxEd cAsE", true, "Mixed Case"},
        {"", true, ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(CapitalizeWords(c.text, c.lowerFirst), c.expected)
            << c.text.toStdString() << " lowerFirst " << c.lowerFirst;
}

TEST(TrimControlChars, RemovesCodesUpToBlankFromTheChosenSides)
{
    // Twenty UTF-16 units with a NUL on each side. The length is passed explicitly so the string
    // does not stop at the first zero.
    const QString framed = QString::fromUtf16(u"\r\n\t\0 inner\ttext \0\t\r\n", 20);
    struct Case
    {
        qint32 mode;
        QString expected;
    };
    // Bit 1 trims the front and bit 2 the back. For example, mode 1 removes the leading CR, LF,
    // tab, NUL and blank, 5 units, leaving 15.
    const Case cases[] = {
        {3, "inner\ttext"},
        {1, QString::fromUtf16(u"inner\ttext \0\t\r\n", 15)},
        {2, QString::fromUtf16(u"\r\n\t\0 inner\ttext", 15)},
        {0, framed},
        {7, "inner\ttext"}, // other bits are ignored
    };
    for (const Case &c : cases)
        EXPECT_EQ(TrimControlChars(framed, c.mode), c.expected) << "mode " << c.mode;
    // A text made only of such codes trims to empty.
    EXPECT_EQ(TrimControlChars(QStringLiteral("\r\n \t"), 3), "");
    EXPECT_EQ(TrimControlChars(QStringLiteral("\u00A0x"), 3), "\u00A0x"); // above code 32
}

} // namespace
