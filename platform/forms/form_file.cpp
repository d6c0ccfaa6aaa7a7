// platform/forms: form files.
#include "platform/forms/form_file.h"

#include "platform/forms/control.h"
#include "platform/forms/control_factory.h"
#include "platform/forms/form.h"
#include "platform/forms/menu.h"
#include "platform/forms/property_bag.h"
#include "platform/forms/user_control.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMetaProperty>

#include <memory>

namespace forms {

namespace {

// Returning false lets callers write return fail(...); a null error pointer only drops the
// message.
bool fail(QString *error, const QString &message)
{
    if (error)
        *error = message;
    return false;
}

QString describe(const QString &name, int index)
{
    // Example: name "cmd" with index 3 gives "cmd(3)"; a negative index gives just "cmd".
    return index >= 0 ? QStringLiteral("%1(%2)").arg(name).arg(index) : name;
}

// Reads a number entry; absent keeps the default, a wrong type fails.
bool readNumber(const QJsonObject &object, const QString &key, double &value)
{
    const QJsonValue entry = object.value(key);
    if (entry.isUndefined())
        return true;
    if (!entry.isDouble())
        return false;
    value = entry.toDouble();
    return true;
}

int readIndex(const QJsonObject &object, const QString &key)
{
    const QJsonValue entry = object.value(key);
    // Absent entries, non-numbers and numbers that are not whole (2.5) all give -1, the index of a
    // control that is not an array element.
    return entry.isDouble() ? entry.toInt(-1) : -1;
}

// Properties of the object's own classes (below Control or Form) that are saved.
bool isSavedProperty(const QObject &object, const QMetaProperty &property)
{
    // Name is written as the entry's own key, and CurrentX, CurrentY and UserMode are left out of
    // the bag.
    if (!property.isWritable() || !property.isStored())
        return false;
    const QString name = QString::fromLatin1(property.name());
    if (name == QLatin1String("CurrentX") || name == QLatin1String("CurrentY") ||
        name == QLatin1String("Name") || name == QLatin1String("UserMode"))
        return false;
    // The scale rectangle is saved only for a user scale; the fixed modes derive it.
    if (name.startsWith(QLatin1String("Scale")) && name != QLatin1String("ScaleMode"))
        return object.property("ScaleMode").toInt() == 0;
    return true;
}

void writeVariant(PropertyBag &bag, const QString &name, const QVariant &value)
{
    // The bag is rebuilt from its JSON with the one entry added. A type not handled below returns
    // early and is not saved. Unsigned colours go as long long, so 0x8000000F is written as
    // 2147483663.
    const int type = value.metaType().id();
    QJsonObject values = bag.toJson();
    if (value.metaType() == QMetaType::fromType<Font>())
        values.insert(name, value.value<Font>().toJson());
    else if (value.metaType() == QMetaType::fromType<Picture>())
        values.insert(name, pictureToJson(value.value<Picture>()));
    else if (type == QMetaType::Bool)
        values.insert(name, value.toBool());
    else if (type == QMetaType::QString)
        values.insert(name, value.toString());
    else if (type == QMetaType::Int || type == QMetaType::UInt || type == QMetaType::Short ||
             type == QMetaType::LongLong)
        values.insert(name, value.toLongLong());
    else if (type == QMetaType::Double || type == QMetaType::Float)
        values.insert(name, value.toDouble());
    else
        return;
    bag = PropertyBag(values);
}

bool sameValue(const QVariant &a, const QVariant &b)
{
    // Only two null pictures compare equal, so a non-null picture is always written.
    if (a.metaType() == QMetaType::fromType<Picture>())
        return a.value<Picture>().isNull() && b.value<Picture>().isNull();
    if (a.metaType() == QMetaType::fromType<Font>())
        return a.value<Font>() == b.value<Font>();
    return a == b;
}

// The properties of object that differ from those of a pristine object of the same class,
// from the first class below stopAt on.
PropertyBag changedProperties(const QObject &object, const QObject &pristine,
                              const QMetaObject &stopAt)
{
    // Starting at stopAt's property count skips the properties that stopAt and its bases declare.
    PropertyBag bag;
    const QMetaObject *meta = object.metaObject();
    for (int i = stopAt.propertyCount(); i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        if (!isSavedProperty(object, property))
            continue;
        const QVariant value = property.read(&object);
        if (!sameValue(value, property.read(&pristine)))
            writeVariant(bag, QString::fromLatin1(property.name()), value);
    }
    return bag;
}

bool placeControl(Form &form, const QJsonObject &entry, QString *error)
{
    const QString type = entry.value(QStringLiteral("Type")).toString();
    const QString name = entry.value(QStringLiteral("Name")).toString();
    const int index = readIndex(entry, QStringLiteral("Index"));
    if (name.isEmpty())
        return fail(error, QStringLiteral("A control without a name"));
    // A taken name and index fail. An entry without an index also fails when the one-argument
    // lookup finds that name.
    if (form.control(name, index) || (index < 0 && form.control(name)))
        return fail(error, QStringLiteral("%1 is there twice").arg(describe(name, index)));
    const QJsonValue bagValue = entry.value(QStringLiteral("Properties"));
    // An absent Properties gives an empty bag; one of the wrong type fails.
    if (!bagValue.isUndefined() && !bagValue.isObject())
        return fail(error, QStringLiteral("%1: Properties is not an object").arg(name));
    const PropertyBag bag(bagValue.toObject());

    // Menus take a parent menu instead of a container, and no position or tooltip.
    if (type == QLatin1String("Menu")) {
        Menu *parent = nullptr;
        const QString parentName = entry.value(QStringLiteral("Parent")).toString();
        if (!parentName.isEmpty()) {
            const int parentIndex = readIndex(entry, QStringLiteral("ParentIndex"));
            // The parent must come earlier in the file; a name that finds a control that is not a
            // menu fails too.
            parent = qobject_cast<Menu *>(form.control(parentName, parentIndex));
            if (!parent)
                return fail(
                    error,
                    QStringLiteral("%1: no menu %2").arg(name, describe(parentName, parentIndex)));
        }
        auto *menu = new Menu(&form, parent, name, index);
        menu->readProperties(bag);
        // Visible and Enabled default to true, because saveForm writes them only when false.
        menu->setVisible(entry.value(QStringLiteral("Visible")).toBool(true));
        menu->setEnabled(entry.value(QStringLiteral("Enabled")).toBool(true));
        menu->setTag(entry.value(QStringLiteral("Tag")).toString());
        return true;
    }

    ControlContainer *container = &form;
    const QString containerName = entry.value(QStringLiteral("Container")).toString();
    if (!containerName.isEmpty()) {
        const int containerIndex = readIndex(entry, QStringLiteral("ContainerIndex"));
        // Fails when no such control is there yet or the control found is not a ControlContainer.
        container = dynamic_cast<ControlContainer *>(form.control(containerName, containerIndex));
        if (!container)
            return fail(error, QStringLiteral("%1: no container %2")
                                   .arg(name, describe(containerName, containerIndex)));
    }
    // Checked before creating, so an unknown type gets its own message.
    if (!isControlTypeRegistered(type))
        return fail(error, QStringLiteral("%1: unknown control type \"%2\"").arg(name, type));
    Control *control = createControl(type, &form, container, name, index);
    if (!control)
        return fail(error, QStringLiteral("%1 could not be created").arg(name));

    // Absent Left and Top mean 0; absent Width and Height keep the size the new control already
    // has.
    double left = 0, top = 0, width = control->Width(), height = control->Height();
    if (!readNumber(entry, QStringLiteral("Left"), left) ||
        !readNumber(entry, QStringLiteral("Top"), top) ||
        !readNumber(entry, QStringLiteral("Width"), width) ||
        !readNumber(entry, QStringLiteral("Height"), height))
        return fail(error, QStringLiteral("%1: a position is not a number").arg(name));
    control->Move(left, top, width, height);
    control->setVisible(entry.value(QStringLiteral("Visible")).toBool(true));
    control->setEnabled(entry.value(QStringLiteral("Enabled")).toBool(true));
    control->setTag(entry.value(QStringLiteral("Tag")).toString());
    control->setToolTipText(entry.value(QStringLiteral("ToolTipText")).toString());
    // The bag is read after the extender values, as form_file.h describes.
    control->readProperties(bag);
    return true;
}

} // namespace

bool loadForm(Form &form, const QJsonObject &design, QString *error)
{
    // A missing "Form" object yields no name change and an empty property bag.
    const QJsonObject formEntry = design.value(QStringLiteral("Form")).toObject();
    const QString formName = formEntry.value(QStringLiteral("Name")).toString();
    if (!formName.isEmpty())
        form.setName(formName);
    const PropertyBag formBag(formEntry.value(QStringLiteral("Properties")).toObject());
    formBag.applyTo(&form);

    const QJsonValue controls = design.value(QStringLiteral("Controls"));
    // An absent Controls means no controls; a value of any other type fails.
    if (!controls.isUndefined() && !controls.isArray())
        return fail(error, QStringLiteral("Controls is not a list"));
    for (const QJsonValue &entry : controls.toArray()) {
        if (!entry.isObject())
            return fail(error, QStringLiteral("A control entry is not an object"));
        // The first failing entry stops loading; controls placed before it remain on the form.
        if (!placeControl(form, entry.toObject(), error))
            return false;
    }
    return true;
}

bool loadForm(Form &form, const QByteArray &json, QString *error)
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(json, &parseError);
    // A valid document whose top level is not an object is also refused.
    if (parseError.error != QJsonParseError::NoError || !document.isObject())
        return fail(error, QStringLiteral("Not a form file: %1").arg(parseError.errorString()));
    return loadForm(form, document.object(), error);
}

