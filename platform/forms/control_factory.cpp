// platform/forms: the control types by name.
#include "platform/forms/control_factory.h"

#include "platform/forms/check_box.h"
#include "platform/forms/combo_box.h"
#include "platform/forms/command_button.h"
#include "platform/forms/control_container.h"
#include "platform/forms/frame.h"
#include "platform/forms/image_control.h"
#include "platform/forms/image_list.h"
#include "platform/forms/label.h"
#include "platform/forms/line_control.h"
#include "platform/forms/list_box.h"
#include "platform/forms/list_view.h"
#include "platform/forms/option_button.h"
#include "platform/forms/picture_box.h"
#include "platform/forms/progress_bar.h"
#include "platform/forms/shape_control.h"
#include "platform/forms/text_box.h"
#include "platform/forms/timer.h"

#include <QHash>

namespace forms {

namespace {

// The dynamic property under which createControl stores the type name and from which
// designTypeName reads it back, so a user control keeps the name it was created under even if its
// class reports another.
constexpr char designTypeProperty[] = "_vx_designType";

QHash<QString, ControlCreator> &registry()
{
    // The table lives in a function-local static that is filled on first use, so a
    // registerControlType call from another module's start-up always finds the standard types
    // already present, whatever the order of static initialisation.
    static QHash<QString, ControlCreator> creators = [] {
        QHash<QString, ControlCreator> standard;
        // A generic lambda with an explicit template parameter: the null pointer argument only
        // carries the type T, and each call stores a creator that constructs a T from the
        // container, name and index.
        const auto add = [&standard]<typename T>(const char *name, T *) {
            standard.insert(QString::fromLatin1(name),
                            [](ControlContainer *container, const QString &controlName, int index) {
                                return new T(container, controlName, index);
                            });
        };
        // These names are the keys the lookup uses; registering one of them again replaces the
        // standard creator, because QHash::insert overwrites an existing key.
        add("Label", static_cast<Label *>(nullptr));
        add("TextBox", static_cast<TextBox *>(nullptr));
        add("ComboBox", static_cast<ComboBox *>(nullptr));
        add("ListBox", static_cast<ListBox *>(nullptr));
        add("CheckBox", static_cast<CheckBox *>(nullptr));
        add("OptionButton", static_cast<OptionButton *>(nullptr));
        add("CommandButton", static_cast<CommandButton *>(nullptr));
        add("Frame", static_cast<Frame *>(nullptr));
        add("PictureBox", static_cast<PictureBox *>(nullptr));
        add("Image", static_cast<Image *>(nullptr));
        add("Line", static_cast<Line *>(nullptr));
        add("Shape", static_cast<Shape *>(nullptr));
        add("Timer", static_cast<Timer *>(nullptr));
        add("ListView", static_cast<ListView *>(nullptr));
        add("ProgressBar", static_cast<ProgressBar *>(nullptr));
        add("ImageList", static_cast<ImageList *>(nullptr));
        return standard;
    }();
    return creators;
}

} // namespace

void registerControlType(const QString &typeName, ControlCreator creator)
{
    // A second registration under the same name overwrites the first creator.
    registry().insert(typeName, std::move(creator));
}

bool isControlTypeRegistered(const QString &typeName)
{
    return registry().contains(typeName);
}

Control *createControl(const QString &typeName, ControlHost *host, ControlContainer *container,
                       const QString &name, int index)
{
    const auto it = registry().constFind(typeName);
    // An unknown type or a missing container returns nullptr before any creator runs; a creator
    // that itself returns nullptr is also passed through.
    if (it == registry().constEnd() || !container)
        return nullptr;
    Control *control = (*it)(container, name, index);
    if (!control)
        return nullptr;
    // With no host given, setHost is skipped and the control stays as its constructor set it up.
    if (host)
        control->setHost(host);
    // Set only after construction succeeded, so every control this function returns carries its
    // type name.
    control->setProperty(designTypeProperty, typeName);
    return control;
}

QString designTypeName(const Control *control)
{
    if (!control)
        return {};
    const QString stored = control->property(designTypeProperty).toString();
    // A control not made through createControl has no such property, so the empty string falls
    // back to the control's own typeName().
    return stored.isEmpty() ? control->typeName() : stored;
}

} // namespace forms
