// controls/cards: Z_ACTCTR, the card chooser of VxActCtrl. A small modal window that lists every
// card with its number and display text; the chosen card number travels back in the window's
// Tag ("-1" for no choice). One shared instance exists while a choice is running: it is created
// on first use and unloaded (deleted) after each use.
#pragma once

#include "platform/forms/form.h"

#include <QStringList>

#include <cstdint>

namespace forms {
class CommandButton;
class Image;
class ListBox;
} // namespace forms

class Z_ACTCTR : public forms::Form
{
    Q_OBJECT

public:
    Z_ACTCTR();
    ~Z_ACTCTR() override;

    // Shows the lines (line i is card i + 1), with the active card's line selected, modally
    // until the window is hidden or closed; returns the chosen card number, 0 for no choice.
    static int32_t choose(const QStringList &lines, int32_t activeIndex);
    // The window while a choice is running, else nullptr (tests drive it through this).
    static Z_ACTCTR *sharedInstance();
    // A list line: the card number with at least two digits, " - " and the display text.
    static QString lineText(int32_t cardNumber, const QString &display);

    forms::ListBox *lst;
    forms::CommandButton *cmdOK;
    forms::CommandButton *cmdAB;
    forms::Image *Image1;

    // The window's handlers.
    void Form_Load();
    void cmdOK_Click();
    void cmdAB_Click();
    void lst_DblClick();
};
