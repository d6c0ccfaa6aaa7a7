/*
 * Runs the main window's wizard. The constructor loads the design from the resources, finds its
 * controls by name and rebuilds the status and file lists on them before wiring the events.
 * Form_Load fills the combos from the ini file and starts the imaging engine. "Weiter >" validates
 * the current step and advances; reaching step 3 starts a BatchJob inside that click. The job
 * reads its parameters, reports progress and yields through the BatchHost members at the end, and
 * a close or a stop request ends it at its next yield.
 */
#include "app/window/main_window.h"

#include "app/configuration.h"
#include "app/list_access.h"
#include "app/target_paths.h"
#include "app/window/design_controls.h"
#include "app/window/settings_dialog.h"
#include "common/ini.h"
#include "common/list_helpers.h"
#include "common/system_image_lists.h"
#include "common/text.h"
#include "controls/frame/control_termination.h"
#include "controls/lineinput/vx_line_in.h"
#include "imaging/gdip.h"
#include "platform/base/number.h"
#include "platform/forms/by_name.h"
#include "platform/forms/check_box.h"
#include "platform/forms/combo_box.h"
#include "platform/forms/command_button.h"
#include "platform/forms/do_events.h"
#include "platform/forms/form_file.h"
#include "platform/forms/label.h"
#include "platform/forms/list_item.h"
#include "platform/forms/list_view.h"
#include "platform/forms/message_box_codes.h"
#include "platform/forms/option_button.h"
#include "platform/forms/progress_bar.h"
#include "platform/forms/services.h"

#include <QCoreApplication>
#include <QRegularExpression>

// Outside any namespace: the resource's initialiser is declared where this is used.
static void initFormResources()
{
    // Makes ":/forms/B_MAIN.json" reachable before the constructor loads it.
    Q_INIT_RESOURCE(vxresize);
}

namespace {

using base::systemColor::windowBackground;
using base::systemColor::buttonFace;

// Reads the "Text" member by name, so it works for any control type that has one.
QString textOf(const QObject *control)
{
    return forms::readMember(control, "Text").toString();
}

// The leading number of a text as a whole number, halves to even; 0 when there is none.
int32_t wholeNumber(const QString &text)
{
    // value_or(0) also turns a number that toInt32 rejects into 0.
    return base::toInt32(base::leadingNumber(text)).value_or(0);
}

bool isTicked(const forms::CheckBox *box)
{
    // A missing box, or any Value other than 1, counts as unticked.
    return box && box->Value() == 1;
}

void informAbort(const QString &text)
{
    forms::MsgBox(text, forms::MsgBoxStyle::OkOnly + forms::MsgBoxStyle::Information,
                  QStringLiteral("Abbruch"));
}

} // namespace

// The engine defaults are GdipInit and GdipRestart; the setters in the header replace them.
MainWindow::MainWindow(QWidget *parent)
    : forms::Form(parent)
    , startEngine_(GdipInit)
    , restartEngine_(GdipRestart)
    , runSettingsDialog_([this](SettingsDialog &dialog) { dialog.showModal(this); })
{
    initFormResources();
    // A failed load is only recorded here. findControls still runs, and every later use of a
    // control checks for null.
    designLoaded_ = forms::loadFormFile(*this, QStringLiteral(":/forms/B_MAIN.json"), &loadError_);
    findControls();
    // statusList_ and fileList_ were first built without controls. They are rebuilt here, so this
    // has to come after findControls.
    statusList_ = StatusList(lvStat_);
    fileList_ = SourceFileList(this, lv_, PRV_);
    fileList_.setCountChanged([this] { UpdateImageCountLabel(); });
    // The file list refuses changes while a batch runs.
    fileList_.setLocked([this] { return batchRunning_; });
    connectEvents();
}

MainWindow::~MainWindow() = default;

