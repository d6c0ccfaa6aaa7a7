// controls/cards: the card chooser window.
#include "controls/cards/card_chooser_dialog.h"

#include "common/list_helpers.h"

#include "common/language.h"
#include "controls/cards/card_face.h"
#include "controls/cards/card_lists.h"
#include "platform/base/number.h"
#include "platform/forms/command_button.h"
#include "platform/forms/do_events.h"
#include "platform/forms/image_control.h"
#include "platform/forms/list_box.h"
#include "platform/forms/twips.h"

#include <QPointer>

namespace {

// The slot for the one shared chooser. It is a QPointer, so it reads null once the window is
// deleted, and the next choose then builds a fresh window.
QPointer<Z_ACTCTR> &sharedSlot()
{
    static QPointer<Z_ACTCTR> slot;
    return slot;
}

} // namespace

Z_ACTCTR::Z_ACTCTR()
    : lst(new forms::ListBox(this, QStringLiteral("lst")))
    , cmdOK(new forms::CommandButton(this, QStringLiteral("cmdOK")))
    , cmdAB(new forms::CommandButton(this, QStringLiteral("cmdAB")))
    , Image1(new forms::Image(this, QStringLiteral("Image1")))
{
    setName(QStringLiteral("Z_ACTCTR"));
    setCaption(QStringLiteral("Aktiven Dialog wählen"));
    // The window size is converted from twips to pixels here. The child rectangles below use the
    // same twip figures: the list ends at 60 + 5415 = 5475, inside the 5550 width.
    resize(qRound(forms::twipsToPixelsX(5550)), qRound(forms::twipsToPixelsY(7110)));
    lst->Move(60, 60, 5415, 6465);
    cmdOK->Move(4140, 6660, 1335, 312);
    cmdOK->setCaption(QStringLiteral("&OK"));
    cmdAB->Move(2700, 6660, 1335, 312);
    cmdAB->setCaption(QStringLiteral("&Abbrechen"));
    Image1->Move(60, 6600, 480, 480);
    Image1->setPicture(cardChooserPicture());

    // The handlers are connected once, in the constructor. Load fires each time choose calls load,
    // so Form_Load resets the window for every choice.
    Load.connect([this] { Form_Load(); });
    cmdOK->Click.connect([this] { cmdOK_Click(); });
    cmdAB->Click.connect([this] { cmdAB_Click(); });
    lst->DblClick.connect([this] { lst_DblClick(); });
}

Z_ACTCTR::~Z_ACTCTR() = default;

void Z_ACTCTR::Form_Load()
{
    // Only cmdOK_Click writes anything other than "-1". Closing the window any other way therefore
    // leaves the "no choice" tag from here.
    setTag(QStringLiteral("-1"));
    setWindowIcon(QIcon());
    LngTranslateForm(this);
}

void Z_ACTCTR::cmdOK_Click()
{
    const int line = lst->ListIndex();
    setTag(line >= 0 ? QString::number(lst->ItemData(line)) : QStringLiteral("-1"));
    // Hiding, not deleting, ends the modal run in choose, and the window stays alive so choose can
    // still read its Tag.
    hide();
}

void Z_ACTCTR::cmdAB_Click()
{
    setTag(QStringLiteral("-1"));
    hide();
}

void Z_ACTCTR::lst_DblClick()
{
    cmdOK_Click();
}

QString Z_ACTCTR::lineText(int32_t cardNumber, const QString &display)
{
    // lineText(3, "Parameter") gives "03 - Parameter".
    return twoDigitNumber(cardNumber) + QStringLiteral(" - ") + display;
}

Z_ACTCTR *Z_ACTCTR::sharedInstance()
{
    return sharedSlot().data();
}

int32_t Z_ACTCTR::choose(const QStringList &lines, int32_t activeIndex)
{
    QPointer<Z_ACTCTR> &slot = sharedSlot();
    // A chooser that is already open (a nested call from one of its handlers) is left alone.
    if (slot && slot->isVisible())
        return 0;
    if (!slot)
        slot = new Z_ACTCTR;
    // This second guard points at the same window. If the window is deleted while modal, it reads
    // null and the check after showModal returns 0.
    QPointer<Z_ACTCTR> window = slot;
    window->load();
    window->lst->Clear();
    for (qsizetype i = 0; i < lines.size(); ++i) {
        window->lst->AddItem(lines.at(i));
        // Line i carries card number i + 1. NewIndex is the position AddItem just gave the line.
        window->lst->setItemData(window->lst->NewIndex(), int(i + 1));
    }
    SelectListItemByData(window->lst, activeIndex);
    window->showModal(nullptr);
    // The window was deleted during the modal run, so nothing can be read back.
    if (!window)
        return 0;
    const double tagged = base::leadingNumber(window->Tag());
    const int32_t number = base::toInt32(tagged).value_or(-1);
    // Tag "2" gives 2. Any number below 0, or a failed 32-bit conversion (-1), becomes 0, the "no
    // choice" value.
    const int32_t choice = number > -1 ? number : 0;
    window->unload();
    // Deleting the window nulls the shared slot, so sharedInstance returns nullptr again. DoEvents
    // then lets pending events run before the result goes back.
    delete window.data();
    forms::DoEvents();
    return choice;
}
