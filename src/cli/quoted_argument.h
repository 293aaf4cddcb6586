// An argument as an error message shows it: quoted, with what a terminal would act on
// escaped, and cut short, so that a message stays one readable line.
#pragma once

#include <string>
#include <string_view>

// The longest part of an argument shown, in bytes.
inline constexpr std::size_t QuotedArgumentLength = 80;

// 'argument' in single quotes: control characters (C0, DEL and the C1 range), bytes that are
// not UTF-8, backslashes and quotes escaped (\n, \t, \e, \\, \', \xHH), and an argument
// longer than QuotedArgumentLength bytes cut (never inside a character) and ended by "...".
std::string Quoted(std::string_view argument);
