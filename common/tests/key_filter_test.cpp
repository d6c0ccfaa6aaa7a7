/*
 * Checks the key filters that rewrite or reject one typed 16-bit key in place. FilterKeyAscii
 * picks its rules by a kind from 0 to 15, while KeyFilterDecimal, RejectDuplicateChar,
 * KeyFilterLower and KeyFilterUpperDigits are also called directly. Most cases go through
 * expectFiltered, which filters a copy of the key and checks both the rewritten key and the
 * returned flag. In these cases a rejected key comes back as 0 with false, and an unknown kind
 * gives false but leaves the key as typed. Kind 12 and KeyFilterDecimal read their separators from
 * the fake services installed for the test's scope.
 */
#include "common/key_filter.h"

#include "platform/forms/fake_services.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

// Reinterprets the UTF-16 unit as the signed key the filters take, so units from U+8000 on turn
// negative: U+FF21 becomes -223.
constexpr int16_t key(char16_t unit)
{
    return int16_t(unit);
}

// The key goes back through uint16_t so that a negative key prints as its code unit, for example
// -223 as 65313 with its character.
std::string describe(int32_t kind, int16_t input, const QString &allowedChars = {})
{
    return "kind " + std::to_string(kind) + ", key " + std::to_string(uint16_t(input)) + " '" +
           QString(QChar(char16_t(uint16_t(input)))).toStdString() + "', list \"" +
           allowedChars.toStdString() + "\"";
}

// What a key becomes under a kind; 0 means rejected.
struct FilterCase
{
    int32_t kind;
    char16_t input;
    char16_t expected;
    // Only kind 9 uses this list; every other case leaves it empty.
    QString allowedChars = {};
};

void expectFiltered(const FilterCase &c)
{
    // The filter works on this copy, so the case's own input is still there for the message.
    int16_t keyAscii = key(c.input);
    const bool kept = FilterKeyAscii(keyAscii, c.kind, c.allowedChars);
    EXPECT_EQ(keyAscii, key(c.expected)) << describe(c.kind, key(c.input), c.allowedChars);
    // The flag must agree with the key: true exactly when a nonzero key is expected.
    EXPECT_EQ(kept, c.expected != 0) << describe(c.kind, key(c.input), c.allowedChars);
}

// Kinds 1 and 4 only change letters and let everything else through, including the ß and accented
// letters that kind 2 rejects. Kind 3 also rejects umlauts, and kind 14 adds digits to the
// upper-case letters.
TEST(FilterKeyAscii, CaseKindsConvertPassAndReject)
{
    // clang-format off
    const FilterCase cases[] = {
        // 0: everything as it is
        {0, u'a', u'a'}, {0, u'ä', u'ä'}, {0, u'#', u'#'}, {0, 27, 27},
        // 1: upper case, every other character passes
        {1, u'a', u'A'}, {1, u'z', u'Z'}, {1, u'A', u'A'}, {1, u'ä', u'Ä'}, {1, u'ö', u'Ö'},
        {1, u'ü', u'Ü'}, {1, u'Ü', u'Ü'}, {1, u'1', u'1'}, {1, u'#', u'#'}, {1, u' ', u' '},
        {1, u'ß', u'ß'}, {1, u'é', u'é'}, {1, 27, 27},
        // 2: upper-case letters with umlauts only
        {2, u'a', u'A'}, {2, u'ä', u'Ä'}, {2, u'Ö', u'Ö'}, {2, u'1', 0}, {2, u'#', 0},
        {2, u' ', 0}, {2, u'ß', 0}, {2, u'é', 0}, {2, 27, 0},
        // 3: upper-case letters without umlauts
        {3, u'q', u'Q'}, {3, u'Q', u'Q'}, {3, u'ä', 0}, {3, u'Ä', 0}, {3, u'1', 0},
        // 4: lower case, every other character passes
        {4, u'A', u'a'}, {4, u'Z', u'z'}, {4, u'a', u'a'}, {4, u'Ö', u'ö'}, {4, u'ü', u'ü'},
        {4, u'!', u'!'}, {4, u'ß', u'ß'}, {4, u'É', u'É'},
        // 5 and 6: lower-case letters with umlauts only
        {5, u'A', u'a'}, {5, u'Ö', u'ö'}, {5, u'ä', u'ä'}, {5, u'!', 0}, {5, u'1', 0},
        {6, u'A', u'a'}, {6, u'Ö', u'ö'}, {6, u'ä', u'ä'}, {6, u'!', 0}, {6, u'1', 0},
        // 14: upper-case letters and digits
        {14, u'7', u'7'}, {14, u'ü', u'Ü'}, {14, u'b', u'B'}, {14, u'Z', u'Z'}, {14, u'-', 0},
        {14, u' ', 0}, {14, u'ß', 0},
    };
    // clang-format on
    for (const FilterCase &c : cases)
        expectFiltered(c);
}

