// controls/picture: VxPict, the picture viewer of the control family. It shows one picture in a
// frame drawn by the frame painter, in one of thirteen preview sizes, aligned in its work area,
// optionally run through one of twenty picture operations, and reports loading, redrawing,
// mouse, keyboard and wheel activity through its events.
//
// The class is spread over several files by concern: vx_pict.cpp (parts, simple members,
// housekeeping), vx_pict_layout.cpp, vx_pict_zoom.cpp, vx_pict_loading.cpp,
// vx_pict_operations.cpp, vx_pict_input.cpp, vx_pict_services.cpp, vx_pict_persistence.cpp and
// vx_pict_stored_properties.cpp (the list of stored properties).
//
// All lengths are pixels: the control and its picture container measure in pixels, although
// ScaleMode reports 1 as the family always did.
#pragma once

#include "platform/base/ole_color.h"
#include "platform/forms/event.h"
#include "platform/forms/font.h"
#include "platform/forms/form.h"
#include "platform/forms/picture.h"
#include "platform/forms/user_control.h"

#include <QByteArray>
#include <QList>
#include <QPointer>
#include <QSize>
#include <QString>

#include <array>
#include <cstdint>

namespace forms {
template<typename Control>
class StoredProperties;
class CommandButton;
class Image;
class Label;
class Line;
class Menu;
class PictureBox;
class Shape;
class TextBox;
class Timer;
} // namespace forms

class VxPict : public forms::UserControl
{
    Q_OBJECT
    Q_CLASSINFO("PropertyPages", "glbStyle")
    // The eleven frame properties the shared frame page edits by name.
    Q_PROPERTY(short FrameWidth READ FrameWidth WRITE setFrameWidth)
    Q_PROPERTY(bool FrameOuter READ FrameOuter WRITE setFrameOuter)
    Q_PROPERTY(bool FrameInner READ FrameInner WRITE setFrameInner)
    Q_PROPERTY(bool LightBorders READ LightBorders WRITE setLightBorders)
    Q_PROPERTY(bool ShowBorderShape READ ShowBorderShape WRITE setShowBorderShape)
    Q_PROPERTY(QString Caption READ Caption WRITE setCaption)
    Q_PROPERTY(short TopOffset READ TopOffset WRITE setTopOffset)
    Q_PROPERTY(short OuterOffset READ OuterOffset WRITE setOuterOffset)
    Q_PROPERTY(short BorderWidth READ BorderWidth WRITE setBorderWidth)
    Q_PROPERTY(short WorkHeight READ WorkHeight WRITE setWorkHeight)
    Q_PROPERTY(int BorderStyle READ BorderStyle WRITE setBorderStyle)

    // Appearance.
    Q_PROPERTY(uint BackColor READ BackColor WRITE setBackColor)
    Q_PROPERTY(uint ForeColor READ ForeColor WRITE setForeColor)
    Q_PROPERTY(int BackStyle READ BackStyle WRITE setBackStyle)
    Q_PROPERTY(forms::Font Font READ Font WRITE setFont)
    Q_PROPERTY(uint BorderColor READ BorderColor WRITE setBorderColor)
    Q_PROPERTY(short PictureOffset READ PictureOffset WRITE setPictureOffset)
    Q_PROPERTY(bool ShowPictureFrame READ ShowPictureFrame WRITE setShowPictureFrame)
    Q_PROPERTY(bool PictureFrameFlat READ PictureFrameFlat WRITE setPictureFrameFlat)
    Q_PROPERTY(bool ShowPictureName READ ShowPictureName WRITE setShowPictureName)
    Q_PROPERTY(uint PictureNameTextColor READ PictureNameTextColor WRITE setPictureNameTextColor)
    Q_PROPERTY(int PictureAlignment READ PictureAlignment WRITE setPictureAlignment)
    Q_PROPERTY(int ShowPictureToolTip READ ShowPictureToolTip WRITE setShowPictureToolTip)
    Q_PROPERTY(int ScaleMode READ ScaleMode)
    Q_PROPERTY(int MLeft READ MLeft)
    Q_PROPERTY(int MTop READ MTop)
    Q_PROPERTY(int MWidth READ MWidth)
    Q_PROPERTY(int MHeight READ MHeight)

