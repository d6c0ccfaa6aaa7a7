// common: replacing, splitting, testing and capitalising texts. Case mapping is done per
// character (QChar::toUpper/toLower), so a text never changes its length ("ß" stays one
// character) and positions found in one spelling hold in the other.
#pragma once

#include <QString>
#include <QStringList>

// Compare modes of ReplaceAll, ReplaceFirst, ReplaceRepeated and SplitText. Any other value is
// refused: nothing is replaced or split and the result is 0.
inline constexpr qint32 CompareExact = 0;
inline constexpr qint32 CompareIgnoringCase = 1;

// The text without leading and trailing blanks (code 32 only; tabs and other control characters
// stay, unlike QString::trimmed).
QString trimmedOfBlanks(QStringView text);

// Replaces every occurrence of find in text, in place, and returns how many were replaced.
// The search resumes behind each inserted replacement and never looks into it, so 'a' -> 'aa'
// in "aaa" gives "aaaaaa" and 3. An empty find replaces nothing and gives 0.
qint32 ReplaceAll(QString &text, const QString &find, const QString &replacement,
                  qint32 compareMode);

// Replaces the first occurrence only; 1, or 0 when there is none or find is empty.
qint32 ReplaceFirst(QString &text, const QString &find, const QString &replacement,
                    qint32 compareMode);

// Runs ReplaceAll again while passes replace something and returns the total. Further passes
// are made only when the replacement is shorter than find: then every pass shortens the text and
// the repetition must end. With a replacement as long as find or longer (which may contain find
// and would replace forever) exactly one pass is made. Collapsing runs of line breaks
// ("\n\n\n" -> "\n\n") is the intended use.
qint32 ReplaceRepeated(QString &text, const QString &find, const QString &replacement,
                       qint32 compareMode);

// Cuts text at every occurrence of delimiter (found from left to right, never overlapping) and
// returns the number of pieces n. items becomes a list of n + 1 texts: element 0 is empty, the
// pieces are elements 1..n (callers index it 1-based). The end of the text always closes the last
// piece: "a;b;" gives "a", "b", "" and an empty text gives one empty piece. With trimItems the
// pieces lose their leading and trailing blanks; with skipEmpty empty pieces are dropped (after
// trimming). An empty delimiter gives 0 and items holding only element 0.
qint32 SplitText(const QString &text, const QString &delimiter, QStringList &items,
                 qint32 compareMode, bool trimItems, bool skipEmpty);

// True when text begins with prefix, both upper-cased per character. An empty prefix gives
// true; a prefix longer than text gives false.
bool StartsWithText(const QString &text, const QString &prefix);

// Upper-cases the first character and every character that follows a word separator
// (_ - blank / { ( [ + : & § = ; < > | ~ # \ " CR LF). With lowerFirst the whole text is
// lower-cased first. A text that begins with "{" and ends with "}" comes back unchanged.
QString CapitalizeWords(const QString &text, bool lowerFirst);

// Removes characters with codes 0 to 32 from the start (bit value 1 of mode) and/or the end
// (bit value 2) of text.
QString TrimControlChars(const QString &text, qint32 mode);