// Kind 7 turns '.' into ',' whatever the locale and keeps the exponent letters. Kind 8 maps ',',
// '.' and '/' to '-' and keeps only A, P and M in either case. Kind 15 lowers 'X' but raises 'h'
// and 'b'.
TEST(FilterKeyAscii, NumberAndCodeKindsConvertPassAndReject)
{
    // clang-format off
    const FilterCase cases[] = {
        // 7: floating-point numbers, always with the decimal ","
        {7, u'.', u','}, {7, u',', u','}, {7, u'5', u'5'}, {7, u'+', u'+'}, {7, u'-', u'-'},
        {7, u'E', u'E'}, {7, u'e', u'e'}, {7, u'f', 0}, {7, u' ', 0},
        // 8: dates and times
        {8, u',', u'-'}, {8, u'.', u'-'}, {8, u'/', u'-'}, {8, u'-', u'-'}, {8, u':', u':'},
        {8, u' ', u' '}, {8, u'0', u'0'}, {8, u'A', u'A'}, {8, u'P', u'P'}, {8, u'M', u'M'},
        {8, u'a', u'a'}, {8, u'p', u'p'}, {8, u'm', u'm'}, {8, u'x', 0}, {8, u'B', 0},
        // 10: hexadecimal digits in upper case
        {10, u'f', u'F'}, {10, u'a', u'A'}, {10, u'F', u'F'}, {10, u'9', u'9'}, {10, u'g', 0},
        {10, u'G', 0}, {10, u'x', 0},
        // 11: whole numbers
        {11, u'5', u'5'}, {11, u'+', u'+'}, {11, u'-', u'-'}, {11, u',', 0}, {11, u'.', 0},
        // 13: times
        {13, u'9', u'9'}, {13, u':', u':'}, {13, u'.', 0}, {13, u'-', 0},
        // 15: hexadecimal literals ("&H1F", "0x1f")
        {15, u'X', u'x'}, {15, u'x', u'x'}, {15, u'h', u'H'}, {15, u'H', u'H'}, {15, u'b', u'B'},
        {15, u'&', u'&'}, {15, u'0', u'0'}, {15, u'F', u'F'}, {15, u'g', 0}, {15, u'#', 0},
    };
    // clang-format on
    for (const FilterCase &c : cases)
        expectFiltered(c);
}

// The key is compared exactly with each unit of the list. A list that is just "*" passes any key,
// while a "*" among other characters is an ordinary character.
TEST(FilterKeyAscii, CharListKeepsListedCharactersOnly)
{
    const FilterCase cases[] = {
        {9, u'7', u'7', "01234567"},
        {9, u'8', 0, "01234567"},
        {9, u'a', u'a', "abc"},
        {9, u'A', 0, "abc"}, // exact comparison
        {9, u'ä', u'ä', "äöü"},
        {9, u'*', u'*', "*"},
        {9, u'x', u'x', "*"},
        {9, u'ß', u'ß', "*"},
        {9, u'x', 0, "*a"},
        {9, u'*', u'*', "*a"}, // only "*" alone allows everything
        {9, u'a', 0, ""},
        {9, u'*', 0, ""},
    };
    for (const FilterCase &c : cases)
        expectFiltered(c);
}

TEST(FilterKeyAscii, ControlKeysPassEveryKind)
{
    // Every kind, with and without a list, must keep these six codes and return true; kind 9 keeps
    // them even though its list holds only digits.
    for (int32_t kind = 0; kind <= 15; ++kind) {
        for (char16_t control : {3, 8, 9, 13, 22, 24}) {
            for (const QString &list : {QString(), QStringLiteral("01234")}) {
                int16_t keyAscii = key(control);
                EXPECT_TRUE(FilterKeyAscii(keyAscii, kind, list)) << describe(kind, control, list);
                EXPECT_EQ(keyAscii, key(control)) << describe(kind, control, list);
            }
        }
    }
}

