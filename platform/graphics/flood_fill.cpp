// Scan-line filling: a stack of seeds, each grown into a run of its row, with a mark for
// every pixel taken so that pattern colours equal to the border cannot stop or loop it.

#include "platform/graphics/flood_fill.h"

#include <cstdint>
#include <vector>

namespace platform::raster {

namespace {

class AreaFiller {
public:
    AreaFiller(Canvas& canvas, int border, const Brush& brush)
        : canvas_(canvas),
          clip_(canvas.clip()),
          width_(clip_.right - clip_.left + 1),
          border_(canvas.stored(border)),
          brush_(brush),
          taken_(static_cast<std::size_t>(width_ * (clip_.bottom - clip_.top + 1)), 0) {}

    void fillFrom(Point64 seed) {
        if (!open(seed.x, seed.y)) return;
        seeds_.push_back(seed);
        while (!seeds_.empty()) {
            const Point64 next = seeds_.back();
            seeds_.pop_back();
            if (open(next.x, next.y)) fillRun(next);
        }
    }

private:
    std::uint8_t& taken(long long x, long long y) {
        return taken_[static_cast<std::size_t>((y - clip_.top) * width_ + (x - clip_.left))];
    }

    bool open(long long x, long long y) {
        return clip_.contains(x, y) && !taken(x, y) && canvas_.pixel(x, y) != border_;
    }

    // Grows the seed into the longest open run of its row, paints it and queues the runs
    // above and below.
    void fillRun(Point64 seed) {
        long long left = seed.x;
        while (open(left - 1, seed.y)) --left;
        long long right = seed.x;
        while (open(right + 1, seed.y)) ++right;
        for (long long x = left; x <= right; ++x) {
            taken(x, seed.y) = 1;
            canvas_.plot(x, seed.y, brush_.colourAt(x, seed.y));
        }
        queueRuns(left, right, seed.y - 1);
        queueRuns(left, right, seed.y + 1);
    }

    void queueRuns(long long left, long long right, long long y) {
        bool inRun = false;
        for (long long x = left; x <= right; ++x) {
            const bool isOpen = open(x, y);
            if (isOpen && !inRun) seeds_.push_back({x, y});
            inRun = isOpen;
        }
    }

    Canvas& canvas_;
    ClipRect clip_;
    long long width_;
    int border_;
    Brush brush_;
    std::vector<std::uint8_t> taken_;
    std::vector<Point64> seeds_;
};

}  // namespace

void floodFill(Canvas& canvas, Point64 seed, int border, const Brush& brush) {
    if (canvas.clip().empty()) return;
    AreaFiller(canvas, border, brush).fillFrom(seed);
}

}  // namespace platform::raster
