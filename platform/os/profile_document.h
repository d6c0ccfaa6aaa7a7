// platform/os: one profile (INI) file held in memory, with the matching rules of the classic
// profile functions. Section and key names match without regard to case; the first matching key
// wins; a section that occurs more than once is one section whose lines are merged in file order.
//
// Lines are kept as the bytes they were read as, so an edit rewrites only the line it changes and
// every other line (comments, blank lines, text that is not valid UTF-8) goes back untouched.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

namespace os {

class ProfileDocument
{
public:
    ProfileDocument() = default;
    // Lines may end in CR LF, LF or CR; a UTF-8 byte order mark at the start is ignored.
    explicit ProfileDocument(const QByteArray &bytes);

    // The trimmed value of the first matching key, exactly as it stands (quotes included);
    // section and key are trimmed of blanks first, as setValue trims them;
    // empty when the section or the key does not exist.
    std::optional<QString> value(QStringView section, QStringView key) const;

    // The non-blank lines of every occurrence of the section in file order, headers excluded:
    // entries as "key=value" with key and value trimmed, other lines (comments, lines without
    // "=") trimmed. Empty when the file has no such section.
    std::optional<QStringList> sectionLines(QStringView section) const;

    // Replaces the first matching key's value in place, or adds the key after the section's last
    // entry, or adds the section at the end. Refuses (false, nothing changed) names that are
    // empty after trimming, any CR, LF or NUL (a value could otherwise inject lines), and keys
    // that would read back as something else: containing "=", or beginning with ";", "[" or
    // U+FEFF (a byte order mark).
    bool setValue(const QString &section, const QString &key, const QString &value);

    // Lines joined with CR LF, with a final CR LF.
    QByteArray toBytes() const;

    // Whether setValue would accept these.
    static bool isValidSectionName(const QString &section);
    static bool isValidKey(const QString &key);
    static bool isValidValue(const QString &value);

private:
    enum class Kind { Blank, Comment, Header, Entry };
    struct Line
    {
        QByteArray bytes; // without its line end
        Kind kind = Kind::Blank;
        QString name;  // trimmed: a header's section, an entry's key, a comment's text
        QString value; // the value of an entry (trimmed)
        bool hasEquals = false;
    };

    static Line parseLine(const QByteArray &bytes, bool isFirstLine);
    static Line entryLine(const QString &key, const QString &value);
    static Line headerLine(const QString &section);

    QList<Line> lines_;
};

} // namespace os
