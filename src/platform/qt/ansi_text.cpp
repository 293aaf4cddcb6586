#include "platform/qt/ansi_text.h"

#include <QList>

#include <algorithm>
#include <array>
#include <cstddef>

namespace {

// The Unicode characters of the bytes 0x80-0x9F; the five numbers Windows-1252 leaves
// unused keep the control character of the same number.
constexpr std::array<char32_t, 32> kHighControlRange = {
    U'\u20AC', U'\u0081', U'\u201A', U'\u0192', U'\u201E', U'\u2026', U'\u2020', U'\u2021',
    U'\u02C6', U'\u2030', U'\u0160', U'\u2039', U'\u0152', U'\u008D', U'\u017D', U'\u008F',
    U'\u0090', U'\u2018', U'\u2019', U'\u201C', U'\u201D', U'\u2022', U'\u2013', U'\u2014',
    U'\u02DC', U'\u2122', U'\u0161', U'\u203A', U'\u0153', U'\u009D', U'\u017E', U'\u0178'};

constexpr unsigned char kFirstTableByte = 0x80;
constexpr unsigned char kFirstLatin1Byte = 0xA0;
constexpr char kUnmappable = '?';

char32_t CharacterOfByte(unsigned char byte) {
    if (byte >= kFirstTableByte && byte < kFirstLatin1Byte) {
        return kHighControlRange[byte - kFirstTableByte];
    }
    return byte;
}

char ByteOfCharacter(char32_t character) {
    if (character < kFirstTableByte || (character >= kFirstLatin1Byte && character <= 0xFF)) {
        return static_cast<char>(character);
    }
    const auto* found = std::find(kHighControlRange.begin(), kHighControlRange.end(), character);
    if (found == kHighControlRange.end()) {
        return kUnmappable;
    }
    return static_cast<char>(kFirstTableByte + (found - kHighControlRange.begin()));
}

} // namespace

QString AnsiToUnicode(std::string_view ansi) {
    QString text;
    text.reserve(static_cast<qsizetype>(ansi.size()));
    for (char byte : ansi) {
        const char32_t character = CharacterOfByte(static_cast<unsigned char>(byte));
        text.append(QChar(static_cast<char16_t>(character)));
    }
    return text;
}

QString AnsiToUnicode(const char* ansi) {
    return ansi == nullptr ? QString() : AnsiToUnicode(std::string_view(ansi));
}

std::string UnicodeToAnsi(const QString& text) {
    std::string ansi;
    for (const uint character : text.toUcs4()) {
        ansi.push_back(ByteOfCharacter(character));
    }
    return ansi;
}
