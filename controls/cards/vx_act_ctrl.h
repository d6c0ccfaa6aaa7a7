// controls/cards: VxActCtrl, the card manager. It shows one of several controls of its host
// window at a time (the cards: on the main window the three VxInvisibleCont pages of the wizard)
// and hides the others; at design time it parks the hidden cards in a column beside the shown
// one so the designer can still reach them. It does not own the cards: it knows them only by
// the names in its card lists and finds them among the host window's controls whenever it needs
// them, so a card that is renamed or removed is simply not found.
//
// Positions and sizes (the Container*, CardInvisible* and CardOffset values, the list widths and
// heights, and the cards' own geometry) are in the scale units of the window area holding the
// cards, twips on a form; the control never converts them.
#pragma once

#include "controls/cards/card_lists.h"
#include "platform/forms/event.h"
#include "platform/forms/stored_properties.h"
#include "platform/forms/user_control.h"

#include <QPointer>

#include <cstdint>

namespace forms {
class Control;
class PictureBox;
} // namespace forms

class VxActCtrl : public forms::UserControl
{
    Q_OBJECT
    Q_CLASSINFO("PropertyPages", "ActControl")
    Q_PROPERTY(int ControlCount READ ControlCount WRITE setControlCount)
    Q_PROPERTY(QString CTLClassName READ CTLClassName)
    Q_PROPERTY(QString CTLNames READ CTLNames WRITE setCTLNames)
    Q_PROPERTY(QString CTLDisplays READ CTLDisplays WRITE setCTLDisplays)
    Q_PROPERTY(QString CTLKeys READ CTLKeys WRITE setCTLKeys)
    Q_PROPERTY(QString CTLWidth READ CTLWidth WRITE setCTLWidth)
    Q_PROPERTY(QString CTLHeight READ CTLHeight WRITE setCTLHeight)
    Q_PROPERTY(QObject *ActCtrl READ ActCtrl)
    Q_PROPERTY(bool BExtendWidth READ BExtendWidth WRITE setBExtendWidth STORED false)
    Q_PROPERTY(bool BExtendHeight READ BExtendHeight WRITE setBExtendHeight STORED false)
    Q_PROPERTY(
        QString ActiveControlByKey READ ActiveControlByKey WRITE setActiveControlByKey STORED false)
    Q_PROPERTY(bool ArrangeAll READ ArrangeAll WRITE setArrangeAll STORED false)
    Q_PROPERTY(bool ActiveControlDlg READ ActiveControlDlg WRITE setActiveControlDlg STORED false)
    Q_PROPERTY(int ContainerWidth READ ContainerWidth WRITE setContainerWidth)
    Q_PROPERTY(int ContainerHeight READ ContainerHeight WRITE setContainerHeight)
    Q_PROPERTY(int ContainerTop READ ContainerTop WRITE setContainerTop)
    Q_PROPERTY(int ContainerLeft READ ContainerLeft WRITE setContainerLeft)
    Q_PROPERTY(int CardInvisibleTop READ CardInvisibleTop WRITE setCardInvisibleTop)
    Q_PROPERTY(int CardInvisibleLeft READ CardInvisibleLeft WRITE setCardInvisibleLeft)
    Q_PROPERTY(int CardOffset READ CardOffset WRITE setCardOffset)
    Q_PROPERTY(QObject *RefCtrl READ RefCtrl WRITE setRefCtrl STORED false)
    Q_PROPERTY(int ActiveControl READ ActiveControl WRITE setActiveControlValue)
    Q_PROPERTY(
        bool ActiveControlReset READ ActiveControlReset WRITE setActiveControlReset STORED false)
    Q_PROPERTY(int CTLUpdate READ CTLUpdate WRITE setCTLUpdate STORED false)
    Q_PROPERTY(int CTLGetLngPropertyType READ CTLGetLngPropertyType)

public:
    VxActCtrl(forms::ControlContainer *container, const QString &name, int index = -1);
    ~VxActCtrl() override;

    // The stored properties: keys, defaults and the members they fill, in the order they are
    // written. A new instance and a newly constructed one hold the defaults.
    static const forms::StoredProperties<VxActCtrl> &storedProperties();

    // The number of cards, kept on its own: the lists may hold fewer or more entries.
    int32_t ControlCount() const { return controlCount_; }
    void setControlCount(int32_t count);

    // Entries of the parsed lists: "" or 0 outside 0..n.
    Q_INVOKABLE QString ControlName(int idx) const;
    Q_INVOKABLE QString ControlDisplay(int idx) const;
    Q_INVOKABLE QString ControlKey(int idx) const;
    Q_INVOKABLE int ControlWidth(int idx) const;
    Q_INVOKABLE int ControlHeight(int idx) const;

    QString CTLClassName() const { return QStringLiteral("VxActCtrl"); }

    // Setting a list only stores its text; the parsed lists change with the next parse
    // (CTLUpdate, reading or writing the stored properties).
    QString CTLNames() const { return ctlNames_; }
    QString CTLDisplays() const { return ctlDisplays_; }
    QString CTLKeys() const { return ctlKeys_; }
    QString CTLWidth() const { return ctlWidth_; }
    QString CTLHeight() const { return ctlHeight_; }
    void setCTLNames(const QString &text);
    void setCTLDisplays(const QString &text);
    void setCTLKeys(const QString &text);
    void setCTLWidth(const QString &text);
    void setCTLHeight(const QString &text);

    Q_INVOKABLE void AboutBox();

    // The active card, or nullptr.
    QObject *ActCtrl() const;

    // Design-time actions: enlarge the shown card by half (and the window when needed).
    bool BExtendWidth() const { return false; }
    bool BExtendHeight() const { return false; }
    void setBExtendWidth(bool ignored);
    void setBExtendHeight(bool ignored);

