#pragma once
// setup.dat: whether to show the title screen, the eight colours of the screen kind in use
// and the density of the plotted curves. Written with its defaults when it is missing.

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>
#include "platform/text/outcome.h"

namespace invlaplace {

struct Settings {
    bool showTitle = true;
    // c0..c7: background, letters, highlight background, highlight letters, graph background,
    // drawing (grid and curve), extra drawing, cursor.
    std::array<std::uint8_t, 8> colours{1, 14, 3, 0, 0, 3, 14, 15};
    double curveStep = 0.05;

    std::uint8_t background() const { return colours[0]; }
    std::uint8_t letters() const { return colours[1]; }
    std::uint8_t highlightBackground() const { return colours[2]; }
    std::uint8_t highlightLetters() const { return colours[3]; }
    std::uint8_t graphBackground() const { return colours[4]; }
    std::uint8_t drawing() const { return colours[5]; }
    std::uint8_t extraDrawing() const { return colours[6]; }
    std::uint8_t cursor() const { return colours[7]; }
};

struct TextAttributes {
    std::uint8_t normal;      // letters on the background
    std::uint8_t highlight;   // the highlight colours
    std::uint8_t graphText;   // drawing colour on the graph background
    std::uint8_t graphExtra;  // extra drawing colour on the graph background
};

TextAttributes attributesOf(const Settings& settings);

// The colours a full-screen dump prints as ink: drawing, extra drawing, letters, highlight
// background, each once.
std::vector<std::uint8_t> fullScreenInks(const Settings& settings);

// The nine lines written when setup.dat is missing (CP866, CR LF).
std::string defaultSetupText();

// Reads line 1, the colours of line 2 (16-colour screen) or line 3 (black and white), and the
// curve step of line 4; the rest of each line is a comment. A refusal names the line and what is
// wrong with it.
platform::Result<Settings> parseSetup(std::string_view text, bool twoColour);

// Reads the file, first writing the defaults when it does not exist.
platform::Result<Settings> loadSetup(const std::filesystem::path& file, bool twoColour);

}  // namespace invlaplace
