/*
 * Tests screen dumps in two ways. The fixture tests draw pixels on a bare display, dump it with a
 * ScreenDumper of their own, and decode the printer file back into dots to compare with what was
 * drawn. The program tests queue keys and checks on a harness; nothing plays until run(), when the
 * checks copy the screen or inspect it between keys. Page numbers come from the files in the dump
 * folder, so each test works in a temporary folder of its own.
 */
#include "invlaplace/screen/screen_dump.h"
#include "invlaplace/tests/program_harness.h"
#include "invlaplace/tests/screen_dump_decoder.h"
#include "platform/testing/temporary_folder.h"
#include "platform/text/cp866.h"
#include "platform/text/cp866_literal.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace invlaplace {
namespace {

using namespace platform::literals;

// Binary mode keeps the printer bytes untranslated. A file that cannot be opened reads as an empty
// string, not as an error.
std::string fileText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class ScreenDumperTest : public ::testing::Test {
protected:
    void SetUp() override { display_.setMode(platform::VideoMode::Graphics640x350x16); }

    DumpReport dump(DumpKind kind = DumpKind::FullScreen) {
        return dumper_.dump(display_, kind, inks_, folder_, [this] { ++bells_; });
    }

    platform::testing::TemporaryFolder temporary_{"invlaplace_dumper"};
    // Initialised from temporary_, so it must stay declared after it.
    const std::filesystem::path folder_ = temporary_.path();
    platform::Display display_;
    ScreenDumper dumper_;
    // Full-screen dumps print the listed colours, 3 and 14; graph-window dumps print all but the
    // second value, 0.
    InkColours inks_{{3, 14}, 0};
    int bells_ = 0;
};

TEST_F(ScreenDumperTest, NumbersThePagesAndStopsAfterTheNinetyNinth) {
    for (int i = 1; i <= 99; ++i) {
        DumpReport result = dump();
        ASSERT_EQ(result.ending, DumpEnding::Written)
            << i << ": " << platform::cp866ToUtf8(result.written.message());
    }
    EXPECT_TRUE(std::filesystem::exists(folder_ / "page01.prn"));
    EXPECT_TRUE(std::filesystem::exists(folder_ / "page01.png"));
    EXPECT_TRUE(std::filesystem::exists(folder_ / "page99.prn"));
    // Two bells for each page written. The refused dumps below must add none, so the count stays
    // at 198.
    EXPECT_EQ(bells_, 2 * 99);
    EXPECT_EQ(dump().ending, DumpEnding::NoPagesLeft);
    EXPECT_EQ(dump().ending, DumpEnding::NoPagesLeft);
    EXPECT_EQ(bells_, 2 * 99);
    // One .prn and one .png per page, 198 files, with nothing else left in the folder.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder_),
                            std::filesystem::directory_iterator()),
              2 * 99);
}

// The pages of an earlier run stay: a new run numbers on from the first free page.
TEST_F(ScreenDumperTest, AddsToThePagesOfAnEarlierRun) {
    ASSERT_EQ(dump().ending, DumpEnding::Written);
    ASSERT_EQ(dump().ending, DumpEnding::Written);
    const std::string first = fileText(folder_ / "page01.prn");
    // A fresh dumper has no count of its own to go by, so it must find pages 1 and 2 in the
    // folder.
    ScreenDumper nextRun;
    DumpReport result = nextRun.dump(display_, DumpKind::FullScreen, inks_, folder_, nullptr);
    EXPECT_EQ(result.fileName, "page03.prn");
    EXPECT_EQ(fileText(folder_ / "page01.prn"), first);
    // A page whose picture alone is left is taken too.
    std::filesystem::remove(folder_ / "page04.prn");
    // Page 4 would be next after page 3; the lone picture must push the number on to 5 and stay
    // unchanged.
    std::ofstream(folder_ / "page04.png") << "kept";
    EXPECT_EQ(nextRun.dump(display_, DumpKind::FullScreen, inks_, folder_, nullptr).fileName,
              "page05.prn");
    EXPECT_EQ(fileText(folder_ / "page04.png"), "kept");
}

