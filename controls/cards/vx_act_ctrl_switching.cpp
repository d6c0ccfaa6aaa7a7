// controls/cards: VxActCtrl switching, placing and navigating the cards, the design-time
// arrangement and enlargement actions, and the card chooser behind ActiveControlDlg.
#include "controls/cards/vx_act_ctrl.h"

#include "controls/cards/card_chooser_dialog.h"
#include "platform/base/number.h"
#include "platform/forms/by_name.h"
#include "platform/forms/control.h"
#include "platform/forms/do_events.h"
#include "platform/forms/form.h"
#include "platform/forms/twips.h"

#include <QPointer>

namespace {

// The window the card manager is placed on, for its outer size and scale conversions.
forms::Form *hostWindow(const forms::Control &control)
{
    // Returns null when the control's host is not a forms::Form, and every caller then leaves the
    // window size alone.
    return dynamic_cast<forms::Form *>(control.host());
}

} // namespace

// Clamps a 1-based card index into 1..controlCount_, so with five cards 0 becomes 1 and 7 becomes
// 5; with no cards the second test wins and the result is controlCount_ itself.
int32_t VxActCtrl::clampedIndex(int32_t n) const
{
    if (n < 1)
        n = 1;
    if (n > controlCount_)
        n = controlCount_;
    return n;
}

// The caller's variable receives the clamped index; switchCard runs while activeIndex_ still names
// the outgoing card, and only then is activeIndex_ moved.
void VxActCtrl::setActiveControl(int32_t &n)
{
    n = clampedIndex(n);
    // switchCard raises DisplayChange, whose handlers may destroy this control, so nothing touches
    // members after the switch unless the guard still holds.
    QPointer<VxActCtrl> self(this);
    switchCard(activeIndex_, n);
    if (!self)
        return;
    activeIndex_ = n;
    PropertyChanged(QStringLiteral("ActiveControl"));
}

void VxActCtrl::setActiveControlValue(int n)
{
    int32_t value = n;
    setActiveControl(value);
}

// Takes the same clamped path as the numeric setter, but reports the change under
// ActiveControlByKey.
void VxActCtrl::setActiveControlByKey(const QString &ky)
{
    int32_t index = clampedIndex(GetControlIndexByKey(ky));
    QPointer<VxActCtrl> self(this);
    switchCard(activeIndex_, index);
    if (!self)
        return;
    activeIndex_ = index;
    PropertyChanged(QStringLiteral("ActiveControlByKey"));
}

// The argument is ignored: each set goes to card 1 and then rearranges all cards, and each step
// may raise DisplayChange, so the guard is checked after both.
void VxActCtrl::setActiveControlReset(bool)
{
    QPointer<VxActCtrl> self(this);
    int32_t first = 1;
    setActiveControl(first);
    if (!self)
        return;
    arrangeCards();
    if (self)
        PropertyChanged(QStringLiteral("ActiveControl"));
}

void VxActCtrl::NextControl()
{
    navigateCard(QStringLiteral("N"));
}

void VxActCtrl::NextControlX()
{
    navigateCard(QStringLiteral("NX"));
}

void VxActCtrl::PrevControl()
{
    navigateCard(QStringLiteral("P"));
}

void VxActCtrl::PrevControlX()
{
    navigateCard(QStringLiteral("PX"));
}

void VxActCtrl::FirstControl()
{
    navigateCard(QStringLiteral("F"));
}

void VxActCtrl::LastControl()
{
    navigateCard(QStringLiteral("L"));
}

// An index outside 1..controlCount_ counts as card 1, and codes match without regard to case; an
// unknown code re-selects the current card.
void VxActCtrl::navigateCard(const QString &code)
{
    const int32_t current = activeIndex_ >= 1 && activeIndex_ <= controlCount_ ? activeIndex_ : 1;
    const QString upper = code.toUpper();
    int32_t next = current;
    // N and P wrap around, while NX and PX stop at the ends: with four cards on card 4, N gives 1
    // and NX stays 4; on card 1, P gives 4 and PX stays 1.
    if (upper == u"N")
        next = current >= controlCount_ ? 1 : current + 1;
    else if (upper == u"NX")
        next = current >= controlCount_ ? controlCount_ : current + 1;
    else if (upper == u"P")
        next = current < 2 ? controlCount_ : current - 1;
    else if (upper == u"PX")
        next = current < 2 ? 1 : current - 1;
    else if (upper == u"F")
        next = 1;
    else if (upper == u"L")
        next = controlCount_;
    setActiveControl(next);
}

// Hides the outgoing card (parking it at design time), then places, shows and raises the incoming
// one; a card that is not found skips its half, but DisplayChange fires anyway. When both indices
// are equal, the card is hidden and shown again.
void VxActCtrl::switchCard(int32_t &oldIndex, int32_t &newIndex)
{
    // The cards are found anew for every switch and held only for its length.
    QPointer<forms::Control> oldCard = findCard(oldIndex);
    QPointer<forms::Control> newCard = findCard(newIndex);
    if (oldCard) {
        oldCard->setVisible(false);
        if (isDesignTime())
            parkCard(oldCard, oldIndex);
    }
    if (newCard)
        placeActiveCard(newCard, newIndex);
    if (newCard) {
        newCard->setVisible(true);
        newCard->ZOrder(0);
    }
    DisplayChange.raise(oldIndex, newIndex);
}

