// common: message texts and language hooks.
#include "common/language.h"

#include "platform/base/number.h"
#include "platform/forms/services.h"

#include <QVariant>

// Whole-number types are checked before the switch, so each of them takes the plain text form and
// never reaches the floating-point branch with its separator replacement.
QString LngValueText(const QVariant &value)
{
    if (base::isWholeNumberType(value.typeId()))
        return value.toString();
    switch (value.typeId()) {
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("Wahr") : QStringLiteral("Falsch");
    case QMetaType::Double:
    case QMetaType::Float: {
        // Up to 15 significant digits: 2.5 gives "2.5", and the "." is then swapped for the form
        // services' separator, e.g. "2,5".
        QString text = QString::number(value.toDouble(), 'g', 15);
        text.replace(u'.', forms::services().decimalSeparator());
        return text;
    }
    case QMetaType::QString:
    case QMetaType::QChar:
        return value.toString();
    default:
        // Any other type gives its own text when it converts to QString, and an empty text
        // otherwise.
        return value.canConvert<QString>() ? value.toString() : QString();
    }
}

QString LngFormatText(int32_t messageId, const QString &text, const QVariantList &args)
{
    Q_UNUSED(messageId);
    QString result;
    qsizetype position = 0;
    qsizetype argument = 0;
    // One pass: an argument that itself contains "%s" is never filled again.
    while (argument < args.size()) {
        // The search ignores case, so "%S" is filled like "%s". With text "a %s b %s" and one
        // argument 1, the loop ends after one round and gives "a 1 b %s".
        const qsizetype found = text.indexOf(QStringLiteral("%s"), position, Qt::CaseInsensitive);
        if (found < 0)
            break;
        result += QStringView(text).mid(position, found - position);
        result += LngValueText(args.at(argument++));
        // Moves past the two placeholder characters, so the next search starts behind the filled
        // one.
        position = found + 2;
    }
    // The rest of the text, with any unfilled placeholders, is appended unchanged.
    result += QStringView(text).mid(position);
    return result;
}

void LngTranslateForm(QWidget *) {}

int32_t LngEnumCaptions(const QList<QObject *> &, const QString &, const QString &, const QString &,
                        const QString &)
{
    return 0;
}

int32_t LngSetControlLanguage(const QList<QObject *> &, const QString &, const QString &, QWidget *)
{
    return 0;
}
