// controls/container: the property page "Style" of VxCont.
#include "controls/container/cnt_style.h"

#include "controls/container/vx_cont.h"
#include "controls/frame/page_fields.h"
#include "platform/forms/label.h"
#include "platform/forms/option_button.h"

// Creates eight option buttons under the shared name optC with indices 0 to 7, stacked 330 apart
// from top 480, each captioned with its style's name.
cntStyle::cntStyle(QWidget *parent)
    : PropertyPage(parent)
{
    setCaption(QStringLiteral("Style"));
    setPageSize(6000, 3600);
    lblMain = new forms::Label(this, QStringLiteral("lblMain"));
    lblMain->setCaption(QStringLiteral("Aussehen des Steuerelementes"));
    lblMain->Move(120, 120, 5000, 255);
    for (int index = 0; index < int(optC.size()); ++index) {
        auto *option = new forms::OptionButton(this, QStringLiteral("optC"), index);
        option->setCaption(ContControlStyleName(index));
        option->Move(240, 480 + index * 330, 4500, 300);
        option->Click.connect([this, index] { optC_Click(index); });
        optC[size_t(index)] = option;
    }
}

// Any click only marks the page changed; the index is not used.
void cntStyle::optC_Click(int)
{
    setChanged(true);
}

// A bound value that is not an integer in 0..7 selects no option, which leaves the previous
// selection standing.
void cntStyle::PropertyPage_SelectionChanged()
{
    const QObject *control = firstSelectedControl();
    // The property the option group stands for, as the control's description binds it.
    const QString property = page_fields::boundProperty(QStringLiteral("optC"), control);
    if (property.isEmpty())
        return;
    bool converted = false;
    const int style = forms::readPropertyByName(control, property).toInt(&converted);
    if (converted && style >= 0 && style < int(optC.size()))
        optC[size_t(style)]->setValue(true);
}

// Writes the index of the first option that is set, or 0 when none is.
void cntStyle::PropertyPage_ApplyChanges()
{
    QObject *control = firstSelectedControl();
    const QString property = page_fields::boundProperty(QStringLiteral("optC"), control);
    if (property.isEmpty())
        return;
    int32_t style = 0;
    for (int index = 0; index < int(optC.size()); ++index) {
        if (optC[size_t(index)]->Value()) {
            style = index;
            break;
        }
    }
    forms::writePropertyByName(control, property, QVariant(int(style)));
}
