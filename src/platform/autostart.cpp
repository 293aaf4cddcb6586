#include "platform/autostart.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

namespace {

constexpr const char* EntryFileName = "tidewell.desktop";

// A value of the desktop entry format: a backslash, a line break, a tab and a leading
// blank are written as escapes.
std::string EscapedValue(const std::string& value) {
    std::string escaped;
    for (const char c : value) {
        switch (c) {
        case '\\':
            escaped += "\\\\";
            break;
        case '\n':
            escaped += "\\n";
            break;
        case '\r':
            escaped += "\\r";
            break;
        case '\t':
            escaped += "\\t";
            break;
        case ' ':
            escaped += escaped.empty() ? "\\s" : " ";
            break;
        default:
            escaped += c;
        }
    }
    return escaped;
}

// One argument of an Exec line: in double quotes, with the characters that the format
// reserves inside quotes preceded by a backslash and a percent sign doubled; the result is
// then escaped as any value is.
std::string QuotedArgument(const std::string& argument) {
    std::string quoted = "\"";
    for (const char c : argument) {
        if (c == '"' || c == '`' || c == '$' || c == '\\') {
            quoted += '\\';
        }
        quoted += c;
        if (c == '%') {
            quoted += '%';
        }
    }
    return quoted + "\"";
}

} // namespace

std::string AutostartEntryPath() {
    const char* configHome = std::getenv("XDG_CONFIG_HOME");
    std::filesystem::path folder;
    if (configHome != nullptr && configHome[0] == '/') {
        folder = configHome;
    } else if (const char* home = std::getenv("HOME"); home != nullptr && home[0] != '\0') {
        folder = std::filesystem::path(home) / ".config";
    } else {
        return {};
    }
    return (folder / "autostart" / EntryFileName).string();
}

bool StartsWithDesktop() {
    const std::string path = AutostartEntryPath();
    std::ifstream entry(path, std::ios::binary);
    if (path.empty() || !entry) {
        return false;
    }
    const std::string text{std::istreambuf_iterator<char>(entry), {}};
    return text.find("\nHidden=true") == std::string::npos;
}

std::string AutostartEntryText(const std::string& programPath,
                               const std::string& workingDirectory) {
    return "[Desktop Entry]\n"
           "Type=Application\n"
           "Name=Tidewell\n"
           "Comment=The Moon's phase on the desktop\n"
           "Exec=" +
           EscapedValue(QuotedArgument(programPath)) +
           "\n"
           "Path=" +
           EscapedValue(workingDirectory) +
           "\n"
           "Terminal=false\n"
           "X-GNOME-Autostart-enabled=true\n";
}

bool SetStartWithDesktop(bool start, const std::string& programPath,
                         const std::string& workingDirectory) {
    const std::filesystem::path path = AutostartEntryPath();
    if (path.empty()) {
        return false;
    }
    std::error_code error;
    if (!start) {
        std::filesystem::remove(path, error);
        return !error;
    }
    std::filesystem::create_directories(path.parent_path(), error);
    if (error) {
        return false;
    }
    // Written beside the entry and renamed over it, so a failed write leaves the old entry.
    std::filesystem::path partial = path;
    partial += ".new";
    {
        std::ofstream file(partial, std::ios::binary | std::ios::trunc);
        file << AutostartEntryText(programPath, workingDirectory);
        if (!file.flush()) {
            std::filesystem::remove(partial, error);
            return false;
        }
    }
    std::filesystem::rename(partial, path, error);
    if (error) {
        std::filesystem::remove(partial, error);
        return false;
    }
    return true;
}

std::string RunningProgramPath() {
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::string() : program.string();
}

namespace {

// The folder of the settings file (the working directory for a bare file name).
std::string SettingsFolder(const std::string& iniPath) {
    const std::filesystem::path folder = std::filesystem::path(iniPath).parent_path();
    if (!folder.empty()) {
        return folder.string();
    }
    std::error_code error;
    return std::filesystem::current_path(error).string();
}

} // namespace

std::string ChooseStartWithDesktop(bool start, const std::string& iniPath) {
    if (start == StartsWithDesktop()) {
        return {};
    }
    const std::string program = RunningProgramPath();
    if ((start && program.empty()) ||
        !SetStartWithDesktop(start, program, SettingsFolder(iniPath))) {
        return std::string(start ? "Tidewell cannot write " : "Tidewell cannot remove ") +
               AutostartEntryPath();
    }
    return {};
}
