// platform/forms: form files. A window's design data is a JSON document:
//   { "Form": { "Name": ..., "Properties": { "Caption": ..., "Width": ... } },
//     "Controls": [ { "Type": "Frame", "Name": "fra", "Index": 0,
//                     "Container": "picBox", "ContainerIndex": 2,   (absent: the form)
//                     "Parent": "mnuPop", "ParentIndex": 0,          (menus: the parent menu)
//                     "Left": ..., "Top": ..., "Width": ..., "Height": ...,
//                     "Visible": true, "Enabled": true, "Tag": "", "ToolTipText": "",
//                     "Properties": { ...the control's property bag... } }, ... ] }
// Controls are created in file order (a container before what it holds), get their extender
// values, and then read their property bag: user controls through ReadProperties, standard
// controls by setting the properties of the same names. Extender values and properties equal
// to their defaults are left out when writing, so a load and a write give back the same file.
#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>

namespace forms {

class Form;

// Loads design data into an empty form. On failure (not JSON, an unknown type, a container
// that is not there yet, a name twice) returns false with a message; controls created before
// the fault stay on the form.
bool loadForm(Form &form, const QJsonObject &design, QString *error = nullptr);
bool loadForm(Form &form, const QByteArray &json, QString *error = nullptr);
// From a file or a resource path (":/forms/main.json").
bool loadFormFile(Form &form, const QString &path, QString *error = nullptr);

// The design data of a form and its controls, in the form-file format.
QJsonObject saveForm(const Form &form);

} // namespace forms
