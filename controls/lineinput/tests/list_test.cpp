// VxLineIn's list members, item tags and the members other code reaches by name.
#include "line_fixture.h"

#include "controls/frame/control_termination.h"

#include "platform/forms/by_name.h"
#include "platform/forms/combo_box.h"
#include "platform/forms/text_box.h"

namespace {

// Every test starts in combo style with the entries "a", "b" and "c".
class LineList : public LineFixture
{
protected:
    void SetUp() override
    {
        LineFixture::SetUp();
        line->setControlStyle(LineControlStyle::Combo);
        for (const char *entry : {"a", "b", "c"})
            line->AddItem(QString::fromLatin1(entry));
    }
};

// Each setItemTag stores the tag in a new slot and writes the slot number as the item's data: 1,
// 2, 3. After removing "a" and adding "d" at index 2, its tag gets slot 4, not a freed one. Clear
// empties the store, so numbering restarts at 1.
TEST_F(LineList, TagsTakeSlotsThatAreNeverReused)
{
    for (int i = 0; i < 3; ++i)
        line->setItemTag(i, QStringLiteral("tag%1").arg(i));
    EXPECT_EQ(line->ItemData(0), 1);
    EXPECT_EQ(line->ItemData(1), 2);
    EXPECT_EQ(line->ItemData(2), 3);
    EXPECT_EQ(line->ItemTag(1), QVariant(QStringLiteral("tag1")));
    line->RemoveItem(0);
    line->AddItem(QStringLiteral("d"));
    const int added = line->NewIndex();
    EXPECT_EQ(added, 2);
    line->setItemTag(added, 42);
    EXPECT_EQ(line->ItemData(added), 4);
    EXPECT_EQ(line->ItemTag(added), QVariant(42));

    // An entry whose data the host set reads the slot it names; beyond the list: empty.
    line->AddItem(QStringLiteral("e"));
    line->setItemData(line->NewIndex(), 9);
    // Slot 9 lies beyond the four stored tags, so the tag reads as empty.
    EXPECT_FALSE(line->ItemTag(line->NewIndex()).isValid());

    line->Clear();
    EXPECT_EQ(line->ListCount(), 0);
    line->AddItem(QStringLiteral("x"));
    line->setItemTag(0, QStringLiteral("neu"));
    EXPECT_EQ(line->ItemData(0), 1);
}

// SelectByItemTag matches trimmed text without regard to case, and "5" matches the number 5;
// ListFocusItemTag needs an exact match of type and text. An empty tag returns an empty value and
// selects the first entry that has no tag.
TEST_F(LineList, SelectingByTag)
{
    line->setItemTag(2, QStringLiteral("  Gross  "));
    line->setItemTag(1, 5);
    line->SelectByItemTag(QStringLiteral("GROSS"));
    EXPECT_EQ(line->ListIndex(), 2);
    line->setListIndex(-1);
    line->ListFocusItemTag(QStringLiteral("GROSS"));
    EXPECT_EQ(line->ListIndex(), -1);
    line->ListFocusItemTag(QStringLiteral("  Gross  "));
    EXPECT_EQ(line->ListIndex(), 2);

    line->SelectByItemTag(QStringLiteral("5"));
    EXPECT_EQ(line->ListIndex(), 1);
    line->ListFocusItemTag(QStringLiteral("5")); // a number never matches a text exactly
    EXPECT_EQ(line->ListIndex(), 1);
    EXPECT_FALSE(line->SelectByItemTag(QString()).isValid());
    EXPECT_EQ(line->ListIndex(), 0); // the first entry without a tag
}

// cid is the selected item's data in combo style, 0 with no selection, and 0 after leaving combo
// style.
TEST_F(LineList, CidIsTheSelectedDataInComboStyleOnly)
{
    line->setItemData(1, 77);
    line->setListIndex(1);
    EXPECT_EQ(line->cid(), 77);
    line->setListIndex(-1);
    EXPECT_EQ(line->cid(), 0);
    line->setListIndex(1);
    line->setControlStyle(LineControlStyle::TextBox); // clears the lists
    EXPECT_EQ(line->cid(), 0);
}

// Index 65536 reads as 0 or an empty string, and removing it or -1 leaves all three entries.
TEST_F(LineList, IndicesBeyondSixteenBitsDoNothing)
{
    line->setItemData(0, 3);
    EXPECT_EQ(line->ItemData(65536), 0);
    EXPECT_EQ(line->List(65536), QString());
    line->RemoveItem(65536);
    line->RemoveItem(-1);
    EXPECT_EQ(line->ListCount(), 3);
}

// Members are reached by name: reads, writes reported through the form's ControlPropertyChanged in
// the order written, and ItemData called as an invokable method.
TEST_F(LineList, MembersReachedByName)
{
    EXPECT_EQ(forms::readMember(line, "CTLClassName").toString(), QStringLiteral("VxLineIn"));
    EXPECT_EQ(forms::readMember(line, "CTLGetLngPropertyType").toInt(), 2);
    EXPECT_EQ(forms::readMember(line, "CTLUseLng").toInt(), 0);
    EXPECT_EQ(forms::readMember(line, "ListCount").toInt(), 3);
    QStringList reported;
    form->ControlPropertyChanged.connect(
        [&](forms::Control *, const QString &name) { reported.append(name); });
    EXPECT_TRUE(forms::writeMember(line, "ListIndex", 2));
    EXPECT_TRUE(forms::writeMember(line, "TopIndex", 1));
    EXPECT_EQ(line->ListIndex(), 2);
    EXPECT_EQ(line->TopIndex(), 1);
    EXPECT_EQ(reported, (QStringList{"ListIndex", "TopIndex"}));
    line->setItemData(1, 12);
    int data = 0;
    ASSERT_TRUE(
        QMetaObject::invokeMethod(line, "ItemData", Q_RETURN_ARG(int, data), Q_ARG(int, 1)));
    EXPECT_EQ(data, 12);

    // A second termination runs without failing. Afterwards no combo is active and AddItem is
    // ignored, while cmb2 keeps its three entries.
    TerminateFormControls(form.get());
    TerminateFormControls(form.get());
    EXPECT_EQ(line->activeCombo(), nullptr);
    line->AddItem(QStringLiteral("z"));
    EXPECT_EQ(line->ListCount(), 0);
    EXPECT_EQ(line->cmb2()->ListCount(), 3);
}

} // namespace
