// common: the three file dialogs run from a request record. The dialogs themselves come from
// forms::services() (Qt's file dialog in the program, a recording fake in tests); this layer
// keeps the record the front ends in dialogs.h fill and read.
#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>

class QWidget;

// What the front ends hand to the wrappers (not forms::FileDialogRequest, which is what the
// wrappers hand to the services).
struct FileDialogRequest
{
    QWidget *hWndOwner = nullptr; // the owner window; none when null
    // Set by the wrapper: the chosen path (ShowOpenFilesDialog: see SplitMultiSelection), or,
    // when the dialog was cancelled, DefaultName without surrounding blanks, tabs and nulls.
    QString FileName;
    QString Filter;          // description/pattern pairs, see AddFilterEntry
    int32_t FilterIndex = 0; // 1-based entry preselected; any other value selects the first
    QString InitialDir;      // empty texts mean none
    QString DefaultName;
    QString DefaultExt; // appended by the save dialog (only) to a name typed without one
    QString Title;
};

// Each returns 1 when the user confirmed the dialog and 0 when it was cancelled. The open
// dialogs accept existing files only; the save dialog asks before it overwrites a file and
// appends DefaultExt to a name without an extension. The save dialog writes the filter the user
// chose last back into FilterIndex.
int32_t ShowOpenFileDialog(FileDialogRequest &request);
int32_t ShowOpenFilesDialog(FileDialogRequest &request);
int32_t ShowSaveFileDialog(FileDialogRequest &request);

// The buffer without leading and trailing null characters, tabs and blanks.
QString TrimDialogBuffer(const QString &buffer);

// Turns the multiple-selection result of ShowOpenFilesDialog into files, elements 1..n (element
// 0 empty), and returns n. One item is a full path; several items are a folder followed by
// names in that folder, each joined to the folder with one "/" (none when the folder is empty
// or already ends with "/"). Empty items are dropped. An empty result gives 0 and leaves files
// alone.
int32_t SplitMultiSelection(const QString &result, QStringList &files);