void MainWindow::setEngineRestart(std::function<bool()> restart)
{
    // The window keeps its own copy for the batch jobs of StartProcessingStep and hands the
    // function on to the file list too.
    restartEngine_ = restart;
    fileList_.setEngineRestart(std::move(restart));
}

void MainWindow::findControls()
{
    const auto find = [this](const char *name, int index = -1) {
        return designControl(*this, mainWindowControls(), name, index);
    };
    AA_ = find("AA");
    // qobject_cast yields null when the design gives the control another type, so a mismatch
    // leaves the member empty instead of mistyped.
    lv_ = qobject_cast<forms::ListView *>(find("lv"));
    PRV_ = find("PRV");
    lvStat_ = qobject_cast<forms::ListView *>(find("lvStat"));
    prog_ = qobject_cast<forms::ProgressBar *>(find("prog"));
    picPrev_ = find("picPrev");
    lblStat_ = qobject_cast<forms::Label *>(find("lblStat"));
    cmbTyp_ = qobject_cast<VxLineIn *>(find("cmbTyp"));
    txtB_ = qobject_cast<VxLineIn *>(find("txtB"));
    txtH_ = qobject_cast<VxLineIn *>(find("txtH"));
    cmbFB_ = qobject_cast<forms::ComboBox *>(find("cmbFB"));
    cmbFH_ = qobject_cast<forms::ComboBox *>(find("cmbFH"));
    // The four preset combos match the index range 0 to 3 of cmbFMT in the design list.
    for (int index = 0; index < 4; ++index)
        cmbFMT_[index] = qobject_cast<VxLineIn *>(find("cmbFMT", index));
    txtDst_ = qobject_cast<VxLineIn *>(find("txtDst"));
    txtSFor_ = qobject_cast<VxLineIn *>(find("txtSFor"));
    txtRep_ = qobject_cast<VxLineIn *>(find("txtRep"));
    chkEXF_ = qobject_cast<forms::CheckBox *>(find("chkEXF"));
    chkDU_ = qobject_cast<forms::CheckBox *>(find("chkDU"));
    chkKeepDir_ = qobject_cast<forms::CheckBox *>(find("chkKeepDir"));
    chkDel_ = qobject_cast<forms::CheckBox *>(find("chkDel"));
    for (int index = 0; index < 2; ++index)
        optDF_[index] = qobject_cast<forms::OptionButton *>(find("optDF", index));
    pC4_ = find("pC4");
    cmdZ_ = find("cmdZ");
    cmdW_ = find("cmdW");
}

void MainWindow::connectEvents()
{
    Load.connect([this] { Form_Load(); });
    // The unload cancel argument is ignored, so closing is never refused here.
    Unload.connect([this](int16_t &) { Form_Unload(); });

    // The buttons are looked up only to connect them; a button that the design lacks simply gets
    // no handler.
    const auto onClick = [this](const char *name, std::function<void()> handler) {
        if (forms::Control *button = designControl(*this, mainWindowControls(), name))
            button->Click.connect(std::move(handler));
    };
    onClick("cmdW", [this] { cmdW_Click(); });
    onClick("cmdZ", [this] { cmdZ_Click(); });
    onClick("Command1", [this] { Command1_Click(); });
    onClick("cmdOK", [this] { cmdOK_Click(); });
    onClick("cmdCFG", [this] { cmdCFG_Click(); });
    onClick("cmdStop", [this] { cmdStop_Click(); });
    onClick("cmdOpen", [this] { fileList_.cmdOpen_Click(); });
    onClick("cmdOpenF", [this] { fileList_.cmdOpenF_Click(); });
    onClick("cmdRemove", [this] { fileList_.cmdRemove_Click(); });
    onClick("cmdRemoveAll", [this] { fileList_.cmdRemoveAll_Click(); });

    if (cmbTyp_)
        cmbTyp_->Click.connect([this] { cmbTyp_Click(); });
    // Each handler captures its own index by value, so cmbFMT_Click knows which preset combo was
    // clicked.
    for (int16_t index = 0; index < 4; ++index) {
        if (cmbFMT_[index])
            cmbFMT_[index]->Click.connect([this, index] { cmbFMT_Click(index); });
    }
    if (lv_) {
        lv_->ItemClick.connect([this](forms::ListItem *item) { fileList_.lv_ItemClick(item); });
        lv_->ColumnClick.connect(
            [this](forms::ColumnHeader *column) { fileList_.lv_ColumnClick(column); });
        lv_->MouseDown.connect([this](int16_t &button, int16_t &shift, float &x, float &y) {
            fileList_.lv_MouseDown(button, shift, x, y);
        });
        // Only the dropped data object is passed on; effect, buttons, shift and position are
        // dropped.
        lv_->OLEDragDrop.connect([this](const forms::DataObject &data, int32_t &, int16_t, int16_t,
                                        float, float) { fileList_.lv_OLEDragDrop(data); });
    }
    if (lvStat_)
        lvStat_->ItemClick.connect([this](forms::ListItem *item) { lvStat_ItemClick(item); });
}

