// controls/container: VxCont, the panel of the control family. Depending on ControlStyle it is a
// captioned frame, a window with a drop shadow, a program-information box, a progress (flood) bar
// in two flavours, a coloured area or a vertical or horizontal separator; the host places its own
// controls on it (the main window lays its wizard pages on VxCont panels).
//
// Units: the layout works in the control's pixels, while the parts and the host's controls placed
// on the panel are positioned in the panel's container scale, which stays twips (ScaleMode reads
// 1). Mouse positions handed to the host are twips relative to the control, except MouseDown and
// MouseUp of the bare surface, which carry its pixels.
//
// Setters that take a reference write the value actually stored (a clamped value or a range
// replacement) back into the caller's variable; the Q_PROPERTY writers wrap them for by-name
// callers (the property pages).
#pragma once

#include "platform/forms/user_control.h"

#include <QList>
#include <QString>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace forms {
template<typename Control>
class StoredProperties;
class Image;
class Label;
class Line;
class PictureBox;
class Shape;
} // namespace forms

class BorderLineArray;
class PixelLineElement;

// ContControlStyle: the looks of the panel.
namespace ContControlStyle {
constexpr int32_t Container = 0;
constexpr int32_t ShadowControl = 1;
constexpr int32_t ProgramInfo = 2;
constexpr int32_t FloodPercent = 3;
constexpr int32_t FloodMinMax = 4;
constexpr int32_t ColorArea = 5;
constexpr int32_t SeparatorVertical = 6;
constexpr int32_t SeparatorHorizontal = 7;
} // namespace ContControlStyle

// ContFloodBarType: the looks of the flood bar.
namespace ContFloodBarType {
constexpr int32_t Bar = 0;
constexpr int32_t BarWithPercent = 1;
constexpr int32_t Raster = 2;
constexpr int32_t FloodImage = 3;
} // namespace ContFloodBarType

// ContIndexDisplayStyle: the text of the design-time index badge.
namespace ContIndexDisplayStyle {
constexpr int32_t None = 0;
constexpr int32_t Decimal = 1;
constexpr int32_t Code = 2;
constexpr int32_t DecimalAndCode = 3;
} // namespace ContIndexDisplayStyle

// The option texts of the ControlStyle values 0-7; "" outside.
QString ContControlStyleName(int32_t style);

