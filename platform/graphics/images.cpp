// Saving a rectangle of the screen and putting it back, plain or combined with the screen.

#include "platform/graphics/canvas.h"
#include "platform/graphics/graphics.h"

#include <algorithm>

namespace platform {

namespace {

constexpr std::size_t imageHeaderBytes = 6;
constexpr std::size_t planes = 4;

// `mask` holds the bits a pixel has in this mode.
int combined(int screen, int image, PutOperation operation, int mask) {
    switch (operation) {
        case PutOperation::Copy: return image;
        case PutOperation::Xor: return screen ^ image;
        case PutOperation::Or: return screen | image;
        case PutOperation::And: return screen & image;
        // Inverting also sets the high bits of the int; the mask drops them, so 5 in 16 colours
        // gives 10. The screen pixel plays no part.
        case PutOperation::Not: return ~image & mask;
    }
    return image;
}

}  // namespace

std::size_t Graphics::imageSize(int left, int top, int right, int bottom) {
    const long long rows = std::max(0LL, static_cast<long long>(bottom) - top + 1);
    // Rounds the width up to whole bytes: columns 0 to 9 need (9 + 8) / 8 = 2. With 10 rows the
    // result is 6 + 4 * 20 = 86, and an inverted rectangle yields just the 6 header bytes.
    const long long bytesPerPlaneRow =
        std::max(0LL, (static_cast<long long>(right) - left + 8) / 8);
    return imageHeaderBytes + planes * static_cast<std::size_t>(rows * bytesPerPlaneRow);
}

// An image larger than the screen is refused: it could only hold pixels that do not exist.
Image Graphics::getImage(int left, int top, int right, int bottom) const {
    const long long width = static_cast<long long>(right) - left + 1;
    const long long height = static_cast<long long>(bottom) - top + 1;
    // These limits also keep the casts to int below in range and bound the memory reserved.
    if (width <= 0 || height <= 0 || width > maxX() + 1 || height > maxY() + 1) {
        report(GraphicsResult::InvalidInput);
        return {};
    }
    Image image{static_cast<int>(width), static_cast<int>(height), {}};
    image.pixels.reserve(static_cast<std::size_t>(width * height));
    // The viewport only shifts the corner; its clip does not limit what is read.
    const raster::Canvas source = screenCanvas();
    const raster::Point64 corner = toScreen(left, top);
    for (long long row = 0; row < height; ++row) {
        for (long long column = 0; column < width; ++column) {
            image.pixels.push_back(
                static_cast<std::uint8_t>(source.pixel(corner.x + column, corner.y + row)));
        }
    }
    return image;
}

void Graphics::putImage(int x, int y, const Image& image, PutOperation operation) {
    // Signs are checked first, since a negative size would turn huge when cast to size_t. An empty
    // image, such as a refused getImage returns, passes and draws nothing.
    if (image.width < 0 || image.height < 0 ||
        image.pixels.size() != static_cast<std::size_t>(image.width) * image.height) {
        report(GraphicsResult::InvalidInput);
        return;
    }
    raster::Canvas target = screenCanvas();
    const raster::Point64 corner = toScreen(x, y);
    const raster::ClipRect area = target.clip().intersect(
        {corner.x, corner.y, corner.x + image.width - 1, corner.y + image.height - 1});
    for (long long row = area.top; row <= area.bottom; ++row) {
        for (long long column = area.left; column <= area.right; ++column) {
            // Counted from the unclipped corner, so an image placed at screen column -3 starts
            // with the fourth pixel of each row.
            const std::size_t index =
                static_cast<std::size_t>((row - corner.y) * image.width + (column - corner.x));
            // The image pixel is brought to the mode's stored form before combining: in 2 colours
            // a 2 becomes 1, whereas a raw 2 And a screen 1 would give 0.
            target.plot(column, row,
                        combined(target.pixel(column, row), target.stored(image.pixels[index]),
                                 operation, maxColour()));
        }
    }
}

}  // namespace platform
