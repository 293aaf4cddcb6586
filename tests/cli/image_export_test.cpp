// tidewell-info's pictures as a user makes them: the built program run in a directory of the
// test's own, its PNG files read back pixel by pixel.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <QImage>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include "platform/temporary_directory.h"

namespace {

// A fixed US Eastern zone rule, so that local times mean the same on every machine.
constexpr const char* EasternZone = "TZ=EST5EDT,M3.2.0,M11.1.0";
// The full Moon of 21 June 2024 stands above the horizon at this time in Ithaca.
constexpr const char* FullMoonEvening = "--at '2024-06-21 22:30:00'";

// Settings without background, sky or clock: only the Moon is painted on the icon.
constexpr const char* BareMoonSettings = "[Tidewell]\nLLBENone=1\nLLBETwi=0\nLLBEInSky=0\n"
                                         "BackgroundSelection=0\nTextSelection=0\nClkNoClock=1\n"
                                         "ClkTopClock=0\n";

constexpr QRgb Lit = 0xFFFFFFFF;  // the default lit part, white
constexpr QRgb Dark = 0xFF000000; // the default dark part, black

class TidewellInfoPictures : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(std::filesystem::exists(Program()))
            << "build the tidewell-info target first: " << Program();
        WriteFileBytes(Here.File("TIDEWELL.INI"), BareMoonSettings);
    }

    // The program beside the test programs' folder (the build folder).
    static std::string Program() {
        const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe");
        return (self.parent_path().parent_path() / "tidewell-info").string();
    }

    // Runs the program in the test's directory; its exit status, error output in Err.
    int Run(const std::string& arguments) {
        const std::string errors = Here.File("errors.txt");
        const std::string command = "cd '" + Here.Path + "' && " + EasternZone + " '" + Program() +
                                    "' " + arguments + " >/dev/null 2>'" + errors + "'";
        const int status = std::system(command.c_str());
        Err = ReadFileBytes(errors);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    QImage Picture(const std::string& name) const {
        return QImage(QString::fromStdString(Here.File(name)))
            .convertToFormat(QImage::Format_ARGB32);
    }

    TemporaryDirectory Here;
    std::string Err;
};

TEST_F(TidewellInfoPictures, IconIsTheMinimizedPictureTransparentWhereNothingIsPainted) {
    ASSERT_EQ(Run(std::string(FullMoonEvening) + " --icon icon.png"), 0) << Err;
    const QImage icon = Picture("icon.png");
    ASSERT_EQ(icon.size(), QSize(36, 36));
    EXPECT_EQ(qAlpha(icon.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(icon.pixel(35, 35)), 0);
    EXPECT_EQ(icon.pixel(18, 18), Lit);
    EXPECT_EQ(icon.pixel(5, 18), Lit);
}

TEST_F(TidewellInfoPictures, ScaleEnlargesEachPixelIntoABlockWithoutSmoothing) {
    ASSERT_EQ(Run(std::string(FullMoonEvening) + " --icon icon.png --scale 4 --icon=big.png"), 0)
        << Err;
    // The later --icon names the file; the picture is the same at any scale.
    ASSERT_FALSE(std::filesystem::exists(Here.File("icon.png")));
    ASSERT_EQ(Run(std::string(FullMoonEvening) + " --icon small.png"), 0) << Err;
    const QImage small = Picture("small.png");
    const QImage big = Picture("big.png");
    ASSERT_EQ(big.size(), QSize(144, 144));
    for (int y = 0; y < 144; ++y) {
        for (int x = 0; x < 144; ++x) {
            ASSERT_EQ(big.pixel(x, y), small.pixel(x / 4, y / 4)) << x << "," << y;
        }
    }
}

TEST_F(TidewellInfoPictures, PhaseSheetShowsTheEightOrbitPositionsInTwoRows) {
    ASSERT_EQ(Run(std::string(FullMoonEvening) + " --phases phases.png"), 0) << Err;
    const QImage sheet = Picture("phases.png");
    ASSERT_EQ(sheet.size(), QSize(4 * 36 + 3 * 4, 2 * 36 + 4));
    // Tile n at column n % 4, row n / 4, 40 pixels apart; its middle row, near each rim.
    const auto at = [&](int tile, int x) {
        return sheet.pixel((tile % 4) * 40 + x, (tile / 4) * 40 + 18);
    };
    const QRgb expected[8][2] = {{Dark, Dark}, {Dark, Lit}, {Dark, Lit}, {Dark, Lit},
                                 {Lit, Lit},   {Lit, Dark}, {Lit, Dark}, {Lit, Dark}};
    for (int tile = 0; tile < 8; ++tile) {
        EXPECT_EQ(at(tile, 3), expected[tile][0]) << "tile " << tile;
        EXPECT_EQ(at(tile, 32), expected[tile][1]) << "tile " << tile;
    }
    EXPECT_EQ(qAlpha(sheet.pixel(37, 18)), 0); // the gap between the tiles
}

TEST_F(TidewellInfoPictures, PageFillsTheRestoredClientAreaOfTheSizeAsked) {
    ASSERT_EQ(Run(std::string(FullMoonEvening) + " --page page.png"), 0) << Err;
    QImage page = Picture("page.png");
    ASSERT_EQ(page.size(), QSize(800, 600));
    EXPECT_EQ(page.pixel(400, 590), 0xFF000000u); // the black page of "Transparent"
    EXPECT_EQ(page.pixel(0, 300), 0xFFFFFFFFu);   // its white outline
    EXPECT_EQ(page.pixel(18, 18), Lit);           // the Moon in the corner

    ASSERT_EQ(Run(std::string(FullMoonEvening) + " --page page.png --size 640x480"), 0) << Err;
    page = Picture("page.png");
    ASSERT_EQ(page.size(), QSize(640, 480));
    EXPECT_EQ(page.pixel(639, 200), 0xFFFFFFFFu);
}

// The rows' left limb: the distinct x of each row's first painted pixel.
std::set<int> LimbEdges(const QImage& picture) {
    std::set<int> edges;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (qAlpha(picture.pixel(x, y)) != 0) {
                edges.insert(x);
                break;
            }
        }
    }
    return edges;
}

