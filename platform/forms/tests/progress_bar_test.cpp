// ProgressBar: values stay within the range, refused ranges, and the bar shows its value.
#include "platform/forms/control_factory.h"
#include "platform/forms/form.h"
#include "platform/forms/progress_bar.h"

#include <QApplication>
#include <QProgressBar>

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

namespace {

using namespace forms;

TEST(ProgressBarValues, ValueIsClampedToTheRange)
{
    struct Case
    {
        double value;
        double expected;
    };
    const Case cases[] = {{-5, 0}, {0, 0}, {3, 3}, {7.5, 7.5}, {10, 10}, {11, 10}, {1e9, 10}};
    Form form;
    ProgressBar bar(&form, "prog");
    bar.setMin(0);
    bar.setMax(10);
    for (const Case &c : cases) {
        EXPECT_EQ(bar.setValue(c.value), c.value == c.expected) << c.value;
        EXPECT_DOUBLE_EQ(bar.Value(), c.expected) << c.value;
    }
    bar.setProperty("Value", -1.0); // by name too
    EXPECT_DOUBLE_EQ(bar.Value(), 0);
    bar.setValue(10);
    EXPECT_FALSE(bar.setValue(std::numeric_limits<double>::quiet_NaN()));
    EXPECT_DOUBLE_EQ(bar.Value(), 10);
}

TEST(ProgressBarValues, RangeChangesPullTheValueInAndAnEmptyRangeIsRefused)
{
    Form form;
    ProgressBar bar(&form, "prog");
    EXPECT_DOUBLE_EQ(bar.Min(), 0);
    EXPECT_DOUBLE_EQ(bar.Max(), 100);
    bar.setValue(80);
    bar.setMax(40); // as a batch of 40 images sets it
    EXPECT_DOUBLE_EQ(bar.Value(), 40);
    bar.setMin(20);
    bar.setValue(0);
    EXPECT_DOUBLE_EQ(bar.Value(), 20);

    EXPECT_FALSE(bar.setMax(20)); // Max must stay above Min
    EXPECT_DOUBLE_EQ(bar.Max(), 40);
    EXPECT_FALSE(bar.setMin(50));
    EXPECT_DOUBLE_EQ(bar.Min(), 20);
    bar.setMax(std::numeric_limits<double>::infinity());
    EXPECT_DOUBLE_EQ(bar.Max(), 40);

    // The batch's order: Min 0, Max = number of files, Value 0; then one step per image.
    bar.setMin(0);
    bar.setMax(3);
    bar.setValue(0);
    bar.setValue(2);
    EXPECT_EQ(bar.progressBar()->value(), 6667);
}

TEST(ProgressBarPainting, TheFilledPartGrowsWithTheValue)
{
    Form form;
    form.resize(300, 100);
    auto *bar = qobject_cast<ProgressBar *>(createControl("ProgressBar", nullptr, &form, "prog"));
    ASSERT_NE(bar, nullptr);
    bar->Move(0, 0, 200 * 15, 20 * 15);
    form.show();
    QApplication::processEvents();
    const auto pixelAt = [bar](int x) { return bar->hWnd()->grab().toImage().pixelColor(x, 10); };
    bar->setValue(0);
    const QColor emptyLeft = pixelAt(20);
    const QColor emptyRight = pixelAt(180);
    EXPECT_EQ(emptyLeft, emptyRight);
    bar->setValue(50);
    EXPECT_NE(pixelAt(20), emptyLeft);   // filled
    EXPECT_EQ(pixelAt(180), emptyRight); // not yet
    bar->setValue(100);
    EXPECT_NE(pixelAt(180), emptyRight);
}

} // namespace
