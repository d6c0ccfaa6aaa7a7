// platform/forms: the Label control.
#pragma once

#include "platform/forms/control.h"
#include "platform/forms/font.h"

class QLabel;

namespace forms {

// Each setter stores its value and calls refresh, which reapplies every property to the QLabel and
// then refits the size.
class Label : public Control
{
    Q_OBJECT
    Q_CLASSINFO("ControlType", "Label")
    Q_PROPERTY(QString Caption READ Caption WRITE setCaption)
    Q_PROPERTY(int Alignment READ Alignment WRITE setAlignment)
    Q_PROPERTY(bool AutoSize READ AutoSize WRITE setAutoSize)
    Q_PROPERTY(bool WordWrap READ WordWrap WRITE setWordWrap)
    Q_PROPERTY(bool UseMnemonic READ UseMnemonic WRITE setUseMnemonic)
    Q_PROPERTY(uint BackColor READ BackColor WRITE setBackColor)
    Q_PROPERTY(uint ForeColor READ ForeColor WRITE setForeColor)
    Q_PROPERTY(int BackStyle READ BackStyle WRITE setBackStyle)
    Q_PROPERTY(forms::Font Font READ Font WRITE setFont)

public:
    Label(ControlContainer *container, const QString &name, int index = -1);

    QString Caption() const { return caption_; }
    void setCaption(const QString &caption);
    // 0 left, 1 right, 2 centred.
    int Alignment() const { return alignment_; }
    void setAlignment(int alignment);
    bool AutoSize() const { return autoSize_; }
    void setAutoSize(bool autoSize);
    bool WordWrap() const { return wordWrap_; }
    void setWordWrap(bool wordWrap);
    // With UseMnemonic an "&" marks the access key and is not shown ("&&" shows one "&").
    bool UseMnemonic() const { return useMnemonic_; }
    void setUseMnemonic(bool useMnemonic);
    uint BackColor() const { return backColor_; }
    void setBackColor(uint color);
    uint ForeColor() const { return foreColor_; }
    void setForeColor(uint color);
    // 0 transparent, 1 opaque.
    int BackStyle() const { return backStyle_; }
    void setBackStyle(int style);
    forms::Font Font() const { return font_; }
    void setFont(const forms::Font &font);

    // The widget itself, for code that needs more than the properties offer.
    QLabel *label() const { return label_; }
    // The text as shown (mnemonic markers resolved).
    QString displayedText() const;

protected:
    bool clicksOnRelease() const override { return true; }
    // A geometry change refits the label when AutoSize is on.
    void geometryChanged() override;

private:
    void refresh();
    void fitSize();

    // Created in the constructor and passed to setWidget, so it is set for the whole life of the
    // label.
    QLabel *label_;
    QString caption_;
    int alignment_ = 0;
    // Off by default, so the size comes from Move until AutoSize is turned on.
    bool autoSize_ = false;
    bool wordWrap_ = false;
    // On by default, so an "&" in a caption is hidden unless it is doubled.
    bool useMnemonic_ = true;
    uint backColor_ = 0x8000000Fu;
    uint foreColor_ = 0x80000012u;
    // Opaque by default; only 0 makes the background transparent.
    int backStyle_ = 1;
    forms::Font font_;
    // True only while fitSize is moving the control.
    bool fitting_ = false;
};

} // namespace forms
