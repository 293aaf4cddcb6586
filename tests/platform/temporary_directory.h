// A directory of a test's own for the files it writes, removed with its contents at the end,
// and whole-file helpers for byte-exact checks.
#pragma once

#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

class TemporaryDirectory {
  public:
    TemporaryDirectory() {
        std::string pattern = (std::filesystem::temp_directory_path() / "tidewell-XXXXXX");
        const char* made = mkdtemp(pattern.data());
        if (made == nullptr) {
            std::abort(); // nowhere safe to put the test's files
        }
        Path = made;
    }
    ~TemporaryDirectory() { std::filesystem::remove_all(Path); }
    TemporaryDirectory(const TemporaryDirectory&) = delete;
    TemporaryDirectory& operator=(const TemporaryDirectory&) = delete;

    std::string File(const std::string& name) const { return Path + "/" + name; }

    std::string Path;
};

inline void WriteFileBytes(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

inline std::string ReadFileBytes(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}
