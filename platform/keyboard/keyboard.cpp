/*
 * Splits an extended key over two readKey calls, holding it in halfRead_ between them; the other
 * calls look there first, so a pending scan code comes before newer input.
 */
#include "platform/keyboard/keyboard.h"

namespace platform {

int Keyboard::readKey() {
    if (halfRead_) {
        const int scan = halfRead_->scan;
        halfRead_.reset();
        return scan;
    }
    const KeyEvent key = source_.waitKey();
    // F1 returns 0 now and 0x3B on the next call.
    if (key.extended()) halfRead_ = key;
    return key.code;
}

bool Keyboard::keyPressed() { return halfRead_.has_value() || source_.keyWaiting(); }

KeyEvent Keyboard::readKeyEvent() {
    if (halfRead_) {
        const KeyEvent key = *halfRead_;
        halfRead_.reset();
        return key;
    }
    return source_.waitKey();
}

InputEvent Keyboard::readEvent() {
    if (halfRead_) return InputEvent::of(readKeyEvent());
    return source_.waitEvent();
}

bool Keyboard::eventWaiting() { return halfRead_.has_value() || source_.eventWaiting(); }

}  // namespace platform
