// controls/frame: the field transfers of the property pages.
#include "controls/frame/page_fields.h"

#include "platform/forms/check_box.h"
#include "platform/forms/combo_box.h"
#include "platform/forms/property_page.h"
#include "platform/forms/text_box.h"
#include "platform/forms/user_control.h"

namespace page_fields {

void fillText(forms::TextBox *field, const QObject *control, const QString &property)
{
    const QVariant value = forms::readPropertyByName(control, property);
    // If the control lacks the property, the value is invalid; if it cannot become text, the field
    // keeps its old text.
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
    // -1 (no selection) is accepted, and the top index is ListCount - 1. With ListCount 3, a value
    // of 3 is rejected and -1 clears the selection. A value that is not numeric fails the
    // conversion and leaves the list as it was.
    if (!value.isValid() || !converted || index < -1 || index >= field->ListCount())
        return;
    field->setListIndex(index);
}

bool applyText(const forms::TextBox *field, QObject *control, const QString &property)
{
    // The control's property decides whether the text is acceptable. The return value reports
    // whether the write succeeded, so a refused value changes nothing.
    return forms::writePropertyByName(control, property, field->Text());
}

bool applyCheck(const forms::CheckBox *field, QObject *control, const QString &property)
{
    // Only value 1 counts as checked; any other value, such as the grey state, writes False.
    return forms::writePropertyByName(control, property, field->Value() == 1);
}

bool applyList(const forms::ComboBox *field, QObject *control, const QString &property)
{
    const int index = field->ListIndex();
    // With no entry selected the index is negative. Nothing is written, and the caller sees false.
    if (index < 0)
        return false;
    return forms::writePropertyByName(control, property, QVariant::fromValue<short>(short(index)));
}

QString boundProperty(const QString &field, const QObject *control)
{
    // Only a forms::UserControl carries page-field bindings; for any other control the result is
    // empty.
    const auto *owner = qobject_cast<const forms::UserControl *>(control);
    return owner ? owner->storedKeyOfPageField(field) : QString();
}

namespace {

QString propertyOf(const forms::Control *field, const QObject *control,
                   const QString &unboundProperty)
{
    const QString bound = boundProperty(field->Name(), control);
    // A binding takes priority over the page's property name. If both are empty, the result is
    // empty, and fill and apply then do nothing.
    return bound.isEmpty() ? unboundProperty : bound;
}

} // namespace

void fill(forms::Control *field, const QObject *control)
{
    // The empty unbound name means that only fields the control binds are transferred.
    fill(field, control, QString());
}

bool apply(const forms::Control *field, QObject *control)
{
    return apply(field, control, QString());
}

void fill(forms::Control *field, const QObject *control, const QString &unboundProperty)
{
    const QString property = propertyOf(field, control, unboundProperty);
    if (property.isEmpty())
        return;
    // The field's kind is found by qobject_cast; a field that is none of the three kinds is left
    // as it is.
    if (auto *text = qobject_cast<forms::TextBox *>(field))
        fillText(text, control, property);
    else if (auto *check = qobject_cast<forms::CheckBox *>(field))
        fillCheck(check, control, property);
    else if (auto *list = qobject_cast<forms::ComboBox *>(field))
        fillList(list, control, property);
}

bool apply(const forms::Control *field, QObject *control, const QString &unboundProperty)
{
    const QString property = propertyOf(field, control, unboundProperty);
    if (property.isEmpty())
        return false;
    if (const auto *text = qobject_cast<const forms::TextBox *>(field))
        return applyText(text, control, property);
    if (const auto *check = qobject_cast<const forms::CheckBox *>(field))
        return applyCheck(check, control, property);
    if (const auto *list = qobject_cast<const forms::ComboBox *>(field))
        return applyList(list, control, property);
    // A field that is not a text box, check box or list writes nothing and reports false.
    return false;
}

} // namespace page_fields
