// Files dropped on VxLineIn's text parts.
#include "line_fixture.h"

#include "platform/forms/label.h"
#include "platform/forms/text_box.h"

#include <QCoreApplication>
#include <QDropEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QUrl>

namespace {

// Simulates file drags onto the control's parts, with the control's events recorded.
class LineFileDrop : public LineFixture
{
protected:
    void SetUp() override
    {
        LineFixture::SetUp();
        recordEvents();
    }

    // Each path becomes a local-file URL, and the URLs keep the order of the list.
    static void dropFiles(QWidget *target, const QStringList &paths)
    {
        QMimeData data;
        QList<QUrl> urls;
        for (const QString &path : paths)
            urls.append(QUrl::fromLocalFile(path));
        data.setUrls(urls);
        drop(target, data);
    }
    static void drop(QWidget *target, const QMimeData &data)
    {
        // As a real drag: it enters the part first, then drops there.
        QDragEnterEvent enter(QPoint(2, 2), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &enter);
        // Both events point at the same mime data, which the caller owns and keeps alive across
        // both sends.
        QDropEvent event(QPointF(2, 2), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &event);
    }

    // Three paths in two folders, one with a space and an upper-case extension.
    const QStringList three{QStringLiteral("/tmp/Eins.jpg"), QStringLiteral("/tmp/zwei.png"),
                            QStringLiteral("/home/A b/drei.JPG")};
};

// Without AllowDDMultiFiles only the first path is taken, raising Change and then OleDragDropDone.
// With it, all three paths are joined with "; ".
TEST_F(LineFileDrop, OnTheTextBoxOneOrAllPaths)
{
    // The silent set fills every part with "alt" without recording an event, so the list holds
    // only what the drop raises.
    line->setTextSilent(QStringLiteral("alt"));
    dropFiles(line->txt()->lineEdit(), three);
    EXPECT_EQ(line->Text(), three.first());
    EXPECT_EQ(events, (QStringList{"Change", "OleDragDropDone"}));
    // The drop writes the part itself, not Text: the others keep their text.
    EXPECT_EQ(line->mem()->Text(), QStringLiteral("alt"));
    EXPECT_EQ(line->anz()->Caption(), QStringLiteral("alt"));

    line->setAllowDDMultiFiles(true);
    dropFiles(line->txt()->lineEdit(), three);
    EXPECT_EQ(line->Text(), three.join(QStringLiteral("; ")));
}

// The inner box takes only the first path even with multiple files allowed. A drop on the display
// label sets Text to the first path and raises only OleDragDropDone, with no Change.
TEST_F(LineFileDrop, OnTheInnerBoxAndTheDisplayTheFirstPath)
{
    line->setAllowDDMultiFiles(true);
    dropFiles(line->txi()->lineEdit(), three);
    EXPECT_EQ(line->txi()->Text(), three.first());
    line->setControlStyle(LineControlStyle::Display);
    events.clear();
    dropFiles(line->anz()->label(), three);
    EXPECT_EQ(line->Text(), three.first());
    EXPECT_EQ(events, QStringList{"OleDragDropDone"});
}

// Memo drops write one path per line, each ending in "\r\n". With append on they follow the old
// text directly, with no separator; with it off they replace the text.
TEST_F(LineFileDrop, OnTheMemoOnePathPerLine)
{
    line->setControlStyle(LineControlStyle::Memo);
    line->setText(QStringLiteral("erste Zeile"));
    // The plain-text edit's viewport is the widget that receives the drop.
    QWidget *viewport = line->mem()->plainTextEdit()->viewport();
    line->setAppendOleDDFiles(true);
    dropFiles(viewport, three.mid(0, 2));
    EXPECT_EQ(line->Text(), QStringLiteral("erste Zeile/tmp/Eins.jpg\r\n/tmp/zwei.png\r\n"));
    line->setAppendOleDDFiles(false);
    dropFiles(viewport, three.mid(0, 2));
    EXPECT_EQ(line->Text(), QStringLiteral("/tmp/Eins.jpg\r\n/tmp/zwei.png\r\n"));
}

// Dropped plain text is ignored with no event. An empty file list keeps the text but still raises
// OleDragDropDone.
TEST_F(LineFileDrop, OtherDataAndEmptyFileLists)
{
    line->setText(QStringLiteral("bleibt"));
    events.clear();
    QMimeData text;
    text.setText(QStringLiteral("gezogener Text"));
    drop(line->txt()->lineEdit(), text);
    EXPECT_EQ(line->Text(), QStringLiteral("bleibt"));
    EXPECT_TRUE(events.isEmpty());

    dropFiles(line->txt()->lineEdit(), {});
    EXPECT_EQ(line->Text(), QStringLiteral("bleibt"));
    EXPECT_EQ(events, QStringList{"OleDragDropDone"});
}

} // namespace