bool MainWindow::commandsBlocked() const
{
    return batchRunning_ || fileList_.isBusy();
}

ParameterControls MainWindow::parameterControls() const
{
    // The order has to follow the members of ParameterControls, which LoadLastSettings and
    // SaveLastSettings use.
    return {cmbTyp_, cmbFB_, cmbFH_, txtB_, txtH_, txtDst_, txtSFor_, txtRep_};
}

void MainWindow::Form_Load()
{
    // The caption as loaded from the design; UpdateImageCountLabel puts it back after the batch
    // has changed it.
    AppTitle_ = Caption();
    IniFile_ = GetAppFileName(QStringLiteral("ini"), QString());
    conversion_.setSettings({IniFile_, QString()});
    if (lv_)
        AttachSystemImageList(lv_->hWnd(), false);
    fileList_.InitFileListColumns();
    InitIniDefaults(IniFile_);
    FillResizeModeCombo(cmbTyp_);
    FillUnitCombo(cmbFB_);
    FillUnitCombo(cmbFH_);
    const QStringList ratioKeys = PresetRatioKeys();
    // At most four presets are filled; with fewer ratio keys the remaining combos stay empty.
    for (int index = 0; index < 4 && index < ratioKeys.size(); ++index)
        FillPresetCombo(cmbFMT_[index], IniFile_, ratioKeys.at(index));
    CurrentStep_ = 1;
    ShowWizardStep(1);
    // Runs after the combos are filled, because the saved settings are restored into them.
    LoadLastSettings(IniFile_, parameterControls());
    // On failure the window only sets the flag; the caller reads startupFailed() and ends the
    // program.
    if (!startEngine_()) {
        forms::MsgBox(QStringLiteral("GDI konnte nicht initialisiert werden !"),
                      forms::MsgBoxStyle::OkOnly, AppTitle_);
        startupFailed_ = true;
    }
}

void MainWindow::Form_Unload()
{
    TerminateFormControls(this);
    GdipTerminate();
    if (lv_)
        DetachSystemImageList(lv_->hWnd(), false);
    QCoreApplication::quit();
}

void MainWindow::ShowWizardStep(int32_t step)
{
    // The step number is the active page of AA_. "Zurück" is disabled on step 1 and "Weiter" on
    // step 3.
    forms::writeMember(AA_, "ActiveControl", step);
    CurrentStep_ = step;
    if (cmdZ_)
        cmdZ_->setEnabled(CurrentStep_ != 1);
    if (cmdW_)
        cmdW_->setEnabled(CurrentStep_ != 3);
}

