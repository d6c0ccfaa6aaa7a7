// imaging: the ten symbol tables of Base64Encoding.
//
// Table 0 is the standard base64 alphabet and table 9 base64url (both padded with "="); tables
// 1 to 8 are the program's own. A table's symbols are single bytes: the texts these tables code
// are byte strings, and in a QString every symbol is the Latin-1 character of its byte (table 2
// has symbols above 127). No table contains a blank, tab, CR or LF (the decoder passes over those
// at the end of the input) nor "?", the byte that stands for a character outside Latin-1 when a
// text is turned into bytes, so such a character never passes as a symbol.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

struct Base64CodingTable
{
    std::string_view symbols; // exactly 64 distinct bytes, value 0 first
    char pad;
};

inline constexpr std::size_t Base64CodingTableCount = 10;

extern const std::array<Base64CodingTable, Base64CodingTableCount> CodingTables;
