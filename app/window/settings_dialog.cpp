#include "app/window/settings_dialog.h"

#include "app/window/design_controls.h"
#include "common/ini.h"
#include "controls/frame/control_termination.h"
#include "controls/lineinput/vx_line_in.h"
#include "platform/forms/command_button.h"
#include "platform/forms/form_file.h"
#include "platform/forms/message_box_codes.h"
#include "platform/forms/services.h"

#include <QIcon>
#include <QStringList>

// Outside any namespace: the resource's initialiser is declared where this is used.
static void initFormResources()
{
    Q_INIT_RESOURCE(vxresize);
}

namespace {

constexpr int16_t firstField = 5;
constexpr int16_t lastField = 9;
const QString jpgSection = QStringLiteral("JPG");

} // namespace

SettingsDialog::SettingsDialog(QString iniFile, QWidget *parent)
    : forms::Form(parent)
    , iniFile_(std::move(iniFile))
{
    initFormResources();
    designLoaded_ = forms::loadFormFile(*this, QStringLiteral(":/forms/B_CFG.json"));
    const auto list = settingsDialogControls();
    for (int16_t index = firstField; index <= lastField; ++index) {
        auto *field = qobject_cast<VxLineIn *>(designControl(*this, list, "txtIni", index));
        txtIni_[index - firstField] = field;
        if (!field)
            continue;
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
    QueryUnload.connect([this](int16_t &, int16_t) { Form_QueryUnload(); });
}

SettingsDialog::~SettingsDialog() = default;

void SettingsDialog::pressLoadCommand()
{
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
    for (VxLineIn *field : txtIni_) {
        if (field)
            field->setText(IniGetString(iniFile_, jpgSection, field->Tag(), QString()));
    }
    ConfigChanged_ = 0;
}

void SettingsDialog::txtIni_Change(int16_t)
{
    ConfigChanged_ = 1;
}

void SettingsDialog::txtIni_ButtonClicked(int16_t index)
{
    if (index < firstField || index > lastField || !txtIni_[index - firstField])
        return;
    ShowGdiParamHelp(txtIni_[index - firstField]->Tag());
}

QString SettingsDialog::GdiParamHelpText(const QString &key)
{
    QStringList lines;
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

void SettingsDialog::SaveConfigIfChanged()
{
    if (ConfigChanged_ == 0)
        return;
    const int answer = forms::MsgBox(QStringLiteral("Wollen Sie Ihre Änderungen speichern ?"),
                                     forms::MsgBoxStyle::YesNo + forms::MsgBoxStyle::Question,
                                     QStringLiteral("Speichern"));
    if (answer == forms::MsgBoxResult::Yes) {
        for (VxLineIn *field : txtIni_) {
            if (field)
                IniSetString(iniFile_, jpgSection, field->Tag(), field->Text());
        }
    }
    ConfigChanged_ = 0;
}

void SettingsDialog::cmdSave_Click()
{
    SaveConfigIfChanged();
}

void SettingsDialog::cmdAB_Click()
{
    SaveConfigIfChanged();
    hide();
}

void SettingsDialog::Form_QueryUnload()
{
    SaveConfigIfChanged();
    TerminateFormControls(this);
}
