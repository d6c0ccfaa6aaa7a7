// common: the front ends of the file and folder dialogs. They build the filter list from two
// "|"-separated lists of descriptions and extensions, give empty titles their default texts and
// tidy some arguments, which they write back into the caller's variables (those are the
// non-const references). Paths are never changed in case or separators: "/" is the only one.
#pragma once

#include "common/dialog_filters.h"
#include "common/dialog_wrappers.h"

#include <QString>
#include <QStringList>

#include <cstdint>

class QWidget;

// The filter list offered by the three file dialogs: first "Alle Dateien (*.*)" with the pattern
// "*.*" (every file), then "<description> (*.<extension>)" with "*.<extension>" for each pair
// (an extension may chain more patterns: "jpg;*.gif"). When the two lists differ in count only
// their first items are offered. The first own entry is preselected, the all-files entry when
// there is none. The save dialog appends the extensions' first pattern to a name typed without
// an extension.

// The file to save, or an empty text when cancelled. Written back: an empty title becomes
// "Datei speichern :"; an initialDir or defaultName of "." or ".." becomes empty.
QString SelectSaveFile(QWidget *ownerForm, const QString &descriptions, const QString &extensions,
                       QString &title, QString &initialDir, QString &defaultName);

// The existing file to open, or an empty text when cancelled; as SelectSaveFile, with the
// default title "Datei öffnen :". A filterIndex from 1 to the number of entries (the all-files
// entry included) is preselected instead of the first own entry.
QString SelectOpenFile(QWidget *ownerForm, const QString &descriptions, const QString &extensions,
                       QString &title, QString &initialDir, QString &defaultName,
                       int32_t filterIndex);

// The number n of existing files chosen, their full paths in files elements 1..n (element 0
// empty); 0 when cancelled, files then untouched. Written back: an empty title becomes
// "Dateien wählen :".
int32_t SelectOpenFiles(QWidget *ownerForm, QStringList &files, const QString &descriptions,
                        const QString &extensions, QString &title, const QString &initialDir);

// The chosen folder with a trailing "/", in its own letter case, or an empty text when cancelled
// or when the choice is no existing folder. The dialog opens at startFolder, which loses one
// trailing "/" (unless it is "/") and is written back so. The title is shown trimmed. Qt's folder
// dialog always shows the current path and has one style, so statusFlag and newStyle change
// nothing; keepCase is accepted for the callers' sake, but a Linux path is never upper-cased
// (that would name another folder).
QString BrowseForFolder(QWidget *ownerForm, const QString &title, QString &startFolder,
                        int32_t statusFlag, bool keepCase, bool newStyle);
