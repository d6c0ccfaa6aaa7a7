/*
 * Builds the settings dialog from its form design and ties its five line fields (indexes 5 to 9)
 * and three command buttons to handlers, keeping one changed flag between them. The load command
 * fills each field from the JPG section of the ini file under the field's Tag, and any later edit
 * sets the flag. The save command, the close command and the close box all pass through
 * SaveConfigIfChanged. It asks only when the flag is set, refuses and refocuses the first field
 * out of range, and otherwise writes every field back. The "?" button on a field shows the drawing
 * codes for that field's Tag.
 */
#include "app/window/settings_dialog.h"

#include "app/configuration.h"
#include "app/window/design_controls.h"
#include "common/ini.h"
#include "controls/frame/control_termination.h"
#include "controls/lineinput/vx_line_in.h"
#include "platform/forms/command_button.h"
#include "platform/forms/form_file.h"
#include "platform/forms/message_box_codes.h"
#include "platform/forms/services.h"

#include <QIcon>
#include <QRegularExpression>
#include <QStringList>

// Outside any namespace: the resource's initialiser is declared where this is used.
static void initFormResources()
{
    // Registers the compiled-in resources so that the ":/forms/B_CFG.json" path used by the
    // constructor can be read. It must run before the design is loaded.
    Q_INIT_RESOURCE(vxresize);
}

namespace {

// Design indexes map onto txtIni_ slots by subtracting firstField: index 5 goes to slot 0, and
// index 9 to slot 4.
constexpr int16_t firstField = 5;
constexpr int16_t lastField = 9;
const QString jpgSection = QStringLiteral("JPG");

} // namespace

SettingsDialog::SettingsDialog(QString iniFile, QWidget *parent)
    : forms::Form(parent)
    , iniFile_(std::move(iniFile))
{
    initFormResources();
    // The result is kept for isDesignLoaded(). The lookups below handle a missing or mistyped
    // control by leaving its slot null and connecting no handler.
    designLoaded_ = forms::loadFormFile(*this, QStringLiteral(":/forms/B_CFG.json"));
    const auto list = settingsDialogControls();
    for (int16_t index = firstField; index <= lastField; ++index) {
        // qobject_cast yields null when the found control is not a VxLineIn, so a control of the
        // wrong type counts as absent.
        auto *field = qobject_cast<VxLineIn *>(designControl(*this, list, "txtIni", index));
        txtIni_[index - firstField] = field;
        if (!field)
            continue;
        // The index is captured by value so each field's handlers know which field raised them.
        // Both handlers receive the design index, not the slot.
        field->Change.connect([this, index] { txtIni_Change(index); });
        field->ButtonClicked.connect([this, index] { txtIni_ButtonClicked(index); });
    }
    if (forms::Control *command = designControl(*this, list, "cmdInit"))
        command->Click.connect([this] { cmdInit_Click(); });
    if (forms::Control *command = designControl(*this, list, "cmdSave"))
        command->Click.connect([this] { cmdSave_Click(); });
    if (forms::Control *command = designControl(*this, list, "cmdAB"))
        command->Click.connect([this] { cmdAB_Click(); });
    Load.connect([this] { Form_Load(); });
    // cancel is passed by reference so Form_QueryUnload can keep the form open. The second
    // argument is ignored.
    QueryUnload.connect([this](int16_t &cancel, int16_t) { Form_QueryUnload(cancel); });
}

SettingsDialog::~SettingsDialog() = default;

void SettingsDialog::pressLoadCommand()
{
    // The dialog can only be loaded through the command; there is no direct call. Setting its
    // value to true stands for a press, and the tests use the same route for cmdSave and cmdAB.
    auto *command = qobject_cast<forms::CommandButton *>(
        designControl(*this, settingsDialogControls(), "cmdInit"));
    if (command)
        command->setValue(true);
}

void SettingsDialog::Form_Load()
{
    setWindowIcon(QIcon());
}

void SettingsDialog::cmdInit_Click()
{
    // Each field reads the key named by its own Tag. A key missing from the ini file gives an
    // empty text.
    for (VxLineIn *field : txtIni_) {
        if (field)
            field->setText(IniGetString(iniFile_, jpgSection, field->Tag(), QString()));
    }
    // setText above raises each field's Change event, which sets the flag. Clearing it only after
    // the loop makes a freshly loaded dialog count as unchanged.
    ConfigChanged_ = 0;
}

void SettingsDialog::txtIni_Change(int16_t)
{
    // Any edit in any of the five fields marks the whole dialog. The index is not used.
    ConfigChanged_ = 1;
}

void SettingsDialog::txtIni_ButtonClicked(int16_t index)
{
    // Guards against an index outside 5..9 and against a slot the design did not fill.
    if (index < firstField || index > lastField || !txtIni_[index - firstField])
        return;
    ShowGdiParamHelp(txtIni_[index - firstField]->Tag());
}

