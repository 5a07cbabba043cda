// The text-mode framework redraws the whole screen before it waits for the next event: the
// desktop with the menu bar, an open menu and a dialog must take well under a millisecond, and
// so must one key stroke in an editor window of a 5000-line file (the key and the redraw).

#include "platform/testing/fake_backend.h"
#include "platform/text/cp866_literal.h"
#include "platform/tui/application.h"
#include "platform/tui/button.h"
#include "platform/tui/commands.h"
#include "platform/tui/editor_window.h"
#include "platform/tui/hot_text.h"
#include "platform/tui/input_line.h"
#include "platform/tui/label.h"
#include "platform/tui/menu_drawing.h"
#include "platform/tui/static_text.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using namespace platform::tui;
using namespace platform::literals;

// Builds six submenus of eight items. The commands are 200 + 10 * i + j, so submenu 1 holds 210 to
// 217; with j below 10 no two items share a command. The keys F1 to F8 repeat in each submenu.
std::vector<MenuItem> labMenu() {
    std::vector<MenuItem> items;
    for (int i = 0; i < 6; ++i) {
        std::vector<MenuItem> inner;
        for (int j = 0; j < 8; ++j)
            inner.push_back(item("~П~ункт меню "_cp866 + std::to_string(j), 200 + 10 * i + j, 1000,
                                 functionKey(j + 1), "F" + std::to_string(j + 1)));
        items.push_back(submenu("~М~еню"_cp866 + std::to_string(i), 1000, std::move(inner)));
    }
    return items;
}

void DesktopWithMenuAndDialog(benchmark::State& state) {
    platform::testing::FakePc pc;
    Application application(pc.console, pc.keyboard);
    const std::vector<MenuItem> menu = labMenu();
    application.setMenuBar(menu);
    // These commands belong to items 1, 3 and 5 of submenu 0.
    application.disableCommands({201, 203, 205});
    Dialog dialog(Box{12, 6, 67, 17}, "Ряд"_cp866);
    for (int row = 2; row <= 6; row += 2) {
        // The input line is added before its label, because the label's constructor takes a
        // reference to it. The two share a row, columns 2 to 36 and 37 to 45.
        InputLine& input = dialog.add<InputLine>(Box::row(row, 37, 45), 128);
        input.setText("12.345");
        dialog.add<Label>(Box::row(row, 2, 36), "~З~начение поля"_cp866, input);
    }
    dialog.add<Button>(Box{14, 8, 24, 10}, " ~Д~а "_cp866, command::Ok, true);
    dialog.add<Button>(Box{30, 8, 40, 10}, "Нет"_cp866, command::Cancel);
    dialog.start();
    const platform::CellRect box = menuBoxFor(menu[1].items, menuBarColumns(menu)[1], 2);
    for (auto _ : state) {
        // Drawn from back to front: the menu box and then the dialog overwrite the cells of what
        // lies under them, so changing the order changes the picture.
        application.draw();
        drawMenuBox(pc.console, box, menu[1].items, application.commands(), 3);
        dialog.draw(pc.console, application.commands());
        benchmark::DoNotOptimize(pc.display.text().cells().data());
    }
}
BENCHMARK(DesktopWithMenuAndDialog);

void EditorKeyStrokeIn5000Lines(benchmark::State& state) {
    platform::testing::FakePc pc;
    Application application(pc.console, pc.keyboard);
    std::string file;
    for (int line = 0; line < 5000; ++line)
        file += "Строка "_cp866 + std::to_string(line) + " протокола работы\r\n"_cp866;
    EditorWindow editor(application.desktopArea(), "Otchet.txt", TextBuffer::fromBytes(file));
    Event down;
    down.kind = Event::Kind::Key;
    down.key = platform::KeyEvent{0, platform::scan::PgDn, 0};
    for (int page = 0; page < 100; ++page) {  // into the middle of the file
        // The handler gets a copy, so whatever it does to the event, the next pass starts again
        // from an untouched PgDn.
        Event event = down;
        editor.handleEvent(event, application);
    }
    bool typing = true;
    for (auto _ : state) {
        Event event;
        event.kind = Event::Kind::Key;
        // Typing and deleting alternate: one iteration inserts an x, the next takes it away with
        // Backspace. The text is therefore back at its old length after each pair, and the time
        // per key does not depend on how many iterations are run.
        event.key = typing ? platform::KeyEvent{'x', 0x2D, 0}
                           : platform::KeyEvent{platform::keys::Backspace, 0x0E, 0};
        typing = !typing;
        editor.handleEvent(event, application);
        editor.draw(pc.console, true, application.commands());
        benchmark::DoNotOptimize(pc.display.text().cells().data());
    }
}
BENCHMARK(EditorKeyStrokeIn5000Lines);

}  // namespace

// Expands to main, which runs the benchmarks registered above. It stands after the anonymous
// namespace because main has to be a global function.
BENCHMARK_MAIN();
