/*
 * Checks LngFormatText, which fills %s and %S placeholders with its arguments from left to right
 * in one pass and ignores the message id. Also checks the language hooks, which accept empty or
 * null input and return 0.
 */
#include "common/language.h"

#include "platform/forms/fake_services.h"

#include <gtest/gtest.h>

namespace {

TEST(LngFormatText, WithoutArgumentsTheTextComesBackUnchanged)
{
    EXPECT_EQ(LngFormatText(2053, "Datei speichern :"), "Datei speichern :");
    EXPECT_EQ(LngFormatText(2053, "100 %s sicher"), "100 %s sicher");
}

TEST(LngFormatText, FillsPlaceholdersInOrder)
{
    struct Case
    {
        QString text;
        QVariantList args;
        QString expected;
    };
    const Case cases[] = {
        {"%s und %s", {7, "x"}, "7 und x"},
        {"%s und %s", {7}, "7 und %s"}, // surplus placeholder stays
        {"nur %s", {1, 2, 3}, "nur 1"}, // surplus arguments dropped
        {"%S groß", {"a"}, "a groß"},   // the upper-case form counts too
        {"%s-%s", {"%s", "b"}, "%s-b"}, // one pass: an argument is never refilled
        {"", {1}, ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(LngFormatText(1, c.text, c.args), c.expected) << c.text.toStdString();
}

TEST(LngFormatText, MessageIdHasNoInfluence)
{
    for (int id : {0, -1, 2028, 999999})
        EXPECT_EQ(LngFormatText(id, "a %s", {"b"}), "a b");
}

TEST(LngFormatText, NumbersUseTheLocaleDecimalSeparator)
{
    forms::ScopedServices<forms::FakeServices> fake;
    fake->setSeparators(u',', u'.');
    // The double is printed with the fake locale's ',' and the integer gets no group separator. A
    // null QVariant fills in as empty text.
    EXPECT_EQ(LngFormatText(1, "%s / %s", {1.5, 1234567}), "1,5 / 1234567");
    EXPECT_EQ(LngFormatText(1, "[%s]", {QVariant()}), "[]");
}

TEST(LanguageHooks, DoNothingAndReturnZero)
{
    EXPECT_EQ(LngEnumCaptions({}, "ctl.", "VxPict1", "", "entry"), 0);
    EXPECT_EQ(LngSetControlLanguage({}, "ctl.", "VxPict1", nullptr), 0);
    LngTranslateForm(nullptr);
}

} // namespace