    // Preview size and zoom.
    Q_PROPERTY(int PreviewSize READ PreviewSize WRITE setPreviewSize)
    Q_PROPERTY(float Zoomfaktor READ Zoomfaktor WRITE setZoomfaktor)
    Q_PROPERTY(short PictureZoomFaktor READ PictureZoomFaktor)
    Q_PROPERTY(short ThumbnailHeight READ ThumbnailHeight WRITE setThumbnailHeight)
    Q_PROPERTY(int DisplayWidth READ DisplayWidth)
    Q_PROPERTY(int DisplayHeight READ DisplayHeight)

    // The picture.
    Q_PROPERTY(QString FileName READ FileName WRITE setFileName)
    Q_PROPERTY(forms::Picture Picture READ Picture WRITE setPicture)
    Q_PROPERTY(forms::Picture PictureOrg READ PictureOrg)
    Q_PROPERTY(int PictureWidth READ PictureWidth)
    Q_PROPERTY(int PictureHeight READ PictureHeight)
    Q_PROPERTY(bool DoEventsOnLoadPicture READ DoEventsOnLoadPicture WRITE setDoEventsOnLoadPicture)
    Q_PROPERTY(bool SetFocusOnShow READ SetFocusOnShow WRITE setSetFocusOnShow)

    // Picture operations.
    Q_PROPERTY(int PictureOperationStyle READ PictureOperationStyle WRITE setPictureOperationStyle)
    Q_PROPERTY(bool MultiplePictureOperations READ MultiplePictureOperations WRITE
                   setMultiplePictureOperations)
    Q_PROPERTY(int BitmapGrayScaleType READ BitmapGrayScaleType WRITE setBitmapGrayScaleType)
    Q_PROPERTY(int BitmapKillChannel READ BitmapKillChannel WRITE setBitmapKillChannel)
    Q_PROPERTY(int BitmapChannelType READ BitmapChannelType WRITE setBitmapChannelType)
    Q_PROPERTY(int BitmapChannelColorPal READ BitmapChannelColorPal WRITE setBitmapChannelColorPal)
    Q_PROPERTY(int BitmapChannelDepth READ BitmapChannelDepth WRITE setBitmapChannelDepth)
    Q_PROPERTY(int BitmapChangeChannel READ BitmapChangeChannel WRITE setBitmapChangeChannel)
    Q_PROPERTY(short BitmapBrightness READ BitmapBrightness WRITE setBitmapBrightness)
    Q_PROPERTY(short BitmapModifyR READ BitmapModifyR WRITE setBitmapModifyR)
    Q_PROPERTY(short BitmapModifyG READ BitmapModifyG WRITE setBitmapModifyG)
    Q_PROPERTY(short BitmapModifyB READ BitmapModifyB WRITE setBitmapModifyB)
    Q_PROPERTY(short BitmapEmbossValue READ BitmapEmbossValue WRITE setBitmapEmbossValue)
    Q_PROPERTY(bool BitmapEmbossExtended READ BitmapEmbossExtended WRITE setBitmapEmbossExtended)
    Q_PROPERTY(bool BitmapEmbossGray READ BitmapEmbossGray WRITE setBitmapEmbossGray)
    Q_PROPERTY(int BitmapInvertChannel READ BitmapInvertChannel WRITE setBitmapInvertChannel)
    Q_PROPERTY(short BitmapSharpenFaktor READ BitmapSharpenFaktor WRITE setBitmapSharpenFaktor)
    Q_PROPERTY(int BitmapBlurFaktor READ BitmapBlurFaktor WRITE setBitmapBlurFaktor)
    Q_PROPERTY(short BitmapKontrast READ BitmapKontrast WRITE setBitmapKontrast)
    Q_PROPERTY(uint BitmapSourceColor READ BitmapSourceColor WRITE setBitmapSourceColor)
    Q_PROPERTY(
        uint BitmapDestinationColor READ BitmapDestinationColor WRITE setBitmapDestinationColor)
    Q_PROPERTY(int BitmapFilterTyp READ BitmapFilterTyp WRITE setBitmapFilterTyp)
    Q_PROPERTY(bool UseMaskColor READ UseMaskColor WRITE setUseMaskColor)
    Q_PROPERTY(uint MaskColor READ MaskColor WRITE setMaskColor)

