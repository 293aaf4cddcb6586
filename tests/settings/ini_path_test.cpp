#include <gtest/gtest.h>

#include <string>

#include "settings/ini_path.h"

TEST(IniPath, OneSeparatorBeforeTheFileNameAndNoLengthLimit) {
    const std::string longDirectory = "/home/" + std::string(300, 'd');
    struct Case {
        std::string Directory;
        std::string Expected;
    };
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
