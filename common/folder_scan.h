// common: collecting the files of a folder (and its subfolders) that match a pattern, and sorting
// such lists by name or by file date.
//
// Lists use the classic layout: element 0 stays empty and the n-th entry is element n, so a list
// of n entries has n + 1 elements.
//
// The scan yields to the event loop for every folder it enters, so the window stays responsive;
// an event handler may stop it with SetScanAbort(true). One scan runs at a time: a scan started
// from a handler during those yields returns at once (GetFileList with 0, ScanFiles with false)
// and leaves the running scan alone.
#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>

class QObject;

// Finds every file matching pattern ("*" and "?", without regard to case; "*.*" is every name) in
// folder and, with recursive, in all its subfolders: first a folder's own files, then each
// subfolder's, entries in name order, no folder entered twice, hidden files included. With
// sortFiles the list is sorted by name, or by file date when sortByDate. When files are found,
// files becomes the list of their paths (folder & name) and the result is their number; when none
// are found the result is 0 and files is left as it was.
int32_t GetFileList(const QString &folder, const QString &pattern, QStringList &files,
                    bool recursive, bool sortFiles, bool sortByDate);

// The scanner under GetFileList. Only the output mode "A" (lists) exists; another mode returns
// false at once. Files are delivered as folder & name (the bare name with namesOnly), subfolders
// as folder & name & "/"; each list is replaced when something is delivered to it and left as it
// was otherwise. statusControl (may be null) shows the folder being searched, in its SimpleText,
// Caption or Text property; with a Tag of 11 it shows folders only, else files too. attributes
// + 0xFFD8 is the filter an entry's attribute word must pass (see AttrMatches). True when the
// scan ran.
bool ScanFiles(const QString &folder, const QString &pattern, const QString &mode, bool recursive,
               QStringList &files, QStringList &folders, QObject *statusControl, bool namesOnly,
               int32_t attributes);

// Stops the running scan: no further folder is entered, the folders already being read still
// deliver their remaining entries. The next scan starts with the flag cleared.
void SetScanAbort(bool abort);

// Sort elements 1 .. n of the list (when there are at least two) in ascending order: by name
// compared as upper-cased text code unit by code unit, or by the files' modification dates (each
// read once; files whose date cannot be read come first).
void SortFileListByName(QStringList &files);
void SortFileListByDate(QStringList &files);

// Sort the index range low .. high of the list in place, ascending, by the same keys. Ranges
// that do not lie inside the list are left alone. Equal keys keep no particular order.
void QuickSortByName(QStringList &files, qsizetype low, qsizetype high);
void QuickSortByDate(QStringList &files, qsizetype low, qsizetype high);

// Whether an attribute word passes a filter: when it is 0 or every bit set in it is also set in
// the filter.
bool AttrMatches(uint32_t attributes, uint32_t filter);

// The text up to its first null character, or all of it when it has none.
QString TrimAtNullChar(const QString &text);
