// controls/lineinput: VxLineIn, one labelled input row of the control family. A caption label (or
// a check box in its place) at the left, one input part chosen by ControlStyle (text box, combo
// box, memo, display label, an inner box holding a text box and the button, or a plain frame),
// an optional button that runs one of seven commands, and an optional picture at the far left.
//
// The control's own code is split by concern: vx_line_in.cpp (parts, housekeeping, ambient
// values), line_layout.cpp, line_appearance.cpp, line_text_entry.cpp (text, keys, focus, event
// forwarding), line_commands.cpp (button, dialogs, check box), line_list.cpp (combo list and item
// tags), line_file_drop.cpp, line_stored_properties.cpp (the stored properties) and
// line_persistence.cpp (initialising, reading and writing them).
//
// Layout values are pixels (the face's scale mode is pixels) except FixedBlockWidth, which is
// twips. Events are raised synchronously inside the assignment, key press or click that causes
// them, and by-reference arguments are the control's own variables.
#pragma once

#include "platform/forms/combo_box.h"
#include "platform/forms/event.h"
#include "platform/forms/font.h"
#include "platform/forms/picture.h"
#include "platform/forms/user_control.h"

#include <QPointer>
#include <QVariant>
#include <QVariantList>

#include <array>
#include <cstdint>

namespace forms {
template<typename Control>
class StoredProperties;
class CheckBox;
class CommandButton;
class Form;
class Image;
class Label;
class Line;
class PictureBox;
class Shape;
class TextBox;
} // namespace forms

class QWidget;

class LineFileDropFilter;

// LineControlStyle: which part takes the input.
namespace LineControlStyle {
constexpr int32_t TextBox = 0;
constexpr int32_t Combo = 1;
constexpr int32_t Memo = 2;
constexpr int32_t Display = 3;
constexpr int32_t InnerBox = 4;
constexpr int32_t Shape = 5;
} // namespace LineControlStyle

// LineComboStyle: the two combo parts, by their combo-box styles.
namespace LineComboStyle {
constexpr int32_t DropDownCombo = 0;
constexpr int32_t DropDownList = 2;
} // namespace LineComboStyle

// LineCommandStyle: what the button does in the text styles.
namespace LineCommandStyle {
constexpr int32_t ClearText = 0;
constexpr int32_t OpenFile = 1;
constexpr int32_t SaveFile = 2;
constexpr int32_t Folder = 3;
constexpr int32_t HostAction = 4;
constexpr int32_t CopyText = 5;
constexpr int32_t OpenFiles = 6;
} // namespace LineCommandStyle

// LineFolderStyle.
namespace LineFolderStyle {
constexpr int32_t Classic = 1;
constexpr int32_t NewStyle = 2;
} // namespace LineFolderStyle

