// Writing a full text screen through the console: the cost of every character's way to its
// cell, with wrapping and scrolling, as a viewer or an editor redrawing a page pays it.

#include "platform/console/console.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

struct NoPause : platform::PauseAndSound {
    void delay(int) override {}
    void beep(int, int) override {}
};

std::string pageOfText() {
    std::string line;
    for (int column = 0; column < platform::TextScreen::columns; ++column)
        line += static_cast<char>(0x80 + column % 64);  // Cyrillic letters
    return line;
}

// A text screen with its console and a line of 80 Cyrillic letters to write.
struct ScreenToWrite {
    platform::TextScreen screen;
    NoPause machine;
    platform::Console console{screen, machine};
    std::string line = pageOfText();
};

void countCells(benchmark::State& state) {
    state.SetItemsProcessed(state.iterations() * platform::TextScreen::columns *
                            platform::TextScreen::rows);
}

void writeFullScreen(benchmark::State& state) {
    ScreenToWrite target;
    for (auto _ : state) {
        target.console.gotoXY(1, 1);
        for (int row = 0; row < platform::TextScreen::rows; ++row)
            target.console.write(target.line);
        benchmark::DoNotOptimize(target.screen.cells().data());
    }
    countCells(state);
}
BENCHMARK(writeFullScreen);

void writeFullScreenDirectly(benchmark::State& state) {
    ScreenToWrite target;
    for (auto _ : state) {
        for (int row = 1; row <= platform::TextScreen::rows; ++row)
            target.console.writeAt(1, row, target.line, 0x1E);
        benchmark::DoNotOptimize(target.screen.cells().data());
    }
    countCells(state);
}
BENCHMARK(writeFullScreenDirectly);

}  // namespace

BENCHMARK_MAIN();
