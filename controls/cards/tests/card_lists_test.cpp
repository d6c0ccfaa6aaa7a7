// The card lists: parsing the five ";"-joined texts and the name entries.
#include "controls/cards/card_lists.h"

#include "platform/testing/test_support.h"

#include <gtest/gtest.h>

namespace {

TEST(CardListsTest, TextListsKeepEmptyEntriesAndTrimBlanks)
{
    struct Case
    {
        QString text;
        // Entry 0 is always "" and the entries start at 1, so an entry's position is its card
        // number.
        QStringList entries; // position 0 included
    };
    // "" gives slot 0 plus one empty entry, and ";;" gives three empty entries. Blanks around an
    // entry are trimmed, while a "|" stays part of the entry.
    const Case cases[] = {
        {"", {"", ""}},
        {";;", {"", "", "", ""}},
        {"0;0;", {"", "0", "0", ""}},
        {" boxSEL ; boxPRM;boxDO ", {"", "boxSEL", "boxPRM", "boxDO"}},
        {"a|2;b", {"", "a|2", "b"}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ParseCardTextList(c.text), c.entries) << c.text.toStdString();
}

TEST(CardListsTest, NumberListsTakeTheLeadingNumberRoundedHalfToEven)
{
    EXPECT_EQ(ParseCardNumberList("0;0;"), (QList<int32_t>{0, 0, 0, 0}));
    // 12.5 rounds down to the even 12 and 13.5 rounds up to 14. "7abc" gives its leading 7, and
    // "abc" has no number, so it gives 0.
    EXPECT_EQ(ParseCardNumberList("12.5;13.5;7abc;abc; 10215"),
              (QList<int32_t>{0, 12, 14, 7, 0, 10215}));
    // A value beyond 32 bits cannot be stored and leaves 0.
    EXPECT_EQ(ParseCardNumberList("99999999999;-3"), (QList<int32_t>{0, 0, -3}));
}

TEST(CardListsTest, EntriesOutsideTheListsAreEmpty)
{
    const ParsedCardLists lists = ParseCardLists("boxSEL;boxPRM;boxDO", "", "", "1;2", "");
    EXPECT_EQ(cardListEntry(lists.names, 2), "boxPRM");
    EXPECT_EQ(cardListEntry(lists.names, 0), "");
    // Index 4 lies past the three names.
    EXPECT_EQ(cardListEntry(lists.names, 4), "");
    EXPECT_EQ(cardListEntry(lists.names, -1), "");
    EXPECT_EQ(cardListNumber(lists.widths, 2), 2);
    // The width list "1;2" has entries only for cards 1 and 2.
    EXPECT_EQ(cardListNumber(lists.widths, 3), 0);
    EXPECT_EQ(cardListNumber(lists.widths, -7), 0);
}

TEST(CardListsTest, NameEntriesSplitAtTheFirstBar)
{
    const CardNameEntry plain = ParseCardNameEntry("boxSEL", ElementIndexParsing::LeadingNumber);
    EXPECT_EQ(plain.name, "boxSEL");
    // Without a bar there is no element index at all, not even 0.
    EXPECT_FALSE(plain.elementIndex);

    const CardNameEntry spaced =
        ParseCardNameEntry(" pag | 2 ", ElementIndexParsing::LeadingNumber);
    EXPECT_EQ(spaced.name, "pag");
    EXPECT_EQ(spaced.elementIndex, 2);

    // The page's display lookup wants the whole text as a number; the card lookup its start.
    EXPECT_EQ(ParseCardNameEntry("pag|2x", ElementIndexParsing::LeadingNumber).elementIndex, 2);
    // "2x" is not a whole number, so it gives 0. "2.5" is one and rounds half to even to 2.
    EXPECT_EQ(ParseCardNameEntry("pag|2x", ElementIndexParsing::WholeText).elementIndex, 0);
    EXPECT_EQ(ParseCardNameEntry("pag|2.5", ElementIndexParsing::WholeText).elementIndex, 2);
    // An empty text after the bar gives index 0, not a missing index.
    EXPECT_EQ(ParseCardNameEntry("pag|", ElementIndexParsing::LeadingNumber).elementIndex, 0);
    // Only the first bar splits, so "1|3" gives the leading number 1.
    EXPECT_EQ(ParseCardNameEntry("pag|1|3", ElementIndexParsing::LeadingNumber).elementIndex, 1);
}

TEST(CardListsTest, NumbersHaveAtLeastTwoDigits)
{
    EXPECT_EQ(twoDigitNumber(3), "03");
    EXPECT_EQ(twoDigitNumber(10), "10");
    EXPECT_EQ(twoDigitNumber(123), "123");
}

} // namespace
