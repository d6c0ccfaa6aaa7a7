// common: shell file information on the freedesktop.org MIME database and icon theme.
#include "common/shell_file_info.h"

#include "platform/forms/image_list.h"
#include "platform/forms/picture.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QMimeDatabase>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QStandardPaths>
#include <QStyle>

#include <initializer_list>

namespace {

constexpr int smallIconSize = 16;
constexpr int largeIconSize = 32;
const QString linkOverlaySuffix = QStringLiteral("|link");

// An icon and the name under which the system image lists keep it.
struct ResolvedIcon
{
    QString key;
    QIcon icon;
};

// Without a desktop session (the offscreen platform, a bare window manager) Qt knows neither the
// system's icon folders nor a theme, and every themed lookup fails. The program then uses the
// icon folders of the XDG data directories with Adwaita, which the program's dependencies
// install; a theme that the desktop chose is left alone.
void ensureIconTheme()
{
    const QString adwaita = QStringLiteral("Adwaita");
    static bool done = false;
    if (!done) {
        done = true;
        QStringList searchPaths = QIcon::themeSearchPaths();
        const QStringList iconFolders =
            QStandardPaths::locateAll(QStandardPaths::GenericDataLocation, QStringLiteral("icons"),
                                      QStandardPaths::LocateDirectory);
        for (const QString &folder : iconFolders) {
            if (!searchPaths.contains(folder))
                searchPaths.append(folder);
        }
        QIcon::setThemeSearchPaths(searchPaths);
        if (QIcon::themeName().isEmpty())
            QIcon::setThemeName(adwaita);
    }
    // hicolor, the usual fallback, has no icons for file types: under a theme without them (or
    // a theme name that is not installed) every picture would show as the style's blank page.
    // Adwaita inherits hicolor, so nothing that hicolor gave is lost. Checked on every lookup:
    // the desktop may set its themes after the first one.
    const QString fallback = QIcon::fallbackThemeName();
    if (fallback.isEmpty() || fallback == u"hicolor")
        QIcon::setFallbackThemeName(adwaita);
}

// The first of the names that the theme has, else the style's standard icon.
ResolvedIcon themedIcon(std::initializer_list<QString> names, QStyle::StandardPixmap standard,
                        const QString &standardKey)
{
    ensureIconTheme();
    for (const QString &name : names) {
        if (!name.isEmpty() && QIcon::hasThemeIcon(name))
            return {name, QIcon::fromTheme(name)};
    }
    return {standardKey, QApplication::style()->standardIcon(standard)};
}

// The icon name of a user's standard folder, empty for any other folder.
QString specialFolderIconName(const QString &path)
{
    const QString folder = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    if (folder == QDir::cleanPath(QDir::homePath()))
        return QStringLiteral("user-home");
    const std::pair<QStandardPaths::StandardLocation, const char *> places[] = {
        {QStandardPaths::DesktopLocation, "user-desktop"},
        {QStandardPaths::DocumentsLocation, "folder-documents"},
        {QStandardPaths::DownloadLocation, "folder-download"},
        {QStandardPaths::MusicLocation, "folder-music"},
        {QStandardPaths::PicturesLocation, "folder-pictures"},
        {QStandardPaths::MoviesLocation, "folder-videos"},
    };
    for (const auto &[location, iconName] : places) {
        const QString placePath = QStandardPaths::writableLocation(location);
        if (!placePath.isEmpty() && QDir::cleanPath(placePath) == folder)
            return QString::fromLatin1(iconName);
    }
    return {};
}

ResolvedIcon folderIcon(const QString &specialName, bool open)
{
    if (open)
        return themedIcon({QStringLiteral("folder-open"), QStringLiteral("folder")},
                          QStyle::SP_DirOpenIcon, QStringLiteral("standard-folder-open"));
    return themedIcon({specialName, QStringLiteral("folder")}, QStyle::SP_DirIcon,
                      QStringLiteral("standard-folder"));
}

ResolvedIcon typeIcon(const QMimeType &type)
{
    return themedIcon(
        {type.iconName(), type.genericIconName(), QStringLiteral("application-x-generic")},
        QStyle::SP_FileIcon, QStringLiteral("standard-file"));
}

// The file-name part after the last "/" (one trailing "/" dropped first).
QString fileNamePart(const QString &path)
{
    QString trimmed = path;
    if (trimmed.size() > 1 && trimmed.endsWith(QLatin1Char('/')))
        trimmed.chop(1);
    return trimmed.mid(trimmed.lastIndexOf(QLatin1Char('/')) + 1);
}

// The type of a name by its extension alone. A name that is only a dot and an extension
// (".jpg", as a bare extension is passed) is taken as that extension, not as a hidden file.
QMimeType typeByName(const QString &path)
{
    QString name = fileNamePart(path);
    if (name.startsWith(QLatin1Char('.')) && name.lastIndexOf(QLatin1Char('.')) == 0)
        name.prepend(QLatin1Char('x'));
    return QMimeDatabase().mimeTypeForFile(name, QMimeDatabase::MatchExtension);
}

QImage renderIcon(const QIcon &icon, int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    const QPixmap pixmap = icon.pixmap(QSize(size, size), 1.0);
    if (!pixmap.isNull()) {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        const QSize fitted = pixmap.size().scaled(size, size, Qt::KeepAspectRatio);
        painter.drawPixmap(
            QRect(QPoint((size - fitted.width()) / 2, (size - fitted.height()) / 2), fitted),
            pixmap);
    }
    return image;
}

// The link emblem in the lower left corner, as shortcuts always showed it.
QImage withLinkOverlay(const QImage &base)
{
    ensureIconTheme();
    QImage result = base.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const int size = std::max(result.width() / 2, 8);
    const QRect corner(0, result.height() - size, size, size);
    QPainter painter(&result);
    painter.setRenderHint(QPainter::Antialiasing);
    const QString emblem = QStringLiteral("emblem-symbolic-link");
    if (QIcon::hasThemeIcon(emblem)) {
        painter.drawPixmap(corner, QIcon::fromTheme(emblem).pixmap(corner.size(), 1.0));
        return result;
    }
    // No themed emblem: a white box with a black bent arrow.
    painter.fillRect(corner.adjusted(0, 0, -1, -1), Qt::white);
    painter.setPen(QPen(Qt::black, 1));
    painter.drawRect(corner.adjusted(0, 0, -1, -1));
    QPainterPath arrow;
    const QRectF inner = QRectF(corner).adjusted(2, 2, -2, -2);
    arrow.moveTo(inner.left(), inner.bottom());
    arrow.quadTo(inner.left(), inner.top() + inner.height() / 3, inner.right(), inner.top());
    painter.drawPath(arrow);
    painter.drawLine(inner.topRight(), inner.topRight() + QPointF(-inner.width() / 2, 0));
    painter.drawLine(inner.topRight(), inner.topRight() + QPointF(0, inner.height() / 2));
    return result;
}

QPointer<forms::ImageList> &smallList()
{
    static QPointer<forms::ImageList> list;
    return list;
}

QPointer<forms::ImageList> &largeList()
{
    static QPointer<forms::ImageList> list;
    return list;
}

// Both lists, created with the application object as owner; false without an application.
bool ensureSystemLists()
{
    if (smallList() && largeList())
        return true;
    auto *application = qobject_cast<QApplication *>(QCoreApplication::instance());
    if (!application)
        return false;
    // Lists made for an earlier application object have gone with it; a lone survivor is
    // replaced too, so both always hold the same icons at the same positions.
    delete smallList().data();
    delete largeList().data();
    const auto create = [application](const QString &name, int size) {
        auto *list = new forms::ImageList(nullptr, name);
        list->setImageWidth(size);
        list->setImageHeight(size);
        list->setParent(application);
        return list;
    };
    smallList() = create(QStringLiteral("SystemSmallIcons"), smallIconSize);
    largeList() = create(QStringLiteral("SystemLargeIcons"), largeIconSize);
    return true;
}

// The zero-based index of the icon in the system lists, added to both on first use.
int32_t systemIndex(const QString &key, const QImage &small, const QImage &large)
{
    if (const forms::ListImage *image = smallList()->ListImages().Item(key))
        return image->Index() - 1;
    forms::ListImage *added =
        smallList()->ListImages().Add(forms::Picture(small, forms::PictureType::Icon), key);
    largeList()->ListImages().Add(forms::Picture(large, forms::PictureType::Icon), key);
    return added ? added->Index() - 1 : -1;
}

int32_t systemIndex(const ResolvedIcon &icon)
{
    if (const forms::ListImage *image = smallList()->ListImages().Item(icon.key))
        return image->Index() - 1;
    return systemIndex(icon.key, renderIcon(icon.icon, smallIconSize),
                       renderIcon(icon.icon, largeIconSize));
}

} // namespace

