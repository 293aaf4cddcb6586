// Durations in words: two or three 8-bit counts from the largest unit down, each written
// with its unit word ("13 hours, 33 minutes, 8 seconds"), in one of six wordings.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>

// Length of every twilight text: blanks are appended up to it.
inline constexpr int TwilightTextLength = 12;

enum class DurationWording : uint8_t {
    Age,          // days, hours, minutes: "12 days, 1 minute"
    DayLength,    // hours, minutes, seconds: "13 hours, 33 minutes, 8 seconds"
    Change,       // minutes, seconds: "2 minutes, 13 sec"
    Twilight,     // hours, minutes: "2 hrs, 15 mn" padded with blanks to 12 characters
    Sentence,     // hours, minutes: "3 hours, 20 minutes"
    ShortSentence // hours, minutes: "3 hours, 12 min", or "45 minutes" without hours
};

// A count shown in a text from a double: truncated toward zero, and kept to its low 8 bits
// as the texts' counts are (256 shows as 0, -1 as 255). A value beyond any integer, or not a
// number, gives 0.
uint8_t DisplayCount(double value);

// Writes the counts (largest unit first, as many as the wording has units) in the wording
// into text. A count of 0 is left out; all counts 0 give an empty text (twilight: 12
// blanks).
void FormatDuration(DurationWording wording, std::initializer_list<uint8_t> counts, char* text,
                    size_t capacity);