class VxLineIn : public forms::UserControl
{
    Q_OBJECT
    Q_PROPERTY(QString CTLClassName READ CTLClassName)
    Q_PROPERTY(int CTLUseLng READ CTLUseLng WRITE setCTLUseLng)
    Q_PROPERTY(int CTLGetLngPropertyType READ CTLGetLngPropertyType)
    Q_PROPERTY(bool ShowImage READ ShowImage WRITE setShowImage)
    Q_PROPERTY(int LeftOffset READ LeftOffset WRITE setLeftOffset)
    Q_PROPERTY(QVariant TagUser2 READ TagUser2 WRITE setTagUser2)
    Q_PROPERTY(int ComboStyle READ ComboStyle WRITE setComboStyle)
    Q_PROPERTY(bool DlgFolderNamesAsis READ DlgFolderNamesAsis WRITE setDlgFolderNamesAsis)
    Q_PROPERTY(int DlgFolderStyle READ DlgFolderStyle WRITE setDlgFolderStyle)
    Q_PROPERTY(QString LabelToolTip READ LabelToolTip WRITE setLabelToolTip)
    Q_PROPERTY(bool ButtonClickOnEnter READ ButtonClickOnEnter WRITE setButtonClickOnEnter)
    Q_PROPERTY(bool AllowDDMultiFiles READ AllowDDMultiFiles WRITE setAllowDDMultiFiles)
    Q_PROPERTY(int cid READ cid)
    Q_PROPERTY(int FixedBlockWidth READ FixedBlockWidth WRITE setFixedBlockWidth)
    Q_PROPERTY(int ComboLines READ ComboLines WRITE setComboLines)
    Q_PROPERTY(bool UseMnemonic READ UseMnemonic WRITE setUseMnemonic)
    Q_PROPERTY(QString ButtonToolTip READ ButtonToolTip WRITE setButtonToolTip)
    Q_PROPERTY(bool AppendOleDDFiles READ AppendOleDDFiles WRITE setAppendOleDDFiles)
    Q_PROPERTY(bool Edited READ Edited WRITE setEdited)
    Q_PROPERTY(bool MultiStringGrey READ MultiStringGrey WRITE setMultiStringGrey)
    Q_PROPERTY(QString DefaultFilename READ DefaultFilename WRITE setDefaultFilename)
    Q_PROPERTY(int Alignment READ Alignment WRITE setAlignment)
    Q_PROPERTY(int LabelAlignment READ LabelAlignment WRITE setLabelAlignment)
    Q_PROPERTY(int ControlStyle READ ControlStyle WRITE setControlStyle)
    Q_PROPERTY(bool Enabled READ Enabled WRITE setEnabled)
    Q_PROPERTY(int ListCount READ ListCount)
    Q_PROPERTY(int ListIndex READ ListIndex WRITE setListIndex)
    Q_PROPERTY(int NewIndex READ NewIndex)
    Q_PROPERTY(QVariant TagExtra READ TagExtra WRITE setTagExtra)
    Q_PROPERTY(QVariant TagUser READ TagUser WRITE setTagUser)
    Q_PROPERTY(int TagPos READ TagPos WRITE setTagPos)
    Q_PROPERTY(int TagKenn READ TagKenn WRITE setTagKenn)
    Q_PROPERTY(int TextBoxStyle READ TextBoxStyle WRITE setTextBoxStyle)
    Q_PROPERTY(QString DlgFileExtension READ DlgFileExtension WRITE setDlgFileExtension)
    Q_PROPERTY(QString DlgFileType READ DlgFileType WRITE setDlgFileType)
    Q_PROPERTY(int CommandStyle READ CommandStyle WRITE setCommandStyle)
    Q_PROPERTY(QString DlgOpenCaption READ DlgOpenCaption WRITE setDlgOpenCaption)
    Q_PROPERTY(QString DlgSaveCaption READ DlgSaveCaption WRITE setDlgSaveCaption)
    Q_PROPERTY(QString DlgPathCaption READ DlgPathCaption WRITE setDlgPathCaption)
    Q_PROPERTY(uint TextBackColor READ TextBackColor WRITE setTextBackColor)
    Q_PROPERTY(int LabelWidth READ LabelWidth WRITE setLabelWidth)
    Q_PROPERTY(QString Caption READ Caption WRITE setCaption)
    Q_PROPERTY(QString Text READ Text WRITE setText)
    Q_PROPERTY(QString ButtonCaption READ ButtonCaption WRITE setButtonCaption)
    Q_PROPERTY(uint BackColor READ BackColor WRITE setBackColor)
    Q_PROPERTY(uint ForeColor READ ForeColor WRITE setForeColor)
    Q_PROPERTY(forms::Font Font READ Font WRITE setFont)
    Q_PROPERTY(forms::Font LabelFont READ LabelFont WRITE setLabelFont)
    Q_PROPERTY(uint ButtonBackColor READ ButtonBackColor WRITE setButtonBackColor)
    Q_PROPERTY(uint LabelForeColor READ LabelForeColor WRITE setLabelForeColor)
    Q_PROPERTY(uint TextForeColor READ TextForeColor WRITE setTextForeColor)
    Q_PROPERTY(forms::Font ButtonFont READ ButtonFont WRITE setButtonFont)
    Q_PROPERTY(int TopDistance READ TopDistance WRITE setTopDistance)
    Q_PROPERTY(int ButtonWidth READ ButtonWidth WRITE setButtonWidth)
    Q_PROPERTY(int TopIndex READ TopIndex WRITE setTopIndex)
    Q_PROPERTY(bool GreyControl READ GreyControl WRITE setGreyControl)
    Q_PROPERTY(int SelStart READ SelStart WRITE setSelStart)
    Q_PROPERTY(int SelLength READ SelLength WRITE setSelLength)
    Q_PROPERTY(QString SelText READ SelText WRITE setSelText)
    Q_PROPERTY(bool AutoAmbientChanges READ AutoAmbientChanges WRITE setAutoAmbientChanges)
    Q_PROPERTY(int ControlDistance READ ControlDistance WRITE setControlDistance)
    Q_PROPERTY(uint ButtonMaskColor READ ButtonMaskColor WRITE setButtonMaskColor)
    Q_PROPERTY(forms::Picture LinePicture READ LinePicture WRITE setLinePicture)
    Q_PROPERTY(forms::Picture ButtonPicture READ ButtonPicture WRITE setButtonPicture)
    Q_PROPERTY(bool ButtonShow READ ButtonShow WRITE setButtonShow)
    Q_PROPERTY(bool CheckboxShow READ CheckboxShow WRITE setCheckboxShow)
    Q_PROPERTY(bool ButtonUseMaskColor READ ButtonUseMaskColor WRITE setButtonUseMaskColor)
    Q_PROPERTY(bool Value READ Value WRITE setValue)
    Q_PROPERTY(QString TextToolTip READ TextToolTip WRITE setTextToolTip)
    Q_PROPERTY(int PictureType READ PictureType WRITE setPictureType)
    Q_PROPERTY(QString PasswordChar READ PasswordChar WRITE setPasswordChar)
    Q_PROPERTY(QString TextMask READ TextMask WRITE setTextMask)
    Q_PROPERTY(bool Locked READ Locked WRITE setLocked)
    Q_PROPERTY(int MaxLength READ MaxLength WRITE setMaxLength)

public:
    VxLineIn(forms::ControlContainer *container, const QString &name, int index = -1);
    ~VxLineIn() override;