TEST_F(ScreenDumperTest, OnlyTheSixteenColourScreenIsDumped) {
    display_.setMode(platform::VideoMode::Graphics640x200x2);
    EXPECT_EQ(dump().ending, DumpEnding::NotThisMode);
    EXPECT_EQ(dumper_.lastPageWritten(), 0);
    EXPECT_EQ(bells_, 0);
    EXPECT_TRUE(std::filesystem::is_empty(folder_));
}

TEST_F(ScreenDumperTest, FullScreenPrintsTheInkColoursOnly) {
    platform::GraphicsScreen& screen = display_.graphics();
    screen.setPixel(0, 0, 3);      // ink
    screen.setPixel(9, 0, 14);     // ink
    screen.setPixel(10, 0, 1);     // background
    screen.setPixel(639, 349, 3);  // last pixel of the last band
    ASSERT_EQ(dump().ending, DumpEnding::Written);
    testing::PrintedPage page = testing::decodePrintedPage(fileText(folder_ / "page01.prn"), 640);
    // The digit 3 is written \x33 because a plain 3 after \x1b would be read as part of the same
    // hex escape.
    EXPECT_EQ(page.header, std::string("\x1b@\x1bx0\x1b\x33\x18"));
    // Bands are 8 dots high, so 350 rows need 44 bands, or 352 rows. Row 349 is the sixth of the
    // last band, and the total of 3 below shows the two spare rows stay blank.
    ASSERT_EQ(page.dots.size(), 44u * 8);
    EXPECT_TRUE(page.dot(0, 0));
    EXPECT_TRUE(page.dot(9, 0));
    EXPECT_FALSE(page.dot(10, 0));
    EXPECT_TRUE(page.dot(639, 349));
    int dots = 0;
    for (const auto& row : page.dots)
        dots += static_cast<int>(std::count(row.begin(), row.end(), true));
    EXPECT_EQ(dots, 3);
}

// The window is columns 168 to 631 and rows 14 to 321, or 464 by 308 dots. Colour 1 surrounds it
// and the marked corners have blank neighbours, so a window cut one pixel off would show up as
// wrong dots.
TEST_F(ScreenDumperTest, GraphWindowPrintsEverythingButTheGraphBackground) {
    platform::GraphicsScreen& screen = display_.graphics();
    screen.clear(1);
    for (int y = 14; y <= 321; ++y) {
        for (int x = 168; x <= 631; ++x) screen.setPixel(x, y, 0);
    }
    screen.setPixel(168, 14, 5);
    screen.setPixel(631, 321, 2);
    ASSERT_EQ(dump(DumpKind::GraphWindow).ending, DumpEnding::Written);
    testing::PrintedPage page = testing::decodePrintedPage(fileText(folder_ / "page01.prn"), 464);
    EXPECT_EQ(page.header, std::string("\x1b@\x1bx0\x1bl\x0c\x1b\x33\x18"));
    EXPECT_TRUE(page.dot(0, 0));
    EXPECT_TRUE(page.dot(463, 307));
    EXPECT_FALSE(page.dot(1, 0));
    EXPECT_FALSE(page.dot(462, 307));
}

TEST_F(ScreenDumperTest, AFolderThatCannotBeWrittenIsReported) {
    DumpReport result =
        dumper_.dump(display_, DumpKind::FullScreen, inks_, folder_ / "missing", [] {});
    EXPECT_EQ(result.ending, DumpEnding::Failed);
    EXPECT_EQ(result.fileName, "page01.prn");
    EXPECT_FALSE(result.written.ok());
    EXPECT_EQ(result.written.subject(), "page01.prn");
    // Messages are in CP866 and are converted to UTF-8 to be searched and printed.
    EXPECT_NE(platform::cp866ToUtf8(result.written.message()).find("page01"), std::string::npos)
        << platform::cp866ToUtf8(result.written.message());
}

