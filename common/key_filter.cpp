// common: key-press filters.
#include "common/key_filter.h"

#include "common/values.h"

#include <string_view>

namespace {

// A key is a UTF-16 code unit carried in a signed 16-bit variable: units from 0x8000 on arrive
// negative and are read back as unsigned before any comparison.
char16_t unitOf(int16_t key)
{
    return char16_t(uint16_t(key));
}

int16_t keyOf(char16_t unit)
{
    return int16_t(unit);
}

bool isControlKey(char16_t unit)
{
    switch (unit) {
    case 3:  // Ctrl+C
    case 8:  // Backspace
    case 9:  // Tab
    case 13: // Enter
    case 22: // Ctrl+V
    case 24: // Ctrl+X
        return true;
    default:
        return false;
    }
}

bool isDigit(char16_t unit)
{
    return unit >= u'0' && unit <= u'9';
}

bool isAsciiLetter(char16_t unit)
{
    return (unit >= u'A' && unit <= u'Z') || (unit >= u'a' && unit <= u'z');
}

bool isUmlaut(char16_t unit)
{
    return std::u16string_view(u"ÄÖÜäöü").find(unit) != std::u16string_view::npos;
}

bool isOneOf(char16_t unit, std::u16string_view characters)
{
    return characters.find(unit) != std::u16string_view::npos;
}

bool isKept(int16_t key)
{
    return key != 0;
}

enum class LetterCase { Upper, Lower };

// The letter steps shared by the case filters: A-Z, a-z and the umlauts are brought into the
// wanted case, except that umlauts are rejected when they are not wanted. Returns false for a key
// that is no letter, which the caller then judges by its own rule.
bool applyLetterCase(int16_t &KeyAscii, LetterCase wanted, bool umlauts)
{
    const char16_t unit = unitOf(KeyAscii);
    const bool umlaut = isUmlaut(unit);
    if (!umlaut && !isAsciiLetter(unit))
        return false;
    if (umlaut && !umlauts) {
        KeyAscii = 0;
        return true;
    }
    // QChar's mapping is the same in every locale and keeps one unit per character here.
    const QChar character(unit);
    const QChar mapped = wanted == LetterCase::Upper ? character.toUpper() : character.toLower();
    KeyAscii = keyOf(mapped.unicode());
    return true;
}

bool caseFilter(int16_t &KeyAscii, LetterCase wanted, bool lettersOnly, bool umlauts)
{
    if (!applyLetterCase(KeyAscii, wanted, umlauts) && lettersOnly &&
        !isControlKey(unitOf(KeyAscii)))
        KeyAscii = 0;
    return isKept(KeyAscii);
}

// Rejects the key unless it is a control key or one of the given characters.
bool keepOnly(int16_t &KeyAscii, bool (*allowed)(char16_t))
{
    const char16_t unit = unitOf(KeyAscii);
    if (!isControlKey(unit) && !allowed(unit))
        KeyAscii = 0;
    return isKept(KeyAscii);
}

void convert(int16_t &KeyAscii, char16_t from, char16_t to)
{
    if (unitOf(KeyAscii) == from)
        KeyAscii = keyOf(to);
}

void convertLowerHexDigit(int16_t &KeyAscii)
{
    const char16_t unit = unitOf(KeyAscii);
    if (unit >= u'a' && unit <= u'f')
        KeyAscii = keyOf(unit - u'a' + u'A');
}

bool isHexDigit(char16_t unit)
{
    return isDigit(unit) || (unit >= u'A' && unit <= u'F');
}

} // namespace

bool KeyFilterUpper(int16_t &KeyAscii, bool lettersOnly, bool umlauts)
{
    return caseFilter(KeyAscii, LetterCase::Upper, lettersOnly, umlauts);
}

bool KeyFilterLower(int16_t &KeyAscii, bool lettersOnly, bool umlauts)
{
    return caseFilter(KeyAscii, LetterCase::Lower, lettersOnly, umlauts);
}

bool KeyFilterUpperDigits(int16_t &KeyAscii, bool umlauts)
{
    if (!applyLetterCase(KeyAscii, LetterCase::Upper, umlauts))
        return keepOnly(KeyAscii, isDigit);
    return isKept(KeyAscii);
}