    // Housekeeping (the control family's protocol).
    QString CTLClassName() const { return QStringLiteral("VxLineIn"); }
    int CTLGetLngPropertyType() const;
    int CTLUseLng() const { return ctlUseLng_; }
    void setCTLUseLng(int value);
    // Lets go of the active combo box; the list members then do nothing. Runs twice harmlessly.
    Q_INVOKABLE void TerminateControl();
    Q_INVOKABLE void AboutBox();
    Q_INVOKABLE void Refresh();

    // Tags for the host (not persisted).
    QVariant TagUser() const { return tagUser_; }
    void setTagUser(const QVariant &value);
    QVariant TagUser2() const { return tagUser2_; }
    void setTagUser2(const QVariant &value);
    QVariant TagExtra() const { return tagExtra_; }
    void setTagExtra(const QVariant &value);
    int TagPos() const { return tagPos_; }
    void setTagPos(int value);
    int TagKenn() const { return tagKenn_; }
    void setTagKenn(int value);

    // Simple stored properties.
    bool AutoAmbientChanges() const { return autoAmbientChanges_; }
    void setAutoAmbientChanges(bool value);
    bool UseMnemonic() const;
    void setUseMnemonic(bool value);
    int Alignment() const;
    void setAlignment(int value);
    int LabelAlignment() const;
    void setLabelAlignment(int value);

