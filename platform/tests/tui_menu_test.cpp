#include "tui_fixture.h"

#include "platform/tui/menu.h"
#include "platform/tui/status_line.h"

namespace platform::tui {
namespace {

enum : int { Load = 211, Model2 = 212, Model3 = 213, Smooth = 155, Theory = 154 };

class MenuTest : public TuiTest {
protected:
    MenuTest() {
        application.setMenuBar({
            submenu("~И~сх. данные"_cp866, 1001,
                    {
                        item("~В~вод из файла"_cp866, Load, 1003, functionKey(3), "F3"),
                        separator(),
                        submenu("~М~оделирование"_cp866, 1004,
                                {item("~2~-го порядка"_cp866, Model2, 1005),
                                 item("~3~-го порядка"_cp866, Model3, 1006)}),
                    }),
            submenu("~С~глаживание"_cp866, 1027,
                    {item("N=~3~"_cp866, Smooth, 1028, functionKey(7), "F7")}),
            item("~Т~еория"_cp866, Theory, 1032),
            item("~В~ыход"_cp866, command::Quit, 1021, altKey('X'), "Alt-X"),
        });
        application.setStatusLine(StatusLine(
            {{"~F10~ Главное меню"_cp866, functionKey(10), command::Menu}},
            [](int context) { return context == 1028 ? "N - точки"_cp866 : std::string(); }));
    }
};

TEST_F(MenuTest, TheBarTheBoxAndTheHintOfTheSelectedItem) {
    pc.backend.keys("Alt-B");  // И is on the key of B
    then([&] {
        EXPECT_TRUE(testing::sameLines(rows(1, 6), testing::golden(R"(
  Исх. данные  Сглаживание  Теория  Выход
░┌───────────────────┐░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░
░│ Ввод из файла  F3 │░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░
░├───────────────────┤░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░
░│ Моделирование   ► │░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░
░└───────────────────┘░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░)")));
        EXPECT_EQ(attributeAt(3, 1), look::menuSelectedHot);  // "И" of the open bar item
        EXPECT_EQ(attributeAt(4, 1), look::menuSelected);
        EXPECT_EQ(attributeAt(4, 3), look::menuSelectedHot);  // "В" of the selected item
    });
    pc.backend.keys("Esc Right Down");
    // The bar in the cell after the key's closing blank.
    then([&] { EXPECT_EQ(rows(25, 25), " F10 Главное меню │ N - точки"); });
    play("Esc Esc");
    EXPECT_TRUE(commands.empty());
}

TEST_F(MenuTest, NestedSubmenusAreReachedByArrowsHotLettersAndTheMouse) {
    play("F10 Enter End Enter Down Enter");  // arrows
    play("F10 Enter \"м\" \"3\"");           // hot letters
    play("click 3 1 click 5 5 click 7 8");   // the mouse: bar, submenu, item
    EXPECT_EQ(commands, (std::vector<int>{Model3, Model3, Model3}));
}

TEST_F(MenuTest, ADisabledCommandIsGreyAndCannotBeChosenInAnyWay) {
    application.disableCommands({Smooth, Theory});
    then([&] {
        EXPECT_EQ(attributeAt(20, 1), look::menuDisabled);  // "Сглаживание": nothing in it
        EXPECT_EQ(attributeAt(32, 1), look::menuDisabled);  // "Теория"
    });
    pc.backend.keys("F10 Right Enter");
    then([&] {
        EXPECT_TRUE(rows(3, 3).starts_with("░░░░░░░░░░░░░░│ N=3  F7 │")) << rows(3, 3);
        EXPECT_EQ(attributeAt(17, 3), look::menuSelectedDisabled);
    });
    play("Esc Esc");
    const char* tries[] = {
        "F7",                             // its key
        "F10 Right Enter Enter Esc Esc",  // Enter on it
        "F10 Right Down \"3\" Esc Esc",   // its hot letter
        "Alt-C Enter Esc",                // the bar item's hot key (С is on the key of C)
        "click 18 1 click 18 3 Esc",      // the mouse on the bar and on the item
        "click 33 1",                     // a disabled command on the bar
    };
    for (const char* keys : tries) play(keys);
    EXPECT_TRUE(commands.empty());
    application.enableCommands({Smooth});
    play("F7");
    EXPECT_EQ(commands, std::vector<int>{Smooth});
}

TEST_F(MenuTest, AcceleratorsWorkFromTheDesktopAndTheStatusLineKeysAct) {
    play("F3 click 3 25 Enter Enter");  // F3, then F10 by the mouse and the first item
    EXPECT_EQ(commands, (std::vector<int>{Load, Load}));
    play("F10 Right Enter F3 Esc");  // from inside an open menu, which closes
    EXPECT_EQ(commands, (std::vector<int>{Load, Load, Load}));
    play("Alt-X F3");  // leaves before F3
    EXPECT_EQ(commands.size(), 3u);
}

TEST_F(MenuTest, AcceleratorsDoNotReachPastAModalDialog) {
    onCommand = [&](int command) {
        if (command != Load) return;
        Dialog dialog(Box{20, 8, 60, 14}, "");
        application.execDialog(dialog);
    };
    play("F3 F3 F7 Esc");
    EXPECT_EQ(commands, std::vector<int>{Load});
}

}  // namespace
}  // namespace platform::tui
