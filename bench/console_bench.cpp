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

void writeFullScreen(benchmark::State& state) {
    platform::TextScreen screen;
    NoPause machine;
    platform::Console console(screen, machine);
    const std::string line = pageOfText();
    for (auto _ : state) {
        console.gotoXY(1, 1);
        for (int row = 0; row < platform::TextScreen::rows; ++row) console.write(line);
        benchmark::DoNotOptimize(screen.cells().data());
    }
    state.SetItemsProcessed(state.iterations() * platform::TextScreen::columns *
                            platform::TextScreen::rows);
}
BENCHMARK(writeFullScreen);

void writeFullScreenDirectly(benchmark::State& state) {
    platform::TextScreen screen;
    NoPause machine;
    platform::Console console(screen, machine);
    const std::string line = pageOfText();
    for (auto _ : state) {
        for (int row = 1; row <= platform::TextScreen::rows; ++row)
            console.writeAt(1, row, line, 0x1E);
        benchmark::DoNotOptimize(screen.cells().data());
    }
    state.SetItemsProcessed(state.iterations() * platform::TextScreen::columns *
                            platform::TextScreen::rows);
}
BENCHMARK(writeFullScreenDirectly);

}  // namespace

BENCHMARK_MAIN();