bool KeyFilterFloat(int16_t &KeyAscii)
{
    convert(KeyAscii, u'.', u',');
    return keepOnly(KeyAscii,
                    [](char16_t unit) { return isDigit(unit) || isOneOf(unit, u"+-Ee,"); });
}

bool KeyFilterDateTime(int16_t &KeyAscii)
{
    if (isOneOf(unitOf(KeyAscii), u",./"))
        KeyAscii = keyOf(u'-');
    return keepOnly(KeyAscii,
                    [](char16_t unit) { return isDigit(unit) || isOneOf(unit, u" :-APMapm"); });
}

bool KeyFilterCharList(int16_t &KeyAscii, const QString &allowedChars)
{
    const char16_t unit = unitOf(KeyAscii);
    if (!isControlKey(unit) && allowedChars != u"*" && !allowedChars.contains(QChar(unit)))
        KeyAscii = 0;
    return isKept(KeyAscii);
}

bool KeyFilterHex(int16_t &KeyAscii)
{
    convertLowerHexDigit(KeyAscii);
    return keepOnly(KeyAscii, isHexDigit);
}

bool KeyFilterInteger(int16_t &KeyAscii)
{
    return keepOnly(KeyAscii, [](char16_t unit) { return isDigit(unit) || isOneOf(unit, u"+-"); });
}

bool KeyFilterDecimal(int16_t &KeyAscii, const QString &text)
{
    QString decimalSeparator;
    QString thousandsSeparator;
    if (!GetNumberSeparators(decimalSeparator, thousandsSeparator)) {
        decimalSeparator = QStringLiteral(",");
        thousandsSeparator = QStringLiteral(".");
    }
    const char16_t decimal = decimalSeparator.front().unicode();
    const char16_t thousands = thousandsSeparator.front().unicode();

    const char16_t unit = unitOf(KeyAscii);
    if (isControlKey(unit) || isDigit(unit)) {
        // kept
    } else if (unit == thousands) {
        KeyAscii = keyOf(decimal);
    } else if (unit != u'+' && unit != u'-' && unit != decimal) {
        KeyAscii = 0;
    }

    RejectDuplicateChar(KeyAscii, keyOf(u'+'), text);
    RejectDuplicateChar(KeyAscii, keyOf(decimal), text);
    RejectDuplicateChar(KeyAscii, keyOf(u'-'), text);
    return isKept(KeyAscii);
}

bool KeyFilterTime(int16_t &KeyAscii)
{
    return keepOnly(KeyAscii, [](char16_t unit) { return isDigit(unit) || unit == u':'; });
}

bool KeyFilterHexLiteral(int16_t &KeyAscii)
{
    convertLowerHexDigit(KeyAscii);
    convert(KeyAscii, u'X', u'x');
    convert(KeyAscii, u'h', u'H');
    return keepOnly(KeyAscii,
                    [](char16_t unit) { return isHexDigit(unit) || isOneOf(unit, u"&Hx"); });
}

void RejectDuplicateChar(int16_t &KeyAscii, int16_t character, const QString &text)
{
    if (KeyAscii == character && text.contains(QChar(unitOf(character))))
        KeyAscii = 0;
}

bool FilterKeyAscii(int16_t &KeyAscii, int32_t filterKind, const QString &allowedChars)
{
    switch (filterKind) {
    case 0:
        return true;
    case 1:
        return KeyFilterUpper(KeyAscii, false, true);
    case 2:
        return KeyFilterUpper(KeyAscii, true, true);
    case 3:
        return KeyFilterUpper(KeyAscii, true, false);
    case 4:
        return KeyFilterLower(KeyAscii, false, true);
    case 5:
    case 6:
        return KeyFilterLower(KeyAscii, true, true);
    case 7:
        return KeyFilterFloat(KeyAscii);
    case 8:
        return KeyFilterDateTime(KeyAscii);
    case 9:
        return KeyFilterCharList(KeyAscii, allowedChars);
    case 10:
        return KeyFilterHex(KeyAscii);
    case 11:
        return KeyFilterInteger(KeyAscii);
    // The filter holds no field text here, so its duplicate checks never reject a key.
    case 12:
        return KeyFilterDecimal(KeyAscii, QString());
    case 13:
        return KeyFilterTime(KeyAscii);
    case 14:
        return KeyFilterUpperDigits(KeyAscii, true);
    case 15:
        return KeyFilterHexLiteral(KeyAscii);
    default:
        return false;
    }
}