TEST_F(TidewellInfoPictures, DprPaintsAtTheFinerPixelsNotAnEnlargedCopy) {
    ASSERT_EQ(Run(std::string(FullMoonEvening) + " --icon small.png"), 0) << Err;
    ASSERT_EQ(Run(std::string(FullMoonEvening) + " --icon big.png --dpr 2"), 0) << Err;
    const QImage small = Picture("small.png");
    const QImage big = Picture("big.png");
    ASSERT_EQ(big.size(), QSize(72, 72));
    EXPECT_EQ(big.pixel(36, 36), Lit);
    EXPECT_EQ(qAlpha(big.pixel(0, 0)), 0);
    // A pixel-doubled copy would have as many distinct limb positions as the small one.
    EXPECT_GT(LimbEdges(big).size(), LimbEdges(small).size());

    ASSERT_EQ(Run(std::string(FullMoonEvening) + " --page page.png --size 640x480 --dpr 2"), 0)
        << Err;
    EXPECT_EQ(Picture("page.png").size(), QSize(1280, 960));
}

TEST_F(TidewellInfoPictures, RefusesOptionsThatDoNotGoTogetherWithStatus2) {
    for (const char* arguments :
         {"--size 640x480", "--page p.png --size 640", "--page p.png --size 0x480",
          "--page p.png --size 9000x480", "--icon i.png --scale 0", "--icon i.png --scale 33",
          "--scale 2", "--page p.png --scale 2", "--icon i.png --csv", "--icon", "--dpr 2",
          "--icon i.png --dpr 0", "--icon i.png --dpr 5", "--icon i.png --dpr 1.5"}) {
        EXPECT_EQ(Run(arguments), 2) << arguments;
        EXPECT_NE(Err, "") << arguments;
    }
    EXPECT_FALSE(std::filesystem::exists(Here.File("i.png")));
    EXPECT_FALSE(std::filesystem::exists(Here.File("p.png")));
}

TEST_F(TidewellInfoPictures, AFileThatCannotBeWrittenIsNamedWithStatus1) {
    EXPECT_EQ(Run("--icon missing-folder/icon.png"), 1);
    EXPECT_NE(Err.find("cannot write 'missing-folder/icon.png': No such file or directory"),
              std::string::npos)
        << Err;
}

} // namespace
