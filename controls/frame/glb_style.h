// controls/frame: the property page "Rahmen" for the frame of a control: border style,
// rings, offsets and caption. It knows no control class: it edits the eleven frame properties
// (BorderPageProperties) by name on the first selected control, so VxCont and VxPict both use it.
#pragma once

#include "platform/forms/property_page.h"

#include <QStringList>

namespace forms {
class CheckBox;
class ComboBox;
class CommandButton;
class Label;
class TextBox;
} // namespace forms

// The frame properties the page edits, in the order it reads and writes them.
QStringList BorderPageProperties();

class glbStyle : public forms::PropertyPage
{
    Q_OBJECT

public:
    explicit glbStyle(QWidget *parent = nullptr);

    forms::Label *lblMain;
    forms::TextBox *txtFrameWidth;
    forms::CommandButton *cmdFrameWidth;
    forms::CheckBox *chkFrameOuter;
    forms::CheckBox *chkFrameInner;
    forms::CheckBox *chkLightBorders;
    forms::CheckBox *chkShowBorderShape;
    forms::TextBox *txtCaption;
    forms::CommandButton *cmdCaption;
    forms::TextBox *txtTopOffset;
    forms::CommandButton *cmdTopOffset;
    forms::TextBox *txtOuterOffset;
    forms::CommandButton *cmdOuterOffset;
    forms::TextBox *txtBorderWidth;
    forms::CommandButton *cmdBorderWidth;
    forms::TextBox *txtWorkHeight;
    forms::CommandButton *cmdWorkHeight;
    forms::ComboBox *cmbBorderStyle;

    forms::Label *lblFrameWidth;
    forms::Label *lblCaption;
    forms::Label *lblTopOffset;
    forms::Label *lblOuterOffset;
    forms::Label *lblBorderWidth;
    forms::Label *lblWorkHeight;
    forms::Label *lblBorderStyle;

protected:
    void Initialize() override { PropertyPage_Initialize(); }
    void SelectionChanged() override { PropertyPage_SelectionChanged(); }
    void ApplyChanges() override { PropertyPage_ApplyChanges(); }

private:
    void PropertyPage_Initialize();
    void PropertyPage_SelectionChanged();
    void PropertyPage_ApplyChanges();
};
