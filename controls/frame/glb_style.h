// controls/frame: the property page "Rahmen" for the frame of a control: border style,
// rings, offsets and caption. It knows no control class: each field edits the property the first
// selected control's stored-property description binds it to (VxCont and VxPict bind the eleven
// frame properties), and on any other control the frame property of BorderPageProperties by
// name.
#pragma once

#include "platform/forms/property_page.h"

#include <QStringList>

namespace forms {
class CheckBox;
class Control;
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
    QList<forms::Control *> fieldsInOrder() const;
};
