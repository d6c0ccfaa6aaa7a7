// common: message texts and the language hooks. The program has one user-interface language;
// every message passes through LngFormatText with its number and German default text, so a
// translation could be hooked in here.
#pragma once

#include <QString>
#include <QVariantList>

#include <cstdint>

class QObject;
class QWidget;

// The text with each "%s" (or "%S") filled, in one pass from left to right, by the next
// argument. The message number is accepted and not used. Surplus placeholders stay "%s";
// surplus arguments are dropped.
QString LngFormatText(int32_t messageId, const QString &text, const QVariantList &args = {});

// Hooks through which windows and controls offer their captions for translation. They do
// nothing; the two with results return 0.
void LngTranslateForm(QWidget *form);
int32_t LngEnumCaptions(const QList<QObject *> &controls, const QString &keyPrefix,
                        const QString &controlName, const QString &text, const QString &namesEntry);
int32_t LngSetControlLanguage(const QList<QObject *> &controls, const QString &keyPrefix,
                              const QString &controlName, QWidget *form);

// Argument text the way the form runtime turns a value of any type into text: whole numbers
// plainly, other numbers with the locale's decimal separator, texts as they are; anything that
// cannot be converted gives an empty text.
QString LngValueText(const QVariant &value);