// Step 1 needs at least one source file, and every step other than 1 and 2 passes. Step 2 checks,
// in order, the mode, the completeness of the size inputs, a positive size and a destination. It
// stores the settings only when all of these pass.
bool MainWindow::ValidateWizardStep(int32_t step)
{
    if (step == 1) {
        if (fileList_.count() == 0) {
            informAbort(QStringLiteral("Sie haben keine Quelldateien gewählt !"));
            return false;
        }
        return true;
    }
    if (step != 2)
        return true;
    if (GetSelectedResizeMode() == -1) {
        informAbort(QStringLiteral("Sie haben keinen Änderungsstil gewählt !"));
        return false;
    }
    // A unit combo with nothing selected gets the item whose data is 0.
    for (forms::ComboBox *unit : {cmbFB_.data(), cmbFH_.data()}) {
        if (unit && unit->ListIndex() < 0)
            SelectListItemByData(unit, 0);
    }
    if (!SizeInputsComplete()) {
        informAbort(QStringLiteral("Sie haben ungültige Formatparameter gewählt !"));
        return false;
    }
    // A size that reads as nothing ("abc", "0") would fail every picture of the batch.
    if (VxLineIn *input = FirstSizeInputWithoutSize()) {
        QString name = input->Caption();
        // Strips the trailing colon from the caption, so "Breite :" gives the message "Sie haben
        // eine ungültige Breite gewählt !".
        name.remove(QRegularExpression(QStringLiteral("\\s*:\\s*$")));
        informAbort(QStringLiteral("Sie haben eine ungültige %1 gewählt !").arg(name));
        return false;
    }
    if (textOf(txtDst_).isEmpty()) {
        informAbort(QStringLiteral("Sie haben kein Zielverzeichnis gewählt !"));
        return false;
    }
    SaveLastSettings(IniFile_, parameterControls());
    return true;
}

int32_t MainWindow::GetSelectedResizeMode() const
{
    // The leading :: calls the free function of the same name instead of this member.
    return ::GetSelectedResizeMode(cmbTyp_);
}

bool MainWindow::SizeInputsComplete() const
{
    const int32_t mode = GetSelectedResizeMode();
    const bool width = !textOf(txtB_).isEmpty();
    const bool height = !textOf(txtH_).isEmpty();
    // Mode -1 means no mode is chosen. Modes 0 and 4 need both sizes, mode 1 only the height, and
    // modes 2 and 3 only the width; any other mode passes.
    switch (mode) {
    case -1:
        return false;
    case 0:
    case 4:
        return width && height;
    case 1:
        return height;
    case 2:
    case 3:
        return width;
    default:
        return true;
    }
}

VxLineIn *MainWindow::FirstSizeInputWithoutSize() const
{
    const int32_t mode = GetSelectedResizeMode();
    // These sets match the inputs that cmbTyp_Click enables. In mode 1, for instance, a width of
    // "abc" is not checked, because only the height is used.
    const bool widthUsed = mode == 0 || mode == 2 || mode == 3 || mode == 4;
    const bool heightUsed = mode == 0 || mode == 1 || mode == 4;
    if (widthUsed && txtB_ && wholeNumber(textOf(txtB_)) <= 0)
        return txtB_;
    if (heightUsed && txtH_ && wholeNumber(textOf(txtH_)) <= 0)
        return txtH_;
    return nullptr;
}

void MainWindow::SetSizeInputsEnabled(bool widthOn, bool heightOn)
{
    // Disabled inputs are greyed, and their unit combos take the button face colour.
    const auto apply = [](VxLineIn *input, forms::ComboBox *unit, bool on) {
        if (input) {
            input->setEnabled(on);
            input->setGreyControl(!on);
        }
        if (unit) {
            unit->setEnabled(on);
            unit->setBackColor(on ? windowBackground : buttonFace);
        }
    };
    apply(txtB_, cmbFB_, widthOn);
    apply(txtH_, cmbFH_, heightOn);
}

