// app/window: the controls the windows find by name in their designs.
#include "app/window/design_controls.h"

#include "controls/cards/vx_act_ctrl.h"
#include "controls/container/vx_cont.h"
#include "controls/lineinput/vx_line_in.h"
#include "controls/picture/vx_pict.h"
#include "platform/forms/check_box.h"
#include "platform/forms/combo_box.h"
#include "platform/forms/command_button.h"
#include "platform/forms/control_host.h"
#include "platform/forms/label.h"
#include "platform/forms/list_view.h"
#include "platform/forms/option_button.h"
#include "platform/forms/progress_bar.h"

#include <QString>
#include <QtGlobal>

#include <cstring>

namespace {

// Type descriptors that pair each listed control with the class it must have; designControl itself
// never reads them.
const QMetaObject *const actions = &VxActCtrl::staticMetaObject;
const QMetaObject *const button = &forms::CommandButton::staticMetaObject;
const QMetaObject *const checkBox = &forms::CheckBox::staticMetaObject;
const QMetaObject *const comboBox = &forms::ComboBox::staticMetaObject;
const QMetaObject *const container = &VxCont::staticMetaObject;
const QMetaObject *const input = &VxLineIn::staticMetaObject;
const QMetaObject *const label = &forms::Label::staticMetaObject;
const QMetaObject *const listView = &forms::ListView::staticMetaObject;
const QMetaObject *const option = &forms::OptionButton::staticMetaObject;
const QMetaObject *const progressBar = &forms::ProgressBar::staticMetaObject;
const QMetaObject *const viewer = &VxPict::staticMetaObject;

// Control arrays list their index range: cmbFMT covers 0 to 3 and optDF covers 0 to 1. Every other
// entry is a single control, with -1 as both bounds.
const DesignControl mainWindowList[] = {
    {"AA", actions},       {"pC4", container},       {"lv", listView},
    {"PRV", viewer},       {"cmdOpen", button},      {"cmdOpenF", button},
    {"cmdRemove", button}, {"cmdRemoveAll", button}, {"cmbTyp", input},
    {"txtB", input},       {"cmbFB", comboBox},      {"txtH", input},
    {"cmbFH", comboBox},   {"cmbFMT", input, 0, 3},  {"chkEXF", checkBox},
    {"chkDU", checkBox},   {"txtDst", input},        {"txtSFor", input},
    {"txtRep", input},     {"optDF", option, 0, 1},  {"chkKeepDir", checkBox},
    {"chkDel", checkBox},  {"lvStat", listView},     {"prog", progressBar},
    {"picPrev", viewer},   {"cmdStop", button},      {"lblStat", label},
    {"cmdZ", button},      {"cmdW", button},         {"Command1", button},
    {"cmdCFG", button},    {"cmdOK", button},
};

// txtIni is an array whose indexes run from 5 to 9.
const DesignControl settingsDialogList[] = {
    {"txtIni", input, 5, 9},
    {"cmdSave", button},
    {"cmdAB", button},
    {"cmdInit", button},
};

} // namespace

std::span<const DesignControl> mainWindowControls()
{
    return mainWindowList;
}

std::span<const DesignControl> settingsDialogControls()
{
    return settingsDialogList;
}

// Looks up a control after asserting that the list allows the name and index. For example,
// ("cmbFMT", 2) passes, ("cmbFMT", 4) asserts, and ("txtB", -1) passes because -1 lies within
// -1..-1.
forms::Control *designControl(const forms::ControlHost &design, std::span<const DesignControl> list,
                              const char *name, int index)
{
    // Only the assertion reads this, and that assertion is compiled out when Qt assertions are
    // disabled, hence maybe_unused.
    [[maybe_unused]] bool listed = false;
    for (const DesignControl &entry : list) {
        // A later entry with the same name overwrites the result of an earlier one. Asking for an
        // array control without an index fails, because -1 is below its first index.
        if (std::strcmp(entry.name, name) == 0)
            listed = index >= entry.firstIndex && index <= entry.lastIndex;
    }
    Q_ASSERT_X(listed, name, "a control the window uses is missing from its design list");
    const QString controlName = QString::fromLatin1(name);
    // A negative index uses the single-control lookup, and any other index uses the array lookup.
    return index < 0 ? design.control(controlName) : design.control(controlName, index);
}
