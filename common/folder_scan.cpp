// common: the folder scanner and the list sorts.
//
// The scan yields to the event loop in every folder, and anything may happen in those yields:
// the window that started it may close, a handler may start another scan or stop this one. So the
// scan works on copies of its arguments and on lists of its own, hands its results over only at
// the end, reaches the status control through a QPointer, and refuses to start a second time
// while it runs.
#include "common/folder_scan.h"

#include "common/paths.h"
#include "platform/base/number.h"
#include "platform/os/file_times.h"
#include "platform/os/folder_enumeration.h"

#include <QCoreApplication>
#include <QObject>
#include <QPointer>
#include <QVariant>

#include <algorithm>
#include <limits>
#include <set>
#include <utility>
#include <vector>

namespace {

// Attribute words as the scanner's filter knows them.
constexpr uint32_t hiddenAttribute = 0x2;
constexpr uint32_t folderAttribute = 0x10;
constexpr uint32_t archiveAttribute = 0x20;
constexpr uint32_t filterBase = 0xFFD8;

constexpr int foldersOnlyTag = 11;

enum EntryKindCode { skippedEntry = 0, fileEntry = 1, folderEntry = 2 };

// The scanner's state: one scan at a time.
bool ScanAbort = false;
bool scanRunning = false;

struct ScanSettings
{
    QString pattern;
    QPointer<QObject> statusControl;
    bool namesOnly = false;
    bool filesOn = true;
    bool foldersOn = true;
    bool showPath = false;
    uint32_t filter = 0;
    QStringList files;
    QStringList folders;
    std::set<os::FolderIdentity> enteredFolders;
};

// Pass kinds: the caller's pattern delivers what matches; the folder walk of a recursive scan
// with a specific pattern only looks for subfolders to enter.
enum class Pass { Pattern, FolderWalk };

class RunningScan
{
public:
    RunningScan() { scanRunning = true; }
    ~RunningScan() { scanRunning = false; }
    RunningScan(const RunningScan &) = delete;
    RunningScan &operator=(const RunningScan &) = delete;
};

void ShowScanPath(const QString &text, const QPointer<QObject> &control, bool force)
{
    if (!control)
        return;
    const double tag = base::leadingNumber(control->property("Tag").toString());
    if (force && tag == foldersOnlyTag)
        return;
    for (const char *name : {"SimpleText", "Caption", "Text"}) {
        const bool declared = control->metaObject()->indexOfProperty(name) >= 0;
        if (declared || control->dynamicPropertyNames().contains(name)) {
            control->setProperty(name, text);
            return;
        }
    }
}

uint32_t attributeWord(const os::FolderEntry &entry)
{
    uint32_t attributes = entry.kind == os::EntryKind::Folder ? folderAttribute : archiveAttribute;
    if (entry.name.startsWith(u'.'))
        attributes |= hiddenAttribute;
    return attributes;
}

int ClassifyFindEntry(const os::FolderEntry &entry, const QString &folder, QString &path,
                      const ScanSettings &settings)
{
    // Devices, pipes and dangling links are nothing to open: a pipe would block the batch.
    if (entry.kind == os::EntryKind::Other)
        return skippedEntry;
    const uint32_t attributes = attributeWord(entry);
    if (!AttrMatches(attributes, settings.filter))
        return skippedEntry;
    const QString name = TrimAtNullChar(entry.name);
    if (attributes & folderAttribute) {
        if (name == QLatin1String(".") || name == QLatin1String(".."))
            return skippedEntry;
        path = folder + name + u'/';
        return folderEntry;
    }
    path = settings.namesOnly ? name : folder + name;
    return fileEntry;
}

int HandleFindEntry(const os::FolderEntry &entry, const QString &folder, QString &path,
                    ScanSettings &settings, Pass pass)
{
    const int kind = ClassifyFindEntry(entry, folder, path, settings);
    if (pass == Pass::FolderWalk)
        return kind;
    if (kind == fileEntry && settings.filesOn) {
        settings.files.append(path);
        if (settings.showPath)
            ShowScanPath(path, settings.statusControl, true);
    } else if (kind == folderEntry && settings.foldersOn) {
        settings.folders.append(path);
        if (settings.showPath)
            ShowScanPath(path, settings.statusControl, false);
    }
    return kind;
}

// True the first time a folder is met in this scan, whatever path leads to it: symbolic links
// that point back up the tree, or twice at the same folder, do not make the scan go round.
bool isFirstVisit(const QString &folder, ScanSettings &settings)
{
    const std::optional<os::FolderIdentity> identity = os::folderIdentity(folder);
    return identity && settings.enteredFolders.insert(*identity).second;
}

void ScanFolder(const QString &folderPath, ScanSettings &settings, Pass pass, bool recursive)
{
    if (ScanAbort)
        return;
    QCoreApplication::processEvents();
    if (ScanAbort)
        return;

    const QString folder = AddBackslash(folderPath);
    if (pass == Pass::FolderWalk)
        ScanFolder(folder, settings, Pass::Pattern, false);
    if (settings.showPath)
        ShowScanPath(folder, settings.statusControl, false);

    const QList<os::FolderEntry> entries = os::folderEntries(folder);
    for (const os::FolderEntry &entry : entries) {
        if (pass == Pass::Pattern && !os::matchesFilePattern(entry.name, settings.pattern))
            continue;
        QString path;
        const int kind = HandleFindEntry(entry, folder, path, settings, pass);
        if (recursive && kind == folderEntry && isFirstVisit(path, settings))
            ScanFolder(path, settings, pass, recursive);
    }
}

// A list in the classic layout, element 0 empty.
QStringList classicList(const QStringList &entries)
{
    QStringList list;
    list.reserve(entries.size() + 1);
    list.append(QString());
    list.append(entries);
    return list;
}

qsizetype pivotIndex(qsizetype low, qsizetype high)
{
    return qsizetype(base::roundHalfEven((double(low) + double(high)) / 2.0));
}

// The classic exchange sort on keys read beforehand; keys[k] belongs to files[first + k]. The
// smaller part is sorted by recursion and the larger one in the loop, which keeps the depth
// logarithmic and gives the same order as sorting the lower part first.
template<typename Key>
void quickSortRange(std::vector<Key> &keys, QStringList &files, qsizetype first, qsizetype low,
                    qsizetype high)
{
    while (low < high) {
        qsizetype i = low;
        qsizetype j = high;
        const Key pivot = keys[size_t(pivotIndex(low, high) - first)];
        do {
            while (keys[size_t(i - first)] < pivot)
                ++i;
            while (pivot < keys[size_t(j - first)])
                --j;
            if (i <= j) {
                std::swap(keys[size_t(i - first)], keys[size_t(j - first)]);
                files.swapItemsAt(i, j);
                ++i;
                --j;
            }
        } while (i <= j);

        if (j - low < high - i) {
            if (low < j)
                quickSortRange(keys, files, first, low, j);
            low = i;
        } else {
            if (i < high)
                quickSortRange(keys, files, first, i, high);
            high = j;
        }
    }
}

bool isValidRange(const QStringList &files, qsizetype low, qsizetype high)
{
    return low >= 0 && high < files.size() && low < high;
}

QString nameKey(const QString &path)
{
    // Per character, so the key keeps the text's length ("ß" stays one character).
    QString key = path;
    for (QChar &character : key)
        character = character.toUpper();
    return key;
}

qint64 dateKey(const QString &path)
{
    const QDateTime date = os::FileDateTime(path);
    // A file that vanished since the scan has no date; it goes first.
    return date.isValid() ? date.toSecsSinceEpoch() : std::numeric_limits<qint64>::min();
}

template<typename KeyFunction>
void sortRangeByKey(QStringList &files, qsizetype low, qsizetype high, KeyFunction keyOf)
{
    if (!isValidRange(files, low, high))
        return;
    std::vector<decltype(keyOf(QString()))> keys;
    keys.reserve(size_t(high - low + 1));
    for (qsizetype index = low; index <= high; ++index)
        keys.push_back(keyOf(files.at(index)));
    quickSortRange(keys, files, low, low, high);
}

} // namespace

