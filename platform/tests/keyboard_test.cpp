/*
 * Checks how Keyboard turns whole key events from a source into the byte-wise reading of a PC,
 * where an extended key takes two reads. The tests queue events, then mix readKey, readKeyEvent
 * and keyPressed to see what is held between calls. The last test checks the scan code helpers
 * alone.
 */
#include "platform/keyboard/keyboard.h"

#include <gtest/gtest.h>

#include <deque>

namespace platform {
namespace {

// Stands in for real input. waitKey does not wait and must not be called on an empty queue, so a
// test has to queue every key it reads.
struct QueuedKeys : KeySource {
    std::deque<KeyEvent> keys;
    KeyEvent waitKey() override {
        const KeyEvent key = keys.front();
        keys.pop_front();
        return key;
    }
    bool keyWaiting() override { return !keys.empty(); }
};

TEST(Keyboard, ExtendedKeysArriveAsZeroThenTheScanCode) {
    QueuedKeys source;
    source.keys = {KeyEvent{'a', 0x1E, 0}, KeyEvent{0, scan::F1, 0}, KeyEvent{0xA0, 0, 0}};
    Keyboard keyboard(source);
    EXPECT_EQ(keyboard.readKey(), 'a');
    EXPECT_EQ(keyboard.readKey(), 0);
    // Empties the source. The key still reported below can then only be the scan code that
    // Keyboard kept from the F1 event.
    source.keys.pop_back();  // the second byte must not depend on the source
    EXPECT_TRUE(keyboard.keyPressed());
    EXPECT_EQ(keyboard.readKey(), scan::F1);
    EXPECT_FALSE(keyboard.keyPressed());
}

TEST(Keyboard, KeyEventsCompleteAHalfReadExtendedKey) {
    QueuedKeys source;
    source.keys = {KeyEvent{0, scan::CtrlLeft, shift::Ctrl}, KeyEvent{13, 0x1C, 0}};
    Keyboard keyboard(source);
    EXPECT_EQ(keyboard.readKey(), 0);
    // Returns the half-read event whole, shift state included, and not the Enter queued behind it.
    EXPECT_EQ(keyboard.readKeyEvent(), (KeyEvent{0, scan::CtrlLeft, shift::Ctrl}));
    EXPECT_EQ(keyboard.readKeyEvent(), (KeyEvent{13, 0x1C, 0}));
}

TEST(KeyCodes, FunctionAndLetterKeysHaveThePcScanCodes) {
    EXPECT_EQ(scan::f(1), 0x3B);
    // Scan codes are not one run: F10 is 0x44 but F12 is 0x86, so a plain offset from F1 would be
    // wrong.
    EXPECT_EQ(scan::f(10), 0x44);
    EXPECT_EQ(scan::f(12), 0x86);
    EXPECT_EQ(scan::shiftF(10), 0x5D);
    EXPECT_EQ(scan::ctrlF(1), 0x5E);
    EXPECT_EQ(scan::altF(10), 0x71);
    EXPECT_EQ(scan::altF(11), 0x8B);
    EXPECT_EQ(scan::letterScan('x'), scan::AltX);
    EXPECT_EQ(scan::letterScan('M'), scan::AltM);
    EXPECT_EQ(scan::letterScan('1'), 0);
    EXPECT_EQ(scan::altDigit(1), 0x78);
    // Digit 0 follows 9 as on the top row: 0x78 + 9 = 0x81.
    EXPECT_EQ(scan::altDigit(0), 0x81);
    EXPECT_EQ(keys::ctrl('C'), keys::CtrlC);
    EXPECT_EQ(keys::ctrl('z'), 26);
}

}  // namespace
}  // namespace platform
