// platform/forms: the PictureBox control: a container with a persistent drawing store (its
// Surface), the classic drawing calls in its own scale, and Picture / Image. hdc() is the surface
// the imaging procedures draw into; after drawing they make it the picture with
// setPicture(Image()).
#pragma once

#include "platform/forms/canvas.h"
#include "platform/forms/control.h"
#include "platform/forms/control_container.h"

class QFrame;

namespace forms {

class PaintArea;

// A control that is also a container: child controls sit in the client area, and all drawing state
// lives in canvas_, which is painted into client_ inside frame_.
class PictureBox
    : public Control
    , public ControlContainer
{
    Q_OBJECT
    Q_CLASSINFO("ControlType", "PictureBox")
    Q_PROPERTY(bool AutoRedraw READ AutoRedraw WRITE setAutoRedraw)
    Q_PROPERTY(bool AutoSize READ AutoSize WRITE setAutoSize)
    Q_PROPERTY(int BorderStyle READ BorderStyle WRITE setBorderStyle)
    Q_PROPERTY(uint BackColor READ BackColor WRITE setBackColor)
    Q_PROPERTY(uint ForeColor READ ForeColor WRITE setForeColor)
    Q_PROPERTY(uint FillColor READ FillColor WRITE setFillColor)
    Q_PROPERTY(int FillStyle READ FillStyle WRITE setFillStyle)
    Q_PROPERTY(int DrawMode READ DrawMode WRITE setDrawMode)
    Q_PROPERTY(int DrawWidth READ DrawWidth WRITE setDrawWidth)
    Q_PROPERTY(bool FontTransparent READ FontTransparent WRITE setFontTransparent)
    Q_PROPERTY(forms::Font Font READ Font WRITE setFont)
    Q_PROPERTY(double CurrentX READ CurrentX WRITE setCurrentX)
    Q_PROPERTY(double CurrentY READ CurrentY WRITE setCurrentY)
    Q_PROPERTY(int ScaleMode READ ScaleMode WRITE setScaleMode)
    Q_PROPERTY(double ScaleLeft READ ScaleLeft WRITE setScaleLeft)
    Q_PROPERTY(double ScaleTop READ ScaleTop WRITE setScaleTop)
    Q_PROPERTY(double ScaleWidth READ ScaleWidth WRITE setScaleWidth)
    Q_PROPERTY(double ScaleHeight READ ScaleHeight WRITE setScaleHeight)
    Q_PROPERTY(forms::Picture Picture READ Picture WRITE setPicture)
    Q_PROPERTY(forms::Picture Image READ Image)

public:
    PictureBox(ControlContainer *container, const QString &name, int index = -1);
    ~PictureBox() override;

    bool AutoRedraw() const { return autoRedraw_; }
    void setAutoRedraw(bool autoRedraw) { autoRedraw_ = autoRedraw; }
    bool AutoSize() const { return autoSize_; }
    // Turning it on refits the box to the current picture at once.
    void setAutoSize(bool autoSize);
    // 0 none, 1 fixed single (a sunken border of two pixels around the client area).
    int BorderStyle() const { return borderStyle_; }
    // Changing the style re-places the client area inside the frame and refits an auto-sized box.
    void setBorderStyle(int style);
    // The drawing properties live in the canvas. Of these setters only setBackColor repaints; the
    // inline ones change the canvas state without scheduling a repaint.
    uint BackColor() const { return canvas_.backColor(); }
    void setBackColor(uint color);
    uint ForeColor() const { return canvas_.foreColor(); }
    void setForeColor(uint color) { canvas_.setForeColor(color); }
    uint FillColor() const { return canvas_.fillColor(); }
    void setFillColor(uint color) { canvas_.setFillColor(color); }
    int FillStyle() const { return canvas_.fillStyle(); }
    void setFillStyle(int style) { canvas_.setFillStyle(style); }
    int DrawMode() const { return canvas_.drawMode(); }
    void setDrawMode(int mode) { canvas_.setDrawMode(mode); }
    int DrawWidth() const { return canvas_.drawWidth(); }
    void setDrawWidth(int width) { canvas_.setDrawWidth(width); }
    bool FontTransparent() const { return canvas_.fontTransparent(); }
    void setFontTransparent(bool transparent) { canvas_.setFontTransparent(transparent); }
    forms::Font Font() const { return canvas_.font(); }
    void setFont(const forms::Font &font) { canvas_.setFont(font); }
    double CurrentX() const { return canvas_.currentX(); }
    void setCurrentX(double x) { canvas_.setCurrentX(x); }
    double CurrentY() const { return canvas_.currentY(); }
    void setCurrentY(double y) { canvas_.setCurrentY(y); }

    // The scale comes from ControlContainer; each setter below also resyncs the canvas.
    int ScaleMode() const { return scaleMode(); }
    void setScaleMode(int mode);
    double ScaleLeft() const { return scaleLeft(); }
    void setScaleLeft(double left);
    double ScaleTop() const { return scaleTop(); }
    void setScaleTop(double top);
    double ScaleWidth() const { return scaleWidth(); }
    void setScaleWidth(double width);
    double ScaleHeight() const { return scaleHeight(); }
    void setScaleHeight(double height);
    // Converts a horizontal length between two scale modes through the container, without changing
    // this box's scale.
    Q_INVOKABLE double ScaleX(double value, int fromScale, int toScale) const
    {
        return convertScaleX(value, fromScale, toScale);
    }
    Q_INVOKABLE double ScaleY(double value, int fromScale, int toScale) const
    {
        return convertScaleY(value, fromScale, toScale);
    }
    // Scale(x1, y1)-(x2, y2): the client area runs from the first corner to the second.
    Q_INVOKABLE void Scale(double x1, double y1, double x2, double y2);

    // Picture is the picture last set; Image is the canvas's current image, which the imaging
    // procedures pass back to setPicture after drawing into hdc().
    forms::Picture Picture() const { return canvas_.picture(); }
    // Setting a picture refits an auto-sized box and schedules a repaint.
    void setPicture(const forms::Picture &picture);
    forms::Picture Image() const { return canvas_.image(); }

    // Cls clears the canvas and schedules a repaint; Refresh only schedules a repaint, leaving the
    // canvas as it is.
    Q_INVOKABLE void Cls();
    Q_INVOKABLE void Refresh();
    // Each print or drawing call below changes the canvas and then schedules a repaint of the
    // client.
    void Print(const QString &text);
    void PrintWithoutLineBreak(const QString &text);
    Q_INVOKABLE double TextWidth(const QString &text) const { return canvas_.textWidth(text); }
    Q_INVOKABLE double TextHeight(const QString &text) const { return canvas_.textHeight(text); }
    // An empty colour leaves the choice of colour to the canvas.
    void Line(QPointF from, QPointF to, std::optional<base::OleColor> color = std::nullopt,
              LineShape shape = LineShape::Line);
    void PSet(QPointF point, std::optional<base::OleColor> color = std::nullopt);
    // The RGB colour at a point, or -1 outside the picture.
    Q_INVOKABLE qint64 Point(double x, double y) const;

    // The drawing store (the classic device context) and the drawing area's widget.
    Surface &hdc() { return canvas_.surface(); }
    // The client area, not the frame that widget() holds, so coordinates start inside the border.
    QWidget *hWnd() const;
    Canvas &canvas() { return canvas_; }

    // ControlContainer
    QWidget *childArea() const override;
    QObject *containerObject() override { return this; }
    ControlHost *defaultHost() override { return host(); }

    // Paint is raised after each paint of the client, once its surface and windowless children are
    // drawn. Resize is raised only when the client's size really changes.
    Event<> Paint;
    Event<> Resize;

protected:
    // Click is raised when the mouse button is released.
    bool clicksOnRelease() const override { return true; }
    // Mouse positions are measured from the client area, with the border taken off before
    // conversion to units.
    QPointF mousePositionInUnits(QPointF pixel) const override;
    // A change of the control's geometry re-places the client area, which may resize the canvas
    // and raise Resize.
    void geometryChanged() override;

private:
    void layoutClient();
    void paintClient(QPainter &painter);
    void clientResized();
    void fitToPicture();

    // Declared before frame_ and client_, so it is built first, as the constructor's initializer
    // list needs.
    Canvas canvas_;
    QFrame *frame_;
    PaintArea *client_;
    bool autoRedraw_ = false;
    bool autoSize_ = false;
    // Starts at 1, so a new box has the sunken two-pixel border.
    int borderStyle_ = 1;
    // A default QSize is invalid, so the first layout never matches it and always sizes the canvas
    // and raises Resize.
    QSize lastClientSize_;
};

} // namespace forms
