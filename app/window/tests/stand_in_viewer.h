// Test helper: while the picture viewer is not in the tree, the windows' previews are this
// stand-in with the two members the windows use (FileName, CLS).
#pragma once

#include "platform/forms/control.h"
#include "platform/forms/control_factory.h"

#include <QString>

class StandInViewer : public forms::Control
{
    Q_OBJECT
    Q_PROPERTY(QString FileName READ FileName WRITE setFileName)

public:
    StandInViewer(forms::ControlContainer *container, const QString &name, int index)
        : forms::Control(container, name, index)
    {}
    QString FileName() const { return fileName_; }
    void setFileName(const QString &fileName) { fileName_ = fileName; }
    Q_INVOKABLE void CLS() { fileName_.clear(); }

    static void registerUnlessPresent()
    {
        if (!forms::isControlTypeRegistered(QStringLiteral("VxPict")))
            forms::registerControlType<StandInViewer>(QStringLiteral("VxPict"));
    }

private:
    QString fileName_;
};
