// What newly placed card controls write into their property bag, and that reading it back gives
// the same bag: the stored keys, types and defaults as they were before the properties were
// gathered in one place.
#include "card_fixture.h"

#include "controls/cards/card_controls.h"
#include "controls/cards/vx_act_ctrl.h"
#include "controls/cards/vx_invisible_cont.h"
#include "platform/forms/property_bag.h"
#include "platform/testing/property_bag_text.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

constexpr const char *newCardManagerBag = R"({
}
)";

constexpr const char *newCardBag = R"({
}
)";

struct CardControlCase
{
    const char *type;
    const char *expectedBag;
};

void PrintTo(const CardControlCase &testCase, std::ostream *stream)
{
    *stream << testCase.type;
}

using CardGoldenProperties = CardTypeFixture<CardControlCase>;

TEST_P(CardGoldenProperties, NewInstanceWritesTheKnownBagAndReadsItBackUnchanged)
{
    forms::UserControl *created = place(QStringLiteral("created"));
    ASSERT_NE(created, nullptr);
    created->initializeNew();
    forms::PropertyBag written;
    created->writeProperties(written);
    EXPECT_EQ(testing_support::bagText(written), GetParam().expectedBag);

    // Read into an instance that never ran its new-instance defaults: every absent key takes the
    // read default, which must be the write default again.
    forms::UserControl *restored = place(QStringLiteral("restored"));
    ASSERT_NE(restored, nullptr);
    restored->readProperties(written);
    forms::PropertyBag rewritten;
    restored->writeProperties(rewritten);
    EXPECT_EQ(testing_support::bagText(rewritten), testing_support::bagText(written));
}

INSTANTIATE_TEST_SUITE_P(CardControls, CardGoldenProperties,
                         ::testing::Values(CardControlCase{"VxActCtrl", newCardManagerBag},
                                           CardControlCase{"VxInvisibleCont", newCardBag}),
                         [](const auto &info) { return std::string(info.param.type); });

} // namespace
