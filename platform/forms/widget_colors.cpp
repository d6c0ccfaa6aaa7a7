// platform/forms: colours on widgets.
#include "platform/forms/widget_colors.h"

#include "platform/forms/ole_color_translation.h"

#include <QApplication>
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
    // A control's colours are its enabled looks; disabled, its text greys as in every other
    // window of the desktop, or a disabled button would read as one that can be pressed.
    const QPalette desktop = QApplication::palette();
    for (auto role : {QPalette::Window, QPalette::Base, QPalette::Button})
        palette.setColor(role, back);
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        palette.setColor(QPalette::Active, role, fore);
        palette.setColor(QPalette::Inactive, role, fore);
        palette.setColor(QPalette::Disabled, role, desktop.color(QPalette::Disabled, role));
    }
    widget->setPalette(palette);
    widget->setAutoFillBackground(opaque);
}

} // namespace forms