// At design time each card rests in its own slot, cardOffset_ below the previous one: with
// cardInvisibleTop_ 6000 and cardOffset_ 400, card 3 goes to top 6800.
void VxActCtrl::parkCard(forms::Control *card, int32_t index)
{
    card->setLeft(cardInvisibleLeft_);
    // The slot is computed in 32 bits; a top beyond that range leaves the card's top as it is.
    const int64_t top = int64_t(cardInvisibleTop_) + int64_t(cardOffset_) * (int64_t(index) - 1);
    if (top >= INT32_MIN && top <= INT32_MAX)
        card->setTop(double(top));
    if (containerWidth_ > 0)
        card->setWidth(containerWidth_);
    int32_t height = ControlHeight(index);
    if (height == 0)
        height = containerHeight_;
    if (height > 0)
        card->setHeight(height);
    // A per-card size of 0 means the container size, and a negative one changes nothing, so the
    // width then stays at containerWidth_ from the first step.
    int32_t width = ControlWidth(index);
    if (width == 0)
        width = containerWidth_;
    if (width > 0)
        card->setWidth(width);
}

// At run time, a reference control with a non-empty Name dictates the card's bounds, and each of
// the four members is copied only if it reads as a number. Otherwise the card goes to the
// container's origin with its own size, where 0 falls back to the container size.
void VxActCtrl::placeActiveCard(forms::Control *card, int32_t index)
{
    QObject *reference = refCtrl_.data();
    if (!isDesignTime() && reference &&
        !forms::readMember(reference, "Name").toString().isEmpty()) {
        for (const char *member : {"Left", "Top", "Width", "Height"}) {
            bool ok = false;
            const double value = forms::readMember(reference, member).toDouble(&ok);
            if (ok)
                forms::writeMember(card, member, value);
        }
        return;
    }
    card->setTop(containerTop_);
    card->setLeft(containerLeft_);
    int32_t width = ControlWidth(index);
    if (width == 0)
        width = containerWidth_;
    if (width > 0)
        card->setWidth(width);
    int32_t height = ControlHeight(index);
    if (height == 0)
        height = containerHeight_;
    if (height > 0)
        card->setHeight(height);
}

// Only at design time. Each pass switches from card i to the active card, so card i is hidden and
// parked while the active card is placed and shown again; card controlCount_ is the last one
// brought to the front.
void VxActCtrl::arrangeCards()
{
    if (!isDesignTime())
        return;
    QPointer<VxActCtrl> self(this);
    for (int32_t i = 1; i <= controlCount_; ++i) {
        // switchCard takes non-const references, so the loop counter and activeIndex_ are handed
        // over as copies.
        int32_t hidden = i;
        int32_t active = activeIndex_;
        switchCard(hidden, active);
        if (!self)
            return;
        if (forms::Control *card = findCard(i))
            card->ZOrder(0);
    }
}

void VxActCtrl::setArrangeAll(bool)
{
    QPointer<VxActCtrl> self(this);
    arrangeCards();
    if (self)
        PropertyChanged(QStringLiteral("ArrangeAll"));
}

// Rearranges only at design time; at run time it does nothing.
void VxActCtrl::Refresh()
{
    arrangeCards();
}

void VxActCtrl::ResizeControl()
{
    if (forms::Control *card = findCard(activeIndex_))
        placeActiveCard(card, activeIndex_);
}

// The argument is ignored, and each set grows the active card again.
void VxActCtrl::setBExtendWidth(bool)
{
    extendActiveWidth();
    PropertyChanged(QStringLiteral("BExtendWidth"));
}

void VxActCtrl::setBExtendHeight(bool)
{
    extendActiveHeight();
    PropertyChanged(QStringLiteral("BExtendHeight"));
}

// Grows the active card by half, so 2000 becomes 3000. If its right edge then lies beyond the
// window, the window is widened to that edge plus 25 pixels in the window's scale. An edge that
// does not fit in 32 bits leaves the window as it is.
void VxActCtrl::extendActiveWidth()
{
    forms::Control *card = findCard(activeIndex_);
    if (!card)
        return;
    card->setWidth(card->Width() * 1.5);
    const auto right = base::toInt32(card->Left() + card->Width());
    forms::Form *window = hostWindow(*this);
    if (!right || !window)
        return;
    if (window->Width() < *right) {
        const float margin =
            float(window->ScaleX(25, forms::ScaleModeValue::Pixels, window->ScaleMode()));
        window->setWidth(float(*right) + margin);
    }
}

// Grows the height by half, as for the width, but leaves a 40-pixel margin, and the sum is formed
// in 64 bits so it cannot overflow. For example, top 1000 and height 2000 give bottom 4000; if the
// margin comes to 600 units, the window is made at least 4600 high.
void VxActCtrl::extendActiveHeight()
{
    forms::Control *card = findCard(activeIndex_);
    if (!card)
        return;
    card->setHeight(card->Height() * 1.5);
    forms::Form *window = hostWindow(*this);
    const auto bottom = base::toInt32(card->Top() + card->Height());
    if (!bottom || !window)
        return;
    const auto margin =
        base::toInt32(window->ScaleY(40, forms::ScaleModeValue::Pixels, window->ScaleMode()));
    if (!margin)
        return;
    const int64_t needed = int64_t(*bottom) + *margin;
    if (window->Height() < double(needed))
        window->setHeight(double(needed));
}

// The chooser offers one line per card from ControlDisplay, with the current card preselected; the
// control may be gone once it returns. A choice of 0, which is always the result with no cards,
// switches nothing, and the change is reported either way.
void VxActCtrl::setActiveControlDlg(bool)
{
    QPointer<VxActCtrl> self(this);
    int32_t choice = 0;
    if (controlCount_ >= 1) {
        QStringList lines;
        for (int32_t i = 1; i <= controlCount_; ++i)
            lines.append(Z_ACTCTR::lineText(i, ControlDisplay(i)));
        choice = Z_ACTCTR::choose(lines, activeIndex_);
        if (!self)
            return;
    }
    if (choice > 0)
        setActiveControl(choice);
    if (self)
        PropertyChanged(QStringLiteral("ActiveControlDlg"));
}
