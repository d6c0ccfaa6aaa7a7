// common: filters for single typed characters, run from a text field's key-press handler before
// the character reaches the field. A filter lets the key pass, converts it (to upper case, a typed
// "." to the decimal ",") or rejects it by setting it to 0.
//
// A key is one UTF-16 code unit, as the form runtime's key-press event delivers it. The control
// keys 3 (Ctrl+C), 8 (Backspace), 9 (Tab), 13 (Enter), 22 (Ctrl+V) and 24 (Ctrl+X) pass every
// filter. Letters are A-Z and a-z plus the umlauts Ä Ö Ü ä ö ü; other accented letters and "ß"
// are not letters to these filters.
#pragma once

#include <QString>

#include <cstdint>

// Filters the key by the given KeyFilterKind (0 to 15, a text field's TextBoxStyle);
// allowedChars is read by kind 9 only ("*" allows every character). True when the key is not 0
// afterwards; kind 0 is true for every key, even 0. A kind outside 0 to 15 leaves the key alone
// and returns false.
bool FilterKeyAscii(int16_t &KeyAscii, int32_t filterKind, const QString &allowedChars);

// a-z become A-Z and A-Z pass; the umlauts become upper case, or are rejected when umlauts is
// false; any other key passes when it is a control key or lettersOnly is false.
bool KeyFilterUpper(int16_t &KeyAscii, bool lettersOnly, bool umlauts);
// KeyFilterUpper with the cases exchanged.
bool KeyFilterLower(int16_t &KeyAscii, bool lettersOnly, bool umlauts);
// KeyFilterUpper for letters; of the other keys only the digits and the control keys pass.
bool KeyFilterUpperDigits(int16_t &KeyAscii, bool umlauts);
// 0-9, "+", "-", "E", "e", ","; a "." becomes ",".
bool KeyFilterFloat(int16_t &KeyAscii);
// 0-9, blank, ":", "-", "A", "P", "M", "a", "p", "m"; ",", "." and "/" become "-".
bool KeyFilterDateTime(int16_t &KeyAscii);
// Characters that occur in allowedChars (case-sensitive); every character for "*". An empty
// list lets only the control keys pass.
bool KeyFilterCharList(int16_t &KeyAscii, const QString &allowedChars);
// 0-9 and A-F; a-f become A-F.
bool KeyFilterHex(int16_t &KeyAscii);
// 0-9, "+", "-".
bool KeyFilterInteger(int16_t &KeyAscii);
// 0-9, "+", "-" and the locale's decimal separator; the thousands separator becomes the decimal
// separator. A "+", "-" or decimal separator that text already contains is rejected.
bool KeyFilterDecimal(int16_t &KeyAscii, const QString &text);
// 0-9 and ":".
bool KeyFilterTime(int16_t &KeyAscii);
// "&", "H", "x", 0-9 and A-F; a-f become A-F, "h" becomes "H" and "X" becomes "x".
bool KeyFilterHexLiteral(int16_t &KeyAscii);

// Sets the key to 0 when it is character and text already contains that character.
void RejectDuplicateChar(int16_t &KeyAscii, int16_t character, const QString &text);