    // Layout (line_layout.cpp).
    Q_INVOKABLE void RedrawControl();
    Q_INVOKABLE void AutoSizeLabel();
    Q_INVOKABLE float CtlLeft(int wdtyp = 0) const;
    Q_INVOKABLE float CTLWidth(int wdtyp = 0) const;
    forms::TextBox *TextBoxControl() const;
    forms::ComboBox *ComboControl() const;
    forms::Control *InnerControl() const;
    forms::Label *LabelControl() const;
    forms::CommandButton *ButtonControl() const;
    int LabelWidth() const { return labelWidth_; }
    void setLabelWidth(int value);
    int LeftOffset() const { return leftOffset_; }
    void setLeftOffset(int value);
    int TopDistance() const { return topDistance_; }
    void setTopDistance(int value);
    int ButtonWidth() const { return buttonWidth_; }
    void setButtonWidth(int value);
    int ControlDistance() const { return controlDistance_; }
    void setControlDistance(int value);
    int FixedBlockWidth() const { return fixedBlockWidth_; }
    void setFixedBlockWidth(int value);
    int ComboLines() const { return comboLines_; }
    void setComboLines(int value);
    bool ButtonShow() const { return buttonShow_; }
    void setButtonShow(bool value);
    bool CheckboxShow() const { return checkboxShow_; }
    void setCheckboxShow(bool value);
    bool ShowImage() const;
    void setShowImage(bool value);
    int ControlStyle() const { return controlStyle_; }
    void setControlStyle(int value);
    int ComboStyle() const { return comboStyle_; }
    void setComboStyle(int value);

    // Appearance (line_appearance.cpp).
    uint BackColor() const;
    void setBackColor(uint color);
    uint ForeColor() const;
    void setForeColor(uint color);
    uint LabelForeColor() const;
    void setLabelForeColor(uint color);
    uint TextBackColor() const;
    void setTextBackColor(uint color);
    uint TextForeColor() const { return textForeColor_; }
    void setTextForeColor(uint color);
    uint ButtonBackColor() const;
    void setButtonBackColor(uint color);
    forms::Font Font() const;
    void setFont(const forms::Font &font);
    forms::Font LabelFont() const;
    void setLabelFont(const forms::Font &font);
    forms::Font ButtonFont() const;
    void setButtonFont(const forms::Font &font);
    QString Caption() const;
    void setCaption(const QString &caption);
    QString ButtonCaption() const;
    void setButtonCaption(const QString &caption);
    QString LabelToolTip() const;
    void setLabelToolTip(const QString &text);
    QString TextToolTip() const;
    void setTextToolTip(const QString &text);
    QString ButtonToolTip() const;
    void setButtonToolTip(const QString &text);
    uint ButtonMaskColor() const { return buttonMaskColor_; }
    void setButtonMaskColor(uint color);
    bool ButtonUseMaskColor() const { return buttonUseMaskColor_; }
    void setButtonUseMaskColor(bool value);
    forms::Picture ButtonPicture() const { return buttonPicture_; }
    void setButtonPicture(const forms::Picture &picture);
    int PictureType() const { return pictureType_; }
    void setPictureType(int value);
    forms::Picture LinePicture() const;
    void setLinePicture(const forms::Picture &picture);

