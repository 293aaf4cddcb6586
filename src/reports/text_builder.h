// Building a text in a fixed-capacity field piece by piece, as the formatted print would,
// without its cost: texts and numbers are appended, and what does not fit is cut off, the
// field always ending with a NUL.
#pragma once

#include <cstddef>

struct TextBuilder {
    char* Text;
    size_t Capacity; // bytes of Text, the NUL included; at least 1
    size_t Length;   // bytes written so far, without the NUL
};

// A builder that writes from the start of text (capacity >= 1), which it empties.
TextBuilder StartText(char* text, size_t capacity);

// Appends a NUL-terminated text.
void AppendText(TextBuilder& builder, const char* text);

// Appends a whole number in at least `width` characters, padded on the left with `pad`
// ('0' as "%02d" does, ' ' as "%2d").
void AppendWhole(TextBuilder& builder, long value, int width = 0, char pad = ' ');

// Appends a number with `decimals` decimals, rounded as the formatted print rounds, right-
// aligned in at least `width` characters ("%5.1f").
void AppendFixed(TextBuilder& builder, double value, int decimals, int width = 0);

// Appends a number in the shortest form that reads back as the same value ("2", "5.75").
void AppendShortest(TextBuilder& builder, double value);

// Copies a NUL-terminated text into a field of `capacity` bytes (cut to fit).
void CopyText(char* field, size_t capacity, const char* text);
