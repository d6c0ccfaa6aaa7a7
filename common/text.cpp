// common: text helpers.
#include "common/text.h"

#include <limits>
#include <optional>
#include <string_view>

namespace {

std::optional<Qt::CaseSensitivity> caseSensitivity(qint32 compareMode)
{
    if (compareMode == CompareExact)
        return Qt::CaseSensitive;
    if (compareMode == CompareIgnoringCase)
        return Qt::CaseInsensitive;
    return std::nullopt;
}

// Replaces at most maximumCount occurrences, scanning the original text from left to right.
// Scanning the original behind each match is the same as scanning the growing result behind
// each inserted replacement, and keeps the work linear.
qint32 replaceOccurrences(QString &text, const QString &find, const QString &replacement,
                          qint32 compareMode, qint32 maximumCount)
{
    const std::optional<Qt::CaseSensitivity> sensitivity = caseSensitivity(compareMode);
    if (find.isEmpty() || !sensitivity)
        return 0;
    qsizetype match = text.indexOf(find, 0, *sensitivity);
    if (match < 0)
        return 0;
    QString result;
    qsizetype copiedUpTo = 0;
    qint32 count = 0;
    while (match >= 0 && count < maximumCount) {
        result += QStringView(text).sliced(copiedUpTo, match - copiedUpTo);
        result += replacement;
        copiedUpTo = match + find.size();
        ++count;
        match = text.indexOf(find, copiedUpTo, *sensitivity);
    }
    result += QStringView(text).sliced(copiedUpTo);
    text = result;
    return count;
}

bool isWordSeparator(QChar character)
{
    static constexpr std::u16string_view separators = u"_- /{([+:&\u00A7=;<>|~#\\\"\r\n";
    return separators.find(character.unicode()) != std::u16string_view::npos;
}

// Simple one-to-one case mappings of a 16-bit character; a mapping that would leave the
// 16-bit range (none is known) keeps the character, so the length never changes.
QChar upperCharacter(QChar character)
{
    const char32_t upper = QChar::toUpper(char32_t(character.unicode()));
    return upper > 0xFFFF ? character : QChar(char16_t(upper));
}

QChar lowerCharacter(QChar character)
{
    const char32_t lower = QChar::toLower(char32_t(character.unicode()));
    return lower > 0xFFFF ? character : QChar(char16_t(lower));
}

bool isControlOrBlank(QChar character)
{
    return character.unicode() <= 32;
}

} // namespace

QString trimmedOfBlanks(QStringView text)
{
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && text[start] == u' ')
        ++start;
    while (end > start && text[end - 1] == u' ')
        --end;
    return text.sliced(start, end - start).toString();
}

qint32 ReplaceAll(QString &text, const QString &find, const QString &replacement,
                  qint32 compareMode)
{
    return replaceOccurrences(text, find, replacement, compareMode,
                              std::numeric_limits<qint32>::max());
}

qint32 ReplaceFirst(QString &text, const QString &find, const QString &replacement,
                    qint32 compareMode)
{
    return replaceOccurrences(text, find, replacement, compareMode, 1);
}

qint32 ReplaceRepeated(QString &text, const QString &find, const QString &replacement,
                       qint32 compareMode)
{
    qint32 total = ReplaceAll(text, find, replacement, compareMode);
    if (total == 0 || replacement.size() >= find.size())
        return total;
    // Each further pass that replaces something makes the text shorter, so this ends.
    while (const qint32 count = ReplaceAll(text, find, replacement, compareMode)) {
        if (total > std::numeric_limits<qint32>::max() - count)
            return std::numeric_limits<qint32>::max();
        total += count;
    }
    return total;
}

qint32 SplitText(const QString &text, const QString &delimiter, QStringList &items,
                 qint32 compareMode, bool trimItems, bool skipEmpty)
{
    items = QStringList{QString()};
    const std::optional<Qt::CaseSensitivity> sensitivity = caseSensitivity(compareMode);
    if (delimiter.isEmpty() || !sensitivity)
        return 0;
    const QStringView source(text);
    qsizetype pieceStart = 0;
    while (pieceStart <= source.size()) {
        qsizetype match = text.indexOf(delimiter, pieceStart, *sensitivity);
        // The end of the text closes the last piece as an appended delimiter would, without
        // letting a delimiter match run into that appended copy ("a" split at "aa" is "a").
        if (match < 0)
            match = source.size();
        const QStringView raw = source.sliced(pieceStart, match - pieceStart);
        const QString piece = trimItems ? trimmedOfBlanks(raw) : raw.toString();
        if (!(skipEmpty && piece.isEmpty()))
            items.append(piece);
        pieceStart = match + delimiter.size();
    }
    return qint32(items.size() - 1);
}

bool StartsWithText(const QString &text, const QString &prefix)
{
    if (prefix.size() > text.size())
        return false;
    for (qsizetype i = 0; i < prefix.size(); ++i) {
        if (upperCharacter(text[i]) != upperCharacter(prefix[i]))
            return false;
    }
    return true;
}

QString CapitalizeWords(const QString &text, bool lowerFirst)
{
    if (text.startsWith(u'{') && text.endsWith(u'}'))
        return text;
    QString result = text;
    for (qsizetype i = 0; i < result.size(); ++i) {
        const bool startsWord = i == 0 || isWordSeparator(result[i - 1]);
        if (startsWord)
            result[i] = upperCharacter(result[i]);
        else if (lowerFirst)
            result[i] = lowerCharacter(result[i]);
    }
    return result;
}

QString TrimControlChars(const QString &text, qint32 mode)
{
    qsizetype start = 0;
    qsizetype end = text.size();
    if (mode & 1) {
        while (start < end && isControlOrBlank(text[start]))
            ++start;
    }
    if (mode & 2) {
        while (end > start && isControlOrBlank(text[end - 1]))
            --end;
    }
    return text.mid(start, end - start);
}
