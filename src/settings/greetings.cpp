/*
 * Builds the welcome message around the full settings path and tells whether loaded settings were
 * written by an older version of the program.
 */
#include "settings/greetings.h"

#include "settings/settings_file.h"

std::string WelcomeText(const std::string& iniPath) {
    return "Tidewell will be using:\n\n" + iniPath +
           "\n\n"
           "to save your personal settings.\n"
           "If this is your first time running\n"
           "Tidewell, simply click the \"OK\"\n"
           "button to proceed.\n\n"
           "If it's not, then see the section\n"
           "\"Troubleshooting\" in the on-line\n"
           "help system for more information.\n\n"
           "Enjoy Tidewell!";
}

bool WrittenByOlderVersion(const Settings& settings) {
    // Major and minor are each compared on their own, so a file of 1.2 read by a program of 1.3
    // counts as older.
    return settings.VersionMajor < ProgramVersionMajor ||
           settings.VersionMinor < ProgramVersionMinor;
}