// Kinds 0, 1 and 4 are left out because they let these codes through.
TEST(FilterKeyAscii, OtherCodesBelowBlankAreNoControlKeys)
{
    // Escape and Ctrl+A are rejected by every kind that rejects at all.
    for (int32_t kind : {2, 3, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}) {
        for (char16_t code : {1, 27, 31}) {
            int16_t keyAscii = key(code);
            EXPECT_FALSE(FilterKeyAscii(keyAscii, kind, "abc")) << describe(kind, code);
            // A rejection also clears the key.
            EXPECT_EQ(keyAscii, 0) << describe(kind, code);
        }
    }
}

TEST(FilterKeyAscii, KeyZeroIsKeptOnlyByKindZero)
{
    int16_t keyAscii = 0;
    // Kind 0 keeps the key 0, while kinds 1 to 15 reject it. This includes kind 9 with "*", which
    // otherwise passes everything.
    EXPECT_TRUE(FilterKeyAscii(keyAscii, 0, {}));
    for (int32_t kind = 1; kind <= 15; ++kind) {
        for (const QString &list : {QString(), QStringLiteral("*")}) {
            keyAscii = 0;
            EXPECT_FALSE(FilterKeyAscii(keyAscii, kind, list)) << describe(kind, 0, list);
            EXPECT_EQ(keyAscii, 0);
        }
    }
}

TEST(FilterKeyAscii, KindOutOfRangeChangesNothingAndFails)
{
    for (int32_t kind : {16, -1, 100, INT_MAX, INT_MIN}) {
        for (char16_t input : {u'a', u'.', char16_t(8)}) {
            int16_t keyAscii = key(input);
            EXPECT_FALSE(FilterKeyAscii(keyAscii, kind, "*")) << describe(kind, key(input));
            // Unlike a rejection, the key stays as typed; even the code 8 gets false, so control
            // keys pass only under a known kind.
            EXPECT_EQ(keyAscii, key(input)) << describe(kind, key(input));
        }
    }
}

TEST(FilterKeyAscii, CodeUnitsAboveSignedRangeAreOrdinaryCharacters)
{
    // A key from U+8000 on arrives as a negative 16-bit value.
    const char16_t fullWidthA = u'Ａ'; // U+FF21
    const char16_t highSurrogate = 0xD83D;
    // Stops the test if the cast does not give a negative key, because the cases below would then
    // not reach negative values.
    ASSERT_LT(key(fullWidthA), 0);
    // Kinds 1 and 4 leave the full-width letter unchanged, and kinds 2 and 14 do not count it as a
    // letter. Kind 9 compares unit by unit, so a lone high surrogate matches half of a listed
    // emoji.
    const FilterCase cases[] = {
        {1, fullWidthA, fullWidthA},
        {4, fullWidthA, fullWidthA},
        {2, fullWidthA, 0},
        {14, fullWidthA, 0},
        {1, highSurrogate, highSurrogate},
        {9, fullWidthA, fullWidthA, QStringLiteral("xＡ")},
        {9, highSurrogate, highSurrogate, QStringLiteral("a😀")}, // both halves of a listed emoji
        {9, highSurrogate, 0, "abc"},
    };
    for (const FilterCase &c : cases)
        expectFiltered(c);
}

