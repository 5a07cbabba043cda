// What the host pays for a frame, and what plotting programs pay for their lines.

#include "platform/graphics/graphics.h"

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

namespace {

// The fixed seed gives the same pixels in every run, so timings can be compared. Masking with 15
// keeps the values within the mode's sixteen colours: 37 becomes 5.
void fillWithColours(platform::Display& display) {
    std::minstd_rand random(1);
    for (std::uint8_t& pixel : display.graphics().pixels()) pixel = random() & 15;
}

// Must stay well under 2 ms: the window shows up to 60 frames a second.
void renderGraphicsFrame(benchmark::State& state) {
    platform::Display display;
    display.setMode(platform::VideoMode::Graphics640x480x16);
    fillWithColours(display);
    platform::Display::Picture picture;
    for (auto _ : state) {
        display.render(picture);
        benchmark::DoNotOptimize(picture.argb.data());
    }
}
BENCHMARK(renderGraphicsFrame)->Unit(benchmark::kMicrosecond);

void renderTextFrame(benchmark::State& state) {
    platform::Display display;
    int code = 0;
    for (platform::TextCell& cell : display.text().cells()) {
        // Both bytes wrap at 256: cell 40 gets 40 and 280 - 256 = 24. As 7 is odd, 256 successive
        // cells take 256 different second bytes.
        cell = {static_cast<std::uint8_t>(code), static_cast<std::uint8_t>(code * 7)};
        ++code;
    }
    platform::Display::Picture picture;
    for (auto _ : state) {
        display.render(picture);
        benchmark::DoNotOptimize(picture.argb.data());
    }
}
BENCHMARK(renderTextFrame)->Unit(benchmark::kMicrosecond);

struct Segment {
    int x1, y1, x2, y2;
};

// Mostly on the screen, some reaching far beyond it.
std::vector<Segment> randomSegments(int count) {
    std::minstd_rand random(2);
    // Both ranges reach 100 pixels past the edges of the 640 by 480 screen, so line() also meets
    // end points outside it.
    std::uniform_int_distribution<int> x(-100, 740);
    std::uniform_int_distribution<int> y(-100, 580);
    std::vector<Segment> segments;
    for (int i = 0; i < count; ++i) {
        // Braces evaluate their elements from left to right, so the random numbers are drawn in
        // the order x1, y1, x2, y2.
        segments.push_back({x(random), y(random), x(random), y(random)});
    }
    return segments;
}

void drawTenThousandLines(benchmark::State& state) {
    platform::Display display;
    platform::Graphics graphics(display);
    graphics.start(platform::VideoMode::Graphics640x480x16);
    const std::vector<Segment> segments = randomSegments(10000);
    for (auto _ : state) {
        int colour = 0;
        for (const Segment& s : segments) {
            // The colours run 1, 2, ... 15, 0 and round again. The count restarts with each
            // iteration, so the same lines get the same colours.
            graphics.setColour(++colour & 15);
            graphics.line(s.x1, s.y1, s.x2, s.y2);
        }
        benchmark::DoNotOptimize(display.graphics().pixels().data());
    }
}
BENCHMARK(drawTenThousandLines)->Unit(benchmark::kMillisecond);

}  // namespace
