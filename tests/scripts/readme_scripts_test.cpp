// Every script the README tells a reader to run is stored in git with its run bit, so the
// commands work as typed on a fresh clone.
#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>

#include "platform/command_output.h"
#include "platform/temporary_directory.h"

namespace {

const std::string kSourceDir = TIDEWELL_SOURCE_DIR;

// The paths under scripts/ that the text names.
std::set<std::string> ScriptsNamedIn(const std::string& text) {
    std::set<std::string> scripts;
    const std::regex named(R"(scripts/[A-Za-z0-9_.-]+)");
    for (auto match = std::sregex_iterator(text.begin(), text.end(), named);
         match != std::sregex_iterator(); ++match) {
        scripts.insert(match->str());
    }
    return scripts;
}

// What `git ls-files -s` says of the path: "<mode> <hash> <stage>\t<path>", or empty when
// git does not track it (or git cannot be run).
std::string GitIndexEntry(const std::string& path) {
    return CommandOutput("git -C '" + kSourceDir + "' ls-files -s -- '" + path + "' 2>/dev/null");
}

bool InsideGitCheckout() {
    return CommandOutput("git -C '" + kSourceDir + "' rev-parse --is-inside-work-tree 2>/dev/null")
        .starts_with("true");
}

} // namespace

TEST(ReadmeScripts, EveryScriptTheReadmeNamesIsTrackedAsExecutable) {
    if (!InsideGitCheckout()) {
        GTEST_SKIP() << "the sources are not a git checkout, so there is no index to check";
    }
    const std::set<std::string> scripts = ScriptsNamedIn(ReadFileBytes(kSourceDir + "/README.md"));
    ASSERT_TRUE(scripts.contains("scripts/run"));
    ASSERT_TRUE(scripts.contains("scripts/test"));
    for (const std::string& script : scripts) {
        const std::string entry = GitIndexEntry(script);
        ASSERT_FALSE(entry.empty()) << script << " is named in the README but not tracked";
        EXPECT_TRUE(entry.starts_with("100755 ")) << script << " lacks its run bit: " << entry;
    }
}
