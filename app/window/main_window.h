// app: the main window B_MAIN, a three-step wizard: step 1 collects the source images, step 2
// sets the parameters, step 3 runs the batch. The controls come from the window's form file;
// the window finds them by name, drives them through their members and handles the events of
// its buttons, lists and combos.
//
// A batch runs inside the "Weiter >" click and yields to the window between images. Meanwhile
// "Abbruch", a click on a status line, the settings dialog and closing stay available; every
// command that would change the file list or the wizard step is ignored until it has ended. A
// close request waits until the batch has unwound, and the batch stops at its next yield.
#pragma once

#include "app/batch_job.h"
#include "app/parameter_controls.h"
#include "app/picture_conversion.h"
#include "app/source_file_list.h"
#include "app/status_list.h"
#include "controls/lineinput/vx_line_in.h"
#include "platform/forms/check_box.h"
#include "platform/forms/combo_box.h"
#include "platform/forms/form.h"
#include "platform/forms/label.h"
#include "platform/forms/list_item.h"
#include "platform/forms/list_view.h"
#include "platform/forms/option_button.h"
#include "platform/forms/progress_bar.h"

#include <QPointer>

#include <cstdint>
#include <functional>

class SettingsDialog;
class VxLineIn;

namespace forms {
class CheckBox;
class ComboBox;
class CommandButton;
class Label;
class ListItem;
class ListView;
class OptionButton;
class ProgressBar;
} // namespace forms

class MainWindow
    : public forms::Form
    , public BatchHost
{
    Q_OBJECT

public:
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    // False when the form file could not be loaded (loadError() says why).
    bool isDesignLoaded() const { return designLoaded_; }
    QString loadError() const { return loadError_; }
    // After load(): the imaging engine did not start; the program is to end at once.
    bool startupFailed() const { return startupFailed_; }

    // The window's only public member of its design: converts one image, reporting into the
    // status list.
    bool ConvertPicture(const QString &fnsrc, const QString &fndst, int32_t wd, int32_t hg,
                        int32_t wu, int32_t hu, int32_t typ,
                        const QString &picfmt = QStringLiteral("J"));

    // How the imaging engine starts (GdipInit), restarts and shows the settings dialog; tests
    // replace them.
    void setEngineStart(std::function<bool()> start) { startEngine_ = std::move(start); }
    void setEngineRestart(std::function<bool()> restart);
    void setSettingsDialogRunner(std::function<void(SettingsDialog &)> run)
    {
        runSettingsDialog_ = std::move(run);
    }

    QString AppTitle() const { return AppTitle_; }
    QString IniFile() const { return IniFile_; }
    int32_t CurrentStep() const { return CurrentStep_; }
    bool StopRequested() const { return StopRequested_; }
    bool isBatchRunning() const { return batchRunning_; }
    SourceFileList &fileList() { return fileList_; }

    // BatchHost
    int32_t sourceCount() const override;
    QString sourcePath(int32_t index) const override;
    BatchParameters readBatchParameters() override;
    ImageParameters readImageParameters() override;
    QString appTitle() const override { return AppTitle_; }
    void setCaption(const QString &caption) override { forms::Form::setCaption(caption); }
    void showCountText(const QString &text) override;
    void setProgress(int32_t value) override;
    void showPreview(const QString &fileName) override;
    void clearStatusLines() override { statusList_.Clear(); }
    bool yield() override;
    bool stopRequested() const override { return StopRequested_; }
    void UpdateImageCountLabel() override;

private:
    void findControls();
    void connectEvents();
    bool commandsBlocked() const;

    void Form_Load();
    void Form_Unload();
    void cmdW_Click();
    void cmdZ_Click();
    void Command1_Click();
    void cmdOK_Click();
    void cmdCFG_Click();
    void cmbTyp_Click();
    void cmbFMT_Click(int16_t index);
    void cmdStop_Click() { StopRequested_ = true; }
    void lvStat_ItemClick(forms::ListItem *item);

    void ShowWizardStep(int32_t step);
    bool ValidateWizardStep(int32_t step);
    int32_t GetSelectedResizeMode() const;
    bool SizeInputsComplete() const;
    // The first size input the selected mode uses whose text reads as no size (0 or less).
    VxLineIn *FirstSizeInputWithoutSize() const;
    void SetSizeInputsEnabled(bool widthOn, bool heightOn);
    void StartProcessingStep(int32_t step);
    void InitProgressBar(forms::ProgressBar *bar);
    ParameterControls parameterControls() const;
    QString formatLetter() const;

    bool designLoaded_ = false;
    QString loadError_;
    bool startupFailed_ = false;

    QString AppTitle_;
    QString IniFile_;
    int32_t CurrentStep_ = 1;
    bool StopRequested_ = false;
    bool batchRunning_ = false;

    QPointer<QObject> AA_;
    QPointer<forms::ListView> lv_;
    QPointer<QObject> PRV_;
    QPointer<forms::ListView> lvStat_;
    QPointer<forms::ProgressBar> prog_;
    QPointer<QObject> picPrev_;
    QPointer<forms::Label> lblStat_;
    QPointer<VxLineIn> cmbTyp_;
    QPointer<VxLineIn> txtB_;
    QPointer<VxLineIn> txtH_;
    QPointer<forms::ComboBox> cmbFB_;
    QPointer<forms::ComboBox> cmbFH_;
    QPointer<VxLineIn> cmbFMT_[4];
    QPointer<VxLineIn> txtDst_;
    QPointer<VxLineIn> txtSFor_;
    QPointer<VxLineIn> txtRep_;
    QPointer<forms::CheckBox> chkEXF_;
    QPointer<forms::CheckBox> chkDU_;
    QPointer<forms::CheckBox> chkKeepDir_;
    QPointer<forms::CheckBox> chkDel_;
    QPointer<forms::OptionButton> optDF_[2];
    QPointer<forms::Control> pC4_;
    QPointer<forms::Control> cmdZ_;
    QPointer<forms::Control> cmdW_;

    StatusList statusList_{nullptr};
    PictureConversion conversion_{statusList_};
    SourceFileList fileList_{this, nullptr, nullptr};
    std::function<bool()> startEngine_;
    std::function<bool()> restartEngine_;
    std::function<void(SettingsDialog &)> runSettingsDialog_;
};
