// controls/lineinput: files dropped on the text parts become their text.
#include "controls/lineinput/line_file_drop.h"

#include "controls/lineinput/vx_line_in.h"

#include "platform/forms/label.h"
#include "platform/forms/text_box.h"

#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <QWidget>

namespace {

// The URL-list MIME type, the only drag format this filter accepts.
const QString fileListFormat = QStringLiteral("text/uri-list");

} // namespace

// Null data counts as offering no file list.
bool offersFileList(const QMimeData *data)
{
    return data && data->hasFormat(fileListFormat);
}

QStringList droppedFiles(const QMimeData *data)
{
    QStringList files;
    if (!offersFileList(data))
        return files;
    // URLs that are not local files are skipped. The list can therefore be empty even when the
    // format is offered.
    for (const QUrl &url : data->urls()) {
        if (url.isLocalFile())
            files.append(url.toLocalFile());
    }
    return files;
}

LineFileDropFilter::LineFileDropFilter(VxLineIn *owner)
    : owner_(owner)
{}

// widget is the object whose events are filtered, and part is the key later passed to
// filesDropped. Watching the same widget again replaces its part in the hash.
void LineFileDropFilter::watch(QWidget *widget, QObject *part)
{
    widget->setAcceptDrops(true);
    widget->installEventFilter(this);
    parts_.insert(widget, part);
}

// Returning true for every drag and drop event keeps those events from the watched widget's own
// handling, so refused data never reaches the editors.
bool LineFileDropFilter::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto *drag = static_cast<QDropEvent *>(event);
        if (offersFileList(drag->mimeData())) {
            drag->setDropAction(Qt::CopyAction);
            drag->accept();
        } else {
            drag->ignore();
        }
        return true;
    }
    case QEvent::Drop: {
        auto *drop = static_cast<QDropEvent *>(event);
        // The part is held by QPointer, so a destroyed part reads as null and the drop is refused.
        const QPointer<QObject> part = parts_.value(watched);
        if (!offersFileList(drop->mimeData()) || !part) {
            drop->ignore();
            return true;
        }
        drop->setDropAction(Qt::CopyAction);
        drop->accept();
        owner_->filesDropped(part, droppedFiles(drop->mimeData()));
        return true;
    }
    default:
        return false;
    }
}

// Dispatches on which part took the drop. txt_ gets the first file, or all files joined with "; "
// only when allowDDMultiFiles_ is set. txi_ and anz_ take only the first file. mem_ gets one file
// per line, ending in CRLF, appended to its text or replacing it depending on appendOleDDFiles_.
// An empty list changes no text but still raises OleDragDropDone.
void VxLineIn::filesDropped(QObject *part, const QStringList &files)
{
    QPointer<VxLineIn> self(this);
    const qsizetype count = files.size();
    if (part == txt_) {
        if (count == 1 || (count > 1 && !allowDDMultiFiles_))
            txt_->setText(files.first());
        else if (count > 1)
            txt_->setText(files.join(QStringLiteral("; ")));
    } else if (part == txi_) {
        if (count >= 1)
            txi_->setText(files.first());
    } else if (part == anz_) {
        if (count >= 1)
            anz_->setCaption(files.first());
    } else if (part == mem_ && count > 0) {
        QString added;
        for (const QString &file : files)
            added += file + QStringLiteral("\r\n");
        mem_->setText(appendOleDDFiles_ ? mem_->Text() + added : added);
    }
    // setText can run handlers that destroy the control, so self is checked before the event.
    if (self)
        OleDragDropDone.raise();
}

void VxLineIn::setAllowDDMultiFiles(bool value)
{
    allowDDMultiFiles_ = value;
    PropertyChanged(QStringLiteral("AllowDDMultiFiles"));
}

void VxLineIn::setAppendOleDDFiles(bool value)
{
    appendOleDDFiles_ = value;
    PropertyChanged(QStringLiteral("AppendOleDDFiles"));
}
