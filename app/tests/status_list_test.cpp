/*
 * Tests the status list: how a status kind maps to an icon key, resetting the view to a single
 * "Status" column, appending lines with a tag and icon while selecting the newest, ignoring a list
 * view that was deleted, and keeping the column at the width of a full fit as lines come in. The
 * fixture registers one red 16 by 16 icon under each of the five keys, so that every lookup by key
 * resolves.
 */
#include "app/status_list.h"

#include "common/list_helpers.h"
#include "platform/forms/column_header.h"
#include "platform/forms/form.h"
#include "platform/forms/image_list.h"
#include "platform/forms/list_item.h"
#include "platform/forms/list_view.h"

#include <QImage>

#include <gtest/gtest.h>

namespace {

class StatusListTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        lvStat->setView(3);
        QImage icon(16, 16, QImage::Format_ARGB32);
        icon.fill(Qt::red);
        for (const char *key : {"EPY", "PIC", "POK", "ERR", "INF"})
            img->ListImages().Add(forms::Picture(icon), key);
        lvStat->setSmallIcons(img);
    }

    forms::Form form;
    forms::ImageList *img = new forms::ImageList(&form, "img");
    forms::ListView *lvStat = new forms::ListView(&form, "lvStat");
    StatusList list{lvStat};
};

TEST_F(StatusListTest, KindsChooseTheirIconsAndOtherNumbersTheEmptyOne)
{
    // Kinds 1 to 4 have their own keys; every other number, shown here as 0, 5 and -1, falls back
    // to "EPY".
    const QList<std::pair<int32_t, QString>> cases{{1, "PIC"}, {2, "POK"}, {3, "ERR"}, {4, "INF"},
                                                   {0, "EPY"}, {5, "EPY"}, {-1, "EPY"}};
    for (const auto &[kind, key] : cases)
        EXPECT_EQ(StatusIconKey(kind), key) << kind;
}

TEST_F(StatusListTest, ColumnsAreOneStatusColumnAndRowsStay)
{
    // The old columns are removed, but the line added before InitStatusListColumns stays.
    lvStat->ColumnHeaders().Add(0, {}, "alt");
    lvStat->ColumnHeaders().Add(0, {}, "alt2");
    list.AddStatusLine("frühere Zeile", 4, "");
    list.InitStatusListColumns();
    ASSERT_EQ(lvStat->ColumnHeaders().Count(), 1);
    EXPECT_EQ(lvStat->ColumnHeaders().Item(1)->Text(), "Status");
    EXPECT_TRUE(lvStat->FullRowSelect());
    EXPECT_EQ(lvStat->ListItems().Count(), 1);
}

TEST_F(StatusListTest, EveryLineIsAppendedTaggedAndSelected)
{
    list.InitStatusListColumns();
    list.AddStatusLine("Bearbeite Bild : a.jpg", 1, "/q/a.jpg");
    list.AddStatusLine("Bildgröße : 20x15", 4, "");
    // Kind 9 is unknown and gets "EPY". Each added line becomes the only selected one, so after
    // three adds the third is selected.
    list.AddStatusLine("unbekannt", 9, "");

    ASSERT_EQ(lvStat->ListItems().Count(), 3);
    const forms::ListItem *first = lvStat->ListItems().Item(1);
    EXPECT_EQ(first->Text(), "Bearbeite Bild : a.jpg");
    EXPECT_EQ(first->Tag(), "/q/a.jpg");
    EXPECT_EQ(first->SmallIcon().toString(), "PIC");
    EXPECT_EQ(lvStat->ListItems().Item(2)->Tag(), "");
    EXPECT_EQ(lvStat->ListItems().Item(3)->SmallIcon().toString(), "EPY");
    EXPECT_EQ(lvStat->SelectedItem(), lvStat->ListItems().Item(3));
    EXPECT_EQ(lvStat->selectedCount(), 1);

    list.Clear();
    EXPECT_EQ(lvStat->ListItems().Count(), 0);
}

TEST_F(StatusListTest, AListThatWentTakesNoMoreLines)
{
    // After the view is deleted, both calls leave it alone and listView() reports null.
    delete lvStat;
    list.AddStatusLine("nach dem Schließen", 4, "");
    list.InitStatusListColumns();
    EXPECT_EQ(list.listView(), nullptr);
}

TEST_F(StatusListTest, TheColumnAlwaysHasTheWidthOfAFullFit)
{
    // Shown and sized, so the scroll bar comes once the lines fill the list.
    form.resize(400, 300);
    lvStat->setWidth(4500);
    lvStat->setHeight(2250);
    form.show();
    list.InitStatusListColumns();
    for (int line = 1; line <= 120; ++line) {
        SCOPED_TRACE(line);
        QString text = QStringLiteral("Zeile %1").arg(line);
        if (line % 37 == 0)
            text += QString(line, u'w'); // now and then a line wider than the list
        list.AddStatusLine(text, 4, QString());
        const int kept = lvStat->columnWidth(0);
        AutoSizeColumns(lvStat, -1, forms::ListViewStyle::FitContentsAndTitle);
        ASSERT_EQ(lvStat->columnWidth(0), kept);
    }
    // After Clear, the width fits the short first line again rather than keeping the widest
    // earlier line.
    list.Clear();
    list.AddStatusLine("kurz", 4, QString());
    const int kept = lvStat->columnWidth(0);
    AutoSizeColumns(lvStat, -1, forms::ListViewStyle::FitContentsAndTitle);
    EXPECT_EQ(lvStat->columnWidth(0), kept) << "a cleared list fits its first line anew";
}

} // namespace
