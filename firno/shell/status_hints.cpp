/*
 * Finds the status line's hint for a help context number. A fixed table is searched first, then a
 * list made from approximationCommands, whose texts are put together from each command's model
 * kind. The first match wins, and a number found in neither gives an empty view.
 */
#include "firno/shell/status_hints.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "firno/shell/commands.h"

#include "platform/text/cp866_literal.h"

namespace firno {

using namespace platform::literals;

namespace {

// The size 22 must follow the number of rows: an extra row does not compile, and a missing one
// leaves a pair of 0 and an empty text at the end.
constexpr std::array<std::pair<int, std::string_view>, 22> hints = {{
    {hint::sourceData, "Задание исходных данных"_cp866},
    {hint::keyboardEntry, "Задание исходных данных с клавиатуры"_cp866},
    {hint::readDataFile, "Ввод исходных данных из файла"_cp866},
    {hint::modelling, "Моделирование кривой разгона"_cp866},
    {hint::secondOrder, "Модель - инерционное звено 2-го порядка"_cp866},
    {hint::thirdOrder, "Модель - инерционное звено 3-го порядка"_cp866},
    {hint::approximation, "Аппроксимация кривой разгона"_cp866},
    {hint::protocol, "Просмотр результатов работы"_cp866},
    {hint::printProtocol, "Печать протокола работы"_cp866},
    {hint::viewProtocol, "Просмотр и редактирование протокола работы"_cp866},
    {hint::graphs, "Просмотр графиков "_cp866},
    {hint::quit, "Выход из программы"_cp866},
    {hint::noise, "Зашумление кривой разгона"_cp866},
    {hint::multiplicativeNoise, "Зашумление кривой разгона мультипликативным белым шумом"_cp866},
    {hint::additiveNoise, "Зашумление кривой разгона аддитивным белым шумом"_cp866},
    {hint::autoregressiveNoise,
     "Зашумление кривой разгона аддитивным шумом с авторегрессией"_cp866},
    {hint::smoothing, "Сглаживание кривой разгона полиномом "_cp866},
    {hint::smoothingWindow, "N -количество точек, участвующих в сглаживании одной точки"_cp866},
    {hint::editor, "Ctrl-Z отмена, Ctrl-F поиск"_cp866},
    {hint::leastSquares, "Уточнение последней модели методом наименьших квадратов"_cp866},
    {hint::monteCarlo, "Повторение идентификации на M зашумленных кривых"_cp866},
    {hint::modelOverData, "Экспериментальные точки и модель в единицах данных"_cp866},
}};

// The hint of an approximation's item says its model; the delay only where the order comes
// both with and without it.
std::string approximationHint(ModelKind kind) {
    const int order = modelOrder(kind);
    std::string text =
        "Модель - инерционное звено "_cp866 + std::to_string(order) + "-го порядка"_cp866;
    // Both endings start with a space because they are appended straight to the word before them.
    // An order that comes in one form only, and without a delay, gets no ending.
    if (searchesDelay(kind)) {
        text += " с запаздыванием"_cp866;
    } else if (orderHasBothDelays(order)) {
        text += " без запаздывания"_cp866;
    }
    return text;
}

}  // namespace

std::string_view hintOfContext(int context) {
    for (const auto& [number, text] : hints) {
        if (number == context) return text;
    }
    // Built on the first call and kept until the program ends, since the returned views point into
    // these strings. A list local to each call would leave the caller with dangling text.
    static const std::vector<std::pair<int, std::string>> approximationHints = [] {
        std::vector<std::pair<int, std::string>> list;
        for (const ApproximationCommand& row : approximationCommands) {
            list.emplace_back(row.hint, approximationHint(row.kind));
        }
        return list;
    }();
    // The binding must stay a reference: returning a view of a copied pair's string would outlive
    // that copy.
    for (const auto& [number, text] : approximationHints) {
        if (number == context) return text;
    }
    return {};
}

}  // namespace firno
