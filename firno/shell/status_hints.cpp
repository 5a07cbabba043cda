#include "firno/shell/status_hints.h"

#include <array>
#include <utility>

#include "platform/text/cp866_literal.h"

namespace firno {

using namespace platform::literals;

namespace {

constexpr std::array<std::pair<int, std::string_view>, 27> hints = {{
    {hint::sourceData, "Задание исходных данных"_cp866},
    {hint::keyboardEntry, "Задание исходных данных с клавиатуры"_cp866},
    {hint::readDataFile, "Ввод исходных данных из файла"_cp866},
    {hint::modelling, "Моделирование кривой разгона"_cp866},
    {hint::secondOrder, "Модель - инерционное звено 2-го порядка"_cp866},
    {hint::thirdOrder, "Модель - инерционное звено 3-го порядка"_cp866},
    {hint::approximation, "Аппроксимация кривой разгона"_cp866},
    {hint::firstOrderWithDelay, "Модель - инерционное звено 1-го порядка с запаздыванием"_cp866},
    {hint::secondOrderWithoutDelay,
     "Модель - инерционное звено 2-го порядка без запаздывания"_cp866},
    {hint::secondOrderWithDelay, "Модель - инерционное звено 2-го порядка с запаздыванием"_cp866},
    {hint::thirdOrderWithoutDelay,
     "Модель - инерционное звено 3-го порядка без запаздывания"_cp866},
    {hint::thirdOrderWithDelay, "Модель - инерционное звено 3-го порядка с запаздыванием"_cp866},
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

}  // namespace

std::string_view hintOfContext(int context) {
    for (const auto& [number, text] : hints) {
        if (number == context) return text;
    }
    return {};
}

}  // namespace firno
