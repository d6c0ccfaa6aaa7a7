// INI files through the profile engine on a real file: read, write, read again, tidy. A write
// that is accepted must read back as written, must leave every other key of the section as it
// was, and must not change the file when repeated; tidying a tidy file changes nothing.
#include "fuzz/fuzz_support.h"

#include "common/ini.h"
#include "platform/os/profile_file.h"

#include <QDir>
#include <QFile>

#include <fuzzer/FuzzedDataProvider.h>

namespace {

QString text(FuzzedDataProvider &provider)
{
    return QString::fromStdString(provider.ConsumeRandomLengthString(48));
}

QString trimBlanks(const QString &text)
{
    const auto isBlank = [](QChar c) {
        return c == u' ' || c == u'\t' || c == u'\v' || c == u'\f';
    };
    qsizetype start = 0, end = text.size();
    while (start < end && isBlank(text[start]))
        ++start;
    while (end > start && isBlank(text[end - 1]))
        --end;
    return text.mid(start, end - start);
}

// What a read of a value written as `value` gives: trimmed, one pair of quotes removed, nothing
// for an empty value. The fuzzer's values are too short to be cut.
std::optional<QString> readBack(const QString &value)
{
    QString result = trimBlanks(value);
    if (result.size() >= 2 && (result.front() == u'"' || result.front() == u'\'') &&
        result.back() == result.front())
        result = result.mid(1, result.size() - 2);
    if (result.isEmpty())
        return std::nullopt;
    return result;
}

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const fuzzing::Runtime &runtime = fuzzing::runtime();
    FuzzedDataProvider provider(data, size);
    const QString section = text(provider);
    const QString key = text(provider);
    const QString value = text(provider);
    const QString otherKey = text(provider);
    const std::string content = provider.ConsumeRemainingBytesAsString();

    const QString path = QDir(runtime.scratchFolder).filePath(QStringLiteral("fuzz.ini"));
    {
        QFile file(path);
        fuzzing::require(file.open(QIODevice::WriteOnly | QIODevice::Truncate), "scratch file");
        file.write(content.data(), qint64(content.size()));
    }

    os::readProfileSection(path, section);
    os::readProfileInt(path, section, key);
    const std::optional<QString> otherBefore = os::readProfileString(path, section, otherKey);
    if (os::writeProfileString(path, section, key, value)) {
        fuzzing::require(os::readProfileString(path, section, key) == readBack(value),
                         "a written value reads back");
        if (trimBlanks(otherKey).compare(trimBlanks(key), Qt::CaseInsensitive) != 0) {
            fuzzing::require(os::readProfileString(path, section, otherKey) == otherBefore,
                             "a write leaves the other keys alone");
        }
        const QByteArray written = fileBytes(path);
        fuzzing::require(os::writeProfileString(path, section, key, value),
                         "a write that was accepted is accepted again");
        fuzzing::require(fileBytes(path) == written, "writing the same value changes nothing");
        fuzzing::require(os::readProfileSection(path, section).status ==
                             os::ProfileSection::Status::Found,
                         "the written section is there");
    }

    const QByteArray beforeTidy = fileBytes(path);
    if (TidyIniFile(path)) {
        const QByteArray tidy = fileBytes(path);
        fuzzing::require(TidyIniFile(path), "a tidy file tidies");
        fuzzing::require(fileBytes(path) == tidy, "tidying a tidy file changes nothing");
    } else {
        fuzzing::require(fileBytes(path) == beforeTidy, "a file tidy refuses stays untouched");
    }
    return 0;
}
