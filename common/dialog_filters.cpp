// common: building the dialogs' filter texts and translating them for Qt.
#include "common/dialog_filters.h"

#include "common/text.h"

namespace {

// Separates each description from its pattern in the filter text, and ends the list when it
// appears once more.
constexpr QChar nullCharacter = u'\0';

// Turns a ";"-joined pattern into the blank-separated list Qt reads, dropping empty pieces: "
// *.jpg; *.gif;" gives "*.jpg *.gif", and "*.*" gives "*".
QString qtPatterns(const QString &pattern)
{
    QStringList patterns;
    for (const QString &piece : pattern.split(u';')) {
        const QString trimmed = piece.trimmed();
        if (trimmed.isEmpty())
            continue;
        patterns.append(trimmed == QStringLiteral("*.*") ? QStringLiteral("*") : trimmed);
    }
    return patterns.join(u' ');
}

} // namespace

QString AddFilterEntry(const QString &filter, const QString &description, const QString &pattern)
{
    return filter + description + nullCharacter + pattern + nullCharacter;
}

int32_t SplitFilterLists(const QString &descriptions, const QString &extensions,
                         QStringList &descriptionItems, QStringList &extensionItems)
{
    if (descriptions.isEmpty())
        return 0;
    const int32_t descriptionCount =
        SplitText(descriptions, QStringLiteral("|"), descriptionItems, CompareExact, true, false);
    const int32_t extensionCount =
        SplitText(extensions, QStringLiteral("|"), extensionItems, CompareExact, true, false);
    // Unequal counts cannot be paired item by item, so mid(0, 2) keeps the empty element 0 and the
    // first item of each list, and one pair is reported.
    if (descriptionCount == extensionCount)
        return descriptionCount;
    descriptionItems = descriptionItems.mid(0, 2);
    extensionItems = extensionItems.mid(0, 2);
    return 1;
}

QString TextBeforeSemicolon(const QString &text)
{
    const qsizetype semicolon = text.indexOf(u';');
    return trimmedOfBlanks(semicolon < 0 ? text : text.first(semicolon));
}

QStringList qtNameFilters(const QString &filter)
{
    QStringList result;
    const QStringList pieces = filter.split(nullCharacter);
    // Stepping by two reads description/pattern pairs. The trailing null leaves one empty last
    // piece: "A\0*.a\0" splits into three pieces, and only the pair at 0 is read.
    for (qsizetype i = 0; i + 1 < pieces.size(); i += 2) {
        QString label = pieces.at(i);
        if (label.isEmpty())
            break;
        const QString &pattern = pieces.at(i + 1);
        const QString shownPattern = QStringLiteral(" (") + pattern + u')';
        // The size check keeps a label that is nothing but " (pattern)", so it is never chopped to
        // an empty label.
        if (label.endsWith(shownPattern) && label.size() > shownPattern.size())
            label.chop(shownPattern.size());
        result.append(label + QStringLiteral(" (") + qtPatterns(pattern) + u')');
    }
    return result;
}
