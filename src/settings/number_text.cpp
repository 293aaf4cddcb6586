/*
 * Converts between settings-file number texts and numbers with strtol, from_chars and to_chars, so
 * a decimal point is always "." whatever the locale. The Parse functions are lenient: they read a
 * leading number and give 0 on junk. The Read functions succeed only when the whole trimmed text
 * is the number. FormatRealText writes the five-digit form that ParseStoredRealText checks for to
 * decide between reading a text whole or only its first characters.
 */
#include "settings/number_text.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string_view>

namespace {

constexpr int RealTextDigits = 5;          // significant digits of a written real text
constexpr std::size_t TypedTextLength = 9; // characters of a number text the old program read
constexpr std::string_view Blanks = " \t\n\v\f\r";

// text without the blanks around it and without a leading "+" (which from_chars refuses).
std::string_view NumberPart(const char* text) {
    std::string_view rest(text);
    rest.remove_prefix(std::min(rest.find_first_not_of(Blanks), rest.size()));
    // On an empty view find_last_not_of gives npos, and npos + 1 wraps to 0, so nothing further is
    // removed.
    rest.remove_suffix(rest.size() - std::min(rest.find_last_not_of(Blanks) + 1, rest.size()));
    // A lone "+" is kept so that ReadWholly rejects it, and "+-5" or "++5" keep their "+" so they
    // fail rather than read as -5 or 5.
    if (rest.size() > 1 && rest[0] == '+' && rest[1] != '-' && rest[1] != '+') {
        rest.remove_prefix(1);
    }
    return rest;
}

template <typename Number> bool ReadWholly(std::string_view text, Number& value) {
    Number parsed{};
    const std::from_chars_result result =
        std::from_chars(text.data(), text.data() + text.size(), parsed);
    // A parse that stops early, as at "12abc", fails, and value is written only on success.
    if (text.empty() || result.ec != std::errc{} || result.ptr != text.data() + text.size()) {
        return false;
    }
    value = parsed;
    return true;
}

} // namespace

long ParseLongText(const char* text) {
    return std::strtol(text, nullptr, 10);
}

int16_t ParseIntegerText(const char* text) {
    return static_cast<int16_t>(ParseLongText(text));
}

double ParseRealText(const char* text) {
    std::string_view rest(text);
    rest.remove_prefix(std::min(rest.find_first_not_of(" \t\n\v\f\r"), rest.size()));
    if (rest.size() > 1 && rest[0] == '+' && rest[1] != '-') {
        rest.remove_prefix(1);
    }
    double value = 0;
    const std::from_chars_result result =
        std::from_chars(rest.data(), rest.data() + rest.size(), value);
    return result.ec == std::errc{} && std::isfinite(value) ? value : 0;
}

double ParseStoredRealText(const char* text) {
    const double whole = ParseRealText(text);
    // Writes the parsed value back and compares it with the text. "1.2346e+05" matches and is kept
    // whole. A typed "3.14159265358" formats as "3.1416", so it is reread from its first 9
    // characters as 3.1415926.
    if (FormatRealText(whole) == text) {
        return whole;
    }
    return ParseRealText(std::string(std::string_view(text).substr(0, TypedTextLength)).c_str());
}

bool ReadWholeNumber(const char* text, long& value) {
    return ReadWholly(NumberPart(text), value);
}

bool ReadRealNumber(const char* text, double& value) {
    double parsed = 0;
    const std::string_view number = NumberPart(text);
    // Only digits, points, exponents and signs: from_chars also takes "inf" and "nan".
    if (number.find_first_not_of("0123456789.eE+-") != std::string_view::npos ||
        !ReadWholly(number, parsed) || !std::isfinite(parsed)) {
        return false;
    }
    value = parsed;
    return true;
}

std::string FormatRealText(double value) {
    char text[32];
    const std::to_chars_result result =
        std::to_chars(text, text + sizeof text, value, std::chars_format::general, RealTextDigits);
    return std::string(text, result.ptr);
}
