#include "platform/host/shot.h"

// PNG files in the browser: the page's own canvas encodes them, so the web build needs no
// libpng of its own.
#include <emscripten/em_js.h>
#include <emscripten/emscripten.h>

#include <cstdlib>
#include <vector>

// Encodes the RGBA pixels; returns malloc'ed PNG bytes and their count, or 0 on failure.
EM_JS(char*, controllab_encode_png, (const unsigned char* rgba, int width, int height, int* size), {
    var canvas = document.createElement('canvas');
    canvas.width = width;
    canvas.height = height;
    var context = canvas.getContext('2d');
    var pixels = new ImageData(
        new Uint8ClampedArray(HEAPU8.subarray(rgba, rgba + width * height * 4)), width, height);
    context.putImageData(pixels, 0, 0);
    var text = atob(canvas.toDataURL('image/png').split(',')[1]);
    var bytes = _malloc(text.length);
    if (!bytes) return 0;
    for (var i = 0; i < text.length; ++i) HEAPU8[bytes + i] = text.charCodeAt(i);
    HEAP32[size >> 2] = text.length;
    return bytes;
});

namespace platform {

std::optional<std::string> encodePng(const Display::Picture& picture) {
    if (picture.width <= 0 || picture.height <= 0 ||
        picture.argb.size() != static_cast<std::size_t>(picture.width) * picture.height) {
        return std::nullopt;
    }
    std::vector<unsigned char> rgba;
    rgba.reserve(picture.argb.size() * 4);
    for (const std::uint32_t pixel : picture.argb) {
        rgba.push_back(static_cast<unsigned char>(pixel >> 16));
        rgba.push_back(static_cast<unsigned char>(pixel >> 8));
        rgba.push_back(static_cast<unsigned char>(pixel));
        rgba.push_back(255);
    }
    int size = 0;
    char* bytes = controllab_encode_png(rgba.data(), picture.width, picture.height, &size);
    if (!bytes) return std::nullopt;
    std::string encoded(bytes, static_cast<std::size_t>(size));
    std::free(bytes);
    return encoded;
}

}  // namespace platform