// The dumps of the running program, read back against the screen they were taken of.
TEST(ProgramDumps, DumpsDecodeBackToTheScreensInk) {
    testing::ProgramHarness h;
    std::vector<std::uint8_t> degreeScreen;
    std::vector<std::uint8_t> graphScreen;
    // The returned check keeps a reference to the vector, which must therefore outlive run(). The
    // pixels are copied because later keys redraw the screen.
    auto snapshot = [](std::vector<std::uint8_t>& into) {
        return [&into](testing::ProgramHarness& h) {
            auto pixels = h.display.graphics().pixels();
            into.assign(pixels.begin(), pixels.end());
        };
    };
    h.keys("Enter F6 F5");
    h.check(snapshot(degreeScreen));
    // Typing 1 leaves the cursor on the second of b0's six cells; five Rights cross the rest and
    // reach b1, which gets the 3.
    h.keys(R"("0 2" End "1" Down "1" Right Right Right Right Right "3" End F5)");
    h.check(snapshot(graphScreen));
    h.keys("F10");
    ASSERT_EQ(h.run(), 0);
    // Three dump keys are pressed but only two pages may appear: F5 on the degree screen, which
    // has no graph, writes none.
    ASSERT_FALSE(std::filesystem::exists(h.folder / "page03.prn"));

    const std::vector<std::uint8_t> inks = fullScreenInks(h.settings());
    auto screenInk = [&](int x, int y) {
        std::uint8_t c = degreeScreen[static_cast<std::size_t>(y) * 640 + x];
        return std::find(inks.begin(), inks.end(), c) != inks.end();
    };
    testing::PrintedPage screen =
        testing::decodePrintedPage(fileText(h.folder / "page01.prn"), 640);
    EXPECT_EQ(screen.dots, testing::expectedDots(screenInk, 640, 350));

    auto windowInk = [&](int x, int y) {
        // Window dot (0, 0) is screen pixel (168, 14), at index 14 * 640 + 168 = 9128.
        return graphScreen[static_cast<std::size_t>(y + 14) * 640 + x + 168] !=
               h.settings().graphBackground();
    };
    testing::PrintedPage window =
        testing::decodePrintedPage(fileText(h.folder / "page02.prn"), 464);
    EXPECT_EQ(window.dots, testing::expectedDots(windowInk, 464, 308));
    int inked = 0;
    for (const auto& row : window.dots)
        inked += static_cast<int>(std::count(row.begin(), row.end(), true));
    // An empty graph would match an empty page, so a fair amount of ink is required too.
    EXPECT_GT(inked, 1000);
}

TEST(ProgramDumps, AFailedDumpIsToldOnTheBottomRowAndTheRowComesBack) {
    testing::ProgramHarness h;
    // Must be set before run(), so that the dump meets a folder that does not exist.
    h.files.dumps = h.folder / "missing";
    std::vector<std::uint8_t> before;
    h.keys("Enter");
    h.check([&](testing::ProgramHarness& h) {
        auto pixels = h.display.graphics().pixels();
        before.assign(pixels.begin(), pixels.end());
    });
    h.keys("F6");
    h.check([](testing::ProgramHarness& h) {
        EXPECT_TRUE(
            h.shows(25, 2, h.attributes().highlight,
                    "  Не удалось записать файл page01.prn. Нажмите любую клавишу ..."_cp866));
    });
    h.keys("Space");
    h.check([&](testing::ProgramHarness& h) {
        auto pixels = h.display.graphics().pixels();
        // Compares the whole screen, not just row 25, so a stray change anywhere fails.
        EXPECT_TRUE(std::equal(pixels.begin(), pixels.end(), before.begin(), before.end()));
    });
    h.keys("F10");
    EXPECT_EQ(h.run(), 0);
}

}  // namespace
}  // namespace invlaplace
