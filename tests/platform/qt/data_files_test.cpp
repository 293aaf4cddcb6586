// Data files, sounds and help: the lookup order of a bare name, missing sounds with and
// without the default sound, and the help document in the browser or its absence.
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "platform/data_files.h"
#include "platform/help.h"
#include "platform/sound.h"
#include "qt_support/platform_test.h"

namespace {

namespace fs = std::filesystem;

// Three fresh folders standing for the working directory and the installed and build data
// folders; the working directory is changed for the test's duration.
class DataFilesTest : public PlatformTest {
  protected:
    void SetUp() override {
        PlatformTest::SetUp();
        // mkdtemp replaces the XXXXXX in place with a unique name and creates the folder.
        char pattern[] = "/tmp/tidewell-data-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        root_ = pattern;
        for (const fs::path& folder : {Working(), Installed(), Build()}) {
            fs::create_directories(folder);
        }
        // Saved so TearDown can leave the working folder before removing it.
        previous_ = fs::current_path();
        fs::current_path(Working());
        // Points the installed and build lookups at the fresh folders.
        UseDataFolders(Installed().string(), Build().string());
        // Discards requests made before the test, so each test's counts start empty.
        TakeDesktopRequests();
    }

    void TearDown() override {
        // Restored before remove_all so the process is not left inside a deleted folder.
        fs::current_path(previous_);
        fs::remove_all(root_);
        PlatformTest::TearDown();
    }

    fs::path Working() const { return root_ / "work"; }
    fs::path Installed() const { return root_ / "share"; }
    fs::path Build() const { return root_ / "build"; }

    static std::string Put(const fs::path& folder, const char* name) {
        const fs::path path = folder / name;
        // The content is not sound data; these tests check only where a file is found and what is
        // requested.
        std::ofstream(path) << "not really a sound";
        return path.string();
    }

