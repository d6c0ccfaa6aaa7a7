// controls/frame: control type names.
#include "controls/frame/control_type_name.h"

#include "controls/frame/control_protocol.h"
#include "platform/forms/control.h"

#include <QObject>
#include <QVariant>

namespace {

// The standard controls of the form runtime, in the order they are tested.
constexpr const char16_t *standardTypes[] = {
    u"PictureBox",   u"Label",    u"TextBox", u"Frame",      u"CommandButton", u"CheckBox",
    u"OptionButton", u"ComboBox", u"ListBox", u"HScrollBar", u"VScrollBar",    u"DriveListBox",
    u"FileListBox",  u"Shape",    u"Line",    u"Image",      u"Data",
};

// The common controls, recognised by the first of these members they have.
struct MemberProbe
{
    const char *member;
    const char16_t *typeName;
};

constexpr MemberProbe commonControlProbes[] = {
    {"SimpleText", u"StatusBar"},
    {"TickFrequency", u"Slider"},
    {"LineStyle", u"TreeView"},
    {"SortOrder", u"ListView"},
    {"ListImages", u"ImageList"},
    {"Min", u"ProgressBar"},
    {"AllowBigSelection", u"MSFlexGrid"},
    {"BulletIndent", u"RichTextBox"},
    {"MultiRow", u"TabStrip"},
    {"ButtonHeight", u"ToolBar"},
};

// A collection answers its count; anything else that was read counts as answering too when it
// is a list value.
bool countReadable(const QVariant &collection)
{
    if (const QObject *object = collection.value<QObject *>())
        return object->property("Count").isValid() || object->property("count").isValid();
    return collection.canConvert<QVariantList>();
}

bool probeSucceeds(const QObject *control, const char *member)
{
    const QVariant value = control->property(member);
    if (!value.isValid())
        return false;
    // The image list is only taken as one when its collection can be counted too.
    if (qstrcmp(member, "ListImages") == 0)
        return countReadable(value);
    return true;
}

} // namespace

QString GetControlTypeName(const QObject *ctl)
{
    if (!ctl)
        return QStringLiteral("<Fehlt>");

    const QString className = ctl->property(VxControlProtocol::CTLClassName).toString();
    if (!className.isEmpty())
        return className;

    const QString type = forms::controlTypeName(ctl);
    for (const char16_t *standardType : standardTypes) {
        if (type == QStringView(standardType))
            return type;
    }

    for (const MemberProbe &probe : commonControlProbes) {
        if (probeSucceeds(ctl, probe.member))
            return QString::fromUtf16(probe.typeName);
    }
    return QStringLiteral("<Unbekannt>");
}
