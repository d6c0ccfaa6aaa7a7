// controls/container: the property page "Allgemein" of VxCont: the caption texts, the check-box
// properties, the alignments, the shadow geometry and the values of the flood bar. Each field
// edits the property the control's stored-property description binds to it, on the first
// selected control; further selected controls stay untouched.
#pragma once

#include "platform/forms/property_page.h"

#include <QList>

namespace forms {
class CheckBox;
class Control;
class ComboBox;
class CommandButton;
class Label;
class TextBox;
} // namespace forms

class cntProp : public forms::PropertyPage
{
    Q_OBJECT

public:
    explicit cntProp(QWidget *parent = nullptr);

    forms::TextBox *txtCaptionFrame;
    forms::CommandButton *cmdCaptionFrame;
    forms::TextBox *txtCaptionText;
    forms::CommandButton *cmdCaptionText;
    forms::TextBox *txtCaptionStored;
    forms::CommandButton *cmdCaptionStored;
    forms::CheckBox *chkEnabled;
    forms::CheckBox *chkUseMnemonic;
    forms::CheckBox *chkWordWrap;
    forms::ComboBox *cmbAlignment;
    forms::ComboBox *cmbAlignmentVertical;
    forms::ComboBox *cmbFloodBarType;
    forms::TextBox *txtShadowOffset;
    forms::TextBox *txtShadowSize;
    forms::TextBox *txtValue;
    forms::TextBox *txtMax;
    forms::TextBox *txtMin;
    forms::TextBox *txtFloodPercent;

    forms::Label *lblCaptionFrame;
    forms::Label *lblCaptionText;
    forms::Label *lblCaptionStored;
    forms::Label *lblAlignment;
    forms::Label *lblAlignmentVertical;
    forms::Label *lblFloodBarType;
    forms::Label *lblShadowOffset;
    forms::Label *lblShadowSize;
    forms::Label *lblValue;
    forms::Label *lblMax;
    forms::Label *lblMin;
    forms::Label *lblFloodPercent;

protected:
    void Initialize() override { PropertyPage_Initialize(); }
    void SelectionChanged() override { PropertyPage_SelectionChanged(); }
    void ApplyChanges() override { PropertyPage_ApplyChanges(); }

private:
    void PropertyPage_Initialize();
    void PropertyPage_SelectionChanged();
    void PropertyPage_ApplyChanges();
    // The fields in the order they are filled and applied.
    QList<forms::Control *> fieldsInOrder() const;
    void markChanged() { setChanged(true); }
    void cmdCaptionFrame_Click();
    void cmdCaptionText_Click();
    void cmdCaptionStored_Click();
};
