/*
 * Quoted walks the argument one character at a time, copying printable ASCII and well-formed UTF-8
 * characters and escaping every other byte, and stops with "..." once the next piece would pass
 * QuotedArgumentLength argument bytes.
 */
#include "cli/quoted_argument.h"

#include <cstdio>

namespace {

// The length of the UTF-8 character starting text, 0 when it is none, or a control of the C1
// range (U+0080 to U+009F) that a terminal may take as the start of an escape sequence.
std::size_t PrintableCharacterLength(std::string_view text) {
    const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(text[at]); };
    const unsigned lead = byte(0);
    // Below 0xC2 are ASCII, continuation bytes and the overlong two-byte leads 0xC0 and 0xC1; from
    // 0xF5 no byte starts a character.
    const std::size_t length = lead < 0xC2   ? 0
                               : lead < 0xE0 ? 2
                               : lead < 0xF0 ? 3
                               : lead < 0xF5 ? 4
                                             : 0;
    // A character that the end of the argument cuts short counts as none.
    if (length == 0 || text.size() < length) {
        return 0;
    }
    for (std::size_t at = 1; at < length; ++at) {
        if ((byte(at) & 0xC0) != 0x80) {
            return 0;
        }
    }
    // Overlong three- and four-byte forms, code points above U+10FFFF and UTF-16 surrogates (0xED
    // with 0xA0 or more) are refused.
    const bool overlong = (lead == 0xE0 && byte(1) < 0xA0) || (lead == 0xF0 && byte(1) < 0x90);
    const bool beyond = (lead == 0xF4 && byte(1) >= 0x90) || (lead == 0xED && byte(1) >= 0xA0);
    const bool c1Control = lead == 0xC2 && byte(1) < 0xA0;
    return overlong || beyond || c1Control ? 0 : length;
}

std::string Escaped(unsigned char byte) {
    switch (byte) {
    case '\n':
        return "\\n";
    case '\r':
        return "\\r";
    case '\t':
        return "\\t";
    case 0x1B:
        return "\\e";
    case '\\':
        return "\\\\";
    case '\'':
        return "\\'";
    default: {
        // Room for a backslash, 'x', two hex digits and the terminator.
        char text[5];
        std::snprintf(text, sizeof text, "\\x%02X", byte);
        return text;
    }
    }
}

} // namespace

std::string Quoted(std::string_view argument) {
    std::string quoted = "'";
    std::size_t at = 0;
    while (at < argument.size()) {
        const std::string_view rest = argument.substr(at);
        const unsigned char byte = static_cast<unsigned char>(rest[0]);
        std::size_t length = 1;
        std::string shown;
        if (byte >= 0x20 && byte < 0x7F && byte != '\\' && byte != '\'') {
            shown = rest.substr(0, 1);
        } else if (const std::size_t character = PrintableCharacterLength(rest); character > 0) {
            length = character;
            shown = rest.substr(0, character);
        } else {
            // Only the one byte is escaped; the next round resumes at the following byte, so a
            // stray 0xFF shows as \xFF.
            shown = Escaped(byte);
        }
        // The limit counts bytes of the argument, not of the output: 81 'a' characters show as 80
        // then '... while escapes can make the output longer than the limit.
        if (at + length > QuotedArgumentLength) {
            return quoted + "'...";
        }
        quoted += shown;
        at += length;
    }
    return quoted + "'";
}