TEST(FilterKeyAscii, DecimalKindFollowsTheLocaleSeparators)
{
    // setSeparators takes the decimal separator first and the group separator second; kind 12 maps
    // either one to the decimal separator.
    forms::ScopedServices<forms::FakeServices> services;

    services->setSeparators(u',', u'.'); // German
    // Unlike kind 7, kind 12 rejects the exponent 'e'.
    const FilterCase german[] = {
        {12, u'.', u','}, {12, u',', u','}, {12, u'+', u'+'}, {12, u'-', u'-'},
        {12, u'0', u'0'}, {12, u'9', u'9'}, {12, u'e', 0},    {12, u' ', 0},
    };
    for (const FilterCase &c : german)
        expectFiltered(c);

    services->setSeparators(u'.', u','); // English
    const FilterCase english[] = {{12, u',', u'.'}, {12, u'.', u'.'}, {12, u'1', u'1'}};
    for (const FilterCase &c : english)
        expectFiltered(c);

    // The no-break space becomes ','. The '.' is now neither separator, so it is rejected.
    services->setSeparators(u',', u'\u00a0'); // a no-break space groups thousands
    expectFiltered({12, u'\u00a0', u','});
    expectFiltered({12, u'.', 0});

    // Without usable separators the German ones apply.
    services->setSeparators(QChar(), QChar());
    expectFiltered({12, u'.', u','});
    expectFiltered({12, u',', u','});
}

TEST(FilterKeyAscii, DecimalKindDoesNotLimitRepeatedSigns)
{
    // The kind sees no field text, so a second separator or sign is not its business.
    forms::ScopedServices<forms::FakeServices> services;
    services->setSeparators(u',', u'.');
    for (char16_t input : {u',', u',', u'+', u'+', u'-', u'-'})
        expectFiltered({12, input, input});
}

TEST(KeyFilterDecimal, RejectsWhatTheFieldAlreadyHolds)
{
    forms::ScopedServices<forms::FakeServices> services;
    services->setSeparators(u',', u'.');
    const struct
    {
        char16_t input;
        QString text;
        char16_t expected;
    } cases[] = {
        {u',', "12,5", 0},   {u'.', "12,5", 0}, // converted to "," first, then a duplicate
        {u',', "125", u','}, {u'+', "+1", 0},      {u'+', "-1", u'+'},
        {u'-', "-1", 0},     {u'5', "-1,5", u'5'}, {8, "+-,", 8},
    };
    // '+' is rejected only when the text already holds '+', so a '-' in the text does not block
    // it. The code 8 passes even when the text holds every sign.
    for (const auto &c : cases) {
        int16_t keyAscii = key(c.input);
        EXPECT_EQ(KeyFilterDecimal(keyAscii, c.text), c.expected != 0) << c.text.toStdString();
        EXPECT_EQ(keyAscii, key(c.expected)) << c.text.toStdString();
    }
}

TEST(RejectDuplicateChar, RejectsOnlyTheGivenCharacterWhenPresent)
{
    // Nothing is returned; the key is zeroed only when it equals the given character and the text
    // already holds that character.
    int16_t keyAscii = key(u'-');
    RejectDuplicateChar(keyAscii, key(u'-'), "a-b");
    EXPECT_EQ(keyAscii, 0);

    keyAscii = key(u'-');
    RejectDuplicateChar(keyAscii, key(u'-'), "ab");
    EXPECT_EQ(keyAscii, key(u'-'));

    keyAscii = key(u'+');
    RejectDuplicateChar(keyAscii, key(u'-'), "+-");
    EXPECT_EQ(keyAscii, key(u'+'));

    // A negative key works too: the full-width letter is found in the text and the key is cleared.
    keyAscii = key(u'Ａ');
    RejectDuplicateChar(keyAscii, key(u'Ａ'), QStringLiteral("Ａ"));
    EXPECT_EQ(keyAscii, 0);
}

TEST(KeyFilters, ArgumentsSelectTheRules)
{
    // The combinations no kind uses: letters only without umlauts in lower case, and upper case
    // with digits but without umlauts.
    int16_t keyAscii = key(u'Ä');
    // With true and false, an umlaut is rejected and cleared.
    EXPECT_FALSE(KeyFilterLower(keyAscii, true, false));
    EXPECT_EQ(keyAscii, 0);

    keyAscii = key(u'#');
    EXPECT_TRUE(KeyFilterLower(keyAscii, false, false));
    EXPECT_EQ(keyAscii, key(u'#'));

    keyAscii = key(u'ü');
    // With false the umlaut is rejected, although the digit below still passes.
    EXPECT_FALSE(KeyFilterUpperDigits(keyAscii, false));
    EXPECT_EQ(keyAscii, 0);

    keyAscii = key(u'3');
    EXPECT_TRUE(KeyFilterUpperDigits(keyAscii, false));
    EXPECT_EQ(keyAscii, key(u'3'));
}

} // namespace
