/*
 * Converts between Windows-1252 bytes and Unicode characters. Bytes below 0x80 and from 0xA0 up
 * map to the character of the same number. The 32 bytes 0x80-0x9F go through one table that serves
 * both directions, so a byte converted to a character and back gives the same byte.
 */
#include "platform/windows1252.h"

#include <algorithm>
#include <array>

namespace {

constexpr unsigned char FirstTableByte = 0x80;
constexpr unsigned char FirstLatin1Byte = 0xA0;
constexpr char32_t LastLatin1Character = 0xFF;

// The characters of the bytes 0x80-0x9F.
constexpr std::array<char16_t, FirstLatin1Byte - FirstTableByte> TableCharacters = {
    u'\u20AC', u'\u0081', u'\u201A', u'\u0192', u'\u201E', u'\u2026', u'\u2020', u'\u2021',
    u'\u02C6', u'\u2030', u'\u0160', u'\u2039', u'\u0152', u'\u008D', u'\u017D', u'\u008F',
    u'\u0090', u'\u2018', u'\u2019', u'\u201C', u'\u201D', u'\u2022', u'\u2013', u'\u2014',
    u'\u02DC', u'\u2122', u'\u0161', u'\u203A', u'\u0153', u'\u009D', u'\u017E', u'\u0178'};

} // namespace

char16_t Windows1252Character(unsigned char byte) {
    // Only the range 0x80-0x9F goes through the table; byte 0x83, for example, reads entry 3.
    if (byte >= FirstTableByte && byte < FirstLatin1Byte) {
        return TableCharacters[byte - FirstTableByte];
    }
    return byte;
}

std::optional<unsigned char> Windows1252Byte(char32_t character) {
    // Character numbers 0x80-0x9F fall through to the table search. They come back only where the
    // table holds them, as with 0x81 at entry 1.
    if (character < FirstTableByte ||
        (character >= FirstLatin1Byte && character <= LastLatin1Character)) {
        return static_cast<unsigned char>(character);
    }
    // The char16_t entries are compared after widening to char32_t, so a character above U+FFFF
    // never matches and gives nothing.
    const auto found = std::find(TableCharacters.begin(), TableCharacters.end(), character);
    if (found == TableCharacters.end()) {
        return std::nullopt;
    }
    // The entry's index is the offset from 0x80, so index 3 gives byte 0x83.
    return static_cast<unsigned char>(FirstTableByte + (found - TableCharacters.begin()));
}
