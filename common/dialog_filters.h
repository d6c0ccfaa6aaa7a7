// common: the filter lists of the file dialogs. Callers describe their file types with two
// "|"-separated lists (descriptions and extensions); the front ends in dialogs.h turn them into
// a filter text of description/pattern pairs, and the dialog wrappers translate that text into
// the name filters of Qt's file dialog.
#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>

// filter & description & null & pattern & null. A pattern may join several patterns with ";".
// The list's end is marked by one more null character; an empty description ends it too.
QString AddFilterEntry(const QString &filter, const QString &description, const QString &pattern);

// Splits both lists at "|" (items trimmed of blanks, empty items kept) into descriptionItems and
// extensionItems, elements 1..n (element 0 empty), and returns n. An empty descriptions gives 0
// and leaves both arrays alone. When the counts differ only the first item of each is kept and
// the result is 1.
int32_t SplitFilterLists(const QString &descriptions, const QString &extensions,
                         QStringList &descriptionItems, QStringList &extensionItems);

// The text before the first ";" (the whole text when there is none), trimmed of blanks.
QString TextBeforeSemicolon(const QString &text);

// The filter text as Qt name filters, one per entry and in the same order, so a 1-based filter
// index i selects element i - 1. Each becomes "label (p1 p2 ...)": the patterns separated by
// blanks, as Qt reads them, and "*.*" turned into "*" (it means every name, also one without
// a dot). The label is the description without the " (pattern)" that the front ends append to
// it, so the patterns are not shown twice. Qt's file dialog matches these patterns without
// regard to case unless it is told otherwise, so "*.jpg" also lists "X.JPG".
QStringList qtNameFilters(const QString &filter);
