// Runs a shell command and gives what it printed on standard output, for tests that look at
// the system around the program (git, the X tools).
#pragma once

#include <array>
#include <cstdio>
#include <string>

// The command's standard output; empty when it cannot be run.
inline std::string CommandOutput(const std::string& command) {
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) {
        return {};
    }
    std::string output;
    std::array<char, 256> buffer{};
    while (fgets(buffer.data(), static_cast<int>(buffer.size()), pipe) != nullptr) {
        output += buffer.data();
    }
    pclose(pipe);
    return output;
}
