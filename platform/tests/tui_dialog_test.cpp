/*
 * Drives dialogs, message boxes and a list box with scripted keys and mouse events on a fake PC,
 * then checks the returned command, the data record and the screen cells. Opening a dialog blocks
 * until it closes, so the keys and the checks between them are queued first and the dialog is run
 * last. A Box counts from zero, inside the dialog for its views, while clicks and screen checks
 * count columns and rows from one.
 */
#include "tui_fixture.h"

#include "platform/tui/button.h"
#include "platform/tui/input_line.h"
#include "platform/tui/label.h"
#include "platform/tui/list_box.h"
#include "platform/tui/message_box.h"
#include "platform/tui/static_text.h"

namespace platform::tui {
namespace {

// The size dialog of a series: a count 0..100 and an interval of digits and points.
class DialogTest : public TuiTest {
protected:
    // The member initializers have added the views by now, so setData finds its two fields; labels
    // and buttons take no entry in the record.
    DialogTest() {
        count.setRange(0, 100);
        interval.setFilter("0123456789.");
        dialog.setData({"30", "1.5"});
    }

    // Runs the dialog with the keys; its command.
    int run(std::string_view keys) {
        // Queued before the dialog opens, as execDialog returns when it closes. If the keys run
        // out while it is open, result stays -1.
        pc.backend.keys(keys);
        int result = -1;
        runToTheEnd([&] { result = application.execDialog(dialog); });
        return result;
    }

