/*
 * Manages the list view of source images for a batch. Files come from the open dialog, a folder
 * scan or a drop, and each is added with an icon, its size in kilobytes and its pixel dimensions.
 * The list can be sorted per column, thinned or cleared. SelectedItem_ follows the item last
 * clicked or hit and drives the preview object, whose FileName is set to the item's Tag, the full
 * path. Commands return early while isLocked() is true. Other code reads the sources by 1-based
 * index through count, path and paths.
 */
#include "app/source_file_list.h"

#include "app/picture_conversion.h"
#include "common/dialogs.h"
#include "common/folder_scan.h"
#include "common/list_helpers.h"
#include "common/paths.h"
#include "common/system_image_lists.h"
#include "imaging/gdip.h"
#include "platform/base/number.h"
#include "platform/forms/by_name.h"
#include "platform/forms/column_header.h"
#include "platform/forms/do_events.h"
#include "platform/forms/form.h"
#include "platform/forms/list_item.h"
#include "platform/forms/list_view.h"
#include "platform/forms/message_box_codes.h"
#include "platform/forms/services.h"

#include <QCollator>
#include <QFileInfo>
#include <QLocale>

#include <algorithm>
#include <utility>

namespace {

constexpr int hourglassPointer = 11;
constexpr int defaultPointer = 0;

// "#,##0": whole number with the user's thousands separator.
QString groupedNumber(int64_t value)
{
    // Only the magnitude's digits are grouped; the minus sign is put back at the end.
    const QString digits = QString::number(value < 0 ? -value : value);
    QString grouped;
    const QChar separator = forms::services().groupSeparator();
    for (qsizetype i = 0; i < digits.size(); ++i) {
        // A separator goes before each digit whose remaining digit count is a multiple of three.
        // For "1234567" that is before indices 1 and 4, giving 1.234.567 with a dot separator.
        if (i > 0 && (digits.size() - i) % 3 == 0)
            grouped += separator;
        grouped += digits.at(i);
    }
    return value < 0 ? u'-' + grouped : grouped;
}

// Holds the hourglass for a scope.
class HourglassScope
{
public:
    // The pointer is reset in the destructor, so every return path of the enclosing scope restores
    // it.
    HourglassScope() { forms::services().setMousePointer(hourglassPointer); }
    ~HourglassScope() { forms::services().setMousePointer(defaultPointer); }
    HourglassScope(const HourglassScope &) = delete;
    HourglassScope &operator=(const HourglassScope &) = delete;
};

// The kilobytes of a size text, whatever the thousands separator; -1 for an empty text.
int64_t sizeValue(const QString &text)
{
    // The result stays -1 for any text without a digit. Every other character, separators and the
    // " KB" suffix included, is skipped, so "1.234 KB" gives 1234.
    int64_t value = -1;
    for (const QChar character : text) {
        if (character.isDigit())
            value = std::max<int64_t>(value, 0) * 10 + character.digitValue();
    }
    return value;
}

// Width and height of a dimensions text "W x H"; (-1, -1) when it has none.
std::pair<int64_t, int64_t> dimensionsValue(const QString &text)
{
    const qsizetype separator = text.indexOf(QStringLiteral(" x "));
    if (separator < 0)
        return {-1, -1};
    // "1024 x 768" gives (1024, 768). Pairs compare by width first and then by height.
    return {sizeValue(text.left(separator)), sizeValue(text.mid(separator + 3))};
}

template<typename T>
int threeWay(const T &first, const T &second)
{
    return first < second ? -1 : (second < first ? 1 : 0);
}

} // namespace

int CompareFileListTexts(int column, const QString &first, const QString &second)
{
    switch (column) {
    case 0: {
        // Built once on first use: a German, case-insensitive collation for the file-name column.
        static const QCollator names = [] {
            QCollator collator(QLocale(QLocale::German, QLocale::Germany));
            collator.setCaseSensitivity(Qt::CaseInsensitive);
            return collator;
        }();
        return names.compare(first, second);
    }
    case 1:
        return threeWay(sizeValue(first), sizeValue(second));
    case 2:
        return threeWay(dimensionsValue(first), dimensionsValue(second));
    default:
        // The untitled fourth column and any other index use a plain case-insensitive comparison.
        return QString::compare(first, second, Qt::CaseInsensitive);
    }
}

