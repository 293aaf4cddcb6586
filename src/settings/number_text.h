// Conversions between the number texts of the settings file and numbers. They behave alike
// in every locale: a decimal point is always ".".
#pragma once

#include <cstdint>
#include <string>

// The leading decimal integer of text, after blanks and with its sign, like atol; 0 when
// there is none (beyond the range of long it saturates).
long ParseLongText(const char* text);

// ParseLongText held as a signed 16-bit value, so a larger number wraps around.
int16_t ParseIntegerText(const char* text);

// The leading decimal number of text, after blanks and with its sign, like atof (digits,
// point, exponent; no hexadecimal); 0 when there is none or it is not finite ("nan", "inf",
// or beyond the range of double).
double ParseRealText(const char* text);

// A real text as the settings file holds it: a text exactly as FormatRealText writes its
// value (which may be longer than the 9 characters the old program read, as "1.2346e+05" or
// "-0.00012346") is read whole, so a value the program wrote reads back as written; any other
// text from its first 9 characters, as the old program read what a person had typed.
double ParseStoredRealText(const char* text);

// Whether text (blanks around it allowed) is exactly one whole decimal number with an optional
// sign, within the range of long; value gets it. "12abc", "1.5" and "" are no whole numbers.
bool ReadWholeNumber(const char* text, long& value);

// Whether text (blanks around it allowed) is exactly one finite decimal number with an
// optional sign (digits, point, exponent; no hexadecimal, "nan" or "inf"); value gets it.
bool ReadRealNumber(const char* text, double& value);

// The most characters FormatRealText writes for a value of the settings' ranges (the
// location's: "-1.2346e-05").
inline constexpr int LongestRealText = 11;

// The value like printf "%.5g": at most five significant digits, trailing zeros removed,
// exponent notation for very large or small values (123456 gives "1.2346e+05").
std::string FormatRealText(double value);
