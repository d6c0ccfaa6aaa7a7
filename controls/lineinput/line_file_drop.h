// controls/lineinput: the drop handling of VxLineIn's text parts. Files dragged from the desktop
// arrive as a list of URLs (text/uri-list); only that format is taken, and only local files count.
// Any other dragged data (a text selection) is refused, so the parts' own text drops stay off.
#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QStringList>

class QMimeData;
class QWidget;
class VxLineIn;

// Whether the data offers a file list, and the local paths it holds, in the order dropped.
bool offersFileList(const QMimeData *data);
QStringList droppedFiles(const QMimeData *data);

class LineFileDropFilter : public QObject
{
public:
    explicit LineFileDropFilter(VxLineIn *owner);

    // Takes drops on the widget for the part (the part's editor or its viewport).
    void watch(QWidget *widget, QObject *part);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    VxLineIn *owner_;
    QHash<QObject *, QPointer<QObject>> parts_;
};
