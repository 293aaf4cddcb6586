// Implements data_files.h and the data-folder hook of platform_testing.h.
#include "platform/data_files.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

#include "platform/platform_testing.h"
#include "platform/qt/platform_reset.h"

namespace {

namespace fs = std::filesystem;

// The installed data folder, found from where the running program is rather than from where
// it was built for, so that a tree installed under any prefix (or unpacked elsewhere) finds
// its own data: PREFIX/bin/tidewell reads PREFIX/share/tidewell.
std::string InstalledDataFolder() {
    std::error_code error;
    const fs::path program = fs::read_symlink("/proc/self/exe", error);
    if (error) {
        return "";
    }
    return (program.parent_path() / TIDEWELL_DATA_DIR_FROM_PROGRAM).lexically_normal().string();
}

struct DataFolders {
    std::string Installed = InstalledDataFolder();
    std::string Build = TIDEWELL_BUILD_DATA_DIR;
};

DataFolders& Folders() {
    static DataFolders folders;
    return folders;
}

std::string LowerCase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

bool IsFile(const fs::path& path) {
    std::error_code error;
    return fs::is_regular_file(path, error);
}

} // namespace

std::vector<std::string> DataFileFolders() {
    std::error_code error;
    const fs::path workingDirectory = fs::current_path(error);
    return {workingDirectory.string(), Folders().Installed, Folders().Build};
}

std::string FindDataFile(const std::string& name) {
    const fs::path given(name);
    if (name.empty()) {
        return "";
    }
    if (given.has_parent_path()) {
        return IsFile(given) ? name : "";
    }
    for (const std::string& folder : DataFileFolders()) {
        for (const std::string& candidate : {name, LowerCase(name)}) {
            const fs::path path = fs::path(folder) / candidate;
            if (!folder.empty() && IsFile(path)) {
                return path.string();
            }
        }
    }
    return "";
}

void UseDataFolders(const std::string& installedFolder, const std::string& buildFolder) {
    const bool builtIn = installedFolder.empty() && buildFolder.empty();
    Folders() = builtIn ? DataFolders{} : DataFolders{installedFolder, buildFolder};
}

void ResetDataFolders() {
    Folders() = DataFolders{};
}
