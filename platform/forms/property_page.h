// platform/forms: a design-time property page. The designer's PropertyPageHost shows it as a
// tab, hands it the controls selected in the designer (SelectedControls, then SelectionChanged)
// and applies it (ApplyChanges) when the user confirms while the page is Changed. A page is a
// window of its own parts (text boxes, check boxes...), laid out in twips, which read and write
// the selected controls' properties by name.
#pragma once

#include "platform/forms/control_container.h"
#include "platform/forms/control_host.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QVariant>
#include <QWidget>

namespace forms {

class PropertyPage
    : public QWidget
    , public ControlHost
    , public ControlContainer
{
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE setCaption)
    Q_PROPERTY(bool Changed READ Changed WRITE setChanged)

public:
    explicit PropertyPage(QWidget *parent = nullptr);
    ~PropertyPage() override;

    QString Caption() const { return caption_; }
    void setCaption(const QString &caption);
    // Something to apply: the page sets it from its fields' change handlers.
    bool Changed() const { return changed_; }
    void setChanged(bool changed);
    // The selected controls that still exist, in selection order.
    QList<QObject *> SelectedControls() const;
    QObject *firstSelectedControl() const;

    // The page area in twips.
    void setPageSize(double widthTwips, double heightTwips);

    // Called by the host: each hook runs at the right moment, Initialize and Terminate once.
    void initializePage();
    void changeSelection(const QList<QObject *> &controls);
    // Runs ApplyChanges when the page is Changed and clears Changed; false when it was not.
    bool applyPage();
    void terminatePage();

    // ControlHost: the page's own parts run as they do at run time.
    bool ambientUserMode() const override { return true; }
    base::OleColor ambientBackColor() const override { return 0x8000000Fu; }
    base::OleColor ambientForeColor() const override { return 0x80000012u; }
    Font ambientFont() const override { return Font(); }

    // ControlContainer
    QWidget *childArea() const override { return const_cast<PropertyPage *>(this); }
    QObject *containerObject() override { return this; }
    ControlHost *defaultHost() override { return this; }

signals:
    void changedChanged(bool changed);
    void captionChanged(const QString &caption);

protected:
    virtual void Initialize() {}
    virtual void SelectionChanged() {}
    virtual void ApplyChanges() {}
    virtual void Terminate() {}

private:
    QString caption_;
    bool changed_ = false;
    bool initialized_ = false;
    bool terminated_ = false;
    QList<QPointer<QObject>> selected_;
};

// By-name access to a selected control's properties, as the pages need it. A missing property
// reads as an invalid value. A write converts text strictly for numeric properties ("" and
// "abc" are no numbers; whole-number properties round half to even and check their range) and
// returns false, changing nothing, when the object lacks the property or the value does not fit.
QVariant readPropertyByName(const QObject *object, const QString &name);
bool writePropertyByName(QObject *object, const QString &name, const QVariant &value);

} // namespace forms