QString FileSizeText(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists() || !info.isFile())
        return QString();
    // Files under 1024 bytes, empty ones included, show as 1 KB rather than 0.
    const double kilobytes = std::max(double(info.size()) / 1024.0, 1.0);
    const std::optional<int64_t> rounded = base::toInt64(kilobytes);
    if (!rounded)
        return QString();
    return groupedNumber(*rounded) + QStringLiteral(" KB");
}

SourceFileList::SourceFileList(forms::Form *form, forms::ListView *lv, QObject *preview)
    : form_(form)
    , lv_(lv)
    , preview_(preview)
    , restartEngine_(GdipRestart)
{}

void SourceFileList::InitFileListColumns()
{
    if (!lv_)
        return;
    forms::ColumnHeaders &columns = lv_->ColumnHeaders();
    columns.Clear();
    // Four columns: name, size, dimensions and an untitled one; CompareFileListTexts handles them
    // as columns 0 to 3.
    columns.Add(0, QString(), QStringLiteral("Datei"));
    columns.Add(0, QString(), QStringLiteral("Größe"), -1, 1);
    columns.Add(0, QString(), QStringLiteral("Abmessungen"));
    columns.Add(0, QString(), QString());
    SetFullRowSelect(lv_, true);
    lv_->setSortComparison(CompareFileListTexts);
    AutoSizeColumns(lv_, -1, forms::ListViewStyle::FitContentsAndTitle);
}

void SourceFileList::AddFilesToList(const QStringList &files, int32_t count)
{
    if (!lv_)
        return;
    HourglassScope hourglass;
    restartEngine_();
    // files is read from index 1, and last is clamped to files.size() - 1. For example, count 5
    // with three entries visits only indices 1 and 2.
    const int32_t last = std::min<int32_t>(count, int32_t(files.size()) - 1);
    for (int32_t i = 1; i <= last; ++i) {
        // Restarts the engine again at i = 15, 30, and so on.
        if (i % 15 == 0)
            restartEngine_();
        const QString &file = files.at(i);
        forms::ListItem *item = lv_->ListItems().Add(0, file, GetFileNamePart(file, false));
        // Add returns null for a key already in the list, so a file added twice is skipped.
        if (!item)
            continue; // already listed (or no usable key)
        // The modal box that GetImageSizeText may show runs events that can delete the item; the
        // QPointer skips the dimensions in that case.
        QPointer<forms::ListItem> guarded(item);
        int32_t iconIndex = 0;
        SetItemSystemIcon(lv_->hWnd(), item, file, 0, false, iconIndex);
        item->setTag(file);
        item->setSubItems(1, FileSizeText(file));
        // Measuring a file that is no image shows the engine's modal box, which names the file:
        // among many added files the user could not tell which one it means otherwise.
        const QString dimensions = GetImageSizeText(file);
        if (guarded) {
            guarded->setSubItems(2, dimensions);
            lv_->widenColumnsFor(guarded);
        }
    }
    // After all additions, every column is fitted once more to its contents and title.
    AutoSizeColumns(lv_, -1, forms::ListViewStyle::FitContentsAndTitle);
}

void SourceFileList::UpdatePreview()
{
    if (!preview_)
        return;
    if (!SelectedItem_) {
        clearPreview();
        return;
    }
    // FileName is written only when it differs, so clicking the shown item again does not reload
    // the preview.
    const QString tag = SelectedItem_->Tag();
    if (tag != forms::readMember(preview_, "FileName").toString())
        forms::writeMember(preview_, "FileName", tag);
    // The form is marked busy while DoEvents processes the pending events.
    forms::Form::BusyScope busy(form_);
    forms::DoEvents();
}

void SourceFileList::clearPreview()
{
    if (preview_)
        forms::callMember(preview_, "CLS");
}

bool SourceFileList::RemoveAllImages()
{
    if (!lv_ || lv_->ListItems().Count() == 0)
        return false;
    const int answer = forms::MsgBox(
        QStringLiteral("Wollen Sie alle Bilder aus der Auswahl entfernen ?"),
        forms::MsgBoxStyle::YesNo + forms::MsgBoxStyle::Question, QStringLiteral("Entfernen"));
    if (answer != forms::MsgBoxResult::Yes)
        return false;
    lv_->ListItems().Clear();
    // The items are gone, so the stale pointer is cleared before UpdatePreview reads it.
    SelectedItem_ = nullptr;
    UpdatePreview();
    return true;
}

void SourceFileList::countChanged()
{
    if (updateImageCountLabel_)
        updateImageCountLabel_();
}

