#include "reports/text_builder.h"

#include <charconv>
#include <cmath>

namespace {

constexpr size_t NumberCapacity = 64;

// Appends the characters [begin, end) right-aligned in `width`, padded with `pad`. The
// writing goes through local pointers: a store through a char pointer may alias the
// builder's fields, which would otherwise be reloaded for every character.
void AppendPadded(TextBuilder& builder, const char* begin, const char* end, int width, char pad) {
    char* out = builder.Text + builder.Length;
    const char* const last = builder.Text + builder.Capacity - 1; // the NUL's place
    for (long count = width - (end - begin); count > 0 && out != last; --count) {
        *out++ = pad;
    }
    for (const char* c = begin; c != end && out != last; ++c) {
        *out++ = *c;
    }
    *out = '\0';
    builder.Length = static_cast<size_t>(out - builder.Text);
}

} // namespace

TextBuilder StartText(char* text, size_t capacity) {
    text[0] = '\0';
    return {text, capacity, 0};
}

void AppendText(TextBuilder& builder, const char* text) {
    char* out = builder.Text + builder.Length;
    const char* const last = builder.Text + builder.Capacity - 1; // the NUL's place
    while (*text != '\0' && out != last) {
        *out++ = *text++;
    }
    *out = '\0';
    builder.Length = static_cast<size_t>(out - builder.Text);
}

void AppendWhole(TextBuilder& builder, long value, int width, char pad) {
    // The digits from the last one back, as std::to_chars writes them.
    char digits[NumberCapacity];
    char* const end = digits + sizeof digits;
    char* begin = end;
    unsigned long magnitude =
        value < 0 ? 0UL - static_cast<unsigned long>(value) : static_cast<unsigned long>(value);
    do {
        *--begin = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    if (value < 0 && pad == '0') {
        // "%05d" puts the sign before the zeros.
        AppendText(builder, "-");
        AppendPadded(builder, begin, end, width - 1, pad);
        return;
    }
    if (value < 0) {
        *--begin = '-';
    }
    AppendPadded(builder, begin, end, width, pad);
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
            // The decimals, zero-padded on the left, from the last one back.
            long long fraction = count % unit;
            for (char* d = end + decimals; d != end; fraction /= 10) {
                *--d = static_cast<char>('0' + fraction % 10);
            }
            end += decimals;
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