bool ShellGetFileInfo(const QString &path, uint32_t flags, SHFILEINFO &info)
{
    const bool byNameOnly = (flags & SHGFI_USEFILEATTRIBUTES) != 0;
    const QFileInfo file(path);
    const bool exists = !path.isEmpty() && (file.exists() || file.isSymLink());
    if (!byNameOnly && !exists)
        return false;
    const bool folder = !byNameOnly && file.isDir();
    const bool wantsIcon = (flags & (SHGFI_ICON | SHGFI_SYSICONINDEX)) != 0;
    if (wantsIcon && !ensureSystemLists())
        return false;

    const QMimeDatabase types;
    const QMimeType type = folder       ? types.mimeTypeForName(QStringLiteral("inode/directory"))
                           : byNameOnly ? typeByName(path)
                                        : types.mimeTypeForFile(file);
    if (wantsIcon) {
        const bool open = (flags & SHGFI_OPENICON) != 0;
        const ResolvedIcon icon =
            folder ? folderIcon(specialFolderIconName(path), open) : typeIcon(type);
        info.iIcon = systemIndex(icon);
        if (flags & SHGFI_ICON)
            info.hIcon = icon.icon;
    }
    if (flags & SHGFI_ATTRIBUTES)
        info.dwAttributes = byNameOnly ? 0 : GetShellAttributes(path);
    if (flags & SHGFI_DISPLAYNAME)
        info.szDisplayName = fileNamePart(path);
    if (flags & SHGFI_TYPENAME)
        info.szTypeName = type.comment();
    return true;
}

