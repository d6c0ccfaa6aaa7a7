// controls/container: the property page "Style" of VxCont: one option button per ControlStyle, the
// property the control's stored-property description binds to the option group "optC".
#pragma once

#include "platform/forms/property_page.h"

#include <array>

namespace forms {
class Label;
class OptionButton;
} // namespace forms

class cntStyle : public forms::PropertyPage
{
    Q_OBJECT

public:
    explicit cntStyle(QWidget *parent = nullptr);

    forms::Label *lblMain;
    // The option with index i stands for ControlStyle i.
    std::array<forms::OptionButton *, 8> optC{};

protected:
    void SelectionChanged() override { PropertyPage_SelectionChanged(); }
    void ApplyChanges() override { PropertyPage_ApplyChanges(); }

private:
    void PropertyPage_SelectionChanged();
    void PropertyPage_ApplyChanges();
    void optC_Click(int index);
};
