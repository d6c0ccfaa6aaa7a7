// platform/forms: the Label control.
#include "platform/forms/label.h"

#include "platform/forms/control_container.h"
#include "platform/forms/widget_colors.h"

#include <QLabel>

namespace forms {

Label::Label(ControlContainer *container, const QString &name, int index)
    : Control(container, name, index)
    , label_(new QLabel)
{
    // Plain text, so a caption is never read as markup.
    label_->setTextFormat(Qt::PlainText);
    setWidget(label_);
    // refresh also fits the size when AutoSize is on.
    refresh();
}

QString Label::displayedText() const
{
    if (!useMnemonic_)
        return caption_;
    QString shown;
    shown.reserve(caption_.size());
    // "Save &As" shows "Save As" and "R&&D" shows "R&D". A lone "&" at the end has nothing after
    // it and is shown as is.
    for (qsizetype i = 0; i < caption_.size(); ++i) {
        if (caption_.at(i) == u'&' && i + 1 < caption_.size())
            ++i; // "&x" shows x, "&&" shows "&"
        shown.append(caption_.at(i));
    }
    return shown;
}

void Label::setCaption(const QString &caption)
{
    caption_ = caption;
    refresh();
}

void Label::setAlignment(int alignment)
{
    if (alignment < 0 || alignment > 2)
        return;
    alignment_ = alignment;
    refresh();
}

void Label::setAutoSize(bool autoSize)
{
    autoSize_ = autoSize;
    refresh();
}

void Label::setWordWrap(bool wordWrap)
{
    wordWrap_ = wordWrap;
    refresh();
}

void Label::setUseMnemonic(bool useMnemonic)
{
    useMnemonic_ = useMnemonic;
    refresh();
}

void Label::setBackColor(uint color)
{
    backColor_ = color;
    refresh();
}

void Label::setForeColor(uint color)
{
    foreColor_ = color;
    refresh();
}

void Label::setBackStyle(int style)
{
    // Any non-zero value is taken as opaque.
    backStyle_ = style == 0 ? 0 : 1;
    refresh();
}

void Label::setFont(const forms::Font &font)
{
    font_ = font;
    refresh();
}

void Label::refresh()
{
    label_->setText(displayedText());
    // 1 is right, 2 is centred, and anything else is left. Text always starts at the top.
    const Qt::Alignment horizontal = alignment_ == 1   ? Qt::AlignRight
                                     : alignment_ == 2 ? Qt::AlignHCenter
                                                       : Qt::AlignLeft;
    label_->setAlignment(horizontal | Qt::AlignTop);
    label_->setWordWrap(wordWrap_);
    label_->setFont(font_.toQFont());
    applyWidgetColors(label_, backColor_, foreColor_, backStyle_ == 1);
    // The size is fitted last, after the text, font and wrap mode are applied, so the size hint
    // reflects them.
    fitSize();
}

void Label::geometryChanged()
{
    // A size set from outside is refitted at once, so with AutoSize the label returns to its
    // text's size.
    fitSize();
}

void Label::fitSize()
{
    // Move may report the change back through geometryChanged. The fitting_ flag stops that nested
    // call from fitting again.
    if (!autoSize_ || fitting_ || !container())
        return;
    fitting_ = true;
    // Word wrap keeps the width and grows the height; otherwise both follow the text.
    QSize pixels;
    if (wordWrap_) {
        const int width = label_->width();
        // With wrapping, the current widget width is kept and only the height needed at that width
        // is asked for.
        pixels = QSize(width, label_->heightForWidth(width));
    } else {
        pixels = label_->sizeHint();
    }
    Move(Left(), Top(), container()->pixelsToUnitsX(pixels.width()),
         container()->pixelsToUnitsY(pixels.height()));
    fitting_ = false;
}

} // namespace forms
