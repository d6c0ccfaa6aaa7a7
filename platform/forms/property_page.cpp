// platform/forms: the design-time property page.
#include "platform/forms/property_page.h"

#include "platform/base/number.h"
#include "platform/forms/control.h"
#include "platform/forms/twips.h"

#include <QLocale>
#include <QMetaProperty>

#include <cmath>
#include <limits>
#include <optional>

namespace forms {

namespace {

// Text is trimmed and read in the C locale, so " 2.5 " gives 2.5 and "abc" gives no number.
std::optional<double> numberFrom(const QVariant &value)
{
    if (value.typeId() == QMetaType::QString) {
        bool ok = false;
        const double number = QLocale::c().toDouble(value.toString().trimmed(), &ok);
        return ok ? std::optional<double>(number) : std::nullopt;
    }
    // The same -1 and 0 for a bool as the property bag uses.
    if (value.typeId() == QMetaType::Bool)
        return value.toBool() ? -1.0 : 0.0; // the classic True
    bool ok = false;
    // Other types go through QVariant's own conversion, which must succeed and give a finite
    // number.
    const double number = value.toDouble(&ok);
    return ok && std::isfinite(number) ? std::optional<double>(number) : std::nullopt;
}

QVariant convertForType(const QVariant &value, int typeId)
{
    // A value already of the property's type passes unchanged, without the checks below.
    if (value.typeId() == typeId)
        return value;
    switch (typeId) {
    case QMetaType::Short:
        // Short and Int need a number that base::toInt16 or base::toInt32 accepts; otherwise the
        // result is invalid and the write is refused.
        if (const auto number = numberFrom(value))
            if (const auto whole = base::toInt16(*number))
                return QVariant::fromValue<short>(*whole);
        return {};
    case QMetaType::Int:
        if (const auto number = numberFrom(value))
            if (const auto whole = base::toInt32(*number))
                return QVariant(int(*whole));
        return {};
    case QMetaType::UInt:
        if (const auto number = numberFrom(value))
            if (const auto whole = base::toInt64(*number);
                whole && *whole >= 0 && *whole <= std::numeric_limits<uint32_t>::max())
                return QVariant(uint(*whole));
        return {};
    case QMetaType::Double:
        if (const auto number = numberFrom(value))
            return QVariant(*number);
        return {};
    case QMetaType::Float:
        if (const auto number = numberFrom(value))
            return QVariant(float(*number));
        return {};
    case QMetaType::Bool:
        // True or False as text, in any case, comes before the number rule: "true" gives true,
        // "-1" gives true through the number rule, and "yes" gives nothing.
        if (value.typeId() == QMetaType::QString) {
            const QString text = value.toString().trimmed();
            if (text.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
                return QVariant(true);
            if (text.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
                return QVariant(false);
        }
        if (const auto number = numberFrom(value))
            return QVariant(*number != 0);
        return {};
    case QMetaType::QString:
        // Anything QVariant can turn into text becomes text, except a list.
        if (value.canConvert<QString>() && value.typeId() != QMetaType::QVariantList)
            return QVariant(value.toString());
        return {};
    // Other property types, Font among them, cannot be written this way.
    default:
        return {};
    }
}

} // namespace

PropertyPage::PropertyPage(QWidget *parent)
    : QWidget(parent)
{}

PropertyPage::~PropertyPage()
{
    // Terminate runs from the host while the page is whole; here only the parts go.
    deleteChildControls();
    // Deleting a control takes it out of controls(), which is what lets this loop end.
    while (!controls().isEmpty())
        delete controls().constLast();
}

void PropertyPage::setCaption(const QString &caption)
{
    caption_ = caption;
    // captionChanged fires on every call, even with the same text.
    emit captionChanged(caption);
}

void PropertyPage::setChanged(bool changed)
{
    // Setting the same value emits nothing.
    if (changed_ == changed)
        return;
    changed_ = changed;
    emit changedChanged(changed);
}

QList<QObject *> PropertyPage::SelectedControls() const
{
    QList<QObject *> controls;
    for (const QPointer<QObject> &control : selected_) {
        // QPointer becomes null for a control deleted since the selection, so it is left out.
        if (control)
            controls.append(control.data());
    }
    return controls;
}

QObject *PropertyPage::firstSelectedControl() const
{
    const QList<QObject *> controls = SelectedControls();
    return controls.isEmpty() ? nullptr : controls.constFirst();
}

void PropertyPage::setPageSize(double widthTwips, double heightTwips)
{
    // Each side is at least one pixel, so a zero twips size still gives a page.
    resize(std::max(1, qRound(twipsToPixelsX(widthTwips))),
           std::max(1, qRound(twipsToPixelsY(heightTwips))));
}

void PropertyPage::initializePage()
{
    // Later calls do nothing, so Initialize runs at most once.
    if (initialized_)
        return;
    initialized_ = true;
    Initialize();
}

void PropertyPage::changeSelection(const QList<QObject *> &controls)
{
    // The old selection is replaced, not merged; SelectionChanged runs on every call, even with an
    // unchanged or empty list.
    selected_.clear();
    for (QObject *control : controls)
        selected_.append(control);
    SelectionChanged();
}

bool PropertyPage::applyPage()
{
    if (!changed_)
        return false;
    ApplyChanges();
    // Changed is cleared after ApplyChanges, so a setChanged(true) made inside ApplyChanges does
    // not last.
    setChanged(false);
    return true;
}

void PropertyPage::terminatePage()
{
    // A page never initialized is not terminated, and a second call does nothing.
    if (terminated_ || !initialized_)
        return;
    terminated_ = true;
    Terminate();
}

QVariant readPropertyByName(const QObject *object, const QString &name)
{
    // A null object or an empty name reads as an invalid value, as does a property that is missing
    // or not readable.
    if (!object || name.isEmpty())
        return {};
    const QMetaObject *meta = object->metaObject();
    const int index = meta->indexOfProperty(name.toLatin1().constData());
    if (index < 0 || !meta->property(index).isReadable())
        return {};
    return meta->property(index).read(object);
}

bool writePropertyByName(QObject *object, const QString &name, const QVariant &value)
{
    // An invalid value is refused before the lookup, so a failed read cannot be written back.
    if (!object || name.isEmpty() || !value.isValid())
        return false;
    const QMetaObject *meta = object->metaObject();
    const int index = meta->indexOfProperty(name.toLatin1().constData());
    if (index < 0)
        return false;
    const QMetaProperty property = meta->property(index);
    if (!property.isWritable())
        return false;
    // A failed conversion or a write the property refuses returns false.
    const QVariant converted = convertForType(value, property.metaType().id());
    return converted.isValid() && property.write(object, converted);
}

} // namespace forms
