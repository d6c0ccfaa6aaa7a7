// controls/frame: the field transfers of the VxCont property pages.
#include "controls/frame/page_fields.h"

#include "platform/forms/check_box.h"
#include "platform/forms/combo_box.h"
#include "platform/forms/property_page.h"
#include "platform/forms/text_box.h"

namespace page_fields {

void fillText(forms::TextBox *field, const QObject *control, const QString &property)
{
    const QVariant value = forms::readPropertyByName(control, property);
    if (value.isValid() && value.canConvert<QString>())
        field->setText(value.toString());
}

void fillCheck(forms::CheckBox *field, const QObject *control, const QString &property)
{
    const QVariant value = forms::readPropertyByName(control, property);
    if (!value.isValid())
        return;
    // True is -1 in the classic value: "And 1" checks the box for it.
    const int number =
        value.typeId() == QMetaType::Bool ? (value.toBool() ? -1 : 0) : value.toInt();
    field->setValue(number & 1);
}

void fillList(forms::ComboBox *field, const QObject *control, const QString &property)
{
    const QVariant value = forms::readPropertyByName(control, property);
    bool converted = false;
    const int index = value.toInt(&converted);
    if (!value.isValid() || !converted || index < -1 || index >= field->ListCount())
        return;
    field->setListIndex(index);
}

bool applyText(const forms::TextBox *field, QObject *control, const QString &property)
{
    return forms::writePropertyByName(control, property, field->Text());
}

bool applyCheck(const forms::CheckBox *field, QObject *control, const QString &property)
{
    return forms::writePropertyByName(control, property, field->Value() == 1);
}

bool applyList(const forms::ComboBox *field, QObject *control, const QString &property)
{
    const int index = field->ListIndex();
    if (index < 0)
        return false;
    return forms::writePropertyByName(control, property, QVariant::fromValue<short>(short(index)));
}

} // namespace page_fields