class VxCont : public forms::UserControl
{
    Q_OBJECT
    Q_CLASSINFO("PropertyPages", "cntProp,cntStyle,glbStyle")
    Q_PROPERTY(QString CTLClassName READ CTLClassName)
    Q_PROPERTY(int CTLGetLngPropertyType READ CTLGetLngPropertyType)
    Q_PROPERTY(int CTLUseLng READ CTLUseLng WRITE writeCTLUseLng)
    Q_PROPERTY(int ScaleMode READ ScaleMode)
    Q_PROPERTY(int FloodOffset READ FloodOffset WRITE writeFloodOffset)
    Q_PROPERTY(
        int DesignIndexDisplayStyle READ DesignIndexDisplayStyle WRITE writeDesignIndexDisplayStyle)
    Q_PROPERTY(int SeperatorOffset READ SeperatorOffset WRITE writeSeperatorOffset)
    Q_PROPERTY(float AktualFloodRemainingTime READ AktualFloodRemainingTime)
    Q_PROPERTY(float AktualFloodTime READ AktualFloodTime)
    Q_PROPERTY(int Alignment READ Alignment WRITE setAlignment)
    Q_PROPERTY(int AlignmentVertical READ AlignmentVertical WRITE setAlignmentVertical)
    Q_PROPERTY(uint BackColor READ BackColor WRITE setBackColor)
    Q_PROPERTY(uint CABorderColor READ CABorderColor WRITE setCABorderColor)
    Q_PROPERTY(uint CAColor READ CAColor WRITE setCAColor)
    Q_PROPERTY(int BackStyle READ BackStyle WRITE writeBackStyle)
    Q_PROPERTY(int BorderStyle READ BorderStyle WRITE setBorderStyle)
    Q_PROPERTY(int BorderWidth READ BorderWidth WRITE writeBorderWidth)
    Q_PROPERTY(int RasterDistance READ RasterDistance WRITE writeRasterDistance)
    Q_PROPERTY(float RasterFaktor READ RasterFaktor WRITE writeRasterFaktor)
    Q_PROPERTY(QString Caption READ Caption WRITE writeCaption)
    Q_PROPERTY(QString CaptionFrame READ CaptionFrame WRITE writeCaptionFrame)
    Q_PROPERTY(QString CaptionStored READ CaptionStored WRITE writeCaptionStored)
    Q_PROPERTY(QString CaptionText READ CaptionText WRITE setCaptionText)
    Q_PROPERTY(int ControlStyle READ ControlStyle WRITE setControlStyle)
    Q_PROPERTY(bool Enabled READ Enabled WRITE setEnabled)
    Q_PROPERTY(bool CABorderStyle READ CABorderStyle WRITE setCABorderStyle)
    Q_PROPERTY(bool LightBorders READ LightBorders WRITE setLightBorders)
    Q_PROPERTY(int FloodBarType READ FloodBarType WRITE setFloodBarType)
    Q_PROPERTY(uint FloodColor READ FloodColor WRITE setFloodColor)
    Q_PROPERTY(int FloodPercent READ FloodPercent WRITE writeFloodPercent)
    Q_PROPERTY(forms::Font Font READ Font WRITE setFont)
    Q_PROPERTY(forms::Font FontFlood READ FontFlood WRITE setFontFlood)
    Q_PROPERTY(forms::Font FontFrame READ FontFrame WRITE setFontFrame)
    Q_PROPERTY(forms::Font FontText READ FontText WRITE setFontText)
    Q_PROPERTY(uint ForeColor READ ForeColor WRITE setForeColor)
    Q_PROPERTY(uint ForeColorText READ ForeColorText WRITE setForeColorText)
    Q_PROPERTY(uint FrameForeColor READ FrameForeColor WRITE setFrameForeColor)
    Q_PROPERTY(bool FrameInner READ FrameInner WRITE writeFrameInner)
    Q_PROPERTY(bool FrameOuter READ FrameOuter WRITE writeFrameOuter)
    Q_PROPERTY(int FrameWidth READ FrameWidth WRITE writeFrameWidth)
    Q_PROPERTY(int Max READ Max WRITE writeMax)
    Q_PROPERTY(int MHeight READ MHeight)
    Q_PROPERTY(int Min READ Min WRITE writeMin)
    Q_PROPERTY(int MLeft READ MLeft)
    Q_PROPERTY(int MTop READ MTop)
    Q_PROPERTY(int MWidth READ MWidth)
    Q_PROPERTY(int OuterOffset READ OuterOffset WRITE writeOuterOffset)
    Q_PROPERTY(forms::Picture Picture READ Picture WRITE setPicture)
    Q_PROPERTY(uint ShadowColor READ ShadowColor WRITE setShadowColor)
    Q_PROPERTY(int ShadowOffset READ ShadowOffset WRITE writeShadowOffset)
    Q_PROPERTY(int ShadowSize READ ShadowSize WRITE writeShadowSize)
    Q_PROPERTY(bool ShowBorderShape READ ShowBorderShape WRITE setShowBorderShape)
    Q_PROPERTY(forms::Picture PictureBack READ PictureBack WRITE writePictureBack)
    Q_PROPERTY(forms::Picture FloodBackImage READ FloodBackImage WRITE writeFloodBackImage)
    Q_PROPERTY(QString ToolTip READ ToolTip WRITE setToolTip)
    Q_PROPERTY(int TopOffset READ TopOffset WRITE writeTopOffset)
    Q_PROPERTY(bool UseMnemonic READ UseMnemonic WRITE setUseMnemonic)
    Q_PROPERTY(int Value READ Value WRITE writeValue)
    Q_PROPERTY(uint WindowColor READ WindowColor WRITE setWindowColor)
    Q_PROPERTY(bool WordWrap READ WordWrap WRITE setWordWrap)
    Q_PROPERTY(int WorkHeight READ WorkHeight WRITE writeWorkHeight)

public:
    VxCont(forms::ControlContainer *container, const QString &name, int index = -1);
    ~VxCont() override;

    // Housekeeping protocol.
    QString CTLClassName() const { return QStringLiteral("VxCont"); }
    int32_t CTLGetLngPropertyType() const;
    int32_t CTLUseLng() const { return ctlUseLng_; }
    void setCTLUseLng(int32_t &value);
    // Lets go of the frame line array; any number of calls leave the same state.
    Q_INVOKABLE void TerminateControl();
    Q_INVOKABLE void AboutBox();

