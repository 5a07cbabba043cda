#pragma once
// Screen shots of a scripted run: the picture as PNG at the mode's own pixel size and, in
// text mode, the cells as UTF-8 text.

#include "platform/text/outcome.h"
#include "platform/video/display.h"

#include <filesystem>
#include <optional>
#include <string>

namespace platform {

// The picture as the bytes of an 8-bit RGB PNG file; none for an empty picture.
std::optional<std::string> encodePng(const Display::Picture& picture);

// The host's failures are told on standard error, so their messages are English.

// Writes the picture as an 8-bit RGB PNG, whole or not at all.
Outcome writePng(const Display::Picture& picture, const std::filesystem::path& file);

// The 25 rows of 80 cells as UTF-8 glyphs, each row without its trailing blanks and ended by
// a line feed.
std::string textScreenDump(const TextScreen& screen);

// NAME.png, and in text mode NAME.txt, in the folder (made when missing).
Outcome writeShot(const Display& display, const std::filesystem::path& folder,
                  const std::string& name);

}  // namespace platform
