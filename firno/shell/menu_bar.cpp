/*
 * Builds the menu tree and the status line as values; nothing here draws or runs a command.
 * labMenuBar gathers one builder per drop-down and adds two direct items. Each entry pairs a CP866
 * caption with a command number and a help context, and the status line turns the current context
 * into its hint text. The smoothing and approximation menus are generated from smoothingWindows
 * and approximationCommands, so a row added there for an order the loops cover appears without new
 * menu code.
 */
#include "firno/shell/menu_bar.h"

#include <string>

#include "firno/shell/commands.h"
#include "firno/shell/status_hints.h"
#include "platform/text/cp866_literal.h"
#include "platform/tui/commands.h"
#include "platform/tui/hot_text.h"

namespace firno {

using namespace platform::literals;
using platform::tui::item;
using platform::tui::MenuItem;
using platform::tui::submenu;

namespace {

// Modelling offers orders 2 and 3 only, while the approximation menu runs over orders 1 to 3. F3
// is given twice, as a key code and as the text shown beside the item, and the two must be changed
// together.
MenuItem sourceDataMenu() {
    return submenu("Исх. данные"_cp866, hint::sourceData,
                   {item("Ручной ввод"_cp866, command::keyboardEntry, hint::keyboardEntry),
                    item("Ввод из файла"_cp866, command::readDataFile, hint::readDataFile,
                         platform::tui::functionKey(3), "F3"),
                    submenu("Моделирование"_cp866, hint::modelling,
                            {item("Моделью ин.звена 2-го порядка"_cp866, command::modelSecondOrder,
                                  hint::secondOrder),
                             item("Моделью ин.звена 3-го порядка"_cp866, command::modelThirdOrder,
                                  hint::thirdOrder)})});
}

MenuItem noiseMenu() {
    return submenu("Зашумление"_cp866, hint::noise,
                   {item("Мультипликативный белый шум"_cp866, command::multiplicativeNoise,
                         hint::multiplicativeNoise),
                    item("Аддитивный белый шум"_cp866, command::additiveNoise, hint::additiveNoise),
                    item("Аддитивный шум с авторегрессией"_cp866, command::autoregressiveNoise,
                         hint::autoregressiveNoise)});
}

MenuItem smoothingMenu() {
    std::vector<MenuItem> orders;
    // The command number is computed from the pair of order and window, so the entry N=w under
    // order 2 carries smoothingCommand({2, w}). No separate list of commands has to be kept in
    // step with the windows.
    for (int order = 1; order <= 5; ++order) {
        std::vector<MenuItem> windows;
        for (int window : smoothingWindows(order)) {
            windows.push_back(item("N=" + std::to_string(window), smoothingCommand({order, window}),
                                   hint::smoothingWindow));
        }
        // ASCII digits have the same codes in CP866, so std::to_string joins the converted pieces
        // as it is.
        orders.push_back(submenu("Полиномом "_cp866 + std::to_string(order) + " порядка"_cp866,
                                 hint::smoothing, std::move(windows)));
    }
    return submenu("Сглаживание"_cp866, hint::smoothing, std::move(orders));
}

// The help context of an order's submenu: the same as the modelling's (a first order with and
// without the delay would need its own).
int orderHint(int order) { return order == 2 ? hint::secondOrder : hint::thirdOrder; }

// Order 2 gives "Моделью ин.звена 2-го порядка", the wording sourceDataMenu spells out by hand.
std::string orderLabel(int order) {
    return "Моделью ин.звена "_cp866 + std::to_string(order) + "-го порядка"_cp866;
}

// One item for each order of the model kinds, lowest first; an order that comes with and
// without the delay opens a submenu of the two.
MenuItem approximationMenu() {
    std::vector<MenuItem> items;
    for (int order = 1; order <= 3; ++order) {
        if (!orderHasBothDelays(order)) {
            // An order with one variant becomes a direct item. The scan does not stop at a match,
            // so the table must hold a single row of such an order, or the same label would appear
            // twice.
            for (const ApproximationCommand& row : approximationCommands) {
                if (modelOrder(row.kind) == order) {
                    items.push_back(item(orderLabel(order), row.command, row.hint));
                }
            }
            continue;
        }
        std::vector<MenuItem> delays;
        // The outer loop fixes the submenu's order: without the delay first, then with it, however
        // the rows of the table are sorted.
        for (bool delay : {false, true}) {
            for (const ApproximationCommand& row : approximationCommands) {
                if (modelOrder(row.kind) == order && searchesDelay(row.kind) == delay) {
                    delays.push_back(item(delay ? std::string("С запаздыванием"_cp866)
                                                : std::string("Без запаздывания"_cp866),
                                          row.command, row.hint));
                }
            }
        }
        items.push_back(submenu(orderLabel(order), orderHint(order), std::move(delays)));
    }
    // The fixed entries are added after the loop, so they stay at the bottom however many orders
    // are generated above them.
    items.push_back(
        item("Метод наименьших квадратов"_cp866, command::leastSquares, hint::leastSquares));
    items.push_back(item("Повторить M раз с шумом"_cp866, command::monteCarlo, hint::monteCarlo));
    return submenu("Аппроксимация"_cp866, hint::approximation, std::move(items));
}

MenuItem protocolMenu() {
    using platform::tui::functionKey;
    // Both graph commands share hint::graphs, so the status line gives them the same hint. The key
    // code and the key's caption are separate arguments and must agree.
    return submenu(
        "Протокол "_cp866, hint::protocol,
        {item("Просмотр протокола"_cp866, command::viewProtocol, hint::viewProtocol, functionKey(4),
              "F4"),
         item("Печать протокола"_cp866, command::printProtocol, hint::printProtocol, functionKey(5),
              "F5"),
         item("Просмотр графиков"_cp866, command::showGraph, hint::graphs, functionKey(6), "F6"),
         item("Сравнение графиков"_cp866, command::compareGraphs, hint::graphs, functionKey(7),
              "F7"),
         item("Модель и данные"_cp866, command::modelOverData, hint::modelOverData, functionKey(8),
              "F8")});
}

}  // namespace

std::vector<MenuItem> labMenuBar() {
    return {sourceDataMenu(),
            noiseMenu(),
            smoothingMenu(),
            approximationMenu(),
            protocolMenu(),
            item("Теория"_cp866, command::theory, hint::theory),
            item("Выход"_cp866, command::quit, hint::quit, platform::tui::altKey('X'), "Alt-X")};
}

// Each entry ends with the first and last help context in which it is shown. F10 covers 0 to 4095,
// so a new context has to stay within that range to keep it; the two editor keys cover the single
// context hint::editor.
platform::tui::StatusLine labStatusLine() {
    return platform::tui::StatusLine(
        {{"~ F10 ~ Главное меню"_cp866, platform::tui::functionKey(10),
          platform::tui::command::Menu, 0, 4095},
         // The editor's own keys, where a student looks for them.
         {"~F2~ Сохранить"_cp866, platform::tui::functionKey(2), platform::tui::command::Save,
          hint::editor, hint::editor},
         {"~Alt-F3~ Закрыть"_cp866, platform::tui::altFunctionKey(3), platform::tui::command::Close,
          hint::editor, hint::editor}},
        [](int context) { return std::string(hintOfContext(context)); });
}

}  // namespace firno
