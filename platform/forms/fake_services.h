// platform/forms: a recording stand-in for the services, for tests. Nothing blocks: message
// boxes and dialogs are recorded and answered from queues the test fills.
#pragma once

#include "platform/forms/services.h"

#include <QList>
#include <QQueue>

namespace forms {

struct RecordedMessageBox
{
    QString prompt;
    int style = 0;
    QString title;
};

class FakeServices : public Services
{
public:
    FakeServices();

    int messageBox(const QString &prompt, int style, const QString &title) override;
    int64_t systemColor(int index) const override;
    QDateTime currentDateTime() const override { return dateTime_; }
    uint32_t tickCount() const override { return tickCount_; }
    double twipsPerPixelX() const override { return twipsPerPixel_; }
    double twipsPerPixelY() const override { return twipsPerPixel_; }
    QString programFolder() const override { return programFolder_; }
    QString executableFolder() const override { return executableFolder_; }
    QString executableName() const override { return executableName_; }
    QChar decimalSeparator() const override { return decimalSeparator_; }
    QChar groupSeparator() const override { return groupSeparator_; }
    QString openFileName(const FileDialogRequest &request) override;
    QStringList openFileNames(const FileDialogRequest &request) override;
    QString saveFileName(FileDialogRequest &request) override;
    QString existingFolder(const FolderDialogRequest &request) override;
    QList<int> popupMenu(const PopupMenuRequest &request) override;
    void clearClipboard() override;
    void setClipboardText(const QString &text) override;
    void setClipboardImage(const QImage &image) override;
    QString clipboardText() const override { return clipboardText_; }
    int mousePointer() const override { return mousePointer_; }
    void setMousePointer(int pointer) override;

    // Message boxes shown so far, oldest first.
    QList<RecordedMessageBox> messageBoxes;
    // Answers for the next boxes; when empty a box answers with its default button.
    QQueue<int> messageBoxAnswers;

    // Dialog answers; an empty queue answers "cancelled".
    QList<FileDialogRequest> fileDialogRequests;
    QList<FolderDialogRequest> folderDialogRequests;
    QQueue<QStringList> fileDialogAnswers;
    QQueue<QString> folderDialogAnswers;
    // The filter an accepted save dialog reports as chosen (0-based); empty: the preselected one.
    QQueue<int> saveFilterAnswers;

    // Pop-up menus shown so far and the picks to answer with (an empty queue picks nothing).
    QList<PopupMenuRequest> popupMenus;
    QQueue<QList<int>> popupMenuAnswers;

    // What was put on the clipboard; clearing empties both.
    QImage clipboardImage;
    // Every pointer set, oldest first.
    QList<int> mousePointerHistory;

    void setDateTime(const QDateTime &dateTime) { dateTime_ = dateTime; }
    void setTickCount(uint32_t tickCount) { tickCount_ = tickCount; }
    void advanceTickCount(uint32_t milliseconds) { tickCount_ += milliseconds; }
    void setTwipsPerPixel(double twips) { twipsPerPixel_ = twips; }
    // Sets both the program folder and the executable folder (a trailing "/" is added).
    void setProgramFolder(const QString &folder);
    void setExecutableName(const QString &name) { executableName_ = name; }
    void setSeparators(QChar decimal, QChar group);
    void setSystemColor(int index, int64_t rgb);

private:
    QDateTime dateTime_;
    uint32_t tickCount_ = 1000;
    double twipsPerPixel_ = 15.0;
    QString programFolder_;
    QString executableFolder_;
    QString executableName_ = QStringLiteral("vxresize");
    QChar decimalSeparator_ = u',';
    QChar groupSeparator_ = u'.';
    int64_t systemColors_[31];
    QString clipboardText_;
    int mousePointer_ = 0;
};

} // namespace forms
