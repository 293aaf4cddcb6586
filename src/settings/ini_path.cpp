#include "settings/ini_path.h"

std::string BuildIniPath(const std::string& workingDirectory) {
    if (workingDirectory.empty()) {
        return IniFileName;
    }
    const std::size_t lastNameByte = workingDirectory.find_last_not_of('/');
    const std::string directory =
        lastNameByte == std::string::npos ? "" : workingDirectory.substr(0, lastNameByte + 1);
    return directory + "/" + IniFileName;
}
