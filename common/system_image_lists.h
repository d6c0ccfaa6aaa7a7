// common: the shell's system image lists on a list view, keyed by the list view's window (the
// widget that ListView::hWnd returns; ListView::fromWindow finds the control again).
//
// Attach once after the list view exists and before rows are added, detach before it goes. The
// lists belong to the shell (see shell_file_info.h) and outlive every list view. A list view can
// be subclassed on attaching: while it is, its image lists are locked, so nothing (neither
// ListViewSetImageList nor its own SmallIcons / Icons) can replace the shared lists, until
// DetachSystemImageList unsubclasses it or the list view is destroyed.
#pragma once

#include <QString>

#include <cstdint>

class QEvent;
class QWidget;

namespace forms {
class ImageList;
class ListItem;
} // namespace forms

// The system image list of the icon kind (SHGFI_SMALLICON: small, else large); nullptr when
// there is none (no application object).
forms::ImageList *GetSystemImageList(uint32_t iconKindFlags);

// The system image list index of the path's icon with the icon-kind flags (SHGFI_SMALLICON,
// SHGFI_OPENICON). With checkFolder an existing folder gets its own folder icon; anything else
// is looked up by its name's extension only, so the file need not exist. -1 when none.
int32_t GetFileIconIndex(const QString &path, uint32_t iconKindFlags, bool checkFolder);

// Makes the small system image list the list view's SmallIcons and the large one its Icons;
// with subclass the list view is also subclassed (SysListWndProc) and its image lists locked.
// False, and nothing attached, when window shows no list view or the system lists are missing.
bool AttachSystemImageList(QWidget *window, bool subclass);

// With unsubclass, restores the list view's own procedure and unlocks its image lists; then
// removes both image lists. A list view still subclassed keeps them (its lists are locked).
// Always true.
bool DetachSystemImageList(QWidget *window, bool unsubclass);

// Gives the row item of the list view shown in window the system icon of path: a text with
// "/" or "." is a path (its attributes are read from the disk, and with checkFolder an existing
// folder gets its folder icon), any other text a bare extension ("jpg" stands for ".jpg").
// iconKind 0 looks up the small icon, 1 the large icon, 2 the open icon and writes the index
// into iconIndex; any other kind keeps iconIndex and shows that image. A negative index shows
// the first image. A symbolic link shows the link overlay. -1 when the row took the image, 0
// when it could not (no list view, or item is not one of its rows).
int32_t SetItemSystemIcon(QWidget *window, forms::ListItem *item, const QString &path,
                          int16_t iconKind, bool checkFolder, int32_t &iconIndex);

// The window procedure of a subclassed list view. The image lists themselves are guarded by the
// lock that the subclass holds, so every event is passed on to the list view.
bool SysListWndProc(QWidget *window, QEvent *event);
