// Lengths of the clock's units in seconds.
#pragma once

#include <cstdint>

inline constexpr int32_t SecondsPerMinute = 60;
inline constexpr int32_t SecondsPerHour = 3600;
inline constexpr int32_t SecondsPerDay = 86400;