void SourceFileList::cmdOpen_Click()
{
    if (isLocked())
        return;
    forms::BusyGuard guard(busy_);
    QStringList files;
    QString title;
    const int32_t count =
        SelectOpenFiles(form_, files, QStringLiteral("Bilddateien"),
                        QStringLiteral("jpg;*.gif;*.bmp;*.png;*.tif"), title, QString());
    if (count > 0) {
        AddFilesToList(files, count);
        countChanged();
    }
}

void SourceFileList::cmdOpenF_Click()
{
    if (isLocked())
        return;
    forms::BusyGuard guard(busy_);
    const QString folder =
        BrowseForFolder(form_, QStringLiteral("Verzeichnis für Konvertierung wählen (JPG) : "),
                        LastFolder_, 0, true, true);
    HourglassScope hourglass;
    if (folder.isEmpty())
        return;
    LastFolder_ = folder;
    QStringList files;
    int32_t count = 0;
    {
        // The scan yields for every folder it enters; a close waits until it is done.
        forms::Form::BusyScope busy(form_);
        count = GetFileList(folder, QStringLiteral("*.jpg"), files, true, false, false);
    }
    if (count != 0 && lv_) {
        AddFilesToList(files, count);
        countChanged();
    }
}

void SourceFileList::cmdRemove_Click()
{
    if (isLocked() || !lv_)
        return;
    // Walks from the last item down to 1, so removing item i does not shift the indices still to
    // visit.
    for (int32_t i = lv_->ListItems().Count(); i >= 1; --i) {
        forms::ListItem *item = lv_->ListItems().Item(i);
        if (item && item->Selected())
            lv_->ListItems().Remove(i);
    }
    SelectedItem_ = nullptr;
    UpdatePreview();
    countChanged();
}

void SourceFileList::cmdRemoveAll_Click()
{
    if (isLocked())
        return;
    // Selection, preview and count are reset whether or not the user confirmed the removal.
    RemoveAllImages();
    SelectedItem_ = nullptr;
    UpdatePreview();
    countChanged();
}

void SourceFileList::clear()
{
    if (lv_)
        lv_->ListItems().Clear();
    SelectedItem_ = nullptr;
    UpdatePreview();
}

void SourceFileList::lv_ColumnClick(forms::ColumnHeader *column)
{
    // Sorting changes the order the batch reads the list in.
    if (isLocked() || !lv_ || !column)
        return;
    // Column Index is 1-based; col is the 0-based sort key, and a column outside ColumnSortOrder_
    // is ignored.
    const int col = column->Index() - 1;
    if (col < 0 || col >= int(ColumnSortOrder_.size()))
        return;
    lv_->setSortOrder(ColumnSortOrder_[col]);
    lv_->setSortKey(col);
    lv_->setSorted(true);
    // Turns 0 into 1 and 1 into 0, so the next click on the same column sorts the other way.
    ColumnSortOrder_[col] = int16_t(1 - ColumnSortOrder_[col]);
}

void SourceFileList::lv_ItemClick(forms::ListItem *item)
{
    SelectedItem_ = item;
    // With two or more items selected, the preview keeps its current picture.
    if (ListViewSelectedCount(lv_) < 2)
        UpdatePreview();
}

void SourceFileList::lv_MouseDown(int16_t, int16_t, float x, float y)
{
    if (!lv_)
        return;
    // HitTest gives null over empty space, and the preview is then cleared.
    SelectedItem_ = lv_->HitTest(x, y);
    if (!SelectedItem_)
        clearPreview();
}

void SourceFileList::lv_OLEDragDrop(const forms::DataObject &data)
{
    if (isLocked() || !data.GetFormat(forms::DataObject::FormatFiles))
        return;
    forms::BusyGuard guard(busy_);
    // A leading empty entry puts the dropped files at index 1 onward, as AddFilesToList reads
    // them.
    QStringList files{QString()};
    files += data.Files;
    AddFilesToList(files, int32_t(data.Files.size()));
    countChanged();
}

int32_t SourceFileList::count() const
{
    return lv_ ? lv_->ListItems().Count() : 0;
}

QString SourceFileList::path(int32_t index) const
{
    if (!lv_)
        return QString();
    // A null item, as for an index without an entry, gives an empty path.
    const forms::ListItem *item = lv_->ListItems().Item(index);
    return item ? item->Tag() : QString();
}

QStringList SourceFileList::paths() const
{
    QStringList result;
    // The paths come in the list's current order, which column sorting changes.
    for (int32_t i = 1; i <= count(); ++i)
        result.append(path(i));
    return result;
}
