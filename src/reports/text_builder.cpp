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
    if (width == 2 && value >= 0 && value < 100) {
        // The clock's and the date's two places, the most frequent case.
        const char places[] = {value < 10 ? pad : static_cast<char>('0' + value / 10),
                               static_cast<char>('0' + value % 10)};
        AppendPadded(builder, places, places + 2, 0, pad);
        return;
    }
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
    // The common case by whole numbers: the value scaled to an integer count of its last
    // decimal, rounded half away from zero as the formatted print rounds. Near a tie between
    // two counts, or for large or undefined values, the exact conversion decides.
    constexpr double Powers[] = {1, 10, 100, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9};
    constexpr double LargestScaled = 1e15; // below 2^53: the whole part converts exactly
    constexpr double TieMargin = 1e-3;
    const double scaled = decimals >= 0 && decimals <= 9 ? std::fabs(value) * Powers[decimals] : -1;
    char digits[NumberCapacity];
    if (scaled >= 0 && scaled < LargestScaled) {
        const auto whole = static_cast<unsigned long long>(scaled);
        const double fraction = scaled - static_cast<double>(whole);
        if (std::fabs(fraction - 0.5) > TieMargin) {
            // The digits from the last decimal back.
            unsigned long long count = whole + (fraction > 0.5 ? 1 : 0);
            char* const end = digits + sizeof digits;
            char* begin = end;
            for (int place = 0; place < decimals; ++place, count /= 10) {
                *--begin = static_cast<char>('0' + count % 10);
            }
            if (decimals > 0) {
                *--begin = '.';
            }
            do {
                *--begin = static_cast<char>('0' + count % 10);
                count /= 10;
            } while (count != 0);
            if (std::signbit(value)) {
                *--begin = '-'; // also "-0.0", as the formatted print writes it
            }
            AppendPadded(builder, begin, end, width, ' ');
            return;
        }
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
