// Sizes typed with a decimal point read the same under every locale, also where the decimal
// separator is a comma (this suite runs under de_DE.UTF-8 too).
#include "app/window/tests/window_fixture.h"

#include <QImage>

namespace {

class SizeTexts : public MainWindowTest
{
};

TEST_F(SizeTexts, APercentWithADecimalPointHalvesToEvenInTheBatch)
{
    window->load();
    drop({image("breit.jpg", 200, 100)});
    click("cmdW");
    ASSERT_EQ(window->CurrentStep(), 2);
    line("cmbTyp")->setListIndex(0);
    line("txtB")->setText("33.5");
    find<forms::ComboBox>("cmbFB")->setListIndex(1); // Prozent
    line("txtH")->setText("12.5 %");
    find<forms::ComboBox>("cmbFH")->setListIndex(1);
    line("txtDst")->setText(folder.filePath("ziel"));
    click("cmdW");
    ASSERT_EQ(window->CurrentStep(), 3);

    // 33.5 % is 34 % of 200 pixels; 12.5 % is 12 % of 100.
    const QImage target(folder.filePath("ziel/breit.jpg"));
    EXPECT_EQ(target.width(), 68);
    EXPECT_EQ(target.height(), 12);
}

} // namespace
