// ProgressBar: the bar shows its value.
#include "platform/forms/control_factory.h"
#include "platform/forms/form.h"
#include "platform/forms/progress_bar.h"

#include <QApplication>
#include <QProgressBar>

#include <gtest/gtest.h>

namespace {

using namespace forms;

TEST(ProgressBarPainting, TheFilledPartGrowsWithTheValue)
{
    Form form;
    form.resize(300, 100);
    // The control is built from its class name. If the factory returns another type, the cast
    // yields null, which the ASSERT stops on.
    auto *bar = qobject_cast<ProgressBar *>(createControl("ProgressBar", nullptr, &form, "prog"));
    ASSERT_NE(bar, nullptr);
    bar->Move(0, 0, 200 * 15, 20 * 15);
    form.show();
    // Lets the shown form lay itself out and paint before any pixels are grabbed.
    QApplication::processEvents();
    // Grabs a fresh image on each call and samples row 10, the middle of the 20-pixel bar. x = 20
    // and x = 180 lie at 10% and 90% of its width.
    const auto pixelAt = [bar](int x) {
        return bar->progressBar()->grab().toImage().pixelColor(x, 10);
    };
    bar->setValue(0);
    const QColor emptyLeft = pixelAt(20);
    const QColor emptyRight = pixelAt(180);
    EXPECT_EQ(emptyLeft, emptyRight);
    bar->setValue(50);
    EXPECT_NE(pixelAt(20), emptyLeft);   // filled
    // At 50 the right sample, at 90%, is still in the empty part.
    EXPECT_EQ(pixelAt(180), emptyRight); // not yet
    bar->setValue(100);
    EXPECT_NE(pixelAt(180), emptyRight);
}

} // namespace
