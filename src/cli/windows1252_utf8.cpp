#include "cli/windows1252_utf8.h"

namespace {

constexpr unsigned char FirstTableByte = 0x80;
constexpr unsigned char FirstLatin1Byte = 0xA0;

// The characters of the bytes 0x80-0x9F.
constexpr char16_t TableCharacters[FirstLatin1Byte - FirstTableByte] = {
    u'\u20AC', u'\u0081', u'\u201A', u'\u0192', u'\u201E', u'\u2026', u'\u2020', u'\u2021',
    u'\u02C6', u'\u2030', u'\u0160', u'\u2039', u'\u0152', u'\u008D', u'\u017D', u'\u008F',
    u'\u0090', u'\u2018', u'\u2019', u'\u201C', u'\u201D', u'\u2022', u'\u2013', u'\u2014',
    u'\u02DC', u'\u2122', u'\u0161', u'\u203A', u'\u0153', u'\u009D', u'\u017E', u'\u0178'};

// Appends a character below U+10000 in UTF-8.
void AppendUtf8(char16_t character, std::string& out) {
    if (character < 0x80) {
        out.push_back(static_cast<char>(character));
    } else if (character < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (character >> 6)));
        out.push_back(static_cast<char>(0x80 | (character & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xE0 | (character >> 12)));
        out.push_back(static_cast<char>(0x80 | ((character >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (character & 0x3F)));
    }
}

} // namespace

std::string Windows1252ToUtf8(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        const bool inTable = byte >= FirstTableByte && byte < FirstLatin1Byte;
        AppendUtf8(inTable ? TableCharacters[byte - FirstTableByte] : char16_t{byte}, out);
    }
    return out;
}
