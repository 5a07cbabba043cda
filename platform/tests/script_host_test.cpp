/*
 * Plays key scripts through a ScriptHost and a Keyboard on a virtual clock, and checks when a key
 * or mouse event becomes visible to the program. A blocking read takes the next event at once and
 * lets scripted waits pass. A poll sees an ordinary key only after an earlier poll found nothing
 * and a pause followed, which tells a waiting program from one that is computing. The same pattern
 * on a used-up script ends the program with status 3.
 */
#include "platform/host/script_host.h"
#include "platform/host/virtual_clock.h"
#include "platform/keyboard/keyboard.h"
#include "platform/machine/program_exit.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace platform {
namespace {

class ScriptHostTest : public ::testing::Test {
protected:
    // May be called again within a test to start over with another script. The keyboard is built
    // on the host, so both are replaced together; the display stays.
    void play(std::string_view script) {
        host = std::make_unique<ScriptHost>(parseKeyScript(script).value(), display,
                                            std::filesystem::path("."));
        keyboard = std::make_unique<Keyboard>(*host);
    }

    int exitStatusOf(auto action) {
        try {
            action();
        } catch (const ProgramExit& exit) {
            return exit.status;
        }
        // Means that the action came back without ending the program; no status expected here is
        // negative.
        return -1;
    }