    // Input.
    Q_PROPERTY(bool UsePopUpMenu READ UsePopUpMenu WRITE setUsePopUpMenu)
    Q_PROPERTY(bool ScrollWheel READ ScrollWheel WRITE setScrollWheel)

    // Housekeeping of the family.
    Q_PROPERTY(QString CTLClassName READ CTLClassName)
    Q_PROPERTY(int CTLUseLng READ CTLUseLng WRITE setCTLUseLng)
    Q_PROPERTY(int CTLGetLngPropertyType READ CTLGetLngPropertyType)

public:
    VxPict(forms::ControlContainer *container, const QString &name, int index = -1);
    ~VxPict() override;

    // --- Frame and layout (the range-checked ones write a replacement back) ---
    int16_t FrameWidth() const { return frameWidth_; }
    void setFrameWidth(int16_t &frameWidth);
    bool FrameOuter() const { return frameOuter_; }
    void setFrameOuter(bool frameOuter);
    bool FrameInner() const { return frameInner_; }
    void setFrameInner(bool frameInner);
    bool LightBorders() const { return lightBorders_; }
    void setLightBorders(bool lightBorders);
    bool ShowBorderShape() const;
    void setShowBorderShape(bool showBorderShape);
    QString Caption() const;
    void setCaption(const QString &caption);
    int16_t TopOffset() const { return topOffset_; }
    void setTopOffset(int16_t topOffset);
    int16_t OuterOffset() const { return outerOffset_; }
    void setOuterOffset(int16_t &outerOffset);
    int16_t BorderWidth() const { return borderWidth_; }
    void setBorderWidth(int16_t &borderWidth);
    int16_t WorkHeight() const { return workHeight_; }
    void setWorkHeight(int16_t workHeight);
    int32_t BorderStyle() const { return borderStyle_; }
    void setBorderStyle(int32_t borderStyle);

    uint BackColor() const { return UserControl::BackColor(); }
    void setBackColor(uint color);
    uint ForeColor() const;
    void setForeColor(uint color);
    int BackStyle() const { return UserControl::BackStyle(); }
    void setBackStyle(int style);
    forms::Font Font() const;
    void setFont(const forms::Font &font);
    void setEnabled(bool enabled) override;
    base::OleColor BorderColor() const { return borderColor_; }
    void setBorderColor(base::OleColor color);
    int16_t PictureOffset() const { return pictureOffset_; }
    void setPictureOffset(int16_t &pictureOffset);
    bool ShowPictureFrame() const { return showPictureFrame_; }
    void setShowPictureFrame(bool show);
    bool PictureFrameFlat() const { return pictureFrameFlat_; }
    void setPictureFrameFlat(bool flat);
    bool ShowPictureName() const { return showPictureName_; }
    void setShowPictureName(bool show);
    base::OleColor PictureNameTextColor() const;
    void setPictureNameTextColor(base::OleColor color);
    int32_t PictureAlignment() const { return pictureAlignment_; }
    void setPictureAlignment(int32_t alignment);
    int32_t ShowPictureToolTip() const { return showPictureToolTip_; }
    void setShowPictureToolTip(int32_t mode);
    // Always 1, as the family reports it; the layout itself is in pixels.
    int ScaleMode() const { return 1; }
    int32_t MLeft() const { return mLeft_; }
    int32_t MTop() const { return mTop_; }
    int32_t MWidth() const { return mWidth_; }
    int32_t MHeight() const { return mHeight_; }

    Q_INVOKABLE void InitializeControl();
    Q_INVOKABLE void RedrawControl();
    Q_INVOKABLE void Refresh();
    Q_INVOKABLE void SetFocusCont();

    // --- Preview size and zoom ---
    int32_t PreviewSize() const { return previewSize_; }
    void setPreviewSize(int32_t mode);
    float Zoomfaktor() const { return zoomfaktor_; }
    void setZoomfaktor(float factor);
    int16_t PictureZoomFaktor() const;
    // One zoom step: 1 zooms in, anything else zooms out (a write-only property).
    void setZoomIncrease(int16_t step);
    int16_t ThumbnailHeight() const { return thumbnailHeight_; }
    void setThumbnailHeight(int16_t height);
    int32_t DisplayWidth() const;
    int32_t DisplayHeight() const;