    // Layout and drawing.
    Q_INVOKABLE void RedrawControl();
    Q_INVOKABLE void Refresh();
    int32_t ScaleMode() const { return 1; }
    int32_t MLeft() const { return mLeft_; }
    int32_t MTop() const { return mTop_; }
    int32_t MWidth() const { return mWidth_; }
    int32_t MHeight() const { return mHeight_; }
    Q_INVOKABLE QString GetIndexDisplay(int idx) const;
    int32_t DesignIndexDisplayStyle() const { return designIndexDisplayStyle_; }
    void setDesignIndexDisplayStyle(int32_t &value);
    int32_t SeperatorOffset() const { return seperatorOffset_; }
    void setSeperatorOffset(int32_t &value);
    // The caption, shown at once without a layout pass and without a change report.
    void setSimpleText(QString &text);

    // Frame.
    int32_t BorderStyle() const { return borderStyle_; }
    void setBorderStyle(int32_t value);
    int32_t BorderWidth() const { return borderWidth_; }
    void setBorderWidth(int32_t &value);
    int32_t FrameWidth() const { return frameWidth_; }
    void setFrameWidth(int32_t &value);
    bool FrameOuter() const { return frameOuter_; }
    void setFrameOuter(bool &value);
    bool FrameInner() const { return frameInner_; }
    void setFrameInner(bool &value);
    bool LightBorders() const { return lightBorders_; }
    void setLightBorders(bool value);
    int32_t OuterOffset() const { return outerOffset_; }
    void setOuterOffset(int32_t &value);
    int32_t TopOffset() const { return topOffset_; }
    void setTopOffset(int32_t &value);
    int32_t WorkHeight() const { return workHeight_; }
    void setWorkHeight(int32_t &value);
    bool ShowBorderShape() const;
    void setShowBorderShape(bool value);
    QString CaptionFrame() const;
    void setCaptionFrame(QString &text);
    forms::Font FontFrame() const;
    void setFontFrame(const forms::Font &font);
    uint FrameForeColor() const;
    void setFrameForeColor(uint color);
    QString CaptionStored() const { return captionStored_; }
    void setCaptionStored(QString &text);

    // Look.
    int32_t ControlStyle() const { return controlStyle_; }
    void setControlStyle(int32_t value);
    uint BackColor() const { return UserControl::BackColor(); }
    void setBackColor(uint color);
    int32_t BackStyle() const { return UserControl::BackStyle(); }
    void setBackStyle(int32_t &value);
    void setEnabled(bool enabled) override;
    QString Caption() const;
    void setCaption(QString &text);
    forms::Font Font() const;
    void setFont(const forms::Font &font);
    uint ForeColor() const;
    void setForeColor(uint color);
    int32_t Alignment() const;
    void setAlignment(int32_t value);
    int32_t AlignmentVertical() const { return alignmentVertical_; }
    void setAlignmentVertical(int32_t value);
    bool WordWrap() const;
    void setWordWrap(bool value);
    bool UseMnemonic() const;
    void setUseMnemonic(bool value);
    forms::Picture PictureBack() const;
    void setPictureBack(forms::Picture &picture);

    // Shadow control.
    uint WindowColor() const;
    void setWindowColor(uint color);
    uint ShadowColor() const;
    void setShadowColor(uint color);
    int32_t ShadowOffset() const { return shadowOffset_; }
    void setShadowOffset(int32_t &value);
    int32_t ShadowSize() const { return shadowSize_; }
    void setShadowSize(int32_t &value);

    // Program information.
    QString CaptionText() const;
    void setCaptionText(const QString &text);
    forms::Font FontText() const;
    void setFontText(const forms::Font &font);
    uint ForeColorText() const;
    void setForeColorText(uint color);
    forms::Picture Picture() const;
    void setPicture(const forms::Picture &picture);
    // The picture goes to the program-information image and its store, then a redraw; no report.
    void SetPicture(const forms::Picture &picture);
    QString ToolTip() const;
    void setToolTip(const QString &text);

    // Colour area.
    uint CAColor() const;
    void setCAColor(uint color);
    uint CABorderColor() const;
    void setCABorderColor(uint color);
    bool CABorderStyle() const { return caBorderStyle_; }
    void setCABorderStyle(bool value);

    // Flood bar.
    int32_t FloodPercent() const { return floodPercent_; }
    void setFloodPercent(int32_t &value);
    int32_t Value() const { return value_; }
    void setValue(int32_t &value);
    int32_t Min() const { return min_; }
    void setMin(int32_t &value);
    int32_t Max() const { return max_; }
    void setMax(int32_t &value);
    int32_t FloodBarType() const { return floodBarType_; }
    void setFloodBarType(int32_t value);
    // True shows the percent (bar type 1), anything else the raster (bar type 2).
    void setFloodShowPercent(bool value);
    // The legacy bar selection: 0 container, 1 percent bar, 2 min/max bar, others keep the style.
    void setFloodtype(int32_t &value);
    uint FloodColor() const;
    void setFloodColor(uint color);
    forms::Font FontFlood() const;
    void setFontFlood(const forms::Font &font);
    forms::Picture FloodBackImage() const;
    void setFloodBackImage(forms::Picture &picture);
    int32_t FloodOffset() const { return floodOffset_; }
    void setFloodOffset(int32_t &value);
    int32_t RasterDistance() const { return rasterDistance_; }
    void setRasterDistance(int32_t &value);
    float RasterFaktor() const { return rasterFaktor_; }
    void setRasterFaktor(float &value);
    Q_INVOKABLE void InitFloodStartTime();
    float AktualFloodTime() const;
    float AktualFloodRemainingTime() const;

