// platform/forms: menu entries. A menu belongs to a host's controls collection; its children are
// the entries it pops up. Pop-up menus go through the services, so tests answer them.
#pragma once

#include "platform/forms/control.h"

class QWidget;

namespace forms {

class Menu : public Control
{
    Q_OBJECT
    Q_CLASSINFO("ControlType", "Menu")
    Q_PROPERTY(QString Caption READ Caption WRITE setCaption)
    Q_PROPERTY(bool Checked READ Checked WRITE setChecked)

public:
    // A top menu of a host (parentMenu nullptr) or an entry of another menu.
    Menu(ControlHost *host, Menu *parentMenu, const QString &name, int index = -1);
    ~Menu() override;

    QString Caption() const { return caption_; }
    void setCaption(const QString &caption) { caption_ = caption; }
    bool Checked() const { return checked_; }
    void setChecked(bool checked) { checked_ = checked; }
    bool isSeparator() const { return caption_ == QLatin1String("-"); }

    Menu *parentMenu() const { return parentMenu_; }
    // The entries, in creation order.
    const QList<Menu *> &entries() const { return entries_; }

    // Shows the entries as a pop-up menu at a screen position and raises Click of the picked
    // entry. Returns the picked entry (nullptr when none was picked).
    Menu *popup(QWidget *owner, QPoint globalPosition);

private:
    QString caption_;
    bool checked_ = false;
    Menu *parentMenu_ = nullptr;
    QList<Menu *> entries_;
};

} // namespace forms
