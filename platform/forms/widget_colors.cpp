// platform/forms: colours on widgets.
#include "platform/forms/widget_colors.h"

#include "platform/forms/ole_color_translation.h"

#include <QPalette>
#include <QWidget>

namespace forms {

void applyWidgetColors(QWidget *widget, base::OleColor backColor, base::OleColor foreColor,
                       bool opaque)
{
    if (!widget)
        return;
    QPalette palette = widget->palette();
    const QColor back = oleColorToQColor(backColor);
    const QColor fore = oleColorToQColor(foreColor);
    for (auto role : {QPalette::Window, QPalette::Base, QPalette::Button})
        palette.setColor(role, back);
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(role, fore);
    widget->setPalette(palette);
    widget->setAutoFillBackground(opaque);
}

} // namespace forms