    // The events of the control (Click, DblClick, the key and mouse events come from Control).
    forms::Event<> Paint;
    forms::Event<> Resize;
    forms::Event<> AfterRedraw;
    forms::Event<> BeforeRedraw;

    // The stored property a page field edits (the pages cntProp, cntStyle and glbStyle).
    QString storedKeyOfPageField(const QString &field) const override;

    // The constituent parts, for the tests and for hosts that look inside.
    forms::PictureBox *floodPart() const { return flood_; }
    forms::PictureBox *floodImagePart() const { return fimg_; }
    forms::Image *backPicturePart() const { return bPic_; }
    forms::Label *indexBadgePart() const { return lblIdx_; }
    forms::Shape *colorAreaPart() const { return shpca_; }
    forms::Label *frameCaptionPart() const { return tit_; }
    forms::Image *infoPicturePart() const { return img_; }
    forms::Label *infoTextPart() const { return lblT_; }
    forms::Shape *workAreaShapePart() const { return shp_; }
    forms::Label *captionPart() const { return lbl_; }
    forms::Shape *windowPart() const { return pMain_; }
    forms::Shape *bottomShadowPart() const { return pSw_; }
    forms::Shape *rightShadowPart() const { return pSs_; }
    // Frame line L1-L12.
    forms::Line *framePart(int number) const;
    // Whether the frame line array holds its twelve elements.
    bool hasBorderLines() const { return !borderLines_.empty(); }

protected:
    void InitProperties() override;
    void ReadProperties(const forms::PropertyBag &bag) override;
    void WriteProperties(forms::PropertyBag &bag) const override;
    void AmbientChanged(const QString &name) override;
    void UserControl_Resize() override;
    void UserControl_Paint() override;
    bool clicksOnRelease() const override { return true; }
    QPointF mousePositionInUnits(QPointF pixel) const override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct MouseOffset
    {
        int32_t left = 0;
        int32_t top = 0;
    };

    // Each stored property once: key, default, where it lives, range and page field
    // (vx_cont_stored_properties.cpp).
    static const forms::StoredProperties<VxCont> &storedProperties();

    void createParts();
    void connectPartEvents();
    void connectPartMouse(forms::Control *part, const MouseOffset &offset);
    void surfaceMouseMove(const QMouseEvent &event);

    // Writers for by-name callers.
    void writeCTLUseLng(int value) { setCTLUseLng(value); }
    void writeFloodOffset(int value) { setFloodOffset(value); }
    void writeDesignIndexDisplayStyle(int value) { setDesignIndexDisplayStyle(value); }
    void writeSeperatorOffset(int value) { setSeperatorOffset(value); }
    void writeBackStyle(int value) { setBackStyle(value); }
    void writeBorderWidth(int value) { setBorderWidth(value); }
    void writeRasterDistance(int value) { setRasterDistance(value); }
    void writeRasterFaktor(float value) { setRasterFaktor(value); }
    void writeCaption(QString value) { setCaption(value); }
    void writeCaptionFrame(QString value) { setCaptionFrame(value); }
    void writeCaptionStored(QString value) { setCaptionStored(value); }
    void writeFloodPercent(int value) { setFloodPercent(value); }
    void writeFrameInner(bool value) { setFrameInner(value); }
    void writeFrameOuter(bool value) { setFrameOuter(value); }
    void writeFrameWidth(int value) { setFrameWidth(value); }
    void writeMax(int value) { setMax(value); }
    void writeMin(int value) { setMin(value); }
    void writeOuterOffset(int value) { setOuterOffset(value); }
    void writeShadowOffset(int value) { setShadowOffset(value); }
    void writeShadowSize(int value) { setShadowSize(value); }
    void writePictureBack(forms::Picture value) { setPictureBack(value); }
    void writeFloodBackImage(forms::Picture value) { setFloodBackImage(value); }
    void writeTopOffset(int value) { setTopOffset(value); }
    void writeValue(int value) { setValue(value); }
    void writeWorkHeight(int value) { setWorkHeight(value); }

