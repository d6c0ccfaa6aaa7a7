// controls/cards: VxInvisibleCont, a plain container for other controls. It draws nothing when
// its window runs; at design time it draws a box along its outermost pixels so the designer can
// see and grab it. The wizard pages that VxActCtrl switches are such containers.
#pragma once

#include "platform/base/ole_color.h"
#include "platform/forms/event.h"
#include "platform/forms/stored_properties.h"
#include "platform/forms/user_control.h"

#include <QRectF>

#include <cstdint>

class VxInvisibleCont : public forms::UserControl
{
    Q_OBJECT
    Q_PROPERTY(int DrawStyle READ DrawStyle WRITE setDrawStyle)
    Q_PROPERTY(QString CTLClassName READ CTLClassName)
    Q_PROPERTY(uint BorderColor READ BorderColor WRITE setBorderColor)
    Q_PROPERTY(int CTLGetLngPropertyType READ CTLGetLngPropertyType)

public:
    VxInvisibleCont(forms::ControlContainer *container, const QString &name, int index = -1);
    ~VxInvisibleCont() override;

    // The stored properties: keys, defaults and the members they fill, in the order they are
    // written. A new instance and a newly constructed one hold the defaults.
    static const forms::StoredProperties<VxInvisibleCont> &storedProperties();

    // The face's line style, one of the pen styles 0 solid, 1 dash, 2 dot, 3 dash-dot,
    // 4 dash-dot-dot, 5 invisible, 6 inside frame. Another value leaves the style unchanged (the
    // box is drawn again and the change reported all the same).
    int32_t DrawStyle() const { return lineStyle_; }
    void setDrawStyle(int32_t style);
    QString CTLClassName() const { return QStringLiteral("VxInvisibleCont"); }
    base::OleColor BorderColor() const { return borderColor_; }
    void setBorderColor(base::OleColor color);
    // Holds nothing to let go of.
    Q_INVOKABLE void TerminateControl() {}
    int CTLGetLngPropertyType() const;

    // The design-time box in the face's scale units: from (0, 0) to the last pixel row and
    // column, or an empty rectangle at run time.
    QRectF designBorderRect() const;

    forms::Event<> Resize;

protected:
    void InitProperties() override;
    void ReadProperties(const forms::PropertyBag &bag) override;
    void WriteProperties(forms::PropertyBag &bag) const override;
    void UserControl_Resize() override;
    void AmbientChanged(const QString &name) override;

private:
    void DrawDesignBorder();

    // Stored; the constructor gives them their defaults from storedProperties().
    base::OleColor borderColor_ = 0;
    int16_t lineStyle_ = 0;
};
