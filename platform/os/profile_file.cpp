// platform/os: the classic profile functions on top of ProfileDocument and ProfileBytes.
#include "platform/os/profile_file.h"

#include "platform/os/profile_document.h"
#include "platform/os/profile_storage.h"

#include <limits>

namespace os {

namespace {

QString withoutEnclosingQuotes(const QString &value)
{
    // Quotes come off only when both ends hold the same quote character. So 'a" stays as it is, a
    // single quote character stays, and "" becomes empty, which readProfileString then reports as
    // no value.
    if (value.size() >= 2) {
        const QChar first = value.front();
        if ((first == u'"' || first == u'\'') && value.back() == first)
            return value.mid(1, value.size() - 2);
    }
    return value;
}

// Cuts without splitting a surrogate pair.
QString cutToMaximumLength(const QString &value)
{
    if (value.size() <= maximumProfileValueLength)
        return value;
    qsizetype length = maximumProfileValueLength;
    // When the value has more than 4095 UTF-16 units, a high surrogate at index 4094 would lose
    // its low half. It is dropped as well, leaving 4094 units.
    if (value[length - 1].isHighSurrogate())
        --length;
    return value.first(length);
}

int32_t leadingDigits(const QString &text)
{
    int64_t number = 0;
    for (QChar c : text) {
        // Reading stops at the first non-digit, so "12ab" gives 12, while "-5" and "abc" give 0.
        if (c < u'0' || c > u'9')
            break;
        // The int64_t holds every step: the number is checked after each digit, so it never
        // exceeds ten times the int32_t maximum plus nine.
        number = number * 10 + (c.unicode() - u'0');
        if (number > std::numeric_limits<int32_t>::max())
            return std::numeric_limits<int32_t>::max();
    }
    return static_cast<int32_t>(number);
}

} // namespace

std::optional<QString> readProfileString(const QString &path, const QString &section,
                                         const QString &key)
{
    const ProfileBytes file = readProfileBytes(path);
    // A missing file and an unreadable one both give no value, so the caller's default applies.
    if (file.status != ProfileBytes::Status::Read)
        return std::nullopt;
    const std::optional<QString> value = ProfileDocument(file.bytes).value(section, key);
    if (!value)
        return std::nullopt;
    const QString result = cutToMaximumLength(withoutEnclosingQuotes(*value));
    if (result.isEmpty())
        return std::nullopt;
    return result;
}

std::optional<int32_t> readProfileInt(const QString &path, const QString &section,
                                      const QString &key)
{
    const std::optional<QString> value = readProfileString(path, section, key);
    if (!value)
        return std::nullopt;
    return leadingDigits(*value);
}

ProfileSection readProfileSection(const QString &path, const QString &section)
{
    ProfileSection result;
    const ProfileBytes file = readProfileBytes(path);
    // Each ProfileBytes status maps to its own ProfileSection status, so a caller can tell a
    // missing file, an unreadable file and a missing section apart.
    switch (file.status) {
    case ProfileBytes::Status::Missing:
        result.status = ProfileSection::Status::FileMissing;
        return result;
    case ProfileBytes::Status::Unreadable:
        result.status = ProfileSection::Status::FileUnreadable;
        return result;
    case ProfileBytes::Status::Read:
        break;
    }
    std::optional<QStringList> lines = ProfileDocument(file.bytes).sectionLines(section);
    if (!lines) {
        result.status = ProfileSection::Status::SectionMissing;
        return result;
    }
    result.status = ProfileSection::Status::Found;
    result.lines = std::move(*lines);
    return result;
}

bool writeProfileString(const QString &path, const QString &section, const QString &key,
                        const QString &value)
{
    // Because the input is checked first, a refused input never causes a read or a write.
    if (!ProfileDocument::isValidSectionName(section) || !ProfileDocument::isValidKey(key) ||
        !ProfileDocument::isValidValue(value)) {
        return false;
    }
    const ProfileBytes file = readProfileBytes(path);
    // A missing file goes on with empty bytes, so the write creates it.
    if (file.status == ProfileBytes::Status::Unreadable)
        return false;
    ProfileDocument document(file.bytes);
    if (!document.setValue(section, key, value))
        return false;
    const QByteArray bytes = document.toBytes();
    // When the bytes are unchanged the replacement is skipped, so writing a value the file already
    // holds leaves the file and its times untouched. A missing file is always written.
    if (file.status == ProfileBytes::Status::Read && bytes == file.bytes)
        return true;
    return replaceProfileBytes(path, bytes);
}

bool writeProfileStrings(const QString &path, const QList<ProfileEntry> &entries)
{
    for (const ProfileEntry &entry : entries) {
        // Every entry is checked before the file is read, so one refused entry leaves the file
        // unchanged even when the entries before it were valid.
        if (!ProfileDocument::isValidSectionName(entry.section) ||
            !ProfileDocument::isValidKey(entry.key) ||
            !ProfileDocument::isValidValue(entry.value)) {
            return false;
        }
    }
    if (entries.isEmpty())
        return true;
    const ProfileBytes file = readProfileBytes(path);
    if (file.status == ProfileBytes::Status::Unreadable)
        return false;
    ProfileDocument document(file.bytes);
    for (const ProfileEntry &entry : entries) {
        // Each setValue sees the edits made before it, so a key listed twice ends with its last
        // value.
        if (!document.setValue(entry.section, entry.key, entry.value))
            return false;
    }
    const QByteArray bytes = document.toBytes();
    if (file.status == ProfileBytes::Status::Read && bytes == file.bytes)
        return true;
    return replaceProfileBytes(path, bytes);
}

} // namespace os
