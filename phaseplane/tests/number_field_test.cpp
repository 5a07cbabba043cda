#include "phaseplane/kit/number_field.h"
#include "phaseplane/kit/number_entry.h"
#include "phaseplane/kit/status_line.h"
#include "phaseplane/tests/kit_fixture.h"
#include "platform/keyboard/keys.h"

namespace phaseplane {
namespace {

using namespace phaseplane::testing;
namespace scan = platform::scan;

constexpr char backspace = 8;
constexpr char enter = 13;
constexpr char esc = 27;

TEST(NumberEntry, TypingRules) {
    const struct {
        std::string keys;  // '<' is Backspace
        std::string text;
    } cases[] = {
        {"12.5", "12.5"},
        {"5-", "5"},       // a minus after a digit is ignored
        {"-<-3", "-3"},    // removing the minus allows it again
        {"1..5", "1.5"},   // a second point is ignored
        {"1.<.5", "1.5"},  // removing the point allows it again
        {"123456789", "12345678"},
        {"12345678.", "12345678."},  // the point has no length limit
        {"ab+e", ""},
        {"<<", ""},
        {"2,5", "2.5"},   // a decimal comma is the point
        {"2,.5", "2.5"},  // and counts as it
    };
    for (const auto& c : cases) {
        NumberEntry entry;
        for (char k : c.keys) k == '<' ? void(entry.erase()) : void(entry.type(k));
        EXPECT_EQ(entry.text(), c.text) << c.keys;
    }
}

TEST(NumberEntry, IncompleteTextsReadAsZero) {
    for (const std::string text : {"", "-", ".", "-."}) {
        NumberEntry entry;
        for (char k : text) entry.type(k);
        EXPECT_EQ(entry.value(), 0) << text;
    }
    NumberEntry entry;
    for (char k : std::string("-.25")) entry.type(k);
    EXPECT_EQ(entry.value(), -0.25);
}

class NumberFieldTest : public KitTest {
protected:
    NumberFieldTest() : status(pc, 20, "status") {
        status.colors[0] = 15;
        status.Draw();
        field.SetLimits(0.00001, 100);
        field.SetValue(2.5);
        field.Draw();
        // The colour of the status bar each time a key is awaited: red while the error shows.
        backend.onWait = [this] { barColours.push_back(pixel(320, 470)); };
    }

    int edit(std::vector<platform::KeyEvent> keys) {
        backend.keys(std::move(keys));
        result = -1;
        const int key = field.Edit(result, status);
        EXPECT_EQ(backend.keysLeft(), 0u);
        return key;
    }

    StatusLine status;
    NumberField field{pc, 50, 240, 590, 270, " T= "};
    double result = -1;
    std::vector<int> barColours;
};

TEST_F(NumberFieldTest, EnterAcceptsTheTypedNumber) {
    std::vector keys = typed("12.5");
    keys.push_back(charKey(enter));
    EXPECT_EQ(edit(keys), 13);
    EXPECT_EQ(field.value, 12.5);
    EXPECT_EQ(result, 12.5);
}

TEST_F(NumberFieldTest, BackspaceAndRefusedCharacters) {
    std::vector keys = typed("3-x7");
    keys.push_back(charKey(backspace));
    for (auto k : typed(".25")) keys.push_back(k);
    keys.push_back(charKey(enter));
    EXPECT_EQ(edit(keys), 13);
    EXPECT_EQ(field.value, 3.25);
}

TEST_F(NumberFieldTest, TypedTextStaysInsideTheEditor) {
    std::vector keys = typed("-7.5");
    for (int i = 0; i < 4; ++i) keys.push_back(charKey(backspace));
    keys.push_back(charKey(esc));
    std::vector<int> aboveField, valueArea;
    backend.onWait = [&] {
        aboveField.push_back(count(14, 0, 0, 639, field.y1 - 1));
        valueArea.push_back(count(14, field.valueColumn, field.y1, field.x2, field.y2));
    };
    EXPECT_EQ(edit(keys), 27);
    ASSERT_EQ(valueArea.size(), 9u);
    for (int n : aboveField) EXPECT_EQ(n, 0);
    EXPECT_GT(valueArea[4], valueArea[0]);  // "-7.5" and the cursor
    EXPECT_EQ(valueArea[8], valueArea[0]);  // every character erased: the cursor alone
}

TEST_F(NumberFieldTest, EmptyEnterOutOfRangeShowsTheErrorAndEditsAgain) {
    EXPECT_EQ(edit({charKey(enter), charKey(' '), charKey('4'), charKey(enter)}), 13);
    EXPECT_EQ(field.value, 4);
    ASSERT_EQ(barColours.size(), 4u);
    EXPECT_EQ(barColours[0], 15);
    EXPECT_EQ(barColours[1], 4);   // "НЕВЕРНЫЙ ВВОД" on red
    EXPECT_EQ(barColours[2], 15);  // the status line is back
}

TEST_F(NumberFieldTest, RangeEndsAreAccepted) {
    std::vector keys = typed("100");
    keys.push_back(charKey(enter));
    EXPECT_EQ(edit(keys), 13);
    EXPECT_EQ(field.value, 100);
    std::vector over = typed("100.01");
    over.push_back(charKey(enter));
    over.push_back(charKey(' '));
    over.push_back(charKey(esc));
    EXPECT_EQ(edit(over), 27);
    EXPECT_EQ(field.value, 100);
}

TEST_F(NumberFieldTest, FunctionKeysKeepAValueInRange) {
    std::vector keys = typed("7");
    keys.push_back(extendedKey(scan::F1));
    EXPECT_EQ(edit(keys), scan::F1);
    EXPECT_EQ(field.value, 2.5);
    EXPECT_EQ(result, 2.5);
    EXPECT_EQ(edit({extendedKey(scan::F10)}), scan::F10);
    EXPECT_EQ(edit({extendedKey(scan::F5), charKey(esc)}), 27);  // other extended keys are ignored
}

TEST_F(NumberFieldTest, FunctionKeyWithTheValueOutOfRangeShowsTheError) {
    field.SetValue(0);
    EXPECT_EQ(edit({extendedKey(scan::F1), charKey(' '), charKey(esc)}), 27);
    ASSERT_GE(barColours.size(), 2u);
    EXPECT_EQ(barColours[1], 4);
    EXPECT_EQ(field.value, 0);
    EXPECT_EQ(result, -1);  // Esc leaves the caller's value alone
}

TEST(FieldValueText, WidthFollowsTheRoomAfterTheCaption) {
    const struct {
        double value;
        int room;
        const char* text;
    } cases[] = {
        {1.0 / 3, 200, "0.33333"},  // room for far more than nine: width 8, 5 decimals
        {1.0 / 3, 60, "0.33"},      // six eights of 10 pixels: width 5, 2 decimals
        {2.5, 30, " 3"},            // width 2 without decimals keeps its blank
        {-12.5, 0, "-13"},          // no room: written in full
        {100, 200, "100"},
    };
    for (const auto& c : cases) EXPECT_EQ(fieldValueText(c.value, c.room, 10), c.text) << c.room;
}

}  // namespace
}  // namespace phaseplane