    // Range checks of the properties with a message; checkRange takes the range the stored
    // property's description gives.
    void ShowPropertyError(const QString &message) const;
    bool IsUserMode() const;
    void checkRange(const char *property, int32_t &value) const;

    // Layout (vx_cont_layout.cpp).
    void InitBorderLines();
    void ApplyStyleVisibility();
    void ArrangeCaption();
    void ArrangeShadow(int32_t left, int32_t top, int32_t width, int32_t height);
    void ArrangeProgramInfo(int32_t gap);
    void FitPictureToBox(forms::Image *image, const forms::Image *source, double maxHeight,
                         double maxWidth, double left, double top);
    void CenterBackPicture();
    void ArrangeColorArea();
    void ShowDesignIndex();
    void ApplyFloodType(int32_t value);
    BorderLineArray borderLineArray() const;
    // Part geometry in the control's pixels.
    void placePart(forms::Control *part, double left, double top, double width, double height);
    double partLeft(const forms::Control *part) const;
    double partTop(const forms::Control *part) const;
    double partWidth(const forms::Control *part) const;
    double partHeight(const forms::Control *part) const;
    // A caption label's height for its width, as a label that sizes itself to its text.
    double captionHeightFor(const forms::Label *label, double width) const;
    MouseOffset mouseOffsetOf(const forms::Control *part) const;

    // Flood bar (vx_cont_flood.cpp).
    void UpdateFlood(int32_t force);
    void PaintFloodBar(forms::PictureBox *box, int32_t newPercent, int32_t oldPercent);
    void PaintFloodPercent(forms::PictureBox *box, int32_t newPercent);
    void PaintFloodRaster(forms::PictureBox *box, int32_t newPercent, int32_t oldPercent);
    void PaintFloodImage(forms::PictureBox *box, int32_t newPercent, int32_t oldPercent);
    void SetFloodColor(forms::PictureBox *box, uint color);

    // Parts, in the order the control holds them.
    forms::PictureBox *fimg_ = nullptr;
    forms::PictureBox *flood_ = nullptr;
    forms::Image *bPic_ = nullptr;
    forms::Label *lblIdx_ = nullptr;
    forms::Shape *shpca_ = nullptr;
    forms::Label *tit_ = nullptr;
    forms::Image *img_ = nullptr;
    forms::Image *tmp_ = nullptr;
    forms::Label *lblT_ = nullptr;
    forms::Shape *shp_ = nullptr;
    forms::Label *lbl_ = nullptr;
    forms::Shape *pMain_ = nullptr;
    forms::Shape *pSw_ = nullptr;
    forms::Shape *pSs_ = nullptr;
    std::array<forms::Line *, 12> lines_{};

    // The frame line array: empty, or the twelve elements of L1-L12.
    std::vector<std::unique_ptr<PixelLineElement>> borderLines_;

    bool frameOuter_ = true;
    bool frameInner_ = true;
    int32_t frameWidth_ = 4;
    int32_t borderStyle_ = 0;
    int32_t borderWidth_ = 0;
    int32_t workHeight_ = 0;
    int32_t topOffset_ = 0;
    int32_t outerOffset_ = 0;
    bool lightBorders_ = false;
    int32_t alignmentVertical_ = 1;
    int32_t floodPercent_ = 0;
    int32_t value_ = 0;
    int32_t min_ = 0;
    int32_t max_ = 0;
    int32_t floodBarType_ = 0;
    QString captionStored_;
    int32_t controlStyle_ = 0;
    float rasterFaktor_ = 1.7f;
    int32_t rasterDistance_ = 2;
    int32_t seperatorOffset_ = 0;
    int32_t designIndexDisplayStyle_ = 1;
    int32_t floodOffset_ = 0;
    int32_t shadowOffset_ = 6;
    int32_t shadowSize_ = 6;
    int32_t ctlUseLng_ = 1;
    bool caBorderStyle_ = false;
    int32_t mLeft_ = 0;
    int32_t mTop_ = 0;
    int32_t mWidth_ = 0;
    int32_t mHeight_ = 0;
    MouseOffset imgOffset_;
    MouseOffset lblOffset_;
    MouseOffset lblTOffset_;
    MouseOffset titOffset_;

    // Flood timing in tick-count milliseconds; 0 means "not set".
    uint32_t floodStartTicks_ = 0;
    uint32_t floodLastUpdateTicks_ = 0;
    int32_t lastDrawnPercent_ = 0;
};
