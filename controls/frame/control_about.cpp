// controls/frame: the controls' about box.
#include "controls/frame/control_about.h"

#include "platform/forms/message_box_codes.h"
#include "platform/forms/services.h"

#include <cmath>

namespace {

// One row of the about lookup: a control class name and the text shown after that name in the
// about box.
struct AboutEntry
{
    const char16_t *className;
    const char16_t *description;
};

// ControlAboutDescription searches this list in order and stops at the first case-insensitive
// match, so a later row with the same name would never be reached.
constexpr AboutEntry aboutEntries[] = {
    {u"Empty", u"Leere Controlvorlage !"},
    {u"VxCont", u"Container und Statusanzeige Control !"},
    {u"VxLineIn", u"Eingabezeile für Konfigurationen und Suche !"},
    {u"VxPict", u"Bildbetrachtungs Control mit Zoom funktionen !"},
    {u"VxActCtrl", u"Positionieren von einzelnen Containern !"},
};

// A carriage return and line feed join the lines of the about text.
const QString lineBreak = QStringLiteral("\r\n");

// Per character, so that a name never changes its length.
QString upperCased(const QString &text)
{
    QString result = text;
    for (QChar &character : result)
        character = character.toUpper();
    return result;
}

// A number as the general format shows it: no trailing zeros, the locale's decimal separator.
// Empty when the value is no usable screen metric.
QString generalNumber(double value)
{
    // NaN, infinities, zero and negative values are rejected, so a metric the screen cannot give
    // leaves its line out instead of showing "0" or "inf".
    if (!std::isfinite(value) || value <= 0)
        return QString();
    // The 'g' format with 15 significant digits drops trailing zeros: 15.0 becomes "15", and
    // 26.666666666666668 becomes "26.6666666666667", then "26,6666666666667" with a comma
    // separator.
    QString text = QString::number(value, 'g', 15);
    text.replace(u'.', forms::services().decimalSeparator());
    return text;
}

} // namespace

QString ControlAboutDescription(const QString &controlName)
{
    // Both sides are upper-cased, so "vxcont" or "VXCONT" finds the VxCont row.
    const QString name = upperCased(controlName);
    for (const AboutEntry &entry : aboutEntries) {
        if (upperCased(QString::fromUtf16(entry.className)) == name)
            return QString::fromUtf16(entry.description);
    }
    return QStringLiteral("Spezielles Control... !");
}

QString ControlAboutText(const QString &controlName)
{
    QString text = controlName + QStringLiteral(" - ") + ControlAboutDescription(controlName) +
                   lineBreak +
                   QStringLiteral("Vx Controls: Steuerelemente des Bildgrößenwandlers") +
                   lineBreak + lineBreak;
    const QString twipsX = generalNumber(forms::services().twipsPerPixelX());
    if (!twipsX.isEmpty())
        text += twipsX + QStringLiteral(" Twips per Pixel X");
    // This break is added even when the X value is empty, so the Y metric always starts on its own
    // line.
    text += lineBreak;
    const QString twipsY = generalNumber(forms::services().twipsPerPixelY());
    if (!twipsY.isEmpty())
        text += twipsY + QStringLiteral(" Twips per Pixel Y");
    return text;
}

void ShowControlAbout(const QString &controlName)
{
    forms::MsgBox(ControlAboutText(controlName),
                  forms::MsgBoxStyle::OkOnly | forms::MsgBoxStyle::Information, controlName);
}