    // Declared first because the members below are made by adding to it. Their order is also the
    // order of the record and of Tab: count, interval, yes, no. A label comes after its field,
    // which it refers to.
    Dialog dialog{Box{12, 6, 67, 17}, ""};
    InputLine& count = dialog.add<InputLine>(Box::row(3, 37, 45), 128);
    Label& countLabel = dialog.add<Label>(Box::row(3, 2, 36), "~Ч~исло ординат"_cp866, count);
    InputLine& interval = dialog.add<InputLine>(Box::row(5, 37, 45), 128);
    Label& intervalLabel =
        dialog.add<Label>(Box::row(5, 2, 36), "~И~нтервал дискретности"_cp866, interval);
    Button& yes = dialog.add<Button>(Box{14, 8, 24, 10}, " ~Д~а "_cp866, command::Ok, true);
    Button& no = dialog.add<Button>(Box{30, 8, 40, 10}, "Нет"_cp866, command::Cancel);
};

TEST_F(DialogTest, TheDataRecordGoesInAndComesOutInFieldOrder) {
    then([&] {
        EXPECT_TRUE(testing::sameLines(rows(7, 13), testing::golden(R"(
░░░░░░░░░░░░╔═[■]═════════════════════════════════════════════════╗░░░░░░░░░░░░░
░░░░░░░░░░░░║                                                     ║░░░░░░░░░░░░░
░░░░░░░░░░░░║                                                     ║░░░░░░░░░░░░░
░░░░░░░░░░░░║  Число ординат                      30              ║░░░░░░░░░░░░░
░░░░░░░░░░░░║                                                     ║░░░░░░░░░░░░░
░░░░░░░░░░░░║  Интервал дискретности              1.5             ║░░░░░░░░░░░░░
░░░░░░░░░░░░║                                                     ║░░░░░░░░░░░░░)")));
        // The field's box starts at column 37, row 3 of a dialog placed at 12, 6: on the screen
        // that is 12 + 37 + 1 = 50 and 6 + 3 + 1 = 10. One margin column puts the text at 51.
        EXPECT_EQ(attributeAt(51, 10), look::inputSelected);  // the preset, selected on entry
        EXPECT_EQ(attributeAt(16, 10), look::labelHot);
        EXPECT_EQ(attributeAt(17, 10), look::labelFocused);
        EXPECT_EQ(attributeAt(17, 12), look::labelText);
    });
    // Tab selects the text of the field it enters, so 0.25 replaces 1.5 instead of being added to
    // it.
    EXPECT_EQ(run("\"7\" Tab \"0.25\" Enter"), command::Ok);
    EXPECT_EQ(dialog.data(), (std::vector<std::string>{"7", "0.25"}));
}

TEST_F(DialogTest, EscAndTheCancelButtonLeaveTheRecordUnread) {
    for (const char* keys :
         {"\"55\" Esc", "\"55\" Tab Tab Tab Enter", "\"55\" click 45 15", "\"55\" click 16 7"}) {
        dialog.setData({"30", "1.5"});
        EXPECT_EQ(run(keys), command::Cancel) << keys;
    }
}

TEST_F(DialogTest, TheDefaultButtonHotLettersAndClicksEndTheDialog) {
    struct Case {
        const char* keys;
        std::vector<std::string> data;
    } cases[] = {
        {"Enter", {"30", "1.5"}},                           // the default button from a field
        {"Alt-L", {"30", "1.5"}},                           // Д is on the key of L
        {"Tab Tab \"д\"", {"30", "1.5"}},                   // a plain hot letter on a button
        {"\"д\"", {"30", "1.5"}},                           // ... is text in a field: refused
        {"click 51 12 \"2\" click 30 15", {"30", "21.5"}},  // a click places the cursor
        {"Alt-B \"9\" Enter", {"30", "9"}},                 // a label's hot key: И is on B
    };
    // In the first click case column 51 is the first character of 1.5, so the 2 goes in front and
    // gives 21.5; column 30, row 15 is on the default button.
    for (const Case& c : cases) {
        dialog.setData({"30", "1.5"});
        const int result = run(c.keys);
        if (std::string(c.keys) == "\"д\"") {
            EXPECT_EQ(result, -1) << c.keys;  // still open when the keys ran out
            continue;
        }
        EXPECT_EQ(result, command::Ok) << c.keys;
        EXPECT_EQ(dialog.data(), c.data) << c.keys;
    }
}

TEST_F(DialogTest, AFilterRefusesWithABeepAndKeepsTheText) {
    const int beeps = int(pc.backend.sounds.size());
    // End drops the selection, so typing adds to 1.5. The minus and the x are refused with a beep
    // apiece and the 5 is taken: 1.55 and two beeps.
    EXPECT_EQ(run("Tab End \"-x5\" Enter"), command::Ok);
    EXPECT_EQ(dialog.data()[1], "1.55");
    EXPECT_EQ(int(pc.backend.sounds.size()) - beeps, 2);
}

TEST_F(DialogTest, ARangeRefusalNamesTheRangeAndKeepsTheFocusOnTheField) {
    // The range is checked when the focus leaves the field, not while typing: 200 goes in, and Tab
    // brings up the message. These keys and checks wait in the queue until run opens the dialog.
    pc.backend.keys("\"200\" Tab");
    then([&] {
        EXPECT_NE(rows(1, 25).find("Введите целое число от 0 до 100."), std::string::npos);
    });
    pc.backend.keys("Enter");  // the message's OK
    then([&] { EXPECT_EQ(dialog.focused(), &count); });
    EXPECT_EQ(run("\"42\" Enter"), command::Ok);  // the text was selected again: replaced
    EXPECT_EQ(dialog.data()[0], "42");
    dialog.setData({"", "1.5"});
    pc.backend.keys("Enter");  // the default button: the field is checked first
    then([&] { EXPECT_NE(rows(1, 25).find("от 0 до 100"), std::string::npos); });
    EXPECT_EQ(run("Enter Esc"), command::Cancel);  // empty is no number either
}

TEST(InputLineEditing, KeysEditTheTextAsTheirNamesSay) {
    struct Case {
        const char* keys;
        const char* expected;
    } cases[] = {
        {"\"x\"", "x"},  // the preset is selected: replaced
        {"End \"x\"", "abcdefx"},
        {"Home \"x\"", "xabcdef"},
        {"Home Right Del", "acdef"},
        {"End Backspace Backspace", "abcd"},
        {"Home Ins \"XY\"", "XYcdef"},  // overwriting
        {"Home Shift-Right Shift-Right \"-\"", "-cdef"},
        {"Ctrl-Y", ""},
        {"End \"ghij\"", "abcdefghi"},  // at most 9 characters
        {"Home Left Del Del End Right \"z\"", "cdefz"},
        {"Backspace", ""},  // the selection goes
    };
    for (const Case& c : cases) {
        // A new PC and dialog for each case, so that text, selection and overwriting do not carry
        // over. The limit of 9 lets ghi in after abcdef and refuses j; Left at the start and Right
        // at the end do nothing.
        testing::FakePc pc;
        Application application(pc.console, pc.keyboard);
        Dialog dialog(Box{10, 5, 50, 10}, "");
        InputLine& line = dialog.add<InputLine>(Box::row(2, 2, 8), 9);
        dialog.add<Button>(Box{2, 4, 12, 6}, "O~K~", command::Ok, true);
        line.setText("abcdef");
        pc.backend.keys(std::string(c.keys) + " Enter");
        runUntilTheKeysEnd(
            [&] { EXPECT_EQ(application.execDialog(dialog), command::Ok) << c.keys; });
        EXPECT_EQ(line.text(), c.expected) << c.keys;
    }
}

TEST(InputLineEditing, ALongTextScrollsWithTheCursorAndShowsArrows) {
    testing::FakePc pc;
    Application application(pc.console, pc.keyboard);
    Dialog dialog(Box{10, 5, 50, 10}, "");
    InputLine& line = dialog.add<InputLine>(Box::row(2, 2, 10), 50);  // 6 characters shown
    line.setText("0123456789");
    pc.backend.keys("End");
    // The field covers screen columns 13 to 20, an arrow column at either end and text in 14 to
    // 19. After End the cursor stands behind the 9 in column 19, which leaves 14 to 18 for the
    // characters 5 to 9.
    pc.backend.check([&] {
        EXPECT_EQ(pc.console.cellAt(13, 8).code, 0x11);  // ◄: more on the left
        EXPECT_EQ(pc.console.cellAt(14, 8).code, '5');
        EXPECT_EQ(pc.console.cellAt(18, 8).code, '9');
        EXPECT_EQ(pc.display.text().cursorColumn() + 1, 19);
    });
    pc.backend.keys("Home");
    pc.backend.check([&] {
        EXPECT_EQ(pc.console.cellAt(14, 8).code, '0');
        EXPECT_EQ(pc.console.cellAt(20, 8).code, 0x10);  // ►: more on the right
    });
    runUntilTheKeysEnd([&] { application.execDialog(dialog); });
}

TEST_F(TuiTest, ViewsCoveredByLaterOnesAreOutOfTheTabOrder) {
    Dialog dialog(Box{12, 6, 67, 17}, "");
    dialog.add<Button>(Box{14, 8, 24, 10}, " ~Д~а "_cp866, command::Ok, true);
    InputLine* newest = nullptr;
    for (int i = 0; i < 3; ++i) {
        newest = &dialog.add<InputLine>(Box::row(4, 37, 45), 128);
        dialog.add<Label>(Box::row(4, 7, 37), "Значение "_cp866 + std::to_string(i), *newest);
    }
    dialog.focus(*newest);
    dialog.setData({"a", "b", "c"});
    // Without the covered fields Tab goes from the newest field to the button and back. If they
    // counted, the second Tab would reach the first field and y would replace a.
    pc.backend.keys("\"z\" Tab Tab \"y\" Enter");  // z into the visible field, round to it again
    runToTheEnd([&] { EXPECT_EQ(application.execDialog(dialog), command::Ok); });
    EXPECT_EQ(dialog.data(), (std::vector<std::string>{"a", "b", "y"}));
    EXPECT_NE(rows(11, 11).find("Значение 2"), std::string::npos);
}

TEST_F(TuiTest, MessageBoxesGiveTheCommandOfTheButtonPressed) {
    struct Case {
        const char* keys;
        int expected;
    } cases[] = {
        {"Enter", command::Yes},  {"Tab Enter", command::No},         {"Alt-Y", command::No},
        {"Esc", command::Cancel}, {"Tab Tab Space", command::Cancel},
    };
    // Yes is the default button, and Tab goes on to No and Cancel. Alt-Y gives No because the
    // Russian layout has Н on the Y key.
    for (const Case& c : cases) {
        pc.backend.keys(c.keys);
        runToTheEnd([&] {
            EXPECT_EQ(messageBox(application, "Сохранить?"_cp866, MessageKind::Confirmation,
                                 Buttons::Yes | Buttons::No | Buttons::Cancel),
                      c.expected)
                << c.keys;
        });
    }
}

TEST_F(TuiTest, TheInputBoxHandsBackWhatWasTypedOnlyOnOk) {
    std::string name = "Model.grf";
    pc.backend.keys("\"x\" Esc");
    runToTheEnd([&] {
        EXPECT_EQ(inputBox(application, "Запись в файл"_cp866, "Имя файла"_cp866, name, 50),
                  command::Cancel);
    });
    EXPECT_EQ(name, "Model.grf");
    // End keeps the preset; without it the 2 would replace the selected name.
    pc.backend.keys("End \"2\" Enter");
    runToTheEnd([&] {
        EXPECT_EQ(inputBox(application, "Запись в файл"_cp866, "Имя файла"_cp866, name, 50),
                  command::Ok);
    });
    EXPECT_EQ(name, "Model.grf2");
}

TEST_F(TuiTest, DraggingAListsThumbMovesThroughTheList) {
    ListBox list;
    list.setBounds(CellRect{5, 5, 24, 10});  // the bar in row 10, its track in columns 6..23
    std::vector<std::string> items;
    for (int i = 0; i < 100; ++i) items.push_back("item " + std::to_string(i));
    list.setItems(items);
    const auto mouse = [&](MouseEvent::Kind kind, int column, int row, int buttons = mouse::Left) {
        Event event = mouseEvent(kind, column, row);
        event.mouse.buttons = buttons;
        list.handleEvent(event, application);
    };
    mouse(MouseEvent::Kind::Down, 6, 10);  // the thumb
    mouse(MouseEvent::Kind::Move, 23, 10);
    EXPECT_EQ(list.current(), 99);
    // The track's 18 columns make 17 steps for the 99 moves from the first item to the last.
    // Column 14 is 8 steps in, and 8 * 99 / 17 = 46.6 rounds to 47.
    mouse(MouseEvent::Kind::Move, 14, 3);  // off the bar, the thumb still follows the column
    EXPECT_EQ(list.current(), 47);
    list.draw(pc.console, DrawContext{true, application.commands()});
    EXPECT_EQ(pc.console.cellAt(14, 10).code, 0xFE);  // under the pointer
    EXPECT_NE(rows(5, 9).find("item 47"), std::string::npos) << rows(5, 9);
    mouse(MouseEvent::Kind::Up, 14, 3, 0);
    mouse(MouseEvent::Kind::Move, 23, 10, 0);  // released
    EXPECT_EQ(list.current(), 47);
}

}  // namespace
}  // namespace platform::tui
