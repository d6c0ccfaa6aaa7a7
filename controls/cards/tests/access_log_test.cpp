// The card controls' bag calls, in order, with their stored types, defaults and values: a new
// instance written, an empty bag read and written back, and a bag in which every stored property
// differs from its default read and written back. The logs are held literally so that a change
// of a key, a type, a default or an order shows as a changed line.
#include "card_fixture.h"

#include "controls/cards/card_controls.h"
#include "platform/forms/property_bag.h"
#include "platform/forms/user_control.h"
#include "platform/testing/access_log.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

struct AccessLogCase
{
    const char *type;
    // What a new instance writes, and an instance that read an empty bag: the defaults.
    const char *defaultsWritten;
    // A read logs its defaults only, so every bag gives the same log.
    const char *read;
    // Every stored key with a value other than its default, as a form file keeps it.
    const char *everyProperty;
    const char *everyPropertyWrite;
};

void PrintTo(const AccessLogCase &testCase, std::ostream *stream)
{
    *stream << testCase.type;
}

constexpr AccessLogCase cardManager{
    "VxActCtrl",
    R"(write Int32 ActiveControl 0 0
write Int32 ControlCount 0 0
write String CTLNames "" ""
write String CTLDisplays "" ""
write String CTLKeys "" ""
write String CTLWidth "" ""
write String CTLHeight "" ""
write Int32 CardInvisibleTop 260 260
write Int32 CardInvisibleLeft 4500 4500
write Int32 CardOffset 420 420
write Int32 ContainerTop 60 60
write Int32 ContainerLeft 60 60
write Int32 ContainerWidth 0 0
write Int32 ContainerHeight 0 0)",
    R"(read Int32 ActiveControl 0
read Int32 ControlCount 0
read String CTLNames ""
read String CTLDisplays ""
read String CTLKeys ""
read String CTLWidth ""
read String CTLHeight ""
read Int32 CardInvisibleTop 260
read Int32 CardInvisibleLeft 4500
read Int32 CardOffset 420
read Int32 ContainerTop 60
read Int32 ContainerLeft 60
read Int32 ContainerWidth 0
read Int32 ContainerHeight 0)",
    R"({
    "ActiveControl": 2,
    "ControlCount": 3,
    "CTLNames": "boxSEL;boxPRM;boxDO",
    "CTLDisplays": "Quelldateien;Parameter;Bildverarbeitung",
    "CTLKeys": "sel;;do",
    "CTLWidth": "0;12.5;",
    "CTLHeight": "6795",
    "CardInvisibleTop": 90,
    "CardInvisibleLeft": 11775,
    "CardOffset": 500,
    "ContainerTop": 120,
    "ContainerLeft": -30,
    "ContainerWidth": 10215,
    "ContainerHeight": 6795
})",
    R"(write Int32 ActiveControl 2 0
write Int32 ControlCount 3 0
write String CTLNames "boxSEL;boxPRM;boxDO" ""
write String CTLDisplays "Quelldateien;Parameter;Bildverarbeitung" ""
write String CTLKeys "sel;;do" ""
write String CTLWidth "0;12.5;" ""
write String CTLHeight "6795" ""
write Int32 CardInvisibleTop 90 260
write Int32 CardInvisibleLeft 11775 4500
write Int32 CardOffset 500 420
write Int32 ContainerTop 120 60
write Int32 ContainerLeft -30 60
write Int32 ContainerWidth 10215 0
write Int32 ContainerHeight 6795 0)",
};

constexpr AccessLogCase plainContainer{
    "VxInvisibleCont",
    R"(write Color BorderColor 2147483651 2147483651
write Int32 DrawStyle 2 2)",
    R"(read Color BorderColor 2147483651
read Int16 DrawStyle 2)",
    R"({
    "BorderColor": 65280,
    "DrawStyle": 6
})",
    R"(write Color BorderColor 65280 2147483651
write Int32 DrawStyle 6 2)",
};

class CardAccessLog : public CardTypeFixture<AccessLogCase>
{
protected:
    static std::string written(const forms::UserControl &control, forms::PropertyBag &bag)
    {
        return testing_support::writeAccessLog(control, bag).join(u'\n').toStdString();
    }

    static std::string read(forms::UserControl &control, forms::PropertyBag &bag)
    {
        return testing_support::readAccessLog(control, bag).join(u'\n').toStdString();
    }
};

TEST_P(CardAccessLog, NewInstanceWritesEveryPropertyAgainstItsDefault)
{
    forms::UserControl *control = place("created");
    ASSERT_NE(control, nullptr);
    control->initializeNew();
    forms::PropertyBag bag;
    EXPECT_EQ(written(*control, bag), GetParam().defaultsWritten);
    EXPECT_TRUE(bag.isEmpty());
}

TEST_P(CardAccessLog, EmptyBagIsReadWithTheDefaultsAndWrittenBackEmpty)
{
    forms::UserControl *control = place("restored");
    ASSERT_NE(control, nullptr);
    forms::PropertyBag empty;
    EXPECT_EQ(read(*control, empty), GetParam().read);
    forms::PropertyBag bag;
    EXPECT_EQ(written(*control, bag), GetParam().defaultsWritten);
    EXPECT_TRUE(bag.isEmpty());
}

TEST_P(CardAccessLog, EveryStoredPropertyIsReadAndWrittenBackUnchanged)
{
    forms::UserControl *control = place("restored");
    ASSERT_NE(control, nullptr);
    QJsonParseError error;
    const QJsonDocument document =
        QJsonDocument::fromJson(QByteArray(GetParam().everyProperty), &error);
    ASSERT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
    forms::PropertyBag stored(document.object());
    EXPECT_EQ(read(*control, stored), GetParam().read);
    forms::PropertyBag bag;
    EXPECT_EQ(written(*control, bag), GetParam().everyPropertyWrite);
    EXPECT_EQ(bag.toJson(), stored.toJson());
}

INSTANTIATE_TEST_SUITE_P(CardControls, CardAccessLog,
                         ::testing::Values(cardManager, plainContainer),
                         [](const auto &info) { return std::string(info.param.type); });

} // namespace
