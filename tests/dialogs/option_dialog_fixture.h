// The fixture for tests of the option dialogs: the real applet on the offscreen desktop (the
// shell's fixture), where a test scripts the next dialog, opens it as the user does from the
// system menu and then looks at the settings, the settings file and what was brought up to
// date. No wave file is found unless the test puts one into the working directory.
#pragma once

#include <sys/stat.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "platform/platform_testing.h"
#include "qt_support/dialog_actions.h"
#include "window/shell_fixture.h"

// One "key=value" line of the settings file.
struct IniEntry {
    std::string Key;
    std::string Value;
    bool operator==(const IniEntry&) const = default;
};

// The warning shown when the settings file cannot be written.
inline constexpr const char* ReadOnlyWarning =
    "TIDEWELL.INI is marked as Read-Only\r    Your changes cannot be saved";

// A wave file of a few milliseconds of silence: 8-bit mono PCM at 8000 samples a second.
inline std::string SilentWave() {
    constexpr uint32_t kSamples = 80;
    constexpr uint32_t kRate = 8000;
    std::string wave;
    const auto word = [&wave](uint32_t value, int bytes) {
        for (int byte = 0; byte < bytes; ++byte) {
            wave.push_back(static_cast<char>((value >> (8 * byte)) & 0xFF));
        }
    };
    wave += "RIFF";
    word(36 + kSamples, 4);
    wave += "WAVEfmt ";
    word(16, 4);    // format chunk size
    word(1, 2);     // PCM
    word(1, 2);     // mono
    word(kRate, 4); // samples a second
    word(kRate, 4); // bytes a second
    word(1, 2);     // bytes a sample frame
    word(8, 2);     // bits a sample
    wave += "data";
    word(kSamples, 4);
    wave.append(kSamples, static_cast<char>(0x80)); // the 8-bit middle level
    return wave;
}

class OptionDialogTest : public ShellTest {
  protected:
    void SetUp() override {
        ShellTest::SetUp();
        const std::string nowhere = directory.File("no-data-folder");
        UseDataFolders(nowhere, nowhere);
    }

    // Starts the applet with a settings file of the current version (the defaults changed
    // by change) and forgets what start-up showed and played.
    void StartWith(const std::function<void(Settings&)>& change) {
        WriteSettings(change);
        Start();
        TakeMessageBoxes();
        TakeDesktopRequests();
    }

    // The user picks the system menu command that opens a dialog; script acts in it.
    void OpenFromMenu(unsigned command, ModalScripts::Script script) {
        modals.ScriptNextDialog(std::move(script));
        SendMessage(mainWindow, WM_SYSCOMMAND, command, 0);
    }

    // The settings file's lines below its section header, in file order.
    std::vector<IniEntry> IniEntries() const {
        std::vector<IniEntry> entries;
        // The file the applet uses: the working directory's, or the configuration folder's
        // when the test started without one.
        std::string text =
            ReadFileBytes(app.Window.IniPath.empty() ? IniPath() : app.Window.IniPath);
        size_t start = 0;
        while (start < text.size()) {
            size_t end = text.find('\n', start);
            end = end == std::string::npos ? text.size() : end;
            std::string line = text.substr(start, end - start);
            if (!line.empty() && line.back() == '\r') {
                line.pop_back();
            }
            const size_t equals = line.find('=');
            if (equals != std::string::npos) {
                entries.push_back({line.substr(0, equals), line.substr(equals + 1)});
            }
            start = end + 1;
        }
        return entries;
    }

    // The value of key in the settings file; empty when the key is missing.
    std::string IniValue(const std::string& key) const {
        for (const IniEntry& entry : IniEntries()) {
            if (entry.Key == key) {
                return entry.Value;
            }
        }
        return {};
    }

    // A wave file of that name in the working directory, where sounds are looked up first.
    std::string PutSoundFile(const std::string& name) const {
        const std::string path = directory.File(name);
        WriteFileBytes(path, SilentWave());
        return path;
    }

    void MakeSettingsFileReadOnly() const { ASSERT_EQ(chmod(IniPath().c_str(), 0444), 0); }
};