void MainWindow::cmbTyp_Click()
{
    // The mode is the data of the selected item; with no selection nothing changes.
    const std::optional<int32_t> mode = SelectedItemData(cmbTyp_);
    if (!mode)
        return;
    // In mode 3 the width input is captioned "Seitenlänge :", which is also the name that
    // ValidateWizardStep puts into its error message.
    if (txtB_)
        txtB_->setCaption(*mode == 3 ? QStringLiteral("Seitenlänge :")
                                     : QStringLiteral("Breite :"));
    switch (*mode) {
    case 0:
    case 4:
        SetSizeInputsEnabled(true, true);
        break;
    case 1:
        SetSizeInputsEnabled(false, true);
        break;
    case 2:
    case 3:
        SetSizeInputsEnabled(true, false);
        break;
    // Other modes leave the enabled state as it was.
    default:
        break;
    }
}

void MainWindow::cmbFMT_Click(int16_t index)
{
    VxLineIn *combo = (index >= 0 && index < 4) ? cmbFMT_[index].data() : nullptr;
    if (!combo || combo->ListIndex() < 0)
        return;
    QStringList pieces;
    // The two pieces of a preset such as "800x600" are read at indexes 1 and 2, setting the width
    // to 800 and the height to 600.
    if (SplitText(combo->List(combo->ListIndex()), QStringLiteral("x"), pieces, 1, true, true) ==
        2) {
        if (txtB_)
            txtB_->setText(QString::number(wholeNumber(pieces.at(1))));
        if (txtH_)
            txtH_->setText(QString::number(wholeNumber(pieces.at(2))));
    }
    // Unselected, so the same preset can be chosen again; this raises Click once more.
    combo->setListIndex(-1);
    // Moves the focus off the preset combo once it has been cleared.
    if (pC4_)
        pC4_->SetFocus();
}

void MainWindow::UpdateImageCountLabel()
{
    const int32_t count = fileList_.count();
    QString text;
    // Gives "Keine Bilder", "1 Bild" or, for example, "7 Bilder".
    if (count == 0)
        text = QStringLiteral("Keine Bilder");
    else if (count == 1)
        text = QStringLiteral("1 Bild");
    else
        text = QString::number(count) + QStringLiteral(" Bilder");
    if (lblStat_)
        lblStat_->setCaption(text);
    forms::Form::setCaption(AppTitle_);
}

void MainWindow::cmdW_Click()
{
    if (commandsBlocked())
        return;
    if (!ValidateWizardStep(CurrentStep_))
        return;
    // Only the advance to step 3 starts the batch, which then runs inside this click.
    ShowWizardStep(CurrentStep_ + 1);
    StartProcessingStep(CurrentStep_);
}

void MainWindow::cmdZ_Click()
{
    // Ignored on step 1 and while a batch or the file list is busy.
    if (commandsBlocked() || CurrentStep_ <= 1)
        return;
    ShowWizardStep(CurrentStep_ - 1);
}

void MainWindow::Command1_Click()
{
    if (commandsBlocked())
        return;
    // Starts over at step 1 with an empty file list.
    ShowWizardStep(1);
    fileList_.clear();
    UpdateImageCountLabel();
}

void MainWindow::cmdOK_Click()
{
    // A close while a handler yields waits until it has unwound.
    close();
}

void MainWindow::cmdCFG_Click()
{
    // The dialog is loaded and its load command pressed before it is shown, and it is unloaded
    // afterwards. Without a runner it is loaded and unloaded but never shown.
    SettingsDialog dialog(IniFile_);
    dialog.load();
    dialog.pressLoadCommand();
    if (runSettingsDialog_)
        runSettingsDialog_(dialog);
    dialog.unload();
}

void MainWindow::lvStat_ItemClick(forms::ListItem *item)
{
    if (!item || !picPrev_)
        return;
    // FileName is written only when it differs from the picture already shown.
    if (item->Tag() != forms::readMember(picPrev_, "FileName").toString())
        forms::writeMember(picPrev_, "FileName", item->Tag());
}

void MainWindow::InitProgressBar(forms::ProgressBar *bar)
{
    if (!bar)
        return;
    bar->setMin(0);
    // The maximum is the file count, so setProgress counts in images.
    bar->setMax(fileList_.count());
    bar->setValue(0);
}

