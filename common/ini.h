// common: INI file access (L_INIFIL). Single values as text or number, whole sections as lists
// of entries, defaults written back when a value is missing, the path of a file named after the
// program, and a tidy step for the file's layout. Names match without regard to case, so "Last"
// and "LAST" are one section. Nothing here shows a message or throws.
//
// Arrays handed back are 1-based as callers expect them: element 0 is an empty text and the
// items are elements 1..n.
#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

// One entry of a section, split at its first "=".
struct IniEntry
{
    QString Key;
    QString Value;
};

// The key's value (trimmed, one pair of enclosing quotes removed, at most 4095 characters);
// defaultValue for a missing file, section or key and for an empty value.
QString IniGetString(const QString &iniFile, const QString &section, const QString &key,
                     const QString &defaultValue);

// The leading decimal digits of the key's value, 0 when it does not begin with a digit;
// defaultValue for a missing file, section or key and for an empty value.
int32_t IniGetInt(const QString &iniFile, const QString &section, const QString &key,
                  int32_t defaultValue);

// Writes key=value into the section, creating the file, section and key as needed (an empty
// value writes the key with an empty value). Nonzero when written; 0 when the write failed or
// was refused: a section, key or value with a CR, LF or NUL, an empty section or key, a key
// with "=" or beginning with ";" or "[".
int32_t IniSetString(const QString &iniFile, const QString &section, const QString &key,
                     const QString &value);

// One value to write: key=value in the section.
struct IniValue
{
    QString Section;
    QString Key;
    QString Value;
};

// Writes every value in order, as that many IniSetString calls would store them, in one
// replacement of the file. Nonzero when written; 0, and the file unchanged, when any value is
// refused (as IniSetString refuses it) or the write failed.
int32_t IniSetStrings(const QString &iniFile, const QList<IniValue> &values);

// The value; when it is empty (or missing), writes defaultValue under the key and returns
// defaultValue, also when that write fails.
QString IniGetStringDefault(const QString &iniFile, const QString &section, const QString &key,
                            const QString &defaultValue);

// The section's non-blank lines (comments included), each followed by a null character; an
// empty text when the section is missing or empty or the file cannot be read. Empty (no
// value) when the file does not exist.
std::optional<QString> IniGetSection(const QString &iniFile, const QString &section);

// The section's lines, each preceded by a null character; an empty text when the file or the
// section is missing. Reads files of any size.
QString ReadIniSectionLines(const QString &iniFile, const QString &section);

// The number n of entries of the section in file order (comment lines beginning with ";"
// skipped). keys and values are replaced by arrays of n + 1 elements: an empty element 0, then
// the entries' keys and values (a line without "=" has an empty key and itself as value). 0 for
// a missing file or section.
int32_t IniGetSectionEntries(const QString &iniFile, const QString &section, QStringList &keys,
                             QStringList &values);

// Splits a text at null characters into items 1..n (items replaced: element 0 empty), dropping
// empty items and items beginning with ";"; returns n. A final item without a null character
// after it counts like any other.
int32_t SplitNullList(const QString &list, QStringList &items);

// Fills entry from line split at its first "=" (no "=": empty Key, the whole line as Value);
// neither part is trimmed. Returns entry.Value.
QString SplitIniEntry(const QString &line, IniEntry &entry);

// The program's folder, subFolder (when it is not empty), the executable's name without its
// extension, "." and extension; a leading "." of extension is dropped. Folders are joined with
// AddBackslash, which trims blanks and appends "/".
QString GetAppFileName(const QString &extension, const QString &subFolder);

// Normalises the layout: no blanks or control characters at the start and end, one empty line
// before every section header but the first (a header is a line that begins with "["), no runs
// of more than one empty line, CR LF line ends and one at the end. The file is replaced
// (temporary file and rename) only when this changes it; a missing file stays missing. True when
// the file is tidy afterwards or missing; false when it cannot be read or written, or is not
// valid UTF-8 (it is then left untouched rather than rewritten with replacement characters).
bool TidyIniFile(const QString &iniFile);
