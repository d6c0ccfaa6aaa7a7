// Windowless lines, shapes and images are painted by their container below its windowed
// children.
#include "platform/forms/form.h"
#include "platform/forms/image_control.h"
#include "platform/forms/label.h"
#include "platform/forms/line_control.h"
#include "platform/forms/picture_box.h"
#include "platform/forms/shape_control.h"
#include "platform/forms/twips.h"

#include <gtest/gtest.h>

namespace {

using namespace forms;

QRgb pixelOf(QWidget &widget, int x, int y)
{
    return widget.grab().toImage().pixel(x, y);
}

TEST(Windowless, ShapesAndLinesLieBelowWindowedChildren)
{
    Form form;
    form.resize(100, 80);
    form.setBackColor(0xFFFFFF);
    form.setScaleMode(ScaleModeValue::Pixels);
    Shape shape(&form, "shp");
    shape.Move(10, 10, 60, 40);
    shape.setFillStyle(0);
    shape.setFillColor(0x0000FF); // red
    shape.setBorderColor(0x0000FF);
    Label label(&form, "lbl");
    label.Move(30, 20, 20, 20);
    label.setBackColor(0x00FF00); // green, opaque
    Line line(&form, "lin");
    line.setX1(0);
    line.setY1(30);
    line.setX2(99);
    line.setY2(30);
    line.setBorderColor(0xFF0000); // blue
    form.show();
    EXPECT_EQ(pixelOf(form, 15, 15), qRgb(255, 0, 0));   // the shape
    EXPECT_EQ(pixelOf(form, 40, 25), qRgb(0, 255, 0));   // the label covers the shape
    EXPECT_EQ(pixelOf(form, 40, 30), qRgb(0, 255, 0));   // and the line created after it
    EXPECT_EQ(pixelOf(form, 20, 30), qRgb(0, 0, 255));   // the line above the shape
    EXPECT_EQ(pixelOf(form, 5, 5), qRgb(255, 255, 255)); // the form's back colour
    line.ZOrder(1);                                      // the line below the shape
    EXPECT_EQ(pixelOf(form, 20, 30), qRgb(255, 0, 0));
    line.setVisible(false);
    EXPECT_EQ(pixelOf(form, 5, 30), qRgb(255, 255, 255));
}

TEST(Windowless, ControlsInsideAPictureBoxPaintOverItsDrawing)
{
    Form form;
    form.resize(100, 80);
    PictureBox box(&form, "pic");
    box.setBorderStyle(0);
    box.Move(0, 0, 50 * 15, 50 * 15);
    box.setScaleMode(ScaleModeValue::Pixels);
    box.setBackColor(0xFFFFFF);
    box.Line(QPointF(0, 0), QPointF(49, 49), 0x000000, LineShape::FilledBox);
    QImage picture(10, 10, QImage::Format_RGB32);
    picture.fill(QColor(0, 0, 255));
    Image image(&box, "img");
    image.setPicture(Picture(picture));
    image.Move(5, 5);
    EXPECT_DOUBLE_EQ(image.Width(), 10.0); // takes the picture's size, in the box's pixels
    form.show();
    EXPECT_EQ(pixelOf(*box.hWnd(), 7, 7), qRgb(0, 0, 255));
    EXPECT_EQ(pixelOf(*box.hWnd(), 20, 20), qRgb(0, 0, 0));
}

} // namespace
