// controls/cards: the card lists.
#include "controls/cards/card_lists.h"

#include "common/text.h"
#include "platform/base/number.h"

QStringList ParseCardTextList(const QString &text)
{
    QStringList items;
    SplitText(text, QStringLiteral(";"), items, CompareExact, true, false);
    // An empty split still yields one entry, so every caller gets a list with at least position 0.
    if (items.isEmpty())
        items.append(QString());
    return items;
}

QList<int32_t> ParseCardNumberList(const QString &text)
{
    const QStringList pieces = ParseCardTextList(text);
    // The number list is as long as the text list, so its positions line up with the other lists.
    // Position 0 is set to 0 without reading its piece.
    QList<int32_t> numbers(pieces.size(), 0);
    for (qsizetype i = 1; i < pieces.size(); ++i)
        numbers[i] = base::toInt32(base::leadingNumber(pieces.at(i))).value_or(0);
    return numbers;
}

ParsedCardLists ParseCardLists(const QString &names, const QString &displays, const QString &keys,
                               const QString &widths, const QString &heights)
{
    ParsedCardLists lists;
    lists.names = ParseCardTextList(names);
    lists.displays = ParseCardTextList(displays);
    lists.keys = ParseCardTextList(keys);
    lists.widths = ParseCardNumberList(widths);
    lists.heights = ParseCardNumberList(heights);
    return lists;
}

QString cardListEntry(const QStringList &list, int32_t idx)
{
    // Any index outside the list, negative ones included, reads as "". A card beyond a shorter
    // list therefore gets an empty entry.
    return idx >= 0 && idx < list.size() ? list.at(idx) : QString();
}

int32_t cardListNumber(const QList<int32_t> &list, int32_t idx)
{
    return idx >= 0 && idx < list.size() ? list.at(idx) : 0;
}

namespace {

int32_t wholeTextNumber(const QString &text)
{
    bool ok = false;
    // Unlike the LeadingNumber route, the whole text must convert: "2abc" and "" both give 0 here.
    const double value = text.toDouble(&ok);
    if (!ok)
        return 0;
    return base::toInt32(value).value_or(0);
}

} // namespace

CardNameEntry ParseCardNameEntry(const QString &entry, ElementIndexParsing parsing)
{
    // Only the first "|" splits the entry: "box | 3" gives the name "box" and index 3.
    const qsizetype bar = entry.indexOf(u'|');
    // Without "|" the entry is returned untrimmed and has no element index.
    if (bar < 0)
        return {entry, std::nullopt};
    CardNameEntry result;
    result.name = trimmedOfBlanks(QStringView(entry).left(bar));
    const QString rest = trimmedOfBlanks(QStringView(entry).mid(bar + 1));
    result.elementIndex = parsing == ElementIndexParsing::LeadingNumber
                              ? base::toInt32(base::leadingNumber(rest)).value_or(0)
                              : wholeTextNumber(rest);
    return result;
}

QString twoDigitNumber(int32_t value)
{
    // The sign counts toward the width, so -5 gives "-5", not "-05".
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}
