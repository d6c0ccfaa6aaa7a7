// platform/os: parsing, querying and editing one profile file in memory.
#include "platform/os/profile_document.h"

namespace os {

namespace {

// This is looked for only at the start of the first line. parseLine skips it before decoding,
// while Line::bytes keeps it, so toBytes writes it back unchanged.
constexpr char byteOrderMark[] = "\xEF\xBB\xBF";

bool isBlank(QChar c)
{
    // Only these four are blanks: a no-break space or any other Unicode space stays part of a name
    // or value, and CR and LF are line ends, which splitLines handles.
    return c == u' ' || c == u'\t' || c == u'\v' || c == u'\f';
}

QString trimBlanks(QStringView text)
{
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && isBlank(text[start]))
        ++start;
    while (end > start && isBlank(text[end - 1]))
        --end;
    return text.mid(start, end - start).toString();
}

bool sameName(QStringView a, QStringView b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

bool hasLineBreakOrNull(const QString &text)
{
    for (QChar c : text) {
        if (c == u'\r' || c == u'\n' || c == u'\0')
            return true;
    }
    return false;
}

QList<QByteArray> splitLines(const QByteArray &bytes)
{
    QList<QByteArray> lines;
    qsizetype start = 0;
    const qsizetype size = bytes.size();
    qsizetype i = 0;
    while (i < size) {
        const char c = bytes[i];
        if (c == '\r' || c == '\n') {
            lines.append(bytes.mid(start, i - start));
            // CR LF is one line end and a lone CR or LF is another, so "a\r\n\nb" gives the lines
            // "a", "" and "b".
            i += (c == '\r' && i + 1 < size && bytes[i + 1] == '\n') ? 2 : 1;
            start = i;
        } else {
            ++i;
        }
    }
    // A last line without a line end is kept, but a final line end adds no empty line: "a\n" gives
    // just "a", and empty input gives no lines.
    if (start < size)
        lines.append(bytes.mid(start));
    return lines;
}

} // namespace

ProfileDocument::ProfileDocument(const QByteArray &bytes)
{
    const QList<QByteArray> rawLines = splitLines(bytes);
    lines_.reserve(rawLines.size());
    for (qsizetype i = 0; i < rawLines.size(); ++i)
        lines_.append(parseLine(rawLines[i], i == 0));
}

ProfileDocument::Line ProfileDocument::parseLine(const QByteArray &bytes, bool isFirstLine)
{
    Line line;
    line.bytes = bytes;
    QByteArrayView content(bytes);
    if (isFirstLine && content.startsWith(byteOrderMark))
        content = content.sliced(3);
    const QString text = trimBlanks(QString::fromUtf8(content));
    // A blank line keeps the default kind Blank, with its bytes kept for toBytes.
    if (text.isEmpty())
        return line;
    if (text.startsWith(u';')) {
        line.kind = Kind::Comment;
        line.name = text;
        return line;
    }
    if (text.startsWith(u'[')) {
        // The name runs to the last "]", so "[a]b]" names "a]b" and a trailing remark after a
        // header is ignored. A "[" without any "]" is no header.
        const qsizetype close = text.lastIndexOf(u']');
        if (close > 0) {
            line.kind = Kind::Header;
            line.name = trimBlanks(QStringView(text).sliced(1, close - 1));
            return line;
        }
    }
    // A "[" line without any "]" falls through to here and is read as an entry.
    line.kind = Kind::Entry;
    // The first "=" splits the line, so "a=b=c" has key "a" and value "b=c". A line without "=" is
    // an entry whose name is the whole text and whose value is empty, and value() still finds it
    // by that name.
    const qsizetype equals = text.indexOf(u'=');
    if (equals < 0) {
        line.name = text;
        return line;
    }
    line.hasEquals = true;
    line.name = trimBlanks(QStringView(text).first(equals));
    line.value = trimBlanks(QStringView(text).sliced(equals + 1));
    return line;
}

ProfileDocument::Line ProfileDocument::entryLine(const QString &key, const QString &value)
{
    Line line;
    line.kind = Kind::Entry;
    line.name = key;
    // The stored value is trimmed for reads, while the written bytes keep the value as given, so
    // key "k" with value " x " is written as "k= x " and read back as "x".
    line.value = trimBlanks(value);
    line.hasEquals = true;
    line.bytes = (key + u'=' + value).toUtf8();
    return line;
}

ProfileDocument::Line ProfileDocument::headerLine(const QString &section)
{
    Line line;
    line.kind = Kind::Header;
    line.name = section;
    line.bytes = (u'[' + section + u']').toUtf8();
    return line;
}

std::optional<QString> ProfileDocument::value(QStringView section, QStringView key) const
{
    // Names are trimmed as setValue trims them, so a read finds what a write with the same
    // names stored.
    const QString sectionName = trimBlanks(section);
    const QString keyName = trimBlanks(key);
    bool inSection = false;
    for (const Line &line : lines_) {
        // Every header resets inSection, so repeated occurrences of a section are searched as one
        // in file order. The early return makes the first matching key win.
        if (line.kind == Kind::Header)
            inSection = sameName(line.name, sectionName);
        else if (inSection && line.kind == Kind::Entry && sameName(line.name, keyName))
            return line.value;
    }
    return std::nullopt;
}

std::optional<QStringList> ProfileDocument::sectionLines(QStringView section) const
{
    const QString sectionName = trimBlanks(section);
    std::optional<QStringList> result;
    bool inSection = false;
    for (const Line &line : lines_) {
        if (line.kind == Kind::Header) {
            inSection = sameName(line.name, sectionName);
            // The list is created at the first matching header, so a section that exists but has
            // no lines gives an empty list rather than nothing.
            if (inSection && !result)
                result.emplace();
            continue;
        }
        if (!inSection || line.kind == Kind::Blank)
            continue;
        const bool isPair = line.kind == Kind::Entry && line.hasEquals;
        // Pairs are rebuilt from the trimmed parts, so " a = b " comes out as "a=b".
        result->append(isPair ? line.name + u'=' + line.value : line.name);
    }
    return result;
}

bool ProfileDocument::isValidSectionName(const QString &section)
{
    return !hasLineBreakOrNull(section) && !trimBlanks(section).isEmpty();
}

bool ProfileDocument::isValidKey(const QString &key)
{
    const QString trimmed = trimBlanks(key);
    // A key beginning with U+FEFF would be written as the bytes of a byte order mark, which
    // the UTF-8 decoding drops at the start of a line, so it could never be read back.
    return !hasLineBreakOrNull(key) && !trimmed.isEmpty() && !trimmed.contains(u'=') &&
           !trimmed.startsWith(u';') && !trimmed.startsWith(u'[') &&
           !trimmed.startsWith(QChar(0xFEFF));
}

bool ProfileDocument::isValidValue(const QString &value)
{
    return !hasLineBreakOrNull(value);
}

bool ProfileDocument::setValue(const QString &section, const QString &key, const QString &value)
{
    if (!isValidSectionName(section) || !isValidKey(key) || !isValidValue(value))
        return false;
    const QString sectionName = trimBlanks(section);
    const QString keyName = trimBlanks(key);

    bool inSection = false;
    qsizetype firstHeader = -1;
    qsizetype lastEntry = -1;
    for (qsizetype i = 0; i < lines_.size(); ++i) {
        const Line &line = lines_[i];
        if (line.kind == Kind::Header) {
            inSection = sameName(line.name, sectionName);
            if (inSection && firstHeader < 0)
                firstHeader = i;
        } else if (inSection && line.kind == Kind::Entry) {
            if (sameName(line.name, keyName)) {
                // The key keeps the spelling it has in the file.
                lines_[i] = entryLine(line.name, value);
                return true;
            }
            // lastEntry spans every occurrence of the section, so a new key goes right after the
            // last entry of the last occurrence that has one, before any comment or blank line
            // that follows it.
            lastEntry = i;
        }
    }

    if (firstHeader >= 0) {
        // When the section has no entries, the key goes straight after its first header.
        const qsizetype position = (lastEntry >= 0 ? lastEntry : firstHeader) + 1;
        lines_.insert(position, entryLine(keyName, value));
        return true;
    }

    // A blank line separates the new section from the text before it, unless the document is empty
    // or already ends with a blank line.
    if (!lines_.isEmpty() && lines_.last().kind != Kind::Blank)
        lines_.append(Line());
    lines_.append(headerLine(sectionName));
    lines_.append(entryLine(keyName, value));
    return true;
}

QByteArray ProfileDocument::toBytes() const
{
    QByteArray bytes;
    for (const Line &line : lines_) {
        bytes.append(line.bytes);
        // Every line gets CR LF, so a document read with LF or CR line ends changes its bytes even
        // when nothing was edited: "a\nb" becomes "a\r\nb\r\n".
        bytes.append("\r\n");
    }
    return bytes;
}

} // namespace os