    // --- Loading ---
    QString FileName() const { return fileName_; }
    void setFileName(const QString &fileName);
    // The deferred load (a write-only property): the first pending request wins.
    void setFileNameAsync(const QString &fileName);
    Q_INVOKABLE void CLS();
    Q_INVOKABLE void ReloadFileName();
    // Base64 text read from lg bytes at the 1-based position st (lg 0: the whole file).
    Q_INVOKABLE void FileNameB64(const QString &fileName, int32_t start = 1, int32_t length = 0);
    Q_INVOKABLE void PictureB64Buffer(const QByteArray &buffer);
    // nodel 1 keeps the current picture when the new one is empty.
    Q_INVOKABLE void SetPicture(const forms::Picture &picture, int16_t nodel = 0);
    forms::Picture Picture() const;
    void setPicture(const forms::Picture &picture);
    forms::Picture PictureOrg() const;
    Q_INVOKABLE bool ResizeCurrentImage(int32_t width, int32_t height);
    // The file's own size, also while only a reduced decode of it is held.
    int32_t PictureWidth() const;
    int32_t PictureHeight() const;
    // The pixels the control holds of its picture: fewer than PictureWidth x PictureHeight while
    // a JPEG shown smaller than it is waits for its full decode (see ensureFullPicture).
    QSize heldPictureSize() const;
    bool DoEventsOnLoadPicture() const { return doEventsOnLoadPicture_; }
    void setDoEventsOnLoadPicture(bool doEvents);
    bool SetFocusOnShow() const { return setFocusOnShow_; }
    void setSetFocusOnShow(bool setFocus);

    // --- Picture operations ---
    int32_t PictureOperationStyle() const { return pictureOperationStyle_; }
    void setPictureOperationStyle(int32_t style);
    bool MultiplePictureOperations() const { return multiplePictureOperations_; }
    void setMultiplePictureOperations(bool multiple);
    int32_t BitmapGrayScaleType() const { return bitmapGrayScaleType_; }
    void setBitmapGrayScaleType(int32_t kind);
    int32_t BitmapKillChannel() const { return bitmapKillChannel_; }
    void setBitmapKillChannel(int32_t channel);
    int32_t BitmapChannelType() const { return bitmapChannelType_; }
    void setBitmapChannelType(int32_t channel);
    int32_t BitmapChannelColorPal() const { return bitmapChannelColorPal_; }
    void setBitmapChannelColorPal(int32_t palette);
    int32_t BitmapChannelDepth() const { return bitmapChannelDepth_; }
    void setBitmapChannelDepth(int32_t depth);
    int32_t BitmapChangeChannel() const { return bitmapChangeChannel_; }
    void setBitmapChangeChannel(int32_t order);
    int16_t BitmapBrightness() const { return bitmapBrightness_; }
    void setBitmapBrightness(int16_t percent);
    int16_t BitmapModifyR() const { return bitmapModifyR_; }
    void setBitmapModifyR(int16_t amount);
    int16_t BitmapModifyG() const { return bitmapModifyG_; }
    void setBitmapModifyG(int16_t amount);
    int16_t BitmapModifyB() const { return bitmapModifyB_; }
    void setBitmapModifyB(int16_t amount);
    int16_t BitmapEmbossValue() const { return bitmapEmbossValue_; }
    void setBitmapEmbossValue(int16_t value);
    bool BitmapEmbossExtended() const { return bitmapEmbossExtended_; }
    void setBitmapEmbossExtended(bool extended);
    bool BitmapEmbossGray() const { return bitmapEmbossGray_; }
    void setBitmapEmbossGray(bool grey);
    int32_t BitmapInvertChannel() const { return bitmapInvertChannel_; }
    void setBitmapInvertChannel(int32_t channel);
    int16_t BitmapSharpenFaktor() const { return bitmapSharpenFaktor_; }
    void setBitmapSharpenFaktor(int16_t factor);
    int32_t BitmapBlurFaktor() const { return bitmapBlurFaktor_; }
    void setBitmapBlurFaktor(int32_t factor);
    int16_t BitmapKontrast() const { return bitmapKontrast_; }
    void setBitmapKontrast(int16_t value);
    base::OleColor BitmapSourceColor() const { return bitmapSourceColor_; }
    void setBitmapSourceColor(base::OleColor color);
    base::OleColor BitmapDestinationColor() const { return bitmapDestinationColor_; }
    void setBitmapDestinationColor(base::OleColor color);
    int32_t BitmapFilterTyp() const { return bitmapFilterTyp_; }
    void setBitmapFilterTyp(int32_t filterNo);
    bool UseMaskColor() const { return useMaskColor_; }
    void setUseMaskColor(bool use);
    base::OleColor MaskColor() const { return maskColor_; }
    void setMaskColor(base::OleColor color);
    Q_INVOKABLE void FilterParamSet(int32_t index, int32_t value);
    Q_INVOKABLE int32_t FilterParamGet(int32_t index) const;
    Q_INVOKABLE void DisplayOrgPicture();
    Q_INVOKABLE void DisplayColPicture();

