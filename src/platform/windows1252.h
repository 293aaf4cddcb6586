// The Windows-1252 character set, in which the program keeps its texts, against Unicode.
// 0x00-0x7F are ASCII and 0xA0-0xFF the Latin-1 characters of the same numbers; 0x80-0x9F
// follow the Windows table, and its five unused numbers (0x81, 0x8D, 0x8F, 0x90, 0x9D) stand
// for the control characters of the same numbers, so every byte survives a round trip.
#pragma once

#include <optional>

// The Unicode character of a byte; every one lies below U+10000.
char16_t Windows1252Character(unsigned char byte);

// The byte of a Unicode character, or nothing when the set lacks it.
std::optional<unsigned char> Windows1252Byte(char32_t character);
