#pragma once
// Golden text screens: the cells of a screen written as multi-line strings, one for the
// characters and one for the attributes, so a test states the whole screen and a failure shows
// the rows that differ.
//
//   EXPECT_TRUE(sameLines(screenText(cells), golden(R"(
//   ╔══════╗
//   ║ m =  ║)")));
//
// Characters are UTF-8, one line a row, blanks at the end of a row dropped. Attributes are one
// letter a cell from a legend; the cells at the end of a row in the legend's first attribute
// are dropped, so a row all in it is empty.

#include "platform/video/display.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform::testing {

// A cell as a test reads it: what it shows (UTF-8) and its colours. A cell drawn in graphics
// may show no ink (a blank); then only its background is known.
struct ScreenCell {
    std::string glyph = " ";
    std::uint8_t background = 0;
    std::optional<std::uint8_t> ink;
};
using ScreenCells = std::vector<std::vector<ScreenCell>>;  // rows of cells

ScreenCells cellsOf(const TextScreen& screen);

// Letters for attributes (background << 4 | ink); the first is the one a row mostly has.
using AttributeLegend = std::vector<std::pair<char, std::uint8_t>>;

// Rows first..last (1-based, inclusive) of the cells.
std::string screenText(const ScreenCells& cells, int firstRow = 1, int lastRow = 0);
// A blank cell shows the first letter whose attribute has its background; '?' for a cell
// whose attribute is not in the legend.
std::string screenAttributes(const ScreenCells& cells, const AttributeLegend& legend,
                             int firstRow = 1, int lastRow = 0);

// A raw string literal without the line break after its opening.
std::string golden(std::string_view literal);

// Line by line; a failure lists each differing line with both versions.
::testing::AssertionResult sameLines(std::string_view actual, std::string_view expected);

}  // namespace platform::testing