bool loadFormFile(Form &form, const QString &path, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return fail(error, QStringLiteral("%1: %2").arg(path, file.errorString()));
    // The whole file is read, then parsed as one document.
    return loadForm(form, file.readAll(), error);
}

QJsonObject saveForm(const Form &form)
{
    // Pristine objects give the defaults of the standard properties.
    Form pristineForm;
    QJsonObject formEntry;
    if (!form.Name().isEmpty())
        formEntry.insert(QStringLiteral("Name"), form.Name());
    // Stopping at QWidget saves only the properties declared by Form itself, and only where they
    // differ from a new Form's defaults.
    const PropertyBag formBag = changedProperties(form, pristineForm, QWidget::staticMetaObject);
    if (!formBag.isEmpty())
        formEntry.insert(QStringLiteral("Properties"), formBag.toJson());

    QJsonArray controls;
    // Entries follow the order of form.controls(); the loader needs each container before the
    // controls it holds.
    for (const Control *control : form.controls()) {
        QJsonObject entry;
        const QString type = designTypeName(control);
        entry.insert(QStringLiteral("Type"), type);
        entry.insert(QStringLiteral("Name"), control->Name());
        if (control->isArrayElement())
            entry.insert(QStringLiteral("Index"), control->Index());
        if (const auto *menu = qobject_cast<const Menu *>(control)) {
            if (const Menu *parent = menu->parentMenu()) {
                entry.insert(QStringLiteral("Parent"), parent->Name());
                if (parent->isArrayElement())
                    entry.insert(QStringLiteral("ParentIndex"), parent->Index());
            }
        } else {
            // A container that is not a Control, the form itself, writes no Container key, which
            // the loader reads as the form.
            const auto *container = qobject_cast<const Control *>(control->Container());
            if (container) {
                entry.insert(QStringLiteral("Container"), container->Name());
                if (container->isArrayElement())
                    entry.insert(QStringLiteral("ContainerIndex"), container->Index());
            }
            // Zero positions are omitted; the loader reads absent Left and Top back as 0.
            const auto putNumber = [&entry](const char *key, double value) {
                if (value != 0)
                    entry.insert(QLatin1String(key), value);
            };
            putNumber("Left", control->Left());
            putNumber("Top", control->Top());
            putNumber("Width", control->Width());
            putNumber("Height", control->Height());
            if (!control->ToolTipText().isEmpty())
                entry.insert(QStringLiteral("ToolTipText"), control->ToolTipText());
        }
        if (!control->Visible())
            entry.insert(QStringLiteral("Visible"), false);
        if (!control->Enabled())
            entry.insert(QStringLiteral("Enabled"), false);
        if (!control->Tag().isEmpty())
            entry.insert(QStringLiteral("Tag"), control->Tag());

        PropertyBag bag;
        // A user control writes its own bag; no pristine copy is compared.
        if (qobject_cast<const UserControl *>(control)) {
            control->writeProperties(bag);
        } else {
            std::unique_ptr<Control> pristine;
            if (qobject_cast<const Menu *>(control))
                pristine = std::make_unique<Menu>(nullptr, nullptr, QString());
            else
                pristine.reset(createControl(type, nullptr, &pristineForm, QString()));
            // When no pristine control could be made, the entry gets no Properties.
            if (pristine)
                bag = changedProperties(*control, *pristine, Control::staticMetaObject);
        }
        if (!bag.isEmpty())
            entry.insert(QStringLiteral("Properties"), bag.toJson());
        controls.append(entry);
    }
    QJsonObject design;
    design.insert(QStringLiteral("Form"), formEntry);
    // The loader treats an absent Controls as an empty list.
    if (!controls.isEmpty())
        design.insert(QStringLiteral("Controls"), controls);
    return design;
}

} // namespace forms
