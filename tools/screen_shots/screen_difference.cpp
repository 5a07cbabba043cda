// screen_difference BASELINE NEW DIFFERENCE: writes DIFFERENCE.png, the new picture dimmed with
// every pixel that differs from the baseline in red (also where one picture is larger than the
// other), and says how many pixels differ.

#include <png.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// Pixels are packed 8-bit RGB, row after row without padding, the layout libpng uses in this
// format when given a row stride of 0.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<png_byte> rgb;

    bool inside(int x, int y) const { return x < width && y < height; }
    // Points at the red byte, with green and blue after it: in a picture 640 wide, (2, 1) starts
    // at byte 3 * (640 + 2) = 1926. Call it only where inside() holds, as nothing is checked here.
    const png_byte* at(int x, int y) const {
        return rgb.data() + 3 * (static_cast<std::size_t>(y) * width + x);
    }
};

bool read(const char* file, Picture& picture) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, file)) return false;
    // Must be set between the two libpng calls: it makes the second convert to RGB, and
    // PNG_IMAGE_SIZE depends on it.
    image.format = PNG_FORMAT_RGB;
    picture.rgb.resize(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, picture.rgb.data(), 0, nullptr)) return false;
    // Set only after a complete read, so a failed one leaves the dimensions as they were.
    picture.width = static_cast<int>(image.width);
    picture.height = static_cast<int>(image.height);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: screen_difference BASELINE NEW DIFFERENCE\n");
        return 2;
    }
    Picture baseline, fresh;
    for (auto [file, picture] : {std::pair{argv[1], &baseline}, std::pair{argv[2], &fresh}}) {
        if (!read(file, *picture)) {
            std::fprintf(stderr, "screen_difference: cannot read the picture %s\n", file);
            return 1;
        }
    }
    Picture difference;
    // Each axis takes its own maximum: 640x480 against 800x400 gives 800x480, and a corner pixel
    // such as (700, 450), in neither picture, is marked and counted too.
    difference.width = std::max(baseline.width, fresh.width);
    difference.height = std::max(baseline.height, fresh.height);
    difference.rgb.resize(3 * static_cast<std::size_t>(difference.width) * difference.height);
    long changed = 0;
    for (int y = 0; y < difference.height; ++y) {
        for (int x = 0; x < difference.width; ++x) {
            png_byte* out =
                difference.rgb.data() + 3 * (static_cast<std::size_t>(y) * difference.width + x);
            // The bounds tests come first so that at() is never evaluated outside either picture.
            const bool same = baseline.inside(x, y) && fresh.inside(x, y) &&
                              std::equal(baseline.at(x, y), baseline.at(x, y) + 3, fresh.at(x, y));
            if (same) {
                // Dimmed, so that the marks stand out and the screen can still be recognised.
                for (int c = 0; c < 3; ++c) out[c] = static_cast<png_byte>(fresh.at(x, y)[c] / 4);
            } else {
                out[0] = 255;
                out[1] = out[2] = 0;
                ++changed;
            }
        }
    }
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(difference.width);
    image.height = static_cast<png_uint_32>(difference.height);
    image.format = PNG_FORMAT_RGB;
    if (!png_image_write_to_file(&image, argv[3], 0, difference.rgb.data(), 0, nullptr)) {
        std::fprintf(stderr, "screen_difference: cannot write %s\n", argv[3]);
        return 1;
    }
    std::printf("%ld pixels differ", changed);
    if (baseline.width != fresh.width || baseline.height != fresh.height)
        std::printf(" (baseline %dx%d, new %dx%d)", baseline.width, baseline.height, fresh.width,
                    fresh.height);
    std::printf("\n");
    // Differing pixels still give status 0, so a calling script has to read the printed count; 1
    // means a failed read or write, 2 wrong usage.
    return 0;
}
