/*
 * Converts Windows-1252 text to UTF-8 byte by byte. Each byte becomes a character through
 * Windows1252Character, which is then encoded in one to three UTF-8 bytes.
 */
#include "cli/windows1252_utf8.h"

#include "platform/windows1252.h"

namespace {

// Appends a character below U+10000 in UTF-8.
void AppendUtf8(char16_t character, std::string& out) {
    if (character < 0x80) {
        out.push_back(static_cast<char>(character));
    } else if (character < 0x800) {
        // For example, 0xB0 gives 0xC0|2 = 0xC2, then 0x80|0x30 = 0xB0.
        out.push_back(static_cast<char>(0xC0 | (character >> 6)));
        out.push_back(static_cast<char>(0x80 | (character & 0x3F)));
    } else {
        // For example, U+2026 gives E2 80 A6.
        out.push_back(static_cast<char>(0xE0 | (character >> 12)));
        out.push_back(static_cast<char>(0x80 | ((character >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (character & 0x3F)));
    }
}

} // namespace

std::string Windows1252ToUtf8(std::string_view text) {
    std::string out;
    // The input size is a lower bound on the output, since every byte yields at least one output
    // byte.
    out.reserve(text.size());
    for (const char c : text) {
        AppendUtf8(Windows1252Character(static_cast<unsigned char>(c)), out);
    }
    return out;
}
