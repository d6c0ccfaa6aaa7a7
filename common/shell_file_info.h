// common: what the desktop shell knows of a file: its icon, attributes, display name and type
// name, and the shell's two system image lists (small 16 x 16 and large 32 x 32 icons) that list
// views share.
//
// The system image lists are process-wide ImageLists, owned by the application object and filled
// on demand: a file's icon comes from its MIME type (by name, or by content for a real file
// looked up without SHGFI_USEFILEATTRIBUTES) and the icon theme, and every distinct icon is one
// entry, stored in both lists at the same position under its icon name as key, so the lists grow
// by file type, never by file. An entry with the symbolic-link overlay is an image of its own,
// keyed "<icon name>|link". Indexes are zero-based positions, as the shell gives them (the image
// list's ListImages position minus 1); -1 means none.
//
// Linux has no shared-folder attribute and no item-identifier lists: SFGAO_SHARE is never
// reported, and files are only ever named by path. A symbolic link is what a shortcut was.
#pragma once

#include <QIcon>
#include <QString>

#include <cstdint>

namespace forms {
class ImageList;
}

constexpr uint32_t SHGFI_LARGEICON = 0x0;
constexpr uint32_t SHGFI_SMALLICON = 0x1;
constexpr uint32_t SHGFI_OPENICON = 0x2;
constexpr uint32_t SHGFI_USEFILEATTRIBUTES = 0x10;
constexpr uint32_t SHGFI_ICON = 0x100;
constexpr uint32_t SHGFI_DISPLAYNAME = 0x200;
constexpr uint32_t SHGFI_TYPENAME = 0x400;
constexpr uint32_t SHGFI_ATTRIBUTES = 0x800;
constexpr uint32_t SHGFI_SYSICONINDEX = 0x4000;

constexpr uint32_t SFGAO_LINK = 0x10000;
constexpr uint32_t SFGAO_SHARE = 0x20000;
constexpr uint32_t SFGAO_HIDDEN = 0x80000;
constexpr uint32_t SFGAO_FOLDER = 0x20000000;
constexpr uint32_t SFGAO_FILESYSTEM = 0x40000000;

// What ShellGetFileInfo fills, each field only when its flag asks for it.
struct SHFILEINFO
{
    QIcon hIcon;               // SHGFI_ICON: the icon itself
    int32_t iIcon = -1;        // SHGFI_ICON or SHGFI_SYSICONINDEX: its system image list index
    uint32_t dwAttributes = 0; // SHGFI_ATTRIBUTES: SFGAO_ bits
    QString szDisplayName;     // SHGFI_DISPLAYNAME: the file name as shown
    QString szTypeName;        // SHGFI_TYPENAME: the type's description ("PNG image")
};

// Looks the path up as flags ask: SHGFI_USEFILEATTRIBUTES takes the path as a plain file name
// that need not exist (only its extension decides, and the disk is not touched); otherwise the
// path must exist and a folder gets a folder icon (the home and the user's standard folders
// their own), a file the icon of its type found by name and content. SHGFI_SMALLICON and
// SHGFI_OPENICON choose the icon kind (the open icon differs for folders only). True when the
// lookup succeeded; false (and info as it was) for a missing path or when there is no
// application to hold the system image lists.
bool ShellGetFileInfo(const QString &path, uint32_t flags, SHFILEINFO &info);

// The SFGAO_ attribute word of an existing path (a dangling link counts): SFGAO_FILESYSTEM,
// SFGAO_FOLDER, SFGAO_LINK for a symbolic link and SFGAO_HIDDEN for a name beginning with ".";
// 0 when the path does not exist.
uint32_t GetShellAttributes(const QString &path);

// The system image list of the icon kind (SHGFI_SMALLICON: 16 x 16, else 32 x 32), created on
// first use; nullptr when no application object exists.
forms::ImageList *shellSystemImageList(uint32_t iconKindFlags);

// The index of the system image with the symbolic-link overlay drawn on the image at imageIndex
// (added to both lists on first use); imageIndex itself when there is no such image.
int32_t shellLinkOverlayIndex(int32_t imageIndex);