    // Text entry, keys, focus (line_text_entry.cpp).
    QString Text() const;
    void setText(const QString &text);
    void setTextSilent(const QString &SText);
    Q_INVOKABLE void FireEventChange();
    Q_INVOKABLE void SendChangeMsg();
    bool Edited() const { return edited_; }
    void setEdited(bool value) { edited_ = value; }
    bool MultiStringGrey() const { return multiStringGrey_; }
    void setMultiStringGrey(bool value);
    // Focus colours of a part, set by member name (not 0: the part has the focus).
    void SwitchMSGColors(QObject *ctr, int32_t akt);
    int TextBoxStyle() const { return textBoxStyle_; }
    void setTextBoxStyle(int value);
    QString TextMask() const { return textMask_; }
    void setTextMask(const QString &value);
    bool ButtonClickOnEnter() const { return buttonClickOnEnter_; }
    void setButtonClickOnEnter(bool value);
    bool Enabled() const { return enabled_; }
    // The Let of Enabled: also what the host's extender reaches.
    void setEnabled(bool value) override;
    bool GreyControl() const { return greyControl_; }
    void setGreyControl(bool value);
    // Enabled = stat, GreyControl = not stat; the result is always empty.
    Q_INVOKABLE QVariant SetActive(bool stat = true);
    Q_INVOKABLE void SetTextFocus();
    int SelStart() const;
    void setSelStart(int value);
    int SelLength() const;
    void setSelLength(int value);
    QString SelText() const;
    void setSelText(const QString &value);
    QString PasswordChar() const;
    void setPasswordChar(const QString &value);
    int MaxLength() const;
    void setMaxLength(int value);
    bool Locked() const;
    void setLocked(bool value);

    // Button commands and the check box (line_commands.cpp).
    int CommandStyle() const { return commandStyle_; }
    void setCommandStyle(int value);
    QString DefaultFilename() const { return defaultFilename_; }
    void setDefaultFilename(const QString &value);
    QString DlgFileType() const { return dlgFileType_; }
    void setDlgFileType(const QString &value);
    QString DlgFileExtension() const { return dlgFileExtension_; }
    void setDlgFileExtension(const QString &value);
    QString DlgOpenCaption() const { return dlgOpenCaption_; }
    void setDlgOpenCaption(const QString &value);
    QString DlgSaveCaption() const { return dlgSaveCaption_; }
    void setDlgSaveCaption(const QString &value);
    QString DlgPathCaption() const { return dlgPathCaption_; }
    void setDlgPathCaption(const QString &value);
    int DlgFolderStyle() const { return dlgFolderStyle_; }
    void setDlgFolderStyle(int value);
    bool DlgFolderNamesAsis() const { return dlgFolderNamesAsis_; }
    void setDlgFolderNamesAsis(bool value);
    Q_INVOKABLE void DoButtonClick(bool doit = true);
    Q_INVOKABLE void DoCheckBoxClick(bool doit = true);
    bool Value() const;
    void setValue(bool value);

    // List access and item tags (line_list.cpp).
    Q_INVOKABLE void AddItem(const QString &Item, int Index = -1);
    Q_INVOKABLE void RemoveItem(int Index);
    Q_INVOKABLE void Clear();
    Q_INVOKABLE QString List(int Index) const;
    int ListCount() const;
    int ListIndex() const;
    void setListIndex(int value);
    int NewIndex() const;
    Q_INVOKABLE int ItemData(int Index) const;
    Q_INVOKABLE void setItemData(int Index, int value);
    Q_INVOKABLE QVariant ItemTag(int Index) const;
    Q_INVOKABLE void setItemTag(int Index, const QVariant &value);
    int TopIndex() const;
    void setTopIndex(int value);
    int cid() const;
    Q_INVOKABLE QVariant SelectByItemTag(const QString &TG);
    Q_INVOKABLE void ListFocusItemTag(const QString &TG);

    // File drop (line_file_drop.cpp).
    bool AllowDDMultiFiles() const { return allowDDMultiFiles_; }
    void setAllowDDMultiFiles(bool value);
    bool AppendOleDDFiles() const { return appendOleDDFiles_; }
    void setAppendOleDDFiles(bool value);