QString SettingsDialog::GdiParamHelpText(const QString &key)
{
    QStringList lines;
    // Only these four keys have help. Any other key, such as "PRZ", leaves lines empty, so the
    // text is "" and ShowGdiParamHelp shows nothing.
    if (key == u"INT")
        lines = {"0 = Default",
                 "1 = LowQuality",
                 "2 = HighQuality",
                 "3 = Bilinear",
                 "4 = Bicubic",
                 "5 = NearestNeighbor",
                 "6 = HighQualityBilinear",
                 "7 = HighQualityBicubic"};
    else if (key == u"SMT")
        lines = {"0 = Default", "1 = HighSpeed", "2 = HighQuality", "3 = None", "4 = AntiAlias"};
    else if (key == u"PXL")
        lines = {"0 = Default", "1 = HighSpeed", "2 = HighQuality", "3 = None", "4 = Half"};
    else if (key == u"CMP")
        lines = {"0 = Default", "1 = HighSpeed", "2 = HighQuality", "3 = GammaCorrected",
                 "4 = AssumeLinear"};
    QString text;
    for (const QString &line : lines)
        text += line + QStringLiteral("\r\n");
    return text;
}

void SettingsDialog::ShowGdiParamHelp(const QString &key)
{
    const QString text = GdiParamHelpText(key);
    if (!text.isEmpty())
        forms::MsgBox(text, forms::MsgBoxStyle::OkOnly + forms::MsgBoxStyle::Information,
                      QStringLiteral("GDI Parameterhilfe"));
}

VxLineIn *SettingsDialog::FirstFieldOutOfRange() const
{
    for (VxLineIn *field : txtIni_) {
        // Fields are checked in slot order, so the quality field (index 5) is reported before INT
        // (index 6) when both are out of range.
        if (field && !IsQualitySettingValid(field->Tag(), field->Text()))
            return field;
    }
    return nullptr;
}

bool SettingsDialog::SaveConfigIfChanged()
{
    // With nothing changed there is no question, and the caller may go on to close.
    if (ConfigChanged_ == 0)
        return true;
    const int answer = forms::MsgBox(QStringLiteral("Wollen Sie Ihre Änderungen speichern ?"),
                                     forms::MsgBoxStyle::YesNo + forms::MsgBoxStyle::Question,
                                     QStringLiteral("Speichern"));
    // Answering No skips both the check and the write but still clears the flag below. The edits
    // are then dropped, and a close goes ahead.
    if (answer == forms::MsgBoxResult::Yes) {
        // The conversion hands these values to the engine: a value it does not take is not
        // stored, and the dialog stays with the user's texts so the field can be corrected.
        if (VxLineIn *field = FirstFieldOutOfRange()) {
            // A Tag without a known range gives no value, and the message then shows 0 and 0 as
            // bounds.
            const std::optional<QualitySettingRange> range = QualitySettingRangeOf(field->Tag());
            QString name = field->Caption();
            // Strips a trailing colon and the spaces around it from the caption. "GDI Smoothing :"
            // becomes "GDI Smoothing".
            name.remove(QRegularExpression(QStringLiteral("\\s*:\\s*$")));
            forms::MsgBox(QStringLiteral("'%1' muß eine ganze Zahl zwischen %2 und %3 sein !")
                              .arg(name)
                              .arg(range ? range->minimum : 0)
                              .arg(range ? range->maximum : 0),
                          forms::MsgBoxStyle::OkOnly + forms::MsgBoxStyle::Exclamation,
                          QStringLiteral("Speichern"));
            field->SetTextFocus();
            // Returning here skips the flag reset, so the next save, close or close box asks
            // again. The field keeps the text the user typed.
            return false;
        }
        // All five fields are written, not only the edited one, each under its own Tag.
        for (VxLineIn *field : txtIni_) {
            if (field)
                IniSetString(iniFile_, jpgSection, field->Tag(), field->Text());
        }
    }
    ConfigChanged_ = 0;
    return true;
}

void SettingsDialog::cmdSave_Click()
{
    // The result is ignored: the dialog stays open whether the save succeeded or was refused.
    SaveConfigIfChanged();
}

void SettingsDialog::cmdAB_Click()
{
    // Hides only when nothing is left to save or the save went through. A refused value keeps the
    // dialog on screen.
    if (SaveConfigIfChanged())
        hide();
}

void SettingsDialog::Form_QueryUnload(int16_t &cancel)
{
    // Setting cancel keeps the form open after a refused save. Controls are terminated only when
    // the unload goes ahead.
    if (!SaveConfigIfChanged()) {
        cancel = 1;
        return;
    }
    TerminateFormControls(this);
}
