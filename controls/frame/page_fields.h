// controls/frame: how the property pages of VxCont move values between their fields and the
// first selected control, by property name. A property the control lacks leaves the field as it
// was; a value the property refuses (a text that is no number) changes nothing and the next
// field follows.
#pragma once

#include <QString>

class QObject;

namespace forms {
class CheckBox;
class Control;
class ComboBox;
class TextBox;
} // namespace forms

namespace page_fields {

// The property's value as text.
void fillText(forms::TextBox *field, const QObject *control, const QString &property);
// Checked when the property's value And 1 is 1 (True, -1, checks the box).
void fillCheck(forms::CheckBox *field, const QObject *control, const QString &property);
// Selects the entry whose list index is the property's value; a value outside the list leaves
// the list as it was.
void fillList(forms::ComboBox *field, const QObject *control, const QString &property);

// The text unchanged; the control's property converts it.
bool applyText(const forms::TextBox *field, QObject *control, const QString &property);
// True when the box is checked (value 1), False otherwise (the grey state included).
bool applyCheck(const forms::CheckBox *field, QObject *control, const QString &property);
// The selected entry's index as a 16-bit integer; nothing when no entry is selected.
bool applyList(const forms::ComboBox *field, QObject *control, const QString &property);

// The property the control's description of its stored properties binds the page field (by its
// name) to; empty for a control without that binding.
QString boundProperty(const QString &field, const QObject *control);

// The same transfers for a field whose property the control's description of its stored
// properties names (forms::UserControl::storedKeyOfPageField, by the field's name); the field's
// kind (text box, check box, list) chooses the transfer. A field no entry names is left alone.
void fill(forms::Control *field, const QObject *control);
bool apply(const forms::Control *field, QObject *control);
// The same, for a page that edits any control by name: a control that binds the field edits the
// property it binds, any other control the named one.
void fill(forms::Control *field, const QObject *control, const QString &unboundProperty);
bool apply(const forms::Control *field, QObject *control, const QString &unboundProperty);

} // namespace page_fields