    // The thirteen parts, for the host and for tests (the typed accessors above are the
    // members the host is meant to use).
    forms::ComboBox *cmb0() const { return cmb0_; }
    forms::PictureBox *gry() const { return gry_; }
    forms::PictureBox *con() const { return con_; }
    forms::TextBox *txi() const { return txi_; }
    forms::CheckBox *chk() const { return chk_; }
    forms::TextBox *mem() const { return mem_; }
    forms::ComboBox *cmb2() const { return cmb2_; }
    forms::CommandButton *cmd() const { return cmd_; }
    forms::TextBox *txt() const { return txt_; }
    forms::Image *img() const { return img_; }
    forms::Shape *shp() const { return shp_; }
    forms::Label *anz() const { return anz_; }
    forms::Label *lbl() const { return lbl_; }
    forms::ComboBox *activeCombo() const { return activeCombo_; }
    // The drop-down height the last SetComboDropHeight gave the active combo box (pixels).
    int comboDropHeight() const { return comboDropHeight_; }

    // The events, numbered in declaration order.
    forms::Event<> AfterButtonClicked;
    forms::Event<> BeforeButtonClicked;
    forms::Event<> AfterButtonClickedFinished;
    forms::Event<> ButtonClicked;
    forms::Event<> Click;
    forms::Event<> Change;
    forms::Event<> DblClick;
    forms::Event<> GotFocusText;
    forms::Event<> GotFocusCombo;
    forms::Event<int16_t &, int16_t &> KeyDown; // KeyCode, Shift
    forms::Event<int16_t &, int16_t &> KeyUp;   // KeyCode, Shift
    forms::Event<int16_t &> KeyPress;           // KeyAscii, after the key filter
    forms::Event<> LostFocusText;
    forms::Event<> LostFocusCombo;
    forms::Event<int16_t &, int16_t &, float &, float &> MouseDown; // Button, Shift, X, Y
    forms::Event<int16_t &, int16_t &, float &, float &> MouseMove;
    forms::Event<int16_t &, int16_t &, float &, float &> MouseUp;
    forms::Event<int16_t &> KeyPressBeforeCheck; // KeyAscii, before the key filter
    forms::Event<> Resize;
    forms::Event<> AfterRedraw;
    forms::Event<> BeforeRedraw;
    forms::Event<> Paint;
    forms::Event<bool &> CheckBoxChanged; // newstate
    forms::Event<> LabelClick;
    forms::Event<> LabelDblClick;
    forms::Event<int16_t &> LabelPopMenu; // Shift
    forms::Event<int16_t &, int16_t &, float &, float &> ButtonRightClick;
    forms::Event<int16_t &, int16_t &, float &, float &> LabelMouseDown;
    forms::Event<int16_t &, int16_t &, float &, float &> LabelMouseUp;
    forms::Event<int16_t &> ComboKeyPress;        // KeyAscii
    forms::Event<forms::Form *&> RequestMainForm; // frm: the dialogs' owner window
    forms::Event<> OleDragDropDone;

protected:
    void InitProperties() override;
    void ReadProperties(const forms::PropertyBag &bag) override;
    void WriteProperties(forms::PropertyBag &bag) const override;
    void AmbientChanged(const QString &name) override;
    void UserControl_Resize() override;
    void UserControl_Paint() override;

private:
    friend class LineFileDropFilter;

    void createParts();
    void connectPartEvents();
    void connectTextPart(forms::TextBox *part);
    void connectComboPart(forms::ComboBox *part);

    // Layout.
    void ArrangeInnerBox();
    void ReparentButton();
    void ApplyComboStyle();
    void SetComboDropHeight();
    void ApplyButtonPicture();
    void fitCaptionLabel();
    void ApplyEnabledToParts();
    void drawInnerSeparator();
    int naturalTextHeight() const;
    double containerUnitsFromPixels(double pixels) const;
    forms::Control *inputPart() const;
    QObject *focusColorPart() const;

    // Text entry.
    void textPartChanged(forms::TextBox *part);
    void comboTextChanged();
    void comboClicked();
    void textPartKeyPress(forms::TextBox *part, int16_t &KeyAscii);
    void switchFocusColors(QObject *part, bool focused);

    // Commands.
    void ButtonAction();
    QString AskOpenFileName(const QString &start);
    QString AskSaveFileName(const QString &start);
    QString AskOpenFileNames(const QString &start);
    QString AskFolderName(const QString &start);
    QWidget *GetDialogOwner();
    void checkBoxClicked();

