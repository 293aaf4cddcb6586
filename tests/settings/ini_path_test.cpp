/*
 * Checks how the INI file's path is built and chosen. BuildIniPath joins a directory and the file
 * name. ChooseIniPath chooses between the working directory, the XDG config folder and the home
 * folder, given whether a file already exists in the working directory.
 */
#include <gtest/gtest.h>

#include <string>

#include "settings/ini_path.h"

TEST(IniPath, OneSeparatorBeforeTheFileNameAndNoLengthLimit) {
    const std::string longDirectory = "/home/" + std::string(300, 'd');
    struct Case {
        std::string Directory;
        std::string Expected;
    };
    // Trailing slashes collapse to one separator, so even // gives /TIDEWELL.INI. An empty
    // directory gives the bare name. The 300-character directory shows the path is not cut.
    const Case cases[] = {{"/home/ann", "/home/ann/TIDEWELL.INI"},
                          {"/home/ann/", "/home/ann/TIDEWELL.INI"},
                          {"/", "/TIDEWELL.INI"},
                          {"//", "/TIDEWELL.INI"},
                          {"", "TIDEWELL.INI"},
                          {longDirectory, longDirectory + "/TIDEWELL.INI"}};
    for (const Case& c : cases) {
        EXPECT_EQ(BuildIniPath(c.Directory), c.Expected) << c.Directory;
    }
}

TEST(IniPath, WorkingDirectoryFileFirstThenTheUserConfigFolder) {
    struct Case {
        const char* What;
        bool WorkingFileExists;
        std::string XdgConfigHome;
        std::string Home;
        std::string Expected;
    };
    // The order is: an existing working file, then an absolute XDG_CONFIG_HOME with tidewell, then
    // HOME/.config/tidewell, then the working directory when HOME is empty. A relative
    // XDG_CONFIG_HOME counts as unset.
    const Case cases[] = {
        {"a file here wins", true, "/cfg", "/home/ann", "/work/TIDEWELL.INI"},
        {"XDG_CONFIG_HOME", false, "/cfg", "/home/ann", "/cfg/tidewell/TIDEWELL.INI"},
        {"XDG_CONFIG_HOME with a slash", false, "/cfg/", "/home/ann", "/cfg/tidewell/TIDEWELL.INI"},
        {"no XDG_CONFIG_HOME", false, "", "/home/ann", "/home/ann/.config/tidewell/TIDEWELL.INI"},
        {"a relative one is ignored", false, "cfg", "/home/ann",
         "/home/ann/.config/tidewell/TIDEWELL.INI"},
        {"home is the root", false, "", "/", "/.config/tidewell/TIDEWELL.INI"},
        {"nowhere else to go", false, "", "", "/work/TIDEWELL.INI"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ChooseIniPath("/work", c.WorkingFileExists, c.XdgConfigHome, c.Home), c.Expected)
            << c.What;
    }
}
