/*
 * Checks that saves replace a file as a whole. A save killed by a 4 KiB file-size limit leaves the
 * old bytes in place. It also leaves a temporary named from the path, .tmp, the dead process's id
 * and -0, with mode 0600. The next save removes that temporary but keeps a live process's
 * temporary and names that only look alike. WriteWholeFile writes through symbolic links and keeps
 * permission bits. On failure it returns false with errno set and leaves no file behind.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/file_replacement.h"
#include "platform/private_profile.h"
#include "platform/temporary_directory.h"

namespace {

std::vector<std::string> Entries(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    // Directory order is unspecified; sorting lets a test compare the result with a fixed list.
    std::sort(names.begin(), names.end());
    return names;
}

mode_t ModeOf(const std::string& path) {
    struct stat status {};
    EXPECT_EQ(stat(path.c_str(), &status), 0) << path;
    // The mask keeps the permission, setuid, setgid and sticky bits and drops the file type, so a
    // regular 0600 file gives 0600.
    return status.st_mode & 07777;
}

// Runs a save of a 1 MiB value in a child process that the system kills when its file
// passes 4 KiB (as a kill in the middle of a save would), and returns the child's id.
pid_t KillASaveHalfway(const std::string& path) {
    const pid_t child = fork();
    if (child == 0) {
        const rlimit fileSize{4096, 4096};
        // SIGXFSZ's default action also dumps core; a zero core limit keeps the kill from writing
        // a core file.
        const rlimit noCore{0, 0};
        setrlimit(RLIMIT_CORE, &noCore);
        setrlimit(RLIMIT_FSIZE, &fileSize);
        // 1 << 20 is 1048576 bytes, far past the 4096-byte limit, so the save dies while writing
        // its temporary.
        const std::string value(1 << 20, 'v');
        WritePrivateProfileString("Tidewell", "Big", value.c_str(), path.c_str());
        // _exit keeps the child away from the parent's test machinery; reaching it means the save
        // finished, which the status check then reports.
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ) << status;
    return child;
}

TEST(FileReplacement, AKilledSaveLeavesAPrivateTemporaryThatTheNextSaveRemoves) {
    TemporaryDirectory directory;
    const std::string path = directory.File("TIDEWELL.INI");
    WriteFileBytes(path, "[Tidewell]\r\nLLCity=Hobart\r\n");
    ASSERT_EQ(chmod(path.c_str(), 0600), 0);
    // Temporaries that are not a dead process's own stay: a live process's (ours) and
    // names that only look alike.
    const std::string live = path + ".tmp" + std::to_string(getpid()) + "-7";
    // .tmpabc has no number, .tmp12x-0 has a malformed one and .bak another suffix, so none of
    // these names a dead process's temporary.
    const std::string others[] = {live, path + ".tmpabc", path + ".tmp12x-0", path + ".bak"};
    for (const std::string& other : others) {
        WriteFileBytes(other, "other");
    }

    const pid_t killed = KillASaveHalfway(path);
    const std::string leftover = path + ".tmp" + std::to_string(killed) + "-0";
    ASSERT_TRUE(std::filesystem::exists(leftover));
    EXPECT_EQ(ModeOf(leftover), 0600u); // the user's place was never readable by others
    EXPECT_EQ(ReadFileBytes(path), "[Tidewell]\r\nLLCity=Hobart\r\n");

    // Nonzero means the save succeeded; it must also remove the killed process's leftover.
    ASSERT_NE(WritePrivateProfileString("Tidewell", "LLCity", "Oslo", path.c_str()), 0);
    EXPECT_FALSE(std::filesystem::exists(leftover));
    for (const std::string& other : others) {
        EXPECT_TRUE(std::filesystem::exists(other)) << other;
    }
    EXPECT_EQ(ModeOf(path), 0600u);
}

TEST(FileReplacement, WholeFilesAreWrittenOrTheFailureIsToldAndNothingIsLeft) {
    TemporaryDirectory directory;
    const std::string path = directory.File("picture.png");
    ASSERT_TRUE(WriteWholeFile(path, "first"));
    ASSERT_EQ(chmod(path.c_str(), 0640), 0);
    const std::string link = directory.File("link.png");
    ASSERT_EQ(symlink(path.c_str(), link.c_str()), 0);
    // Writing through the link changes the target's bytes; the link stays a link and the target
    // keeps 0640.
    ASSERT_TRUE(WriteWholeFile(link, "second"));
    EXPECT_EQ(ReadFileBytes(path), "second");
    EXPECT_EQ(ModeOf(path), 0640u);
    EXPECT_TRUE(std::filesystem::is_symlink(link));

    struct Case {
        std::string Path;
        int Error;
    };
    const Case failures[] = {
        {"/dev/full", ENOSPC},
        {directory.Path, EISDIR},
        {directory.File("missing/picture.png"), ENOENT},
    };
    for (const Case& c : failures) {
        // Reset so a value left from an earlier call cannot pass the check.
        errno = 0;
        EXPECT_FALSE(WriteWholeFile(c.Path, std::string(100000, 'p'))) << c.Path;
        EXPECT_EQ(errno, c.Error) << c.Path;
    }
    // Only the two named entries remain, so the failed writes left no temporary in the folder.
    EXPECT_EQ(Entries(directory.Path), (std::vector<std::string>{"link.png", "picture.png"}));
}

} // namespace
