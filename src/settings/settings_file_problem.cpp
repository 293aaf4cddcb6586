/*
 * Turns errno values from reading or writing the settings file into short reasons and full
 * messages in the user's words. The messages use carriage returns as line breaks.
 * DescribeSettingsFileError supplies the reason inside both messages of SettingsFileProblemText.
 */
#include "settings/settings_file_problem.h"

#include <cerrno>
#include <cstring>

#include "platform/private_profile.h"

std::string DescribeSettingsFileError(int error) {
    switch (error) {
    case EISDIR:
        return "it is a directory";
    case ENODEV:
        return "it is not a regular file";
    case EFBIG:
        // Shown in whole MiB, since the integer division drops any remainder of the limit.
        return "it is larger than " + std::to_string(ProfileSizeLimit / (1024 * 1024)) + " MiB";
    case ENOSPC:
    case EDQUOT:
        return "the disk is full";
    case EACCES:
    case EPERM:
        return "permission denied";
    case EROFS:
        return "the file system is read-only";
    // For any other error the library's text is used, with its first capital lowered so it reads
    // on from "cannot be read: ".
    default: {
        std::string reason = std::strerror(error);
        if (!reason.empty() && reason[0] >= 'A' && reason[0] <= 'Z') {
            reason[0] = static_cast<char>(reason[0] - 'A' + 'a');
        }
        return reason;
    }
    }
}

bool IsReadOnlyError(int error) {
    return error == EACCES || error == EPERM || error == EROFS;
}

std::string SettingsFileProblemText(const std::string& path, int readError, int writeError) {
    // A read error wins: when both errors are set, only the read message is given.
    if (readError != 0) {
        return "Your settings file\r\r" + path +
               "\r\rcannot be read: " + DescribeSettingsFileError(readError) +
               ".\r\rTidewell starts with the default settings, and settings will not be kept "
               "this session.";
    }
    if (writeError != 0) {
        return "Your settings file\r\r" + path +
               "\r\rcannot be written: " + DescribeSettingsFileError(writeError) +
               ".\r\rTidewell uses the settings in it, but changes will not be kept this "
               "session.";
    }
    return {};
}