    // The key of the active card; setting shows the first card with that key (card 1 when none
    // has it).
    QString ActiveControlByKey() const;
    void setActiveControlByKey(const QString &ky);
    // The first card 1..ControlCount whose key equals ky exactly; 0 when none.
    Q_INVOKABLE int GetControlIndexByKey(const QString &ky) const;

    // The live geometry of card idx, rounded half to even; 0 when it is not found.
    Q_INVOKABLE int GetControlWD(int idx) const;
    Q_INVOKABLE int GetControlHG(int idx) const;
    Q_INVOKABLE int GetControlLF(int idx) const;
    Q_INVOKABLE int GetControlTP(int idx) const;

    bool ArrangeAll() const { return false; }
    void setArrangeAll(bool ignored);
    // The control's default member: setting it opens the card chooser (Z_ACTCTR).
    bool ActiveControlDlg() const { return true; }
    void setActiveControlDlg(bool ignored);

    int32_t ContainerWidth() const { return containerWidth_; }
    int32_t ContainerHeight() const { return containerHeight_; }
    int32_t ContainerTop() const { return containerTop_; }
    int32_t ContainerLeft() const { return containerLeft_; }
    int32_t CardInvisibleTop() const { return cardInvisibleTop_; }
    int32_t CardInvisibleLeft() const { return cardInvisibleLeft_; }
    int32_t CardOffset() const { return cardOffset_; }
    void setContainerTop(int32_t value);
    void setContainerLeft(int32_t value);
    void setContainerWidth(int32_t value);
    void setContainerHeight(int32_t value);
    void setCardInvisibleTop(int32_t value);
    void setCardInvisibleLeft(int32_t value);
    void setCardOffset(int32_t value);

    // Does nothing; called at the end of creation and of reading the stored properties.
    Q_INVOKABLE void InitializeControl() {}

    // The display text of the control a name entry points at: its Caption, CaptionStored or Tag,
    // else "Steuerelement " and idx with at least two digits.
    Q_INVOKABLE QString GetControlDisplay(const QString &ct, int idx) const;

    // Navigation: the next, previous, first or last card; the plain forms wrap around, the X
    // forms stop at the ends.
    Q_INVOKABLE void NextControl();
    Q_INVOKABLE void NextControlX();
    Q_INVOKABLE void PrevControl();
    Q_INVOKABLE void PrevControlX();
    Q_INVOKABLE void FirstControl();
    Q_INVOKABLE void LastControl();

    // At run time the shown card takes the reference control's rectangle instead of the
    // container rectangle.
    QObject *RefCtrl() const { return refCtrl_.data(); }
    void setRefCtrl(QObject *control);

    // Rearranges all cards (design time only).
    Q_INVOKABLE void Refresh();
    // Places the shown card again, without hiding, showing or raising DisplayChange.
    Q_INVOKABLE void ResizeControl();

    // Lets go of the reference control. Safe to call any number of times.
    Q_INVOKABLE void TerminateControl();

    int32_t ActiveControl() const { return activeIndex_; }
    // Clamps n to 1..ControlCount (0 without cards; the caller's variable receives it), shows
    // that card and hides the previous one, also when it is the same card.
    void setActiveControl(int32_t &n);
    void setActiveControlValue(int n);
    bool ActiveControlReset() const { return false; }
    void setActiveControlReset(bool ignored);

    // The card with index idx, or nullptr.
    Q_INVOKABLE QObject *GetControl(int idx) const;
    // Parses the five lists; the value is ignored.
    int CTLUpdate() const { return 0; }
    void setCTLUpdate(int ignored);
    // The control type of card idx ("<Fehlt>" when it is not found).
    Q_INVOKABLE QString ThisControlTypeName(int idx) const;
    int CTLGetLngPropertyType() const;

    // The card shown before and the card shown now, at the end of every switch.
    forms::Event<int32_t &, int32_t &> DisplayChange;

    forms::PictureBox *ZDummy() const { return zDummy_; }

protected:
    void InitProperties() override;
    void ReadProperties(const forms::PropertyBag &bag) override;
    void WriteProperties(forms::PropertyBag &bag) const override;
    void UserControl_Resize() override;

private:
    void parseCardLists();
    forms::Control *findCard(int32_t idx) const;
    forms::Control *findNamedControl(const CardNameEntry &entry) const;
    bool isDesignTime() const;

    // Card switching (vx_act_ctrl_switching.cpp).
    void switchCard(int32_t &oldIndex, int32_t &newIndex);
    void parkCard(forms::Control *card, int32_t index);
    void placeActiveCard(forms::Control *card, int32_t index);
    void navigateCard(const QString &code);
    void arrangeCards();
    void extendActiveWidth();
    void extendActiveHeight();
    int32_t clampedIndex(int32_t n) const;
    // Stores a geometry value, rearranges and reports the change.
    void setGeometryValue(int32_t &field, int32_t value, const char *propertyName);

    // Stored; the constructor gives them their defaults from storedProperties().
    int32_t activeIndex_ = 0;
    int32_t controlCount_ = 0;
    QString ctlNames_;
    QString ctlDisplays_;
    QString ctlKeys_;
    QString ctlWidth_;
    QString ctlHeight_;
    int32_t cardInvisibleTop_ = 0;
    int32_t cardInvisibleLeft_ = 0;
    int32_t cardOffset_ = 0;
    int32_t containerTop_ = 0;
    int32_t containerLeft_ = 0;
    int32_t containerWidth_ = 0;
    int32_t containerHeight_ = 0;

    ParsedCardLists lists_;
    QPointer<QObject> refCtrl_;
    forms::PictureBox *zDummy_ = nullptr;
    bool sizing_ = false;
};