    // --- Input ---
    bool UsePopUpMenu() const { return usePopUpMenu_; }
    void setUsePopUpMenu(bool use);
    bool ScrollWheel() const { return scrollWheel_; }
    void setScrollWheel(bool scrollWheel);

    // --- Tooltip, colour average, clipboard, saving, captions ---
    Q_INVOKABLE int16_t GetColorAverage(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
    Q_INVOKABLE void CopyToClip();
    // Asks for the name with the save dialog when it is empty; the chosen name is written back.
    bool SaveBitmapFile(QString &fileName);
    Q_INVOKABLE bool SaveBitmapFile();
    Q_INVOKABLE void CTLEnumAllCaptionsInUCtl();
    Q_INVOKABLE void CTLSetUserControlLanguage();
    // This class's entry of the caption file as CTLEnumAllCaptionsInUCtl last read it.
    QString captionNamesEntry() const { return captionNamesEntry_; }

    // --- Housekeeping ---
    // The stored property the frame page's field edits (every one of its eleven fields has one).
    QString storedKeyOfPageField(const QString &field) const override;
    Q_INVOKABLE void TerminateControl();
    Q_INVOKABLE void AboutBox();
    QString CTLClassName() const { return QStringLiteral("VxPict"); }
    int32_t CTLUseLng() const { return ctlUseLng_; }
    void setCTLUseLng(int32_t value);
    int32_t CTLGetLngPropertyType() const;

    // The parts, for tests and hosts that look at them (named as in the design data).
    forms::PictureBox *partCont() const { return cont_; }
    forms::Image *partImg() const { return img_; }
    forms::Label *partLbl() const { return lbl_; }
    forms::Shape *partShp() const { return shp_; }
    forms::Line *partFr(int index) const { return fr_.at(index); }
    forms::Line *partF(int number) const { return borderLineParts_.at(number - 1); }
    forms::TextBox *partTxtRot() const { return txtRot_; }
    forms::CommandButton *partCmdRead() const { return cmdRead_; }
    forms::Timer *partTimer1() const { return timer1_; }
    forms::Menu *partMnuPop() const { return mnuPop_; }
    forms::Menu *partMnuSiz(int index) const;
    forms::Form *PForm() const { return pForm_; }
    // The direction of the file name along the picture (0 along the top, 1 along the left).
    int16_t nameTextDirection() const { return nameTextDirection_; }

    // Events, raised synchronously; reference arguments reach the part that got the input.
    forms::Event<> Click;
    forms::Event<> DblClick;
    forms::Event<> Paint;
    forms::Event<int16_t &, int16_t &, int16_t &> KeyDown; // KeyCode, Shift, src
    forms::Event<int16_t &, int16_t &, int16_t &> KeyUp;
    forms::Event<int16_t &, int16_t &> KeyPress; // KeyAscii, src
    forms::Event<int16_t &, int16_t &, float &, float &> MouseDown;
    forms::Event<int16_t &, int16_t &, float &, float &> MouseMove;
    forms::Event<int16_t &, int16_t &, float &, float &> MouseUp;
    forms::Event<int16_t &, int16_t &, float &, float &> ContainerMouseDown;
    forms::Event<int16_t &, int16_t &, float &, float &> ContainerMouseMove;
    forms::Event<int16_t &, int16_t &, float &, float &> ContainerMouseUp;
    forms::Event<> Resize;
    forms::Event<> AfterRedraw;
    forms::Event<> BeforeRedraw;
    forms::Event<> DisplayUserPopUp;
    forms::Event<> LoadStart;
    forms::Event<bool &, int32_t &, bool &> LoadDone; // success, loadtime, modified
    forms::Event<int32_t> WheelMouseScroll;           // Rotation
    forms::Event<> PreviewSizeChanged;
    forms::Event<bool &> PictureOperationDone; // modif
    forms::Event<> BeforePictureOperation;

protected:
    void InitProperties() override;
    void ReadProperties(const forms::PropertyBag &bag) override;
    void WriteProperties(forms::PropertyBag &bag) const override;
    void UserControl_Resize() override;
    void UserControl_Paint() override;
    bool clicksOnRelease() const override { return true; }

private:
    // Every stored property: key, type, default, where it lives (vx_pict_stored_properties.cpp).
    static const forms::StoredProperties<VxPict> &storedProperties();

    // Construction of the parts.
    void createParts();
    void createZoomMenu();
    void connectInput();

    // Layout (vx_pict_layout.cpp).
    void ShowPicture();
    void PositionPicture();
    void ShowPictureFrameLines();
    void InitBorderLineArray();
    base::OleColor GetContrastTextColor() const;
    bool CheckUserMode() const;
    // The range check of a setter, with the bounds and the replacement of the property's stored
    // entry; a replaced value is written back to the caller.
    void enforceStoredRange(int16_t &value, const QString &key) const;

    // Display size (vx_pict_zoom.cpp).
    void CalcPictureDisplaySize();
    void UncheckZoomMenu();
    void mnuSiz_Click(int16_t index);

    // Loading (vx_pict_loading.cpp).
    bool LoadPictureFile(const QString &name);
    void LoadPictureFromB64(const QByteArray &buffer);
    void Timer1_Timer();
    void setWorkingPicture(const forms::Picture &picture);
    // The working picture with all its pixels: reading it ends a reduced hold first.
    forms::Picture workingPicture() const;
    bool hasWorkingPicture() const;
    // Decodes the held file in full when only a reduced decode of it is held; everything that
    // uses the picture's pixels at their own size calls it (through workingPicture).
    void ensureFullPicture() const;
    // What the shown picture gets at its current size: the reduced decode while it has at least
    // as many pixels as are shown, else the full picture.
    forms::Picture pictureForDisplay() const;
    // The size a file of fileSize pixels will be shown at, as far as a reduced decode may serve
    // it; empty when the display needs all of the file's pixels.
    QSize reducedDecodeSize(QSize fileSize) const;

    // Operations (vx_pict_operations.cpp).
    bool ApplyPictureOperation(const QString &fileName);
    void runFrontProcedure();
    void DrawMaskColorPicture(const QString &fileName);
    void releaseScratch(forms::PictureBox *box);

    // Input (vx_pict_input.cpp).
    void contMouseDown(int16_t &button, int16_t &shift, float &x, float &y);
    void contMouseUp(int16_t &button, int16_t &shift, float &x, float &y);
    void imgMouseDown(int16_t &button, int16_t &shift, float &x, float &y);
    void imgMouseMove(int16_t &button, int16_t &shift, float &x, float &y);
    void imgMouseUp(int16_t &button, int16_t &shift, float &x, float &y);
    void surfaceMouseUp(int16_t &button, int16_t &shift, float &x, float &y);
    void popUpZoomMenu();
    void ApplyScrollWheelHook();
    void cmdRead_Click();
    // The window the control sits on, through any depth of containers.
    forms::Form *parentForm() const;
    void watchParentForm();
    void releaseParentForm();

    // Services (vx_pict_services.cpp).
    void SetPictureToolTip();

    // Parts.
    forms::TextBox *txtRot_ = nullptr;
    forms::CommandButton *cmdRead_ = nullptr;
    forms::PictureBox *p1_ = nullptr;
    forms::PictureBox *p2_ = nullptr;
    forms::Timer *timer1_ = nullptr;
    forms::PictureBox *imgTmp_ = nullptr;
    forms::PictureBox *cont_ = nullptr;
    forms::PictureBox *pct_ = nullptr;
    QList<forms::Line *> fr_;
    forms::Image *img_ = nullptr;
    forms::Image *imgOrg_ = nullptr;
    forms::Shape *shp_ = nullptr;
    forms::Label *lbl_ = nullptr;
    QList<forms::Line *> borderLineParts_; // F1..F8
    forms::Menu *mnuPop_ = nullptr;
    QList<forms::Menu *> mnuSiz_; // in menu order, separators included

    // BorderLines: F1..F8 while initialised, empty after TerminateControl.
    QList<forms::Line *> borderLines_;
    QPointer<forms::Form> pForm_;
    int pFormUnloadConnection_ = 0;

    // State. A new instance and a restore set the stored values from the stored-property list; a
    // value a restore cannot read keeps what is here, which must be the stored default (the
    // persistence tests hold the two equal).
    bool frameOuter_ = true;
    bool frameInner_ = true;
    int16_t frameWidth_ = 0;
    int16_t borderStyle_ = 16;
    int16_t borderWidth_ = 0;
    int16_t workHeight_ = 0;
    int16_t topOffset_ = 0;
    int16_t outerOffset_ = 0;
    bool lightBorders_ = false;
    int16_t pictureOffset_ = 6;
    bool showPictureFrame_ = true;
    bool pictureFrameFlat_ = false;
    int16_t previewSize_ = 0;
    int32_t mLeft_ = 0;
    int32_t mTop_ = 0;
    int32_t mWidth_ = 0;
    int32_t mHeight_ = 0;
    int16_t thumbnailHeight_ = 110;
    QString fileName_;
    float zoomfaktor_ = 1.0f;
    bool usePopUpMenu_ = true;
    int16_t showPictureToolTip_ = 0;
    int16_t pictureAlignment_ = 4;
    bool doEventsOnLoadPicture_ = true;
    bool setFocusOnShow_ = false;
    bool useMaskColor_ = false;
    base::OleColor maskColor_ = 0xFF00FFu;
    bool scrollWheel_ = false;
    int16_t pictureOperationStyle_ = 0;
    int16_t bitmapGrayScaleType_ = 1;
    int16_t bitmapKillChannel_ = 0;
    int16_t bitmapChannelType_ = 0;
    int16_t bitmapChannelColorPal_ = 1;
    int16_t bitmapChannelDepth_ = 1;
    int16_t bitmapChangeChannel_ = 0;
    int16_t bitmapBrightness_ = 0;
    int16_t bitmapModifyR_ = 0;
    int16_t bitmapModifyG_ = 0;
    int16_t bitmapModifyB_ = 0;
    int16_t bitmapEmbossValue_ = 100;
    bool bitmapEmbossExtended_ = true;
    bool bitmapEmbossGray_ = true;
    int16_t bitmapInvertChannel_ = 0;
    int16_t bitmapSharpenFaktor_ = 50;
    int16_t bitmapBlurFaktor_ = 3;
    int16_t bitmapKontrast_ = 15;
    base::OleColor bitmapSourceColor_ = 0x8000000Fu;
    base::OleColor bitmapDestinationColor_ = 0x8000000Fu;
    int16_t bitmapFilterTyp_ = 0;
    std::array<int32_t, 20> filterParameters_{};
    base::OleColor borderColor_ = 0x8000000Fu;
    bool multiplePictureOperations_ = false;
    bool showPictureName_ = false;
    int16_t nameTextDirection_ = 0;
    int32_t ctlUseLng_ = 1;
    QString captionNamesEntry_;

    // A JPEG shown smaller than it is, held as decoded at a reduced DCT scale with the working
    // picture empty until something needs the full picture. Empty pixels: no such hold.
    struct ReducedHold
    {
        QString fileName;
        QSize fileSize;
        forms::Picture pixels;
    };
    mutable ReducedHold reduced_;

    // The deferred load: "" when no request is pending.
    QString pendingFileName_;

    // Drag-scrolling of a picture larger than its container.
    bool dragActive_ = false;
    float dragStartCursorX_ = 0;
    float dragStartCursorY_ = 0;
    float dragStartLeft_ = 0;
    float dragStartTop_ = 0;

    bool terminated_ = false;
};

// Registers VxPict with the form runtime (once; later calls do nothing), so that form files can
// create it.
void registerVxPict();
