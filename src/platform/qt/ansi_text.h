// Text crossing between the program and the desktop. The program keeps its texts in the
// Windows-1252 character set; the desktop speaks Unicode. 0xA0-0xFF are the Latin-1
// characters of the same numbers, 0x80-0x9F the Windows-1252 table (its five unused
// numbers stand for the control characters of the same numbers, so every byte survives a
// round trip), and 0x00-0x7F are ASCII.
#pragma once

#include <QString>
#include <string>
#include <string_view>

// The Unicode text of Windows-1252 bytes (a null pointer gives an empty text).
QString AnsiToUnicode(std::string_view ansi);
QString AnsiToUnicode(const char* ansi);

// The Windows-1252 bytes of a Unicode text; characters the set lacks become '?'.
std::string UnicodeToAnsi(const QString& text);