bool AttrMatches(uint32_t attributes, uint32_t filter)
{
    return attributes == 0 || (attributes & ~filter) == 0;
}

QString TrimAtNullChar(const QString &text)
{
    const qsizetype end = text.indexOf(QChar(0));
    return end < 0 ? text : text.left(end);
}

void SetScanAbort(bool abort)
{
    ScanAbort = abort;
}

bool ScanFiles(const QString &folder, const QString &pattern, const QString &mode, bool recursive,
               QStringList &files, QStringList &folders, QObject *statusControl, bool namesOnly,
               int32_t attributes)
{
    if (scanRunning)
        return false;
    const RunningScan running;
    ScanAbort = false;
    if (mode.compare(QLatin1String("A"), Qt::CaseInsensitive) != 0)
        return false;

    // Copies: the caller's texts may belong to a window that closes during the yields.
    const QString startFolder = folder;
    ScanSettings settings;
    settings.pattern = pattern;
    settings.statusControl = statusControl;
    settings.namesOnly = namesOnly;
    settings.showPath = statusControl != nullptr;
    settings.filter = uint32_t(attributes) + filterBase;
    const Pass pass =
        pattern != QLatin1String("*.*") && recursive ? Pass::FolderWalk : Pass::Pattern;

    if (isFirstVisit(AddBackslash(startFolder), settings))
        ScanFolder(startFolder, settings, pass, recursive);

    if (!settings.files.isEmpty())
        files = classicList(settings.files);
    if (!settings.folders.isEmpty())
        folders = classicList(settings.folders);
    return true;
}

int32_t GetFileList(const QString &folder, const QString &pattern, QStringList &files,
                    bool recursive, bool sortFiles, bool sortByDate)
{
    QStringList found;
    QStringList folders;
    if (!ScanFiles(folder, pattern, QStringLiteral("A"), recursive, found, folders, nullptr, false,
                   39))
        return 0;
    if (found.size() < 2)
        return 0;
    if (sortFiles) {
        if (sortByDate)
            SortFileListByDate(found);
        else
            SortFileListByName(found);
    }
    files = std::move(found);
    return int32_t(files.size() - 1);
}

void SortFileListByName(QStringList &files)
{
    if (files.size() - 1 >= 2)
        QuickSortByName(files, 1, files.size() - 1);
}

void SortFileListByDate(QStringList &files)
{
    if (files.size() - 1 >= 2)
        QuickSortByDate(files, 1, files.size() - 1);
}

void QuickSortByName(QStringList &files, qsizetype low, qsizetype high)
{
    sortRangeByKey(files, low, high, nameKey);
}

void QuickSortByDate(QStringList &files, qsizetype low, qsizetype high)
{
    sortRangeByKey(files, low, high, dateKey);
}
