// The program's texts (Windows-1252 bytes) as UTF-8 for a terminal or a file.
#pragma once

#include <string>
#include <string_view>

// The UTF-8 form of Windows-1252 bytes: ASCII unchanged, 0xA0-0xFF the Latin-1 characters of
// the same numbers (0xB0 becomes "°"), 0x80-0x9F the characters of the Windows-1252 table,
// its five unused numbers the control characters of the same numbers.
std::string Windows1252ToUtf8(std::string_view text);
