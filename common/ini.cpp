// common: INI file access on top of the profile engine of platform/os.
#include "common/ini.h"

#include "common/paths.h"
#include "platform/forms/services.h"
#include "platform/os/profile_file.h"
#include "platform/os/profile_storage.h"

#include <QStringDecoder>

namespace {

constexpr QChar nullCharacter = u'\0';

// Removes characters of codes 0 to 32 from both ends.
QString trimControlCharacters(const QString &text)
{
    qsizetype start = 0;
    qsizetype end = text.size();
    // Codes up to 32 include space, tab, CR, LF and NUL, so blank lines and spaces at either end
    // go in one pass.
    while (start < end && text[start].unicode() <= 32)
        ++start;
    while (end > start && text[end - 1].unicode() <= 32)
        --end;
    return text.mid(start, end - start);
}

// The tidy layout of text, without the final line end.
QString tidyText(QString text)
{
    // CR LF is folded before lone CR; in the other order each CR LF would turn into two line ends
    // and add an empty line.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    const QStringList lines = trimControlCharacters(text).split(u'\n');

    QStringList tidyLines;
    // Twice the line count, because each header line may get an empty line put before it.
    tidyLines.reserve(lines.size() * 2);
    const auto appendLine = [&tidyLines](const QString &line) {
        // No run of more than one empty line.
        if (line.isEmpty() && !tidyLines.isEmpty() && tidyLines.last().isEmpty())
            return;
        tidyLines.append(line);
    };
    for (const QString &line : lines) {
        // Only a "[" that begins a line opens a section: a "[" inside a value (a stored folder,
        // a search text) must not cut the value in two.
        if (line.startsWith(u'['))
            appendLine(QString());
        // A header line is appended after its empty line, so "x=1\n[B]" becomes "x=1", "", "[B]".
        appendLine(line);
    }
    // The final trim removes the empty line put before a header on the first line: "[A]\nx=1"
    // joins to "\r\n[A]\r\nx=1" and comes out as "[A]\r\nx=1".
    return trimControlCharacters(tidyLines.join(QStringLiteral("\r\n")));
}

} // namespace

QString IniGetString(const QString &iniFile, const QString &section, const QString &key,
                     const QString &defaultValue)
{
    // Whatever readProfileString leaves without a value falls back to defaultValue.
    return os::readProfileString(iniFile, section, key).value_or(defaultValue);
}

int32_t IniGetInt(const QString &iniFile, const QString &section, const QString &key,
                  int32_t defaultValue)
{
    return os::readProfileInt(iniFile, section, key).value_or(defaultValue);
}

int32_t IniSetString(const QString &iniFile, const QString &section, const QString &key,
                     const QString &value)
{
    // The engine's bool becomes the 1 or 0 callers of this interface test for.
    return os::writeProfileString(iniFile, section, key, value) ? 1 : 0;
}

int32_t IniSetStrings(const QString &iniFile, const QList<IniValue> &values)
{
    QList<os::ProfileEntry> entries;
    entries.reserve(values.size());
    // Values keep their order, so the engine can write them as that many single writes would, in
    // one replacement.
    for (const IniValue &value : values)
        entries.append({value.Section, value.Key, value.Value});
    return os::writeProfileStrings(iniFile, entries) ? 1 : 0;
}

QString IniGetStringDefault(const QString &iniFile, const QString &section, const QString &key,
                            const QString &defaultValue)
{
    // Reading with an empty default makes a missing key and an empty value look alike, so both
    // lead to the write-back.
    const QString value = IniGetString(iniFile, section, key, QString());
    if (!value.isEmpty())
        return value;
    // The write's result is ignored; defaultValue is returned even when the file cannot be
    // written.
    IniSetString(iniFile, section, key, defaultValue);
    return defaultValue;
}

std::optional<QString> IniGetSection(const QString &iniFile, const QString &section)
{
    const os::ProfileSection found = os::readProfileSection(iniFile, section);
    // Only a missing file gives no value; any other status yields the lines found, possibly none,
    // as an empty text.
    if (found.status == os::ProfileSection::Status::FileMissing)
        return std::nullopt;
    QString text;
    for (const QString &line : found.lines) {
        text += line;
        // Each line ends with a null character: "a=1" and "b=2" give "a=1\0b=2\0".
        text += nullCharacter;
    }
    return text;
}

