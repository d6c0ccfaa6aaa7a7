// controls/cards: the five ";"-joined lists that describe the cards of a VxActCtrl (names,
// displays, keys, widths, heights), and the name entries that point at a control of the host
// window. The lists are plain texts without quoting: a card's entry is its position in each list,
// and a missing entry reads as "" or 0.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

// The parsed lists: position 0 of every list is a placeholder ("" or 0), cards are 1..n.
struct ParsedCardLists
{
    QStringList names{QString()};
    QStringList displays{QString()};
    QStringList keys{QString()};
    QList<int32_t> widths{0};
    QList<int32_t> heights{0};
};

// A text list cut at every ";", each piece trimmed of blanks, empty pieces kept; position 0 "".
QStringList ParseCardTextList(const QString &text);
// A numeric list: each piece's leading number rounded half to even (0 for a text without one or
// a value beyond 32 bits); position 0 holds 0.
QList<int32_t> ParseCardNumberList(const QString &text);
ParsedCardLists ParseCardLists(const QString &names, const QString &displays, const QString &keys,
                               const QString &widths, const QString &heights);

// Entry idx of a parsed list, or the empty value outside it.
QString cardListEntry(const QStringList &list, int32_t idx);
int32_t cardListNumber(const QList<int32_t> &list, int32_t idx);

// A name entry split into a control name and, for an element of a control array, its index.
struct CardNameEntry
{
    QString name;
    std::optional<int32_t> elementIndex;
};

// How the text after "|" becomes the element index.
enum class ElementIndexParsing {
    LeadingNumber, // the number at the start of the text ("2abc" gives 2, "abc" 0)
    WholeText,     // the whole text must be a number, else 0
};

// Without "|" the whole entry is the name; otherwise the trimmed text before the first "|" is the
// name and the text after it the element index.
CardNameEntry ParseCardNameEntry(const QString &entry, ElementIndexParsing parsing);

// A number with at least two digits (3 gives "03", 123 gives "123").
QString twoDigitNumber(int32_t value);
