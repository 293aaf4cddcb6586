/*
 * Converts between Windows-1252 bytes and Qt text, one character at a time: each byte becomes one
 * character through the Windows-1252 table, and each code point going back becomes one byte, or
 * '?' when the set lacks it.
 */
#include "platform/qt/ansi_text.h"

#include <QList>

#include "platform/windows1252.h"

namespace {

// What a character the set lacks becomes.
constexpr char Unmappable = '?';

} // namespace

QString AnsiToUnicode(std::string_view ansi) {
    QString text;
    text.reserve(static_cast<qsizetype>(ansi.size()));
    for (char byte : ansi) {
        text.append(QChar(Windows1252Character(static_cast<unsigned char>(byte))));
    }
    return text;
}

QString AnsiToUnicode(const char* ansi) {
    return ansi == nullptr ? QString() : AnsiToUnicode(std::string_view(ansi));
}

std::string UnicodeToAnsi(const QString& text) {
    std::string ansi;
    // toUcs4 joins surrogate pairs, so a character outside the BMP gives one '?' rather than two.
    for (const uint character : text.toUcs4()) {
        ansi.push_back(static_cast<char>(Windows1252Byte(character).value_or(Unmappable)));
    }
    return ansi;
}
