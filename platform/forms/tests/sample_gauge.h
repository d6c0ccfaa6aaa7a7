// A small user control for the tests: constituent parts, persisted properties, the hooks.
#pragma once

#include "platform/forms/label.h"
#include "platform/forms/property_bag.h"
#include "platform/forms/shape_control.h"
#include "platform/forms/user_control.h"

#include <QStringList>

namespace forms::testing {

// A UserControl made of a Label and a Shape. Caption is stored in the label, and Percent in a
// field of its own.
class SampleGauge : public UserControl
{
    Q_OBJECT
    Q_PROPERTY(QString CTLClassName READ CTLClassName)
    Q_PROPERTY(QString Caption READ Caption WRITE setCaption)
    Q_PROPERTY(int Percent READ Percent WRITE setPercent)

public:
    SampleGauge(ControlContainer *container, const QString &name, int index = -1)
        : UserControl(container, name, index)
        , caption_(new Label(this, "lbl"))
        , bar_(new Shape(this, "shp"))
    {
        bar_->setFillStyle(0);
    }
    // terminated_ makes a second call a no-op, so terminateCount grows once per instance even if
    // TerminateControl was already called.
    ~SampleGauge() override { TerminateControl(); }

    QString CTLClassName() const { return QStringLiteral("SampleGauge"); }
    Q_INVOKABLE void TerminateControl()
    {
        if (terminated_)
            return;
        terminated_ = true;
        ++terminateCount;
    }

    QString Caption() const { return caption_->Caption(); }
    // Every setter reports the change through PropertyChanged after storing the value.
    void setCaption(const QString &caption)
    {
        caption_->setCaption(caption);
        PropertyChanged("Caption");
    }
    int Percent() const { return percent_; }
    void setPercent(int percent)
    {
        percent_ = percent;
        PropertyChanged("Percent");
    }

    Label *captionPart() const { return caption_; }

    // Shared by all instances and never reset here, so it adds up across every gauge created.
    static inline int terminateCount = 0;
    int initCalls = 0;
    int readCalls = 0;
    int resizes = 0;
    QStringList ambientLog;

protected:
    // Defaults for a new instance: an empty caption and the ambient font.
    void InitProperties() override
    {
        ++initCalls;
        caption_->setCaption(QString());
        setFont(Ambient().Font);
    }
    // Each value is applied only when its read succeeds. Absent names give the stated default, and
    // unusable values leave the current state as it is.
    void ReadProperties(const PropertyBag &bag) override
    {
        ++readCalls;
        if (const auto value = bag.readString("Caption", QString()))
            caption_->setCaption(*value);
        if (const auto value = bag.readInt32("Percent", 0))
            percent_ = *value;
        if (const auto value = bag.readColor("BackColor", 0x8000000Fu))
            setBackColor(*value);
        if (const auto value = bag.readFont("Font", Ambient().Font))
            setFont(*value);
    }
    // The write defaults match the read defaults, so an omitted value reads back the same.
    // 0x8000000F is system colour index 15.
    void WriteProperties(PropertyBag &bag) const override
    {
        bag.writeString("Caption", caption_->Caption(), QString());
        bag.writeInt32("Percent", percent_, 0);
        bag.writeColor("BackColor", BackColor(), 0x8000000Fu);
        bag.writeFont("Font", Font(), Ambient().Font);
    }
    void AmbientChanged(const QString &name) override { ambientLog.append(name); }
    void UserControl_Resize() override
    {
        ++resizes;
        // Stretches the label over the whole scaled client area on every resize.
        caption_->Move(0, 0, ScaleWidth(), ScaleHeight());
    }

private:
    Label *caption_;
    Shape *bar_;
    int percent_ = 0;
    bool terminated_ = false;
};

} // namespace forms::testing
