// common: the system image lists on list views.
#include "common/system_image_lists.h"

#include "common/files.h"
#include "common/list_helpers.h"
#include "common/shell_file_info.h"
#include "common/subclassing.h"

#include "platform/forms/list_item.h"
#include "platform/forms/list_view.h"

forms::ImageList *GetSystemImageList(uint32_t iconKindFlags)
{
    return shellSystemImageList(iconKindFlags);
}

int32_t GetFileIconIndex(const QString &path, uint32_t iconKindFlags, bool checkFolder)
{
    SHFILEINFO info;
    info.iIcon = -1;
    // An existing folder is looked up on the disk so that home and standard folders get their own
    // icons; SHGFI_ICON also fills iIcon. Everything else goes by extension only.
    if (checkFolder && IsExistingFolder(path)) {
        if (!ShellGetFileInfo(path, iconKindFlags | SHGFI_ICON, info))
            return -1;
        return info.iIcon;
    }
    if (!ShellGetFileInfo(path, iconKindFlags | SHGFI_SYSICONINDEX | SHGFI_USEFILEATTRIBUTES, info))
        return -1;
    return info.iIcon;
}

bool AttachSystemImageList(QWidget *window, bool subclass)
{
    forms::ListView *listView = forms::ListView::fromWindow(window);
    forms::ImageList *small = GetSystemImageList(SHGFI_SMALLICON);
    forms::ImageList *large = GetSystemImageList(SHGFI_LARGEICON);
    if (!listView || !small || !large)
        return false;
    // A list view attached with subclassing before holds its lists locked; attaching again
    // still puts the system lists in place.
    const bool locked = listView->imageListsLocked();
    // The lock is lifted only for these two calls and then restored, so a list view that is
    // already subclassed stays locked.
    listView->setImageListsLocked(false);
    ListViewSetImageList(window, small, LVSIL_SMALL);
    ListViewSetImageList(window, large, LVSIL_NORMAL);
    listView->setImageListsLocked(locked);
    // The lists are locked only when the window ends up subclassed, including when it already was.
    if (subclass && SubclassWindow(window, SysListWndProc))
        listView->setImageListsLocked(true);
    return true;
}

bool DetachSystemImageList(QWidget *window, bool unsubclass)
{
    forms::ListView *listView = forms::ListView::fromWindow(window);
    if (unsubclass) {
        // The lists must be unlocked first; otherwise the two ListViewSetImageList calls below
        // would leave the system lists in place.
        UnsubclassWindow(window);
        if (listView)
            listView->setImageListsLocked(false);
    }
    ListViewSetImageList(window, nullptr, LVSIL_SMALL);
    ListViewSetImageList(window, nullptr, LVSIL_NORMAL);
    return true;
}

int32_t SetItemSystemIcon(QWidget *window, forms::ListItem *item, const QString &path,
                          int16_t iconKind, bool checkFolder, int32_t &iconIndex)
{
    // A drive colon marked a path on the old platform; on Linux a colon is part of a name.
    const bool isPath = path.contains(QLatin1Char('/')) || path.contains(QLatin1Char('.'));
    // "jpg" becomes ".jpg", which the extension lookup reads as that extension, while "a/b" or
    // "x.png" are taken as paths.
    const QString lookup = isPath ? path : QLatin1Char('.') + path;
    // A bare extension has no attributes on the disk, so it never gets an overlay.
    const uint32_t attributes = isPath ? GetShellAttributes(path) : 0;
    const bool folderCheck = isPath && checkFolder;

    LVITEM update;
    update.mask = LVIF_IMAGE;
    // GetShellAttributes never reports SFGAO_SHARE, so only symbolic links reach this branch.
    if (attributes & (SFGAO_SHARE | SFGAO_LINK)) {
        update.mask |= LVIF_STATE;
        update.stateMask = LVIS_OVERLAYMASK;
        update.state = (attributes & SFGAO_SHARE) ? 0x100 : 0x200;
    }
    forms::ListView *listView = forms::ListView::fromWindow(window);
    // ListItem indexes are one-based and rows zero-based: item 3 is row 2. An item of another list
    // view gives -1.
    update.iItem = (item && listView && item->listView() == listView) ? item->Index() - 1 : -1;

    switch (iconKind) {
    case 0:
        iconIndex = GetFileIconIndex(lookup, SHGFI_SMALLICON, folderCheck);
        break;
    case 1:
        iconIndex = GetFileIconIndex(lookup, SHGFI_LARGEICON, folderCheck);
        break;
    case 2:
        // The index is the same position in both lists, so the kind only decides which icon is
        // looked up, not which list it lands in.
        iconIndex = GetFileIconIndex(lookup, SHGFI_OPENICON, folderCheck);
        break;
    default:
        break;
    }
    // A failed lookup (-1) shows entry 0.
    update.iImage = iconIndex >= 0 ? iconIndex : 0;
    // The overlay is part of the image here: the row shows the system list's overlaid entry.
    if (update.mask & LVIF_STATE)
        update.iImage = shellLinkOverlayIndex(update.iImage);
    // A row that took the update gives -1, a refusal 0.
    return ListViewSetItem(window, update) ? -1 : 0;
}

bool SysListWndProc(QWidget *, QEvent *)
{
    // Every event goes on to the list view's own handling.
    return false;
}
