// imaging: the ten symbol tables of Base64Encoding. Coded texts that were written with one of
// these tables must stay readable, so a table is never changed once released.
#include "imaging/base64_coding_tables.h"

namespace {

// Each entry's position is its table index. An entry left out of the initializer would have empty
// symbols and fail the static_assert.
constexpr std::array<Base64CodingTable, Base64CodingTableCount> tables = {{
    {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/", '='},
    {"./0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz", '~'},
    {"!#$%&()*+,./0123456789:;<>@ABCDEFGHIJKLMNOPQRSTUVWXYZ[]^_{|}"
     "\xC4\xD6\xDC\xDF",
     '~'},
    {"0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz+/", '-'},
    {"abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789+/", '-'},
    {"ZYXWVUTSRQPONMLKJIHGFEDCBAzyxwvutsrqponmlkjihgfedcba9876543210/+", '-'},
    {"+/0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ", '-'},
    {"AaBbCcDdEeFfGgHhIiJjKkLlMmNnOoPpQqRrSsTtUuVvWwXxYyZz0123456789+/", '-'},
    {"QWERTYUIOPASDFGHJKLZXCVBNMqwertyuiopasdfghjklzxcvbnm1234567890+/", '-'},
    {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_", '='},
}};

// When the pad itself is checked, '\0' is passed as pad, so only the fixed exclusions apply to it.
constexpr bool isUsableSymbol(char symbol, char pad)
{
    return symbol != pad && symbol != ' ' && symbol != '\t' && symbol != '\r' && symbol != '\n' &&
           symbol != '?' && symbol != '\0';
}

constexpr bool isWellFormed(const Base64CodingTable &table)
{
    // Size counts bytes: table 2 has 60 ASCII symbols plus 4 bytes above 127, which makes 64.
    if (table.symbols.size() != 64 || !isUsableSymbol(table.pad, '\0'))
        return false;
    for (std::size_t i = 0; i < table.symbols.size(); ++i) {
        if (!isUsableSymbol(table.symbols[i], table.pad))
            return false;
        // Comparing each pair once takes 64 * 63 / 2 = 2016 comparisons per table, all done at
        // compile time.
        for (std::size_t j = i + 1; j < table.symbols.size(); ++j) {
            if (table.symbols[i] == table.symbols[j])
                return false;
        }
    }
    return true;
}

constexpr bool allWellFormed()
{
    for (const Base64CodingTable &table : tables) {
        if (!isWellFormed(table))
            return false;
    }
    return true;
}

// A table with a wrong length, a repeated byte or an excluded byte stops the build.
static_assert(allWellFormed(), "every coding table needs 64 distinct usable symbols");

} // namespace

const std::array<Base64CodingTable, Base64CodingTableCount> CodingTables = tables;
