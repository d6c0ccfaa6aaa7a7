// controls/frame: the form runtime's Line controls as the frame painter's line elements, and the
// painter's entry point for controls that keep their frame as Line controls.
#pragma once

#include "controls/frame/border_line.h"

#include <QList>
#include <QPointer>

#include <memory>
#include <vector>

namespace forms {
class Line;
}

// One Line control as a line element. The painter reads the back colour of the object the line
// lies on (its Container); a line that is gone reads as missing.
class LineControlElement : public BorderLineElement
{
public:
    explicit LineControlElement(forms::Line *line);

    bool isAvailable() const { return !line_.isNull(); }

    float x1() const override;
    float y1() const override;
    float x2() const override;
    float y2() const override;
    void setX1(float value) override;
    void setY1(float value) override;
    void setX2(float value) override;
    void setY2(float value) override;
    base::OleColor borderColor() const override;
    void setBorderColor(base::OleColor color) override;
    bool visible() const override;
    void setVisible(bool visible) override;
    std::optional<base::OleColor> parentBackColor() const override;

private:
    QPointer<forms::Line> line_;
};

// The elements of a control's line list: list entry 0 is element 1. Null entries, lines that are
// gone and entries past the twelfth are left out of the array.
class LineControlBorder
{
public:
    explicit LineControlBorder(const QList<forms::Line *> &lines);

    BorderLineArray lines() const;

private:
    std::vector<std::unique_ptr<LineControlElement>> elements_;
};

// DrawControlBorder on Line controls (entry 0 of the list is element 1); the arguments are those
// of the painter's own DrawControlBorder.
int32_t DrawControlBorder(int32_t width, int32_t height, const QList<forms::Line *> &lines,
                          int32_t style, int32_t ringDist, bool outerOn, bool innerOn, int32_t left,
                          int32_t top, bool soft, int32_t kind, int32_t &sepOffset,
                          base::OleColor baseColor, base::OleColor xColor);