QString ReadIniSectionLines(const QString &iniFile, const QString &section)
{
    const os::ProfileSection found = os::readProfileSection(iniFile, section);
    QString text;
    for (const QString &line : found.lines) {
        // Here the null character comes first, giving "\0a=1\0b=2", the other layout from
        // IniGetSection.
        text += nullCharacter;
        text += line;
    }
    return text;
}

int32_t IniGetSectionEntries(const QString &iniFile, const QString &section, QStringList &keys,
                             QStringList &values)
{
    QStringList lines;
    // A missing file becomes an empty text, so count is 0 and keys and values end up holding only
    // their empty element 0.
    const int32_t count = SplitNullList(IniGetSection(iniFile, section).value_or(QString()), lines);
    keys = QStringList(QString());
    values = QStringList(QString());
    keys.reserve(count + 1);
    values.reserve(count + 1);
    for (int32_t i = 1; i <= count; ++i) {
        IniEntry entry;
        SplitIniEntry(lines[i], entry);
        keys.append(entry.Key);
        values.append(entry.Value);
    }
    return count;
}

int32_t SplitNullList(const QString &list, QStringList &items)
{
    items = QStringList(QString());
    if (list.isEmpty())
        return 0;
    // A trailing null character leaves an empty last item that the test drops: "a=1\0;c\0b=2\0"
    // keeps "a=1" and "b=2" and returns 2.
    for (const QString &item : list.split(nullCharacter)) {
        if (!item.isEmpty() && !item.startsWith(u';'))
            items.append(item);
    }
    return static_cast<int32_t>(items.size() - 1);
}

QString SplitIniEntry(const QString &line, IniEntry &entry)
{
    // Only the first "=" splits: "k=a=b" gives the key "k" and the value "a=b".
    const qsizetype equals = line.indexOf(u'=');
    if (equals < 0) {
        entry.Key.clear();
        entry.Value = line;
    } else {
        entry.Key = line.first(equals);
        entry.Value = line.sliced(equals + 1);
    }
    return entry.Value;
}

QString GetAppFileName(const QString &extension, const QString &subFolder)
{
    const forms::Services &services = forms::services();
    QString baseName = services.executableName();
    const qsizetype dot = baseName.lastIndexOf(u'.');
    // A dot at position 0 is kept, so ".app" stays whole while "tool.bin" becomes "tool".
    if (dot > 0)
        baseName.truncate(dot);
    const QString suffix = extension.startsWith(u'.') ? extension.sliced(1) : extension;

    QString path = AddBackslash(services.programFolder());
    if (!subFolder.isEmpty())
        path += AddBackslash(subFolder);
    return path + baseName + u'.' + suffix;
}

bool TidyIniFile(const QString &iniFile)
{
    const os::ProfileBytes file = os::readProfileBytes(iniFile);
    // A missing file counts as tidy and is not created.
    if (file.status == os::ProfileBytes::Status::Missing)
        return true;
    if (file.status != os::ProfileBytes::Status::Read)
        return false;

    // A byte order mark stays where it is; invalid UTF-8 would come back as replacement
    // characters, so such a file is not touched at all. Stateless: a sequence cut off at the end
    // of the file is an error too, not something a later call would complete.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom |
                                                     QStringDecoder::Flag::Stateless);
    const QString text = decoder(file.bytes);
    if (decoder.hasError())
        return false;

    const QString tidy = tidyText(text);
    // A tidy text that is empty writes an empty file rather than a lone CR LF.
    const QByteArray bytes =
        tidy.isEmpty() ? QByteArray() : (tidy + QStringLiteral("\r\n")).toUtf8();
    // Equal bytes mean the file is already tidy, so it is not rewritten.
    if (bytes == file.bytes)
        return true;
    return os::replaceProfileBytes(iniFile, bytes);
}
