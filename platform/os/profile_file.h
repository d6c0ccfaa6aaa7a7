// platform/os: the classic profile (INI) file functions on Linux. Every call reads the file
// afresh and every write reaches the disk at once (temporary file and rename), so several
// readers and writers of one file in the program always see the same content.
//
// Files are UTF-8 (a file that is not valid UTF-8 is still read, with replacement characters,
// and lines that a write does not touch are kept byte for byte); lines end in CR LF when written,
// and CR LF, LF or CR are accepted when read. Names match as ProfileDocument describes.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

namespace os {

// The longest value a read returns; longer values are cut.
constexpr qsizetype maximumProfileValueLength = 4095;

// The value of the key, trimmed, with one pair of enclosing quotes (" or ') removed and cut to
// maximumProfileValueLength characters. Empty for a missing file, section or key, and for an
// empty value, so that the caller's default applies.
std::optional<QString> readProfileString(const QString &path, const QString &section,
                                         const QString &key);

// The leading decimal digits of the value that readProfileString returns; 0 when it does not
// begin with a digit (so also for a sign), the largest int32_t when the digits exceed it. Empty
// when readProfileString is empty.
std::optional<int32_t> readProfileInt(const QString &path, const QString &section,
                                      const QString &key);

struct ProfileSection
{
    enum class Status { Found, SectionMissing, FileMissing, FileUnreadable };
    Status status = Status::FileMissing;
    // The section's lines as ProfileDocument::sectionLines gives them.
    QStringList lines;
};

ProfileSection readProfileSection(const QString &path, const QString &section);

// Writes key=value into the section, creating the file, the section or the key as needed (the
// folder must exist). False, and the file unchanged, when the names or the value are refused
// (see ProfileDocument::setValue), the file cannot be read, or the write or rename fails.
bool writeProfileString(const QString &path, const QString &section, const QString &key,
                        const QString &value);

struct ProfileEntry
{
    QString section;
    QString key;
    QString value;
};

// Writes the entries in order, as that many writeProfileString calls would, and replaces the file
// once: the bytes stored are the same, without a disk write per key. All or nothing: false, and
// the file unchanged, when any entry is refused, the file cannot be read, or the write or rename
// fails. No entries: true, and a missing file stays missing.
bool writeProfileStrings(const QString &path, const QList<ProfileEntry> &entries);

} // namespace os
