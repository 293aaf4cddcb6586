// Damaged files for tests: bytes of any value drawn from a generator the test seeds, so that
// a failing case can be run again.
#pragma once

#include <cstddef>
#include <random>
#include <string>

inline std::string RandomBytes(std::mt19937& random, std::size_t count) {
    std::string bytes(count, '\0');
    for (char& byte : bytes) {
        byte = static_cast<char>(random());
    }
    return bytes;
}
