// controls/frame: enumeration name lists.
#include "controls/frame/enumeration_names.h"

#include "controls/frame/border_styles.h"

#include <initializer_list>

namespace {

// Picks the name at index from a literal list. Any out-of-range index, negative ones included,
// gives an empty string, which NumberedNameText turns into an empty entry.
QString nameAt(std::initializer_list<const char16_t *> names, int32_t index)
{
    if (index < 0 || index >= int32_t(names.size()))
        return QString();
    return QString::fromUtf16(names.begin()[index]);
}

} // namespace

QString NumberedNameText(int32_t index, const QString &name)
{
    // An empty name means there is no such value, so no "N - " prefix is built for it.
    if (name.isEmpty())
        return QString();
    // For example, index 2 with "Zentriert" gives "2 - Zentriert".
    return QString::number(index) + QStringLiteral(" - ") + name;
}

QString FloodStyleName(int32_t index)
{
    return NumberedNameText(
        index, nameAt({u"Balken", u"Balken mit Prozent", u"Raster", u"FloodImage"}, index));
}

QString HorizontalAlignName(int32_t index)
{
    return NumberedNameText(index, nameAt({u"Links", u"Rechts", u"Zentriert"}, index));
}

QString VerticalAlignName(int32_t index)
{
    return NumberedNameText(index, nameAt({u"Oben", u"Mitte", u"Unten"}, index));
}

QString BorderStyleName(int32_t index)
{
    const std::optional<BorderStyleDefinition> definition = borderStyleDefinition(index);
    // Names come from the border style table itself, so the combo entries follow its rows: 12
    // gives "12 - Line Horzizontal".
    return definition ? NumberedNameText(index, QString::fromUtf16(definition->name)) : QString();
}

QStringList NumberedNameList(QString (*nameText)(int32_t), int32_t lastIndex)
{
    QStringList entries;
    // lastIndex is inclusive: 20 gives 21 entries, and a negative value gives an empty list.
    // Entries are appended by rising index, so the list position equals the value.
    for (int32_t index = 0; index <= lastIndex; ++index)
        entries.append(nameText(index));
    return entries;
}