    Display display;
    std::unique_ptr<ScriptHost> host;
    std::unique_ptr<Keyboard> keyboard;
};

TEST_F(ScriptHostTest, AComputationThatOnlyPollsSeesNoKey) {
    play("Esc Enter");
    // However many polls there are, without a pause between them they count as computing, and the
    // clock stands still.
    for (int i = 0; i < 1000; ++i) ASSERT_FALSE(keyboard->keyPressed());
    EXPECT_EQ(keyboard->readKey(), 27);
    EXPECT_FALSE(keyboard->keyPressed());
    EXPECT_EQ(host->elapsedMilliseconds(), 0);
}

TEST_F(ScriptHostTest, AProgramThatAsksPausesAndAsksAgainGetsTheKey) {
    play("Esc");
    EXPECT_FALSE(keyboard->keyPressed());
    // The poll above found nothing, so this pause makes the program look as if it waits for a key.
    host->delay(10);
    EXPECT_TRUE(keyboard->keyPressed());
    EXPECT_TRUE(keyboard->keyPressed());  // still there until read
    EXPECT_EQ(keyboard->readKey(), 27);
}

TEST_F(ScriptHostTest, APauseBeforeAComputationGivesItsPollsNoKey) {
    // A menu reads Enter, flashes its choice, then a plot looks at the keyboard between points.
    play("Enter Esc");
    EXPECT_EQ(keyboard->readKey(), 13);
    // This pause follows a read and not an empty poll, so it does not count as waiting and the
    // polls after it find nothing.
    host->delay(500);
    for (int point = 0; point < 100; ++point) ASSERT_FALSE(keyboard->keyPressed()) << point;
    EXPECT_EQ(keyboard->readKey(), 27);
    // A pause at the very start, before the first key, is no wait either.
    play("Esc");
    host->delay(2000);
    EXPECT_FALSE(keyboard->keyPressed());
}

TEST_F(ScriptHostTest, BusyKeysAreWaitingWhileTheProgramWorks) {
    play("Enter busy Esc F1");
    EXPECT_FALSE(keyboard->keyPressed());
    EXPECT_EQ(keyboard->readKey(), 13);
    // Esc is marked busy, so the first poll sees it without any pause.
    EXPECT_TRUE(keyboard->keyPressed());
    EXPECT_EQ(keyboard->readKey(), 27);
    EXPECT_FALSE(keyboard->keyPressed());  // F1 is not busy
    // A function key takes two reads: 0 first, then its scan code.
    EXPECT_EQ(keyboard->readKey(), 0);
    EXPECT_EQ(keyboard->readKey(), 0x3B);
}

TEST_F(ScriptHostTest, WaitsHoldTheNextKeyBackOnTheVirtualClock) {
    play("wait 1000 Enter wait 300 Esc");
    // The three pauses add up to 400, 800 and 1000 ms, so the key appears with the last one,
    // exactly when its wait is over.
    host->delay(400);
    EXPECT_FALSE(keyboard->keyPressed());
    host->delay(400);
    EXPECT_FALSE(keyboard->keyPressed());
    host->delay(200);
    EXPECT_TRUE(keyboard->keyPressed());
    EXPECT_EQ(keyboard->readKey(), 13);
    EXPECT_EQ(host->elapsedMilliseconds(), 1000);
    EXPECT_EQ(keyboard->readKey(), 27);  // a blocking read lets the wait pass
    EXPECT_EQ(host->elapsedMilliseconds(), 1300);
    EXPECT_EQ(host->now().millisecond, 300);
    EXPECT_EQ(host->now().second, 1);
}

TEST_F(ScriptHostTest, BeepsTakeTheirTime) {
    play("");
    host->beep(800, 150);
    EXPECT_EQ(host->elapsedMilliseconds(), 150);
}

TEST_F(ScriptHostTest, AUsedUpScriptEndsAWaitingProgramWithStatusThree) {
    play("Enter");
    EXPECT_EQ(keyboard->readKey(), 13);
    EXPECT_FALSE(keyboard->keyPressed());  // computing: no verdict yet
    EXPECT_EQ(exitStatusOf([&] { keyboard->readKey(); }), 3);
    play("");
    EXPECT_FALSE(keyboard->keyPressed());
    // The empty poll, the pause and the next poll together count as waiting, and the script has
    // nothing left to give.
    host->delay(125);
    EXPECT_EQ(exitStatusOf([&] { keyboard->keyPressed(); }), 3);
}

TEST_F(ScriptHostTest, ClicksArriveWithTheirCellAndPixelInEitherMode) {
    play("click 10 3 wheel 2 Enter click 100 175");
    // One click gives two events, Down and Up, and the button is no longer held in the second. The
    // middle of cell 10, 3 follows from cells of 8 by 16 pixels: 9 * 8 + 4 = 76 and 2 * 16 + 8 =
    // 40. The wheel names no place and keeps that of the click.
    InputEvent down = keyboard->readEvent();
    ASSERT_TRUE(down.isMouse());
    EXPECT_EQ(down.mouse.kind, MouseEvent::Kind::Down);
    EXPECT_EQ(down.mouse.button, mouse::Left);
    EXPECT_EQ(down.mouse.buttons, mouse::Left);
    EXPECT_EQ(std::pair(down.mouse.column, down.mouse.row), std::pair(10, 3));
    EXPECT_EQ(std::pair(down.mouse.x, down.mouse.y), std::pair(76, 40));  // the cell's middle
    const InputEvent up = keyboard->readEvent();
    EXPECT_EQ(up.mouse.kind, MouseEvent::Kind::Up);
    EXPECT_EQ(up.mouse.buttons, 0);
    const InputEvent wheel = keyboard->readEvent();
    EXPECT_EQ(wheel.mouse.kind, MouseEvent::Kind::Wheel);
    EXPECT_EQ(wheel.mouse.wheelSteps, 2);
    EXPECT_EQ(std::pair(wheel.mouse.column, wheel.mouse.row), std::pair(10, 3));
    EXPECT_EQ(keyboard->readEvent().key.code, 13);
    // The mode has to change before the next read, because the numbers of a click are pixels in a
    // graphics mode. Cells are 8 by 14 here, so 100 / 8 and 175 / 14 both give 12, which is column
    // and row 13 counted from 1.
    display.setMode(VideoMode::Graphics640x350x16);
    down = keyboard->readEvent();
    EXPECT_EQ(std::pair(down.mouse.x, down.mouse.y), std::pair(100, 175));
    EXPECT_EQ(std::pair(down.mouse.column, down.mouse.row), std::pair(13, 13));
}

TEST_F(ScriptHostTest, AProgramThatReadsOnlyKeysNeverSeesTheMouse) {
    play("click 1 1 Esc dblclick 5 5");
    EXPECT_EQ(keyboard->readKey(), 27);
    EXPECT_FALSE(keyboard->keyPressed());
    // The double click still left in the script is no key, so for a program that asks only for
    // keys the script is used up.
    host->delay(10);
    EXPECT_EQ(exitStatusOf([&] { keyboard->keyPressed(); }), 3);
}

TEST_F(ScriptHostTest, MouseEventsComeAsPatientlyAsKeys) {
    play("click 1 1");
    EXPECT_FALSE(keyboard->eventWaiting());
    host->delay(10);
    EXPECT_TRUE(keyboard->eventWaiting());
    EXPECT_TRUE(keyboard->readEvent().isMouse());
}

TEST(VirtualClock, StartsAtTheTurnOfTheCenturyAndCountsTheCalendar) {
    struct Case {
        long long milliseconds;
        DateTime expected;
    };
    // A long long, because 31 days in milliseconds already exceed a 32-bit integer.
    constexpr long long day = 24LL * 60 * 60 * 1000;
    // The cases cover the last millisecond of a year, 29 February 2004 and the end of that leap
    // year. The weekday moves with the days: 31 days after a Monday is a Thursday, 4.
    const Case cases[] = {
        {0, {2001, 1, 1, 0, 0, 0, 0, 1}},
        {3'723'456, {2001, 1, 1, 1, 2, 3, 456, 1}},
        {31 * day, {2001, 2, 1, 0, 0, 0, 0, 4}},
        {365 * day - 1, {2001, 12, 31, 23, 59, 59, 999, 1}},
        {(365 + 365 + 365 + 31 + 28) * day, {2004, 2, 29, 0, 0, 0, 0, 0}},
        {(365 * 3 + 366) * day, {2005, 1, 1, 0, 0, 0, 0, 6}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(dateTimeAfterStart(c.milliseconds), c.expected) << c.milliseconds;
    VirtualClock clock;
    // A negative step is ignored, so the clock still shows its start, which is also the value of a
    // default DateTime.
    clock.advance(-5);
    EXPECT_EQ(clock.now(), DateTime{});
}

}  // namespace
}  // namespace platform
