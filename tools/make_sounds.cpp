// Writes the program's sounds as wave files into the folder given as the only argument.
// Run by the build; exits with 1 when a file cannot be written.
#include <cstdio>

#include "resources/program_sounds.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT-FOLDER\n", argv[0]);
        return 1;
    }
    for (const ProgramSound& sound : ProgramSounds) {
        const std::vector<uint8_t> bytes = EncodeWaveFile(SynthesizeChime(sound.Score));
        char path[4096];
        std::snprintf(path, sizeof path, "%s/%s", argv[1], sound.FileName);
        std::FILE* file = std::fopen(path, "wb");
        const bool written =
            file != nullptr && std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
        if (file != nullptr && std::fclose(file) != 0) {
            std::fprintf(stderr, "%s: cannot close %s\n", argv[0], path);
            return 1;
        }
        if (!written) {
            std::fprintf(stderr, "%s: cannot write %s\n", argv[0], path);
            return 1;
        }
    }
    return 0;
}
