// platform/forms: the Frame control, a captioned container. Its children are placed in twips
// relative to the frame.
#pragma once

#include "platform/forms/control.h"
#include "platform/forms/control_container.h"
#include "platform/forms/font.h"

class QGroupBox;

namespace forms {

// Frame is a control whose widget is a QGroupBox. It is also a container whose child area is that
// same box, so its children sit inside the frame's own widget.
class Frame
    : public Control
    , public ControlContainer
{
    Q_OBJECT
    Q_CLASSINFO("ControlType", "Frame")
    Q_PROPERTY(QString Caption READ Caption WRITE setCaption)
    Q_PROPERTY(int BorderStyle READ BorderStyle WRITE setBorderStyle)
    Q_PROPERTY(uint BackColor READ BackColor WRITE setBackColor)
    Q_PROPERTY(uint ForeColor READ ForeColor WRITE setForeColor)
    Q_PROPERTY(forms::Font Font READ Font WRITE setFont)

public:
    Frame(ControlContainer *container, const QString &name, int index = -1);
    ~Frame() override;

    QString Caption() const { return caption_; }
    void setCaption(const QString &caption);
    // 0 none, 1 fixed single.
    int BorderStyle() const { return borderStyle_; }
    void setBorderStyle(int style);
    uint BackColor() const { return backColor_; }
    void setBackColor(uint color);
    uint ForeColor() const { return foreColor_; }
    void setForeColor(uint color);
    forms::Font Font() const { return font_; }
    void setFont(const forms::Font &font);

    // ControlContainer
    QWidget *childArea() const override;
    // Queries on the frame as a container resolve to this same object.
    QObject *containerObject() override { return this; }
    // Children created in the frame use the host the frame itself belongs to.
    ControlHost *defaultHost() override { return host(); }

protected:
    bool clicksOnRelease() const override { return true; }

private:
    void applyAppearance();

    // Created in the constructor and passed to setWidget. It is set for the whole life of the
    // frame, and every setter writes through it.
    QGroupBox *box_;
    QString caption_;
    // The default 1 gives the framed look; 0 turns the box flat.
    int borderStyle_ = 1;
    uint backColor_ = 0x8000000Fu;
    uint foreColor_ = 0x80000012u;
    forms::Font font_;
};

} // namespace forms
