// platform/forms: OLE colours and fonts on Qt widgets.
#pragma once

#include "platform/base/ole_color.h"

class QWidget;

namespace forms {

// Back and fore colour of a standard control's widget. A transparent back style leaves the
// container's background visible.
void applyWidgetColors(QWidget *widget, base::OleColor backColor, base::OleColor foreColor,
                       bool opaque = true);

} // namespace forms
