// The autostart entry under a temporary configuration directory: written, valid for the
// desktop-file tools, read back, hidden by the desktop, removed.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "platform/autostart.h"
#include "platform/scoped_environment.h"
#include "platform/temporary_directory.h"

namespace {

// What desktop-file-validate says about a file: its exit status and its messages.
std::pair<int, std::string> Validate(const std::string& path) {
    // The path goes to the shell in single quotes, and "2>&1" sends the tool's error messages into
    // the same pipe so they are read along with its normal output.
    const std::string command = "desktop-file-validate '" + path + "' 2>&1";
    std::FILE* pipe = popen(command.c_str(), "r");
    std::string output;
    char buffer[256];
    // fgets reads at most 255 characters per call, so a long message arrives in pieces that are
    // appended in order until end of input.
    while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) {
        output += buffer;
    }
    // pclose yields the command's wait status, so zero means the tool exited with status 0.
    return {pclose(pipe), output};
}

// Members are built in declaration order: the temporary directory first, then XDG_CONFIG_HOME
// pointed at its path, then the expected entry path inside it.
class Autostart : public testing::Test {
  protected:
    TemporaryDirectory Config;
    ScopedEnvironment ConfigHome{"XDG_CONFIG_HOME", Config.Path.c_str()};
    std::string Entry = Config.File("autostart/tidewell.desktop");
};

TEST_F(Autostart, EntryIsWrittenValidAndRemoved) {
    EXPECT_EQ(AutostartEntryPath(), Entry);
    EXPECT_FALSE(StartsWithDesktop());
    // The space in the program path checks that the Exec value is written in quotes.
    ASSERT_TRUE(SetStartWithDesktop(true, "/opt/Moon apps/tidewell", "/home/ann/sky"));
    EXPECT_TRUE(StartsWithDesktop());
    const auto [status, messages] = Validate(Entry);
    EXPECT_EQ(status, 0) << messages;
    EXPECT_EQ(messages, "");
    const std::string text = ReadFileBytes(Entry);
    EXPECT_NE(text.find("\nExec=\"/opt/Moon apps/tidewell\"\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\nPath=/home/ann/sky\n"), std::string::npos) << text;

    ASSERT_TRUE(SetStartWithDesktop(false, "", ""));
    EXPECT_FALSE(std::filesystem::exists(Entry));
    EXPECT_FALSE(StartsWithDesktop());
    // Turning the entry off when none exists still reports success.
    EXPECT_TRUE(SetStartWithDesktop(false, "", "")); // nothing left to remove
}

// Characters the Exec line reserves are escaped so the desktop runs exactly this program.
TEST_F(Autostart, ReservedCharactersAreEscaped) {
    ASSERT_TRUE(SetStartWithDesktop(true, "/tmp/a\"b$c`d\\e%f", " lead"));
    const auto [status, messages] = Validate(Entry);
    EXPECT_EQ(status, 0) << messages;
    const std::string text = ReadFileBytes(Entry);
    // Each "\\\\" in this literal is two backslashes in the file. Quote, dollar and backtick each
    // get a doubled backslash, a backslash becomes four, and "%" becomes "%%".
    EXPECT_NE(text.find("\nExec=\"/tmp/a\\\\\"b\\\\$c\\\\`d\\\\\\\\e%%f\"\n"), std::string::npos)
        << text;
    // A leading space in the working directory is written as "\s".
    EXPECT_NE(text.find("\nPath=\\slead\n"), std::string::npos) << text;
}

TEST_F(Autostart, EntryHiddenByTheDesktopCountsAsOff) {
    ASSERT_TRUE(SetStartWithDesktop(true, "/usr/bin/tidewell", "/home/ann"));
    WriteFileBytes(Entry, ReadFileBytes(Entry) + "Hidden=true\n");
    EXPECT_FALSE(StartsWithDesktop());
}

// The relative XDG_CONFIG_HOME is passed over, and HOME/.config is used instead.
TEST_F(Autostart, RelativeConfigHomeIsIgnoredForHome) {
    const ScopedEnvironment relative{"XDG_CONFIG_HOME", "relative/config"};
    const ScopedEnvironment home{"HOME", "/home/ann"};
    EXPECT_EQ(AutostartEntryPath(), "/home/ann/.config/autostart/tidewell.desktop");
}

TEST_F(Autostart, UnwritableFolderIsReported) {
    // A plain file named autostart blocks the folder, so writing fails and no entry counts as
    // present.
    WriteFileBytes(Config.File("autostart"), "a file where the folder should be");
    EXPECT_FALSE(SetStartWithDesktop(true, "/usr/bin/tidewell", "/home/ann"));
    EXPECT_FALSE(StartsWithDesktop());
}

} // namespace
