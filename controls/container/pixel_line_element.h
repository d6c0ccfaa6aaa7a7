// controls/container: a Line part of VxCont as a frame-painter element in pixels. The painter
// works in the control's pixels while the control's parts are positioned in its container scale
// (twips, so that the host's controls placed inside the panel keep twips), so the end points are
// converted on the way in and out.
#pragma once

#include "controls/frame/line_control_border.h"

namespace forms {
class ControlContainer;
}

class PixelLineElement : public LineControlElement
{
public:
    PixelLineElement(forms::Line *line, const forms::ControlContainer &owner);

    float x1() const override;
    float y1() const override;
    float x2() const override;
    float y2() const override;
    void setX1(float value) override;
    void setY1(float value) override;
    void setX2(float value) override;
    void setY2(float value) override;

private:
    float toPixelsX(float units) const;
    float toPixelsY(float units) const;

    const forms::ControlContainer &owner_;
};
