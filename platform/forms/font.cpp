// platform/forms: the font object.
#include "platform/forms/font.h"

#include <QJsonValue>

namespace forms {

QFont Font::toQFont() const
{
    QFont font(name);
    // A size of zero or less is not passed on, so the QFont keeps its own default point size.
    if (size > 0)
        font.setPointSizeF(size);
    font.setBold(bold);
    font.setItalic(italic);
    font.setUnderline(underline);
    font.setStrikeOut(strikethrough);
    return font;
}

Font Font::fromQFont(const QFont &font)
{
    Font result;
    result.name = font.family();
    // pointSizeF is -1 for a font sized in pixels, and then the default size of a new Font is
    // kept.
    result.size = font.pointSizeF() > 0 ? font.pointSizeF() : result.size;
    result.bold = font.bold();
    result.italic = font.italic();
    result.underline = font.underline();
    result.strikethrough = font.strikeOut();
    return result;
}

QJsonObject Font::toJson() const
{
    return QJsonObject{
        {QStringLiteral("Name"), name},           {QStringLiteral("Size"), size},
        {QStringLiteral("Bold"), bold},           {QStringLiteral("Italic"), italic},
        {QStringLiteral("Underline"), underline}, {QStringLiteral("Strikethrough"), strikethrough}};
}

Font Font::fromJson(const QJsonObject &object, bool *valid)
{
    Font font;
    const QJsonValue nameValue = object.value(QStringLiteral("Name"));
    const QJsonValue sizeValue = object.value(QStringLiteral("Size"));
    // Name must be a string and Size a number strictly between 0 and 1000; a Size of 0 or a size
    // given as the string "12" fails, and a default Font comes back.
    const bool ok = nameValue.isString() && sizeValue.isDouble() && sizeValue.toDouble() > 0 &&
                    sizeValue.toDouble() < 1000;
    // valid may be null when the caller does not need to know the outcome.
    if (valid)
        *valid = ok;
    if (!ok)
        return font;
    font.name = nameValue.toString();
    font.size = sizeValue.toDouble();
    // A missing or non-boolean style flag reads as false through toBool.
    font.bold = object.value(QStringLiteral("Bold")).toBool();
    font.italic = object.value(QStringLiteral("Italic")).toBool();
    font.underline = object.value(QStringLiteral("Underline")).toBool();
    font.strikethrough = object.value(QStringLiteral("Strikethrough")).toBool();
    return font;
}

} // namespace forms
