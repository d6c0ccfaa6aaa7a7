// app: the source file list of wizard step 1. Images come in through the open dialog, a folder
// scan for "*.jpg" or a drop; each entry shows the file's icon, name, size and pixel dimensions,
// is keyed and tagged by its full path (a path already listed is skipped), and a click on it
// shows it in the step-1 preview. The batch converts the entries in the order the list shows.
#pragma once

#include "platform/forms/form.h"
#include "platform/forms/list_item.h"
#include "platform/forms/list_view.h"

#include <QPointer>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <functional>

class QObject;

namespace forms {
class ColumnHeader;
class Form;
class ListItem;
class ListView;
struct DataObject;
} // namespace forms

// The size column: the length / 1024, at least 1, rounded half to even, grouped with the user's
// thousands separator, then " KB"; "" when the length cannot be read (a folder has none).
QString FileSizeText(const QString &path);

// How two texts of a column compare when the list is sorted: names by German collation without
// regard to case (Ä with A, not after Z), sizes and dimensions by their values (294 KB before
// 1,337 KB; width first, then height). An empty size or dimensions sorts before every value.
int CompareFileListTexts(int column, const QString &first, const QString &second);

class SourceFileList
{
public:
    // lv is the list, preview the step-1 viewer (reached by name: FileName, CLS), form the window
    // that owns both (dialogs' owner, and the busy mark while a handler yields).
    SourceFileList(forms::Form *form, forms::ListView *lv, QObject *preview);

    // Called after the list changed in count.
    void setCountChanged(std::function<void()> updateImageCountLabel)
    {
        updateImageCountLabel_ = std::move(updateImageCountLabel);
    }
    // While it answers true (a batch or another scan runs), nothing changes the list.
    void setLocked(std::function<bool()> locked) { locked_ = std::move(locked); }
    // How the imaging engine is restarted while files are measured; tests count the calls.
    void setEngineRestart(std::function<bool()> restart) { restartEngine_ = std::move(restart); }

    void InitFileListColumns();
    // Adds files(1..count); element 0 is not used.
    void AddFilesToList(const QStringList &files, int32_t count);
    void UpdatePreview();
    // Asks, then empties the list; true when it was emptied.
    bool RemoveAllImages();

    void cmdOpen_Click();
    void cmdOpenF_Click();
    void cmdRemove_Click();
    void cmdRemoveAll_Click();
    void lv_ColumnClick(forms::ColumnHeader *column);
    void lv_ItemClick(forms::ListItem *item);
    void lv_MouseDown(int16_t button, int16_t shift, float x, float y);
    void lv_OLEDragDrop(const forms::DataObject &data);

    // Empties the list and the preview ("Reset").
    void clear();

    int32_t count() const;
    // 1-based, the entry's Tag.
    QString path(int32_t index) const;
    QStringList paths() const;
    // Busy while a handler of this list yields.
    bool isBusy() const { return busy_; }

    forms::ListView *listView() const { return lv_; }
    forms::ListItem *selectedItem() const { return SelectedItem_; }
    QString lastFolder() const { return LastFolder_; }

private:
    bool isLocked() const { return busy_ || (locked_ && locked_()); }
    void countChanged();
    void clearPreview();

    QPointer<forms::Form> form_;
    QPointer<forms::ListView> lv_;
    QPointer<QObject> preview_;
    std::function<void()> updateImageCountLabel_;
    std::function<bool()> locked_;
    std::function<bool()> restartEngine_;
    bool busy_ = false;

    QPointer<forms::ListItem> SelectedItem_;
    QString LastFolder_;
    std::array<int16_t, 65> ColumnSortOrder_{};
};