    // File drop.
    void filesDropped(QObject *part, const QStringList &files);

    // Persistence.
    static const forms::StoredProperties<VxLineIn> &storedProperties();
    void applyTextColours();
    void applyFinishingSteps();
    std::array<forms::TextBox *, 3> textParts() const { return {txt_, txi_, mem_}; }
    std::array<forms::ComboBox *, 2> comboParts() const { return {cmb0_, cmb2_}; }

    // The parts, in their creation order.
    forms::ComboBox *cmb0_ = nullptr;
    forms::PictureBox *gry_ = nullptr;
    forms::PictureBox *con_ = nullptr;
    forms::TextBox *txi_ = nullptr;
    forms::CheckBox *chk_ = nullptr;
    forms::TextBox *mem_ = nullptr;
    forms::ComboBox *cmb2_ = nullptr;
    forms::CommandButton *cmd_ = nullptr;
    forms::TextBox *txt_ = nullptr;
    forms::Image *img_ = nullptr;
    forms::Shape *shp_ = nullptr;
    forms::Label *anz_ = nullptr;
    forms::Label *lbl_ = nullptr;
    forms::Line *separator_ = nullptr; // between txi and the button inside con
    LineFileDropFilter *dropFilter_ = nullptr;

    // Instance state.
    QPointer<forms::ComboBox> activeCombo_;
    forms::Picture buttonPicture_;
    bool edited_ = false;
    int buttonWidth_ = 32;
    int labelWidth_ = 125;
    int controlDistance_ = 4;
    int topDistance_ = 2;
    int commandStyle_ = 0;
    QString dlgFileType_ = QStringLiteral("Textdatei");
    QString dlgFileExtension_ = QStringLiteral("txt");
    QString dlgOpenCaption_ = QStringLiteral("Datei öffnen : ");
    QString dlgSaveCaption_ = QStringLiteral("Datei speichern : ");
    QString dlgPathCaption_ = QStringLiteral("Wählen Sie ein Verzeichnis : ");
    int textBoxStyle_ = 0;
    QString textMask_ = QStringLiteral("*");
    int pictureType_ = 0;
    bool buttonShow_ = true;
    int controlStyle_ = 0;
    bool greyControl_ = false;
    QVariant tagExtra_;
    QVariant tagUser_;
    QVariant tagUser2_;
    int tagPos_ = 0;
    int tagKenn_ = 0;
    bool checkboxShow_ = false;
    bool autoAmbientChanges_ = true;
    QString defaultFilename_;
    bool multiStringGrey_ = false;
    bool appendOleDDFiles_ = false;
    QVariantList itemTagList_; // empty: no bounds yet
    int comboLines_ = 8;
    int fixedBlockWidth_ = 0;
    bool allowDDMultiFiles_ = false;
    bool buttonClickOnEnter_ = false;
    int dlgFolderStyle_ = 1;
    bool dlgFolderNamesAsis_ = false;
    int comboStyle_ = 2;
    int leftOffset_ = 0;
    bool enabled_ = true;
    int ctlUseLng_ = 0;
    uint textForeColor_ = 0x80000008u;
    uint textBackColor_ = 0x80000005u;
    bool silentTextUpdate_ = false;

    // What the platform's button kept for its picture.
    uint buttonMaskColor_ = 0xC0C0C0u;
    bool buttonUseMaskColor_ = true;
    int comboDropHeight_ = 0;
    // True while the button action yields: a click arriving then is dropped.
    bool buttonActionYielding_ = false;
    // The host may size the control before it initialises or reads its properties; that first
    // resize is laid out once the properties are there, as the classic host ordered it.
    bool propertiesApplied_ = false;
    bool resizePending_ = false;
};

// Makes "VxLineIn" known to the form loader; call once before loading a form that uses it.
void registerVxLineIn();
