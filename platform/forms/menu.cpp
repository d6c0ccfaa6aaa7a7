// platform/forms: menus.
#include "platform/forms/menu.h"

#include "platform/forms/services.h"

#include <QPointer>

namespace forms {

namespace {

// Copies a menu's caption, check mark, enabled and visible states into a MenuEntry, and recurses
// through its entries so the request carries the whole subtree in creation order.
MenuEntry entryOf(const Menu *menu)
{
    MenuEntry entry;
    entry.caption = menu->Caption();
    entry.checked = menu->Checked();
    entry.enabled = menu->Enabled();
    entry.visible = menu->Visible();
    for (const Menu *child : menu->entries())
        entry.children.append(entryOf(child));
    return entry;
}

} // namespace

Menu::Menu(ControlHost *host, Menu *parentMenu, const QString &name, int index)
    : Control(host, nullptr, name, index)
    , parentMenu_(parentMenu)
{
    // Appending here makes the parent's entries follow creation order, which is the order popup's
    // index path counts in.
    if (parentMenu_)
        parentMenu_->entries_.append(this);
}

Menu::~Menu()
{
    // Children are detached first so that their own destructors do not touch this menu's list once
    // it is gone.
    for (Menu *entry : std::as_const(entries_))
        entry->parentMenu_ = nullptr;
    if (parentMenu_)
        parentMenu_->entries_.removeOne(this);
}

Menu *Menu::popup(QWidget *owner, QPoint globalPosition)
{
    PopupMenuRequest request;
    request.owner = owner;
    request.globalPosition = globalPosition;
    for (const Menu *entry : std::as_const(entries_))
        request.entries.append(entryOf(entry));
    // The answer is one index per level, from this menu down to the picked entry; an empty path
    // leaves picked at this menu, which counts as no pick.
    const QList<int> path = services().popupMenu(request);
    Menu *picked = this;
    for (int index : path) {
        if (index < 0 || index >= picked->entries_.size())
            return nullptr;
        picked = picked->entries_.at(index);
    }
    if (picked == this || picked->isSeparator() || !picked->Enabled() || !picked->Visible())
        return nullptr;
    // A Click handler may delete the entry; the guard then turns the return value into nullptr.
    QPointer<Menu> guard(picked);
    picked->Click.raise();
    return guard.data();
}

} // namespace forms
