// Timing of the settings load: the file is read once and every key looked up in memory, so
// the time grows with the file's size once, not once per key.
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "settings/settings_file.h"

namespace {

// A settings file of every key, followed by a section of comment lines up to bytes.
std::string MakeSettingsFile(std::size_t bytes) {
    std::string folder = (std::filesystem::temp_directory_path() / "tidewell-bench-XXXXXX");
    if (mkdtemp(folder.data()) == nullptr) {
        return {};
    }
    const std::string path = folder + "/TIDEWELL.INI";
    Settings settings{};
    ObserverLocation location{};
    LoadSettings(settings, location, path.c_str());
    SaveSettings(settings, path.c_str());
    std::ofstream file(path, std::ios::app | std::ios::binary);
    file << "[Notes]\r\n";
    const std::string line = "; " + std::string(76, 'n') + "\r\n";
    for (std::size_t size = std::filesystem::file_size(path); size < bytes; size += line.size()) {
        file << line;
    }
    return path;
}

void BM_LoadSettings(benchmark::State& state) {
    const std::string path = MakeSettingsFile(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        Settings settings{};
        ObserverLocation location{};
        benchmark::DoNotOptimize(LoadSettings(settings, location, path.c_str()));
    }
    state.SetBytesProcessed(state.iterations() *
                            static_cast<int64_t>(std::filesystem::file_size(path)));
    std::filesystem::remove_all(std::filesystem::path(path).parent_path());
}
BENCHMARK(BM_LoadSettings)->Arg(0)->Arg(1 << 20)->Arg(63 << 20)->Unit(benchmark::kMillisecond);

} // namespace
