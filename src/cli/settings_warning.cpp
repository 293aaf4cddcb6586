/*
 * Prints a warning when the settings file cannot be read, so that a run on the default settings is
 * not taken for one on the file's settings.
 */
#include "cli/settings_warning.h"

#include "cli/quoted_argument.h"
#include "platform/private_profile.h"
#include "settings/settings_file_problem.h"

void WarnAboutUnusableSettingsFile(const std::string& path, std::FILE* messages) {
    // Passing false asks about reading the file. Zero means there is nothing to report.
    const int error = ProfileFileError(path.c_str(), false);
    if (error != 0) {
        std::fprintf(messages,
                     "tidewell-info: warning: cannot read settings file %s: %s; using the "
                     "default settings\n",
                     Quoted(path).c_str(), DescribeSettingsFileError(error).c_str());
    }
}
