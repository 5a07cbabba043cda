/*
 * Runs small program bodies through runProgram, mostly from key scripts, and checks the exit
 * status, the printed messages and the files left behind. The fixture gives each test its own
 * folder; runWithScript writes the script, then goes through run, which builds the argument list.
 * A body's own result comes back as the status, while 2 stands for a refused start or a failed
 * shot and 3 for a script that ran out. Option reading and the text dump are also tested directly,
 * without the fixture.
 */
#include "platform/host/program.h"
#include "platform/host/host_options.h"
#include "platform/host/shot.h"
#include "platform/text/cp866.h"
#include "png_reading.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace platform {
namespace {

namespace fs = std::filesystem;

class ProgramTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test's name keep tests that run at the same time out of each
        // other's folders.
        folder = fs::path(::testing::TempDir()) /
                 ("host_" + std::to_string(getpid()) + "_" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A run that was killed may have left a folder under the same process id, so it is cleared
        // first.
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    fs::path writeFile(const std::string& name, const std::string& text) {
        // The stream is a temporary and closes at the end of this statement, so the file is
        // complete when its path is returned. Binary mode keeps line ends as they are given.
        std::ofstream(folder / name, std::ios::binary) << text;
        return folder / name;
    }

    static std::string readFile(const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    int run(std::vector<std::string> args, ProgramBody body) {
        // The program name has to go in before any pointer is taken, because inserting moves the
        // strings and would leave earlier pointers dangling.
        args.insert(args.begin(), "testprogram");
        std::vector<char*> argv;
        for (std::string& arg : args) argv.push_back(arg.data());
        // As in main, the list ends with a null pointer that the count leaves out. The strings
        // belong to args, which outlives the call.
        argv.push_back(nullptr);
        return runProgram(static_cast<int>(args.size()), argv.data(), std::move(body));
    }

    // The program run from a key script as `testprogram --keys FILE --shots SHOTS` runs it; the
    // script's file lies beside the test's folder, not in it.
    int runWithScript(const std::string& script, const fs::path& shots, ProgramBody body) {
        // Since the script lies outside the folder, a test can still check that the folder is
        // empty after a run. TearDown does not reach this file, so it is removed below, as soon as
        // the run is over.
        const fs::path keys = folder.string() + ".keys";
        std::ofstream(keys, std::ios::binary) << script;
        const int status =
            run({"--keys", keys.string(), "--shots", shots.string()}, std::move(body));
        fs::remove(keys);
        return status;
    }

    fs::path folder;
};

// Sets the flag when it is destroyed, which shows that the stack of a program body was unwound and
// not just abandoned.
struct Tracker {
    bool* destroyed;
    ~Tracker() { *destroyed = true; }
};

TEST_F(ProgramTest, OptionsComeBeforeTheProgramsOwnArguments) {
    const fs::path script = writeFile("keys.txt", "\"bw\" Enter");
    std::vector<std::string> seen;
    std::string typed;
    const int status =
        run({"--keys", script.string(), "--shots", (folder / "s").string(), "bw", "x"},
            [&](Pc& pc, const std::vector<std::string>& args) {
                seen = args;
                // Key 13 is Enter, the last key of the script. Reading stops there, because one
                // more read would find the script used up and end the run with status 3.
                for (int key = pc.keyboard().readKey(); key != 13; key = pc.keyboard().readKey())
                    typed += static_cast<char>(key);
                // An unusual number, so that it cannot be mistaken for one of the host's own
                // statuses.
                return 7;
            });
    EXPECT_EQ(status, 7);
    EXPECT_EQ(seen, (std::vector<std::string>{"bw", "x"}));
    EXPECT_EQ(typed, "bw");
}

TEST_F(ProgramTest, BadStartsEndWithStatusTwoBeforeTheProgramRuns) {
    // The wrong token stands on the second line, and the message has to name that line.
    const fs::path bad = writeFile("bad.txt", "Enter\nBogus");
    bool ran = false;
    auto body = [&](Pc&, const std::vector<std::string>&) {
        ran = true;
        return 0;
    };
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(run({"--keys", bad.string()}, body), 2);
    const std::string message = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(message.find("line 2: unknown token 'Bogus'"), std::string::npos) << message;
    ::testing::internal::CaptureStderr();
    // A script that cannot be read, then two options without their value; their messages are
    // captured to keep them out of the test output and are not compared.
    EXPECT_EQ(run({"--keys", (folder / "missing.txt").string()}, body), 2);
    EXPECT_EQ(run({"--keys"}, body), 2);
    EXPECT_EQ(run({"--shots"}, body), 2);
    ::testing::internal::GetCapturedStderr();
    EXPECT_FALSE(ran);
}

struct OptionCase {
    std::vector<std::string> args;
    std::string error;                     // empty when the options are read
    std::vector<std::string> programArgs;  // when read
};

TEST(HostOptions, WrongOptionsAreRefusedWithTheirReason) {
    // A bare "--" ends the options and is dropped, even after a program argument: "bw -- --window"
    // leaves bw and --window. A lone "-" and "-5" pass as arguments, while "-x" is taken for an
    // unknown option. An empty value counts as a missing one.
    const OptionCase cases[] = {
        {{"--keys", "k", "bw"}, "", {"bw"}},
        {{"--keys", "k", "--", "--keys", "-x"}, "", {"--keys", "-x"}},
        {{"bw", "--", "--window"}, "", {"bw", "--window"}},
        {{"--keys", "-", "-5", "-"}, "", {"-5", "-"}},
        {{"bw", "--keys", "k"}, "--keys must come before the program's own arguments", {}},
        {{"@", "--help"}, "--help must come before the program's own arguments", {}},
        {{"--keys", "k", "--foo"}, "unknown option --foo", {}},
        {{"bw", "-x"}, "unknown option -x", {}},
        {{"--keys"}, "--keys needs a value", {}},
        {{"--shots", ""}, "--shots needs a value", {}},
    };
    for (const OptionCase& c : cases) {
        const Result<HostOptions> parsed = parseHostOptions(c.args);
        // A successful result has an empty message, so one comparison serves both kinds of case.
        EXPECT_EQ(parsed.message(), c.error) << ::testing::PrintToString(c.args);
        if (parsed.ok()) {
            EXPECT_EQ(parsed.value().programArgs, c.programArgs)
                << ::testing::PrintToString(c.args);
        }
    }
}

TEST_F(ProgramTest, HelpPrintsTheUsageAndEndsWithStatusZero) {
    bool ran = false;
    ::testing::internal::CaptureStdout();
    // This test calls runProgram itself because the usage text goes in together with the body,
    // between the arguments and the lambda. The strings stay in args, and argv just points into
    // them.
    std::vector<std::string> args{"testprogram", "--help"};
    char* argv[] = {args[0].data(), args[1].data(), nullptr};
    const int status = runProgram(2, argv, {"[bw]", {"  bw  black and white"}},
                                  [&](Pc&, const std::vector<std::string>&) {
                                      ran = true;
                                      return 5;
                                  });
    const std::string out = ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(status, 0);
    EXPECT_FALSE(ran);
    // With a start position of 0, rfind can match at the very beginning or not at all, so this
    // checks how the output starts.
    EXPECT_EQ(out.rfind("usage: testprogram [--keys FILE [--shots DIR] [--window]] [bw]\n", 0), 0u)
        << out;
    EXPECT_NE(out.find("  bw  black and white\n"), std::string::npos) << out;
    EXPECT_NE(out.find("--keys FILE"), std::string::npos) << out;
}

TEST_F(ProgramTest, WithoutADisplayOrAScriptTheProgramDoesNotStart) {
    // Left to choose, SDL falls back to a driver that shows nothing: that is no display either.
    unsetenv("SDL_VIDEODRIVER");
    // With neither variable set, SDL finds no X11 or Wayland display even when the tests run on a
    // desktop. The variables stay unset for later tests in the same process.
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    bool ran = false;
    ::testing::internal::CaptureStderr();
    const int status = run({}, [&](Pc&, const std::vector<std::string>&) {
        ran = true;
        return 0;
    });
    const std::string message = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(status, 2);
    EXPECT_FALSE(ran);
    EXPECT_NE(message.find("needs a display or a key script"), std::string::npos) << message;
}

TEST_F(ProgramTest, AUsedUpScriptUnwindsTheProgramWithStatusThree) {
    bool destroyed = false;
    ::testing::internal::CaptureStderr();
    // The script holds a single Enter, so the first readKey returns and the second finds nothing
    // left. The endless loop can therefore end only by an exception, which destroys the tracker on
    // its way out and becomes status 3.
    const int status = runWithScript("Enter", folder, [&](Pc& pc, const std::vector<std::string>&) {
        Tracker tracker{&destroyed};
        while (true) pc.keyboard().readKey();
        // Not reached; it gives the lambda its int result.
        return 0;
    });
    const std::string message = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(status, 3);
    EXPECT_TRUE(destroyed);
    EXPECT_NE(message.find("used up"), std::string::npos);
}

TEST_F(ProgramTest, TheProgramSeesTheVirtualClock) {
    const int status =
        runWithScript("wait 61000 Enter", folder, [](Pc& pc, const std::vector<std::string>&) {
            // The virtual clock starts at midnight on Monday, 1 January 2001; the last field is
            // the weekday, with Sunday as 0. The scripted wait has not passed yet, since no key
            // has been read.
            EXPECT_EQ(pc.now(), (DateTime{2001, 1, 1, 0, 0, 0, 0, 1}));
            // The blocking read lets the 61000 ms of the wait pass, which puts the clock at
            // 00:01:01. The delay below adds the 500 ms.
            pc.keyboard().readKey();
            pc.delay(500);
            const DateTime later = pc.now();
            EXPECT_EQ(later.minute, 1);
            EXPECT_EQ(later.second, 1);
            EXPECT_EQ(later.millisecond, 500);
            return 0;
        });
    EXPECT_EQ(status, 0);
}

TEST_F(ProgramTest, TextShotsHoldThePictureAndTheCells) {
    const int status =
        runWithScript("shot first Enter", folder, [&](Pc& pc, const std::vector<std::string>&) {
            // Column and row count from 1. The two blanks at the end are missing from the text
            // file but show in the picture, where they have the attribute 0x1E.
            pc.console().writeAt(3, 2, utf8ToCp866("Привет, ░▒ x  "), 0x1E);
            // The last cell of the screen: writing there must not scroll, or the greeting would
            // move up from row 2.
            pc.console().writeAt(80, 25, "!", 0x07);
            pc.keyboard().readKey();  // the shot is taken here
            // Written after the shot was taken, so it must appear in neither file.
            pc.console().writeAt(1, 1, "later", 0x07);
            return 0;
        });
    ASSERT_EQ(status, 0);
    // Row 1 is empty and row 2 holds the greeting after two blanks. The loop adds the 22 empty
    // rows from 3 to 24, and row 25 ends with the mark in column 80.
    std::string expected = "\n  Привет, ░▒ x\n";
    for (int row = 3; row < 25; ++row) expected += '\n';
    expected += std::string(79, ' ') + "!\n";
    EXPECT_EQ(readFile(folder / "first.txt"), expected);

    // The same screen is built cell by cell on a second display, this time counting from 0, so
    // that the picture in the file can be compared with one drawn without the console.
    Display display;
    display.text().setCell(80 - 1, 24, TextCell{'!', 0x07});
    const std::string text = utf8ToCp866("Привет, ░▒ x  ");
    // CP866 has one byte for each character, so the byte index is also the distance in columns.
    for (std::size_t i = 0; i < text.size(); ++i)
        display.text().setCell(2 + static_cast<int>(i), 1,
                               TextCell{static_cast<std::uint8_t>(text[i]), 0x1E});
    const Display::Picture rendered = display.render(true);
    testing::ReadPicture shot;
    ASSERT_TRUE(testing::readPng(folder / "first.png", shot));
    EXPECT_EQ(shot.width, 640);
    EXPECT_EQ(shot.height, 400);
    EXPECT_TRUE(shot.argb == rendered.argb);
}

TEST_F(ProgramTest, GraphicsShotsAreThePictureAtTheModesSize) {
    const int status = runWithScript(
        "Enter shot graphic Esc", folder, [&](Pc& pc, const std::vector<std::string>&) {
            // The mode changes between the two reads. The shot stands before Esc in the script and
            // is taken during the second read, when the picture is complete.
            pc.keyboard().readKey();
            pc.display().setMode(VideoMode::Graphics640x350x16);
            // Each column gets one pixel, which moves down a row at a time and starts again at the
            // top after row 349, with the colours repeating every 16 columns.
            for (int x = 0; x < 640; ++x)
                pc.display().graphics().setPixel(x, x % 350, static_cast<std::uint8_t>(x % 16));
            pc.keyboard().readKey();
            return 0;
        });
    ASSERT_EQ(status, 0);
    testing::ReadPicture shot;
    ASSERT_TRUE(testing::readPng(folder / "graphic.png", shot));
    EXPECT_EQ(shot.width, 640);
    EXPECT_EQ(shot.height, 350);
    // In a graphics mode there are no cells to dump, so no text file is written beside the
    // picture.
    EXPECT_FALSE(fs::exists(folder / "graphic.txt"));
    const auto& palette = egaPalette();
    // The samples include both edges and both sides of the jump back to the top: column 349 lies
    // in row 349, while column 351 lies in row 1 with colour 15, at index 1 * 640 + 351 = 991.
    for (int x : {0, 5, 349, 351, 639}) {
        const Rgb colour = palette[static_cast<std::size_t>(x % 16)];
        // A pixel is packed as opaque alpha, red, green and blue, from the highest byte down.
        const std::uint32_t expected = 0xFF000000u | (std::uint32_t{colour.r} << 16) |
                                       (std::uint32_t{colour.g} << 8) | colour.b;
        EXPECT_EQ(shot.argb[static_cast<std::size_t>((x % 350) * 640 + x)], expected) << x;
    }
}

TEST_F(ProgramTest, AShotThatCannotBeWrittenEndsTheRun) {
    // A plain file stands where the shots folder should be, so no picture can be written under
    // that path.
    writeFile("blocker", "a file where a folder should be");
    ::testing::internal::CaptureStderr();
    const int status = runWithScript("shot x Enter", folder / "blocker",
                                     [](Pc& pc, const std::vector<std::string>&) {
                                         pc.keyboard().readKey();
                                         // The body would end with 0, so status 2 shows that the
                                         // failed shot decided the outcome.
                                         return 0;
                                     });
    const std::string message = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(status, 2);
    EXPECT_TRUE(message.starts_with("testprogram: shot x")) << message;
}

TEST_F(ProgramTest, AShotNameThatLeavesTheShotsFolderIsRefusedBeforeTheProgramRuns) {
    // A subfolder, the parent folder, a name that merely begins with two dots, a backslash and a
    // full path are refused alike, while the script is being read.
    for (const char* name : {"sub/x", "..", "..x", "a\\b", "/tmp/x"}) {
        ::testing::internal::CaptureStderr();
        bool ran = false;
        const int status = runWithScript(std::string("shot ") + name + " Enter", folder,
                                         [&](Pc&, const std::vector<std::string>&) {
                                             ran = true;
                                             return 0;
                                         });
        const std::string message = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(status, 2) << name;
        EXPECT_FALSE(ran) << name;
        EXPECT_TRUE(message.starts_with("testprogram: key script, line 1: shot name")) << message;
    }
    // Holds because the script files lie beside the folder; anything found here would come from a
    // shot.
    EXPECT_TRUE(fs::is_empty(folder));
}

TEST_F(ProgramTest, PrtScWritesTheScreenOfThatMomentUnderTheFirstFreeNumber) {
    // Takes the first number, so the two prints have to become screen02 and screen03.
    writeFile("screen01.png", "taken before");
    const fs::path before = fs::current_path();
    // PrtSc writes to the current folder and not to the shots folder, so the test moves there for
    // the run and moves back before any assertion can leave the test early.
    fs::current_path(folder);
    long long beeped = 0;
    const int status = runWithScript("\"a\" shot now PrtSc PrtSc Esc", folder / "shots",
                                     [&](Pc& pc, const std::vector<std::string>&) {
                                         pc.keyboard().readKey();
                                         pc.console().write("written");
                                         const long long start = pc.elapsedMilliseconds();
                                         // This one read takes the shot, handles both PrtSc keys
                                         // and returns with Esc, so the program itself sees no
                                         // PrtSc.
                                         const int key = pc.keyboard().readKey();
                                         // The script has no waits, so time that passes on the
                                         // virtual clock during this read comes from the signal
                                         // given for PrtSc.
                                         beeped = pc.elapsedMilliseconds() - start;
                                         return key == 27 ? 0 : 1;  // PrtSc is not the program's
                                     });
    fs::current_path(before);
    ASSERT_EQ(status, 0);
    EXPECT_GT(beeped, 0);
    EXPECT_EQ(readFile(folder / "screen01.png"), "taken before");
    // Nothing is drawn between the shot and the two prints, so all three files must be equal byte
    // for byte.
    const std::string shot = readFile(folder / "shots" / "now.png");
    EXPECT_EQ(readFile(folder / "screen02.png"), shot);
    EXPECT_EQ(readFile(folder / "screen03.png"), shot);
    EXPECT_FALSE(fs::exists(folder / "screen04.png"));
}

// A shot never writes through a link that leads out of the shots folder or to nothing, and PrtSc
// takes a link to nothing for a taken name.
TEST_F(ProgramTest, ShotsNeverWriteThroughALinkOutOfTheirFolder) {
    fs::create_directories(folder / "shots");
    writeFile("theirs.png", "someone else's");
    // A relative target counts from the folder of the link, so s.png leads to the file written
    // above, and d.png leads to a name outside the shots folder where nothing exists.
    fs::create_symlink("../theirs.png", folder / "shots" / "s.png");
    fs::create_symlink("../new.png", folder / "shots" / "d.png");
    for (const char* name : {"s", "d"}) {
        ::testing::internal::CaptureStderr();
        const int status = runWithScript(std::string("shot ") + name + " Enter", folder / "shots",
                                         [](Pc& pc, const std::vector<std::string>&) {
                                             pc.keyboard().readKey();
                                             return 0;
                                         });
        const std::string message = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(status, 2) << name;
        EXPECT_NE(message.find("a symbolic link"), std::string::npos) << message;
    }
    EXPECT_EQ(readFile(folder / "theirs.png"), "someone else's");
    // Writing through the dangling link would have created this file.
    EXPECT_FALSE(fs::exists(folder / "new.png"));

    // A plain existence check follows the link and would call this name free. Writing there would
    // then create nowhere.png.
    fs::create_symlink("nowhere.png", folder / "shots" / "screen01.png");
    const fs::path before = fs::current_path();
    fs::current_path(folder / "shots");
    const int status =
        runWithScript("PrtSc Esc", folder / "shots", [](Pc& pc, const std::vector<std::string>&) {
            return pc.keyboard().readKey() == 27 ? 0 : 1;
        });
    fs::current_path(before);
    EXPECT_EQ(status, 0);
    EXPECT_FALSE(fs::exists(folder / "shots" / "nowhere.png"));
    // symlink_status does not follow links, so this shows that screen02.png is itself a file.
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(folder / "shots" / "screen02.png")));
}

TEST(TextScreenDump, DropsTrailingBlanksOfEveryRow) {
    TextScreen screen;
    // Four untouched cells lie between the two characters. They stay as blanks because a character
    // follows them; the blanks after the last character go.
    screen.setCell(0, 0, TextCell{0xB0, 0x07});  // light shade
    screen.setCell(5, 0, TextCell{'a', 0x07});
    const std::string dump = textScreenDump(screen);
    EXPECT_EQ(dump.substr(0, dump.find('\n')), "░    a");
    // Empty rows keep their line end, so the dump has 25 lines whatever the screen holds.
    EXPECT_EQ(std::count(dump.begin(), dump.end(), '\n'), 25);
}

}  // namespace
}  // namespace platform
