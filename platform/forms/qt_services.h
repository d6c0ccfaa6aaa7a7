// platform/forms: the services on a real desktop, built on Qt.
#pragma once

#include "platform/forms/services.h"

namespace forms {

class QtServices : public Services
{
public:
    int messageBox(const QString &prompt, int style, const QString &title) override;
    int64_t systemColor(int index) const override;
    QDateTime currentDateTime() const override;
    uint32_t tickCount() const override;
    double twipsPerPixelX() const override;
    double twipsPerPixelY() const override;
    QString programFolder() const override;
    QString executableFolder() const override;
    QString executableName() const override;
    QChar decimalSeparator() const override;
    QChar groupSeparator() const override;
    QString openFileName(const FileDialogRequest &request) override;
    QStringList openFileNames(const FileDialogRequest &request) override;
    QString saveFileName(FileDialogRequest &request) override;
    QString existingFolder(const FolderDialogRequest &request) override;
    QList<int> popupMenu(const PopupMenuRequest &request) override;
    void clearClipboard() override;
    void setClipboardText(const QString &text) override;
    void setClipboardImage(const QImage &image) override;
    QString clipboardText() const override;
    int mousePointer() const override { return mousePointer_; }
    void setMousePointer(int pointer) override;

private:
    int mousePointer_ = 0;
};

// The folder for the program's own files: the executable's folder when it can be written,
// else $XDG_CONFIG_HOME (default ~/.config). Both with a trailing "/".
QString writableProgramFolder(const QString &executableFolder);

} // namespace forms