uint32_t GetShellAttributes(const QString &path)
{
    if (path.isEmpty())
        return 0;
    const QFileInfo file(path);
    const bool link = file.isSymLink();
    if (!file.exists() && !link)
        return 0;
    uint32_t attributes = SFGAO_FILESYSTEM;
    if (link)
        attributes |= SFGAO_LINK;
    if (file.isDir())
        attributes |= SFGAO_FOLDER;
    const QString name = fileNamePart(path);
    if (name.startsWith(QLatin1Char('.')) && name != QLatin1String(".") &&
        name != QLatin1String(".."))
        attributes |= SFGAO_HIDDEN;
    return attributes;
}

forms::ImageList *shellSystemImageList(uint32_t iconKindFlags)
{
    if (!ensureSystemLists())
        return nullptr;
    return (iconKindFlags & SHGFI_SMALLICON) ? smallList().data() : largeList().data();
}

int32_t shellLinkOverlayIndex(int32_t imageIndex)
{
    if (!ensureSystemLists())
        return imageIndex;
    const forms::ListImage *small = smallList()->ListImages().Item(imageIndex + 1);
    const forms::ListImage *large = largeList()->ListImages().Item(imageIndex + 1);
    if (!small || !large || small->Key().endsWith(linkOverlaySuffix))
        return imageIndex;
    const QString key = small->Key() + linkOverlaySuffix;
    if (const forms::ListImage *existing = smallList()->ListImages().Item(key))
        return existing->Index() - 1;
    return systemIndex(key, withLinkOverlay(small->Picture().image()),
                       withLinkOverlay(large->Picture().image()));
}
