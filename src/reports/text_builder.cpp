#include "reports/text_builder.h"

#include <charconv>
#include <cmath>
#include <cstring>

namespace {

constexpr size_t NumberCapacity = 64;

// Appends the characters [begin, end) right-aligned in `width`, padded with `pad`.
void AppendPadded(TextBuilder& builder, const char* begin, const char* end, int width, char pad) {
    for (long count = width - (end - begin); count > 0 && builder.Length + 1 < builder.Capacity;
         --count) {
        builder.Text[builder.Length++] = pad;
    }
    for (const char* c = begin; c != end && builder.Length + 1 < builder.Capacity; ++c) {
        builder.Text[builder.Length++] = *c;
    }
    builder.Text[builder.Length] = '\0';
}

} // namespace

TextBuilder StartText(char* text, size_t capacity) {
    text[0] = '\0';
    return {text, capacity, 0};
}

void AppendText(TextBuilder& builder, const char* text) {
    const size_t room = builder.Capacity - 1 - builder.Length;
    const size_t length = strnlen(text, room);
    std::memcpy(builder.Text + builder.Length, text, length);
    builder.Length += length;
    builder.Text[builder.Length] = '\0';
}

void AppendWhole(TextBuilder& builder, long value, int width, char pad) {
    char digits[NumberCapacity];
    char* end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    if (value < 0 && pad == '0') {
        // "%05d" puts the sign before the zeros.
        AppendText(builder, "-");
        AppendPadded(builder, digits + 1, end, width - 1, pad);
        return;
    }
    AppendPadded(builder, digits, end, width, pad);
}

void AppendFixed(TextBuilder& builder, double value, int decimals, int width) {
    char digits[NumberCapacity];
    char* end = digits;
    // The common case by whole numbers: the value scaled to an integer count of its last
    // decimal. Near a tie between two counts, or for large or undefined values, the exact
    // conversion decides.
    constexpr double Powers[] = {1, 10, 100, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9};
    constexpr double LargestScaled = 1e15;
    constexpr double TieMargin = 1e-3;
    const double scaled = decimals >= 0 && decimals <= 9 ? std::fabs(value) * Powers[decimals] : -1;
    const double rounded = std::round(scaled);
    if (scaled >= 0 && scaled < LargestScaled &&
        std::fabs(scaled - std::trunc(scaled) - 0.5) > TieMargin) {
        const auto count = static_cast<long long>(rounded);
        const auto unit = static_cast<long long>(Powers[decimals]);
        if (std::signbit(value)) {
            *end++ = '-'; // also "-0.0", as the formatted print writes it
        }
        end = std::to_chars(end, digits + sizeof digits, count / unit).ptr;
        if (decimals > 0) {
            *end++ = '.';
            const long long fraction = count % unit;
            char fractionDigits[NumberCapacity];
            char* fractionEnd =
                std::to_chars(fractionDigits, fractionDigits + sizeof fractionDigits, fraction).ptr;
            for (long pad = decimals - (fractionEnd - fractionDigits); pad > 0; --pad) {
                *end++ = '0';
            }
            for (const char* d = fractionDigits; d != fractionEnd; ++d) {
                *end++ = *d;
            }
        }
        AppendPadded(builder, digits, end, width, ' ');
        return;
    }
    const std::to_chars_result written =
        std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed, decimals);
    if (written.ec != std::errc{}) {
        AppendText(builder, "?");
        return;
    }
    AppendPadded(builder, digits, written.ptr, width, ' ');
}

void AppendShortest(TextBuilder& builder, double value) {
    char digits[NumberCapacity];
    char* end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    AppendPadded(builder, digits, end, 0, ' ');
}

void CopyText(char* field, size_t capacity, const char* text) {
    TextBuilder builder = StartText(field, capacity);
    AppendText(builder, text);
}
