// Conversions between the number texts of the settings file and numbers. They behave alike
// in every locale: a decimal point is always ".".
#pragma once

#include <cstdint>
#include <string>

// The leading decimal integer of text, after blanks and with its sign, like atol; 0 when
// there is none. Held as a signed 16-bit value, so a larger number wraps around.
int16_t ParseIntegerText(const char* text);

// The leading decimal number of text, after blanks and with its sign, like atof (digits,
// point, exponent; no hexadecimal); 0 when there is none or it is not finite ("nan", "inf",
// or beyond the range of double).
double ParseRealText(const char* text);

// The value like printf "%.5g": at most five significant digits, trailing zeros removed,
// exponent notation for very large or small values (123456 gives "1.2346e+05").
std::string FormatRealText(double value);