void MainWindow::StartProcessingStep(int32_t step)
{
    // Runs only on step 3, and a second call made during a yield of a running batch returns here.
    if (step != 3 || batchRunning_)
        return;
    StopRequested_ = false;
    statusList_.InitStatusListColumns();
    InitProgressBar(prog_);
    // Both guards last until the function returns, including the return after a failed first
    // yield.
    forms::Form::BusyScope busy(this);
    forms::BusyGuard running(batchRunning_);
    // Lets the window repaint the reset status list and progress bar before the work starts; a
    // close that is already pending ends the batch before it begins.
    if (!yield())
        return;
    // The job uses this window as its BatchHost and shares the status list, the conversion and the
    // ini file.
    BatchJob job(*this, statusList_, conversion_, IniFile_);
    job.setEngineRestart(restartEngine_);
    job.RunBatchConversion();
}

bool MainWindow::ConvertPicture(const QString &fnsrc, const QString &fndst, int32_t wd, int32_t hg,
                                int32_t wu, int32_t hu, int32_t typ, const QString &picfmt)
{
    // conversion_ was built on statusList_, so its reports go into the status list.
    return conversion_.ConvertPicture(fnsrc, fndst, wd, hg, wu, hu, typ, picfmt);
}

// BatchHost

int32_t MainWindow::sourceCount() const
{
    return fileList_.count();
}

QString MainWindow::sourcePath(int32_t index) const
{
    return fileList_.path(index);
}

// Takes the upper-cased Tag of the ticked option; if both are ticked the second wins. With none
// ticked or an empty Tag the letter is "J".
QString MainWindow::formatLetter() const
{
    QString letter;
    if (optDF_[0] && optDF_[0]->Value())
        letter = optDF_[0]->Tag().toUpper();
    if (optDF_[1] && optDF_[1]->Value())
        letter = optDF_[1]->Tag().toUpper();
    return letter.isEmpty() ? QStringLiteral("J") : letter;
}

BatchParameters MainWindow::readBatchParameters()
{
    BatchParameters parameters;
    parameters.targetFolder = textOf(txtDst_);
    parameters.mode = GetSelectedResizeMode();
    // The common folder of all sources, which the job can use to keep the relative folders.
    parameters.commonRoot = GetCommonSourceFolder(fileList_.paths());
    parameters.keepDate = isTicked(chkDU_);
    parameters.transferExif = isTicked(chkEXF_);
    parameters.searchText = textOf(txtSFor_);
    parameters.replacement = textOf(txtRep_);
    parameters.formatLetter = formatLetter();
    parameters.keepPath = isTicked(chkKeepDir_);
    return parameters;
}

ImageParameters MainWindow::readImageParameters()
{
    ImageParameters image;
    // A size that reads as no number becomes 0.
    image.width = wholeNumber(textOf(txtB_));
    image.height = wholeNumber(textOf(txtH_));
    // A unit combo with nothing selected gives unit 0.
    image.widthUnit = SelectedItemData(cmbFB_).value_or(0);
    image.heightUnit = SelectedItemData(cmbFH_).value_or(0);
    image.deleteSource = isTicked(chkDel_);
    return image;
}

void MainWindow::showCountText(const QString &text)
{
    if (lblStat_)
        lblStat_->setCaption(text);
}

void MainWindow::setProgress(int32_t value)
{
    if (prog_)
        prog_->setValue(value);
}

void MainWindow::showPreview(const QString &fileName)
{
    if (picPrev_)
        forms::writeMember(picPrev_, "FileName", fileName);
}

bool MainWindow::yield()
{
    // The QPointer notices if DoEvents deleted the window, so self is checked before it is used.
    QPointer<MainWindow> self(this);
    forms::DoEvents();
    // A close request during the batch ends it here; the window closes once it has unwound.
    return self && !self->isCloseDeferred();
}