  private:
    fs::path root_;
    fs::path previous_;
};

TEST_F(DataFilesTest, ABareNameIsLookedForInTheWorkingInstalledAndBuildFolders) {
    const std::vector<std::string> expected{Working().string(), Installed().string(),
                                            Build().string()};
    EXPECT_EQ(DataFileFolders(), expected);

    // Found nowhere: the result is an empty string.
    EXPECT_EQ(FindDataFile("ORDER.WAV"), "");
    // Each copy put in an earlier folder of the order takes over: working, then installed, then
    // build.
    const std::string inBuild = Put(Build(), "ORDER.WAV");
    EXPECT_EQ(FindDataFile("ORDER.WAV"), inBuild);
    const std::string installed = Put(Installed(), "ORDER.WAV");
    EXPECT_EQ(FindDataFile("ORDER.WAV"), installed);
    const std::string working = Put(Working(), "ORDER.WAV");
    EXPECT_EQ(FindDataFile("ORDER.WAV"), working);
}

// An installed tree works wherever it lies: PREFIX/bin/PROGRAM reads PREFIX/share/tidewell,
// whatever prefix the build was configured for.
TEST_F(DataFilesTest, TheInstalledFolderIsShareTidewellBesideTheRunningProgramsFolder) {
    // With empty folders given, the installed folder is derived from the running program's
    // location.
    UseDataFolders("", "");
    // On Linux, /proc/self/exe links to the running program.
    const fs::path programFolder = fs::read_symlink("/proc/self/exe").parent_path();
    const std::vector<std::string> folders = DataFileFolders();
    ASSERT_EQ(folders.size(), 3U);
    EXPECT_EQ(folders[1], (programFolder.parent_path() / "share" / "tidewell").string());
}

TEST_F(DataFilesTest, ANameIsAlsoFoundInLowerCaseAndAPathIsTakenAsItIs) {
    const std::string lower = Put(Build(), "welcome.wav");
    // An upper-case name finds the lower-case file.
    EXPECT_EQ(FindDataFile("WELCOME.WAV"), lower);
    EXPECT_EQ(FindDataFile(lower), lower);
    // A path is not searched for elsewhere: this missing file gives an empty string even though
    // welcome.wav is in the build folder.
    EXPECT_EQ(FindDataFile((Installed() / "welcome.wav").string()), "");
    EXPECT_EQ(FindDataFile(""), "");
}

TEST_F(DataFilesTest, AMissingSoundIsSilentOnlyWhenAskedToBe) {
    // With SND_NODEFAULT, a missing sound gives false, no beep and no sound.
    EXPECT_FALSE(sndPlaySound("CLEARSKY.WAV", SND_ASYNC | SND_NODEFAULT));
    DesktopRequests requests = TakeDesktopRequests();
    EXPECT_EQ(requests.Beeps, 0);
    EXPECT_TRUE(requests.SoundsStarted.empty());

    // Without it, the missing sound is replaced by one beep.
    EXPECT_FALSE(sndPlaySound("WELCOME.WAV", SND_ASYNC));
    requests = TakeDesktopRequests();
    EXPECT_EQ(requests.Beeps, 1);
    EXPECT_TRUE(requests.SoundsStarted.empty());
}

TEST_F(DataFilesTest, AFoundSoundStartsFromWhereTheLookupFoundIt) {
    const std::string sound = Put(Installed(), "OK.WAV");
    EXPECT_TRUE(sndPlaySound("OK.WAV", SND_ASYNC | SND_NODEFAULT));
    // The sound is started from the path found in the installed folder.
    EXPECT_EQ(TakeDesktopRequests().SoundsStarted, std::vector<std::string>{sound});
}

TEST_F(DataFilesTest, TheHelpIndexOpensTheShippedDocument) {
    const std::string document = Put(Build(), "tidewell-help.html");
    HWND window = CreateTestWindow();
    // HELP_INDEX opens the document found in the build folder.
    EXPECT_TRUE(WinHelp(window, "TIDEWELL.HLP", HELP_INDEX, 0));
    EXPECT_EQ(TakeDesktopRequests().DocumentsOpened, std::vector<std::string>{document});
    // HELP_QUIT opens nothing and shows no message.
    EXPECT_TRUE(WinHelp(window, "TIDEWELL.HLP", HELP_QUIT, 0));
    EXPECT_TRUE(TakeDesktopRequests().DocumentsOpened.empty());
    EXPECT_TRUE(TakeMessageBoxes().empty());
}

TEST_F(DataFilesTest, AMissingHelpDocumentIsReportedWithWhereItWasLookedFor) {
    HWND window = CreateTestWindow();
    EXPECT_FALSE(WinHelp(window, "TIDEWELL.HLP", HELP_INDEX, 0));
    EXPECT_TRUE(TakeDesktopRequests().DocumentsOpened.empty());
    const std::vector<MessageBoxRecord> boxes = TakeMessageBoxes();
    // There is one box, owned by the window and captioned Help, naming the document and each of
    // the three folders.
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].Owner, window);
    EXPECT_EQ(boxes[0].Caption, "Help");
    EXPECT_NE(boxes[0].Text.find("tidewell-help.html"), std::string::npos);
    for (const fs::path& folder : {Working(), Installed(), Build()}) {
        EXPECT_NE(boxes[0].Text.find(folder.string()), std::string::npos) << folder;
    }
    EXPECT_TRUE(WinHelp(window, "TIDEWELL.HLP", HELP_QUIT, 0));
}

TEST_F(DataFilesTest, WithoutABrowserTheHelpSaysWhereItsDocumentIs) {
    const std::string document = Put(Installed(), "tidewell-help.html");
    HWND window = CreateTestWindow();
    SetBrowserAvailable(false);
    // The open is still requested, but the call reports failure and a box gives the document's
    // path and mentions a web browser.
    EXPECT_FALSE(WinHelp(window, "TIDEWELL.HLP", HELP_INDEX, 0));
    EXPECT_EQ(TakeDesktopRequests().DocumentsOpened, std::vector<std::string>{document});
    const std::vector<MessageBoxRecord> boxes = TakeMessageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].Owner, window);
    EXPECT_EQ(boxes[0].Caption, "Help");
    EXPECT_NE(boxes[0].Text.find(document), std::string::npos) << boxes[0].Text;
    EXPECT_NE(boxes[0].Text.find("web browser"), std::string::npos) << boxes[0].Text;
}

} // namespace
