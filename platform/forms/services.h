// platform/forms: the one replaceable object behind everything that blocks or depends on the
// machine. The program runs on QtServices; tests install a FakeServices so no box ever blocks.
#pragma once

#include "platform/base/random_generator.h"

#include <QDateTime>
#include <QImage>
#include <QList>
#include <QPoint>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>

class QWidget;

namespace forms {

// What an open or save dialog is asked for. The filter is already in Qt's form
// ("Bilddateien (*.jpg *.png);;Alle Dateien (*)").
struct FileDialogRequest
{
    QWidget *owner = nullptr;
    QString title;
    QString startFolder;
    QString defaultName;
    QString defaultExtension;
    QStringList filters;
    int selectedFilter = 0; // 0-based index into filters
};

struct FolderDialogRequest
{
    QWidget *owner = nullptr;
    QString title;
    QString startFolder;
};

// One entry of a pop-up menu. An entry whose caption is "-" is a separator; an entry with
// children opens a submenu.
struct MenuEntry
{
    QString caption;
    bool checked = false;
    bool enabled = true;
    bool visible = true;
    QList<MenuEntry> children;
};

// A pop-up menu to show at a screen position. The answer is the path of indices (into entries,
// then into the children of that entry...) of the picked entry, or empty when nothing was picked.
struct PopupMenuRequest
{
    QWidget *owner = nullptr;
    QPoint globalPosition;
    QList<MenuEntry> entries;
};

class Services
{
public:
    virtual ~Services();

    // A modal message box with the classic style code (MsgBoxStyle); returns an MsgBoxResult.
    virtual int messageBox(const QString &prompt, int style, const QString &title) = 0;

    // RGB (red in the low byte) of system colour n (0..30), or -1 for any other n.
    virtual int64_t systemColor(int index) const = 0;

    virtual QDateTime currentDateTime() const = 0;
    // Milliseconds since an arbitrary start, wrapping like the classic 32-bit tick count.
    virtual uint32_t tickCount() const = 0;

    virtual double twipsPerPixelX() const = 0;
    virtual double twipsPerPixelY() const = 0;

    // The folder of the program's own files (its INI file), with a trailing "/".
    virtual QString programFolder() const = 0;
    // The folder of the executable, with a trailing "/": plugins are only ever loaded from here.
    virtual QString executableFolder() const = 0;
    // The executable's file name without folder.
    virtual QString executableName() const = 0;

    virtual QChar decimalSeparator() const = 0;
    virtual QChar groupSeparator() const = 0;

    // Dialogs: empty result (or list) when cancelled.
    virtual QString openFileName(const FileDialogRequest &request) = 0;
    virtual QStringList openFileNames(const FileDialogRequest &request) = 0;
    // On acceptance the request's selectedFilter holds the filter the user chose last.
    virtual QString saveFileName(FileDialogRequest &request) = 0;
    virtual QString existingFolder(const FolderDialogRequest &request) = 0;

    // A modal pop-up menu; returns the index path of the picked entry (empty: none picked).
    virtual QList<int> popupMenu(const PopupMenuRequest &request) = 0;

    // The clipboard.
    virtual void clearClipboard() = 0;
    virtual void setClipboardText(const QString &text) = 0;
    virtual void setClipboardImage(const QImage &image) = 0;
    virtual QString clipboardText() const = 0;

    // The application-wide mouse pointer in the classic codes (0 default, 11 hourglass...).
    // Setting 0 gives the pointer back to the windows.
    virtual int mousePointer() const = 0;
    virtual void setMousePointer(int pointer) = 0;

    // One process-wide deterministic sequence (the colour filters rely on its exact values).
    base::RandomGenerator &random() { return random_; }

private:
    base::RandomGenerator random_;
};

// The services in force. Never null: the Qt implementation is created on first use.
Services &services();

// Replaces the services in force and returns the previous ones (the caller keeps the object
// alive while it is installed).
Services *installServices(Services *replacement);

// Installs a Services object for the lifetime of a scope, then puts the previous one back.
template<typename ServicesType>
class ScopedServices
{
public:
    template<typename... Arguments>
    explicit ScopedServices(Arguments &&...arguments)
        : services_(std::forward<Arguments>(arguments)...)
        , previous_(installServices(&services_))
    {}
    ~ScopedServices() { installServices(previous_); }
    ScopedServices(const ScopedServices &) = delete;
    ScopedServices &operator=(const ScopedServices &) = delete;

    ServicesType *operator->() { return &services_; }
    ServicesType &operator*() { return services_; }

private:
    ServicesType services_;
    Services *previous_;
};

// The classic entry point: a message box through the services in force.
int MsgBox(const QString &prompt, int style = 0, const QString &title = QString());

} // namespace forms
