// The program's own screen work: writing a full screen of text cells, and turning a full
// screen into a printer file.

#include "invlaplace/screen/dump_encoder.h"
#include "invlaplace/screen/screen_dump.h"
#include "invlaplace/screen/text_writer.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

void writeFullScreen(benchmark::State& state) {
    platform::GraphicsScreen screen;
    screen.resize(640, 350);
    invlaplace::TextWriter writer(screen, invlaplace::ScreenGeometry::ega());
    const std::string line(80, 'W');
    for (auto _ : state) {
        // Rows and columns count from 1. 25 rows of 80 characters fill 640 by 350 pixels when a
        // cell is 8 by 14.
        for (int row = 1; row <= 25; ++row) writer.writeText(row, 1, 0x1E, line);
        benchmark::DoNotOptimize(screen.pixels().data());
    }
    state.SetItemsProcessed(state.iterations() * 80 * 25);
}
BENCHMARK(writeFullScreen);

void encodeFullScreenDump(benchmark::State& state) {
    platform::GraphicsScreen screen;
    screen.resize(640, 350);
    for (int y = 0; y < 350; ++y) {
        // 7 has an inverse modulo 11, so one pixel in 11 of a row gets colour 3: x = 0, 11, 22 in
        // row 0 and x = 9, 20, 31 in row 1.
        for (int x = 0; x < 640; ++x) screen.setPixel(x, y, (x * 7 + y * 3) % 11 == 0 ? 3 : 1);
    }
    invlaplace::InkColours inks{{3, 14}, 0};
    // Called before the loop, so the iterations time encodeDump and the string it returns.
    invlaplace::InkRow ink = invlaplace::inkRowsOf(screen, invlaplace::DumpKind::FullScreen, inks);
    for (auto _ : state) {
        std::string file = invlaplace::encodeDump(invlaplace::fullScreenDumpLayout(), ink);
        benchmark::DoNotOptimize(file.data());
    }
}
BENCHMARK(encodeFullScreenDump);

}  // namespace
