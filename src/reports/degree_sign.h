// The degree sign of the texts' character set (Windows-1252), for the "%c" of their formats.
#pragma once

inline constexpr char DegreeSign = '\xB0';
