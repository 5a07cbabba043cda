#pragma once
// The printer file of a screen dump: ESC/P commands for a 9-pin printer, one band of 8 pixel
// rows per printed line, each 8x8 cell of ink turned into 8 dot columns.

#include <cstdint>
#include <functional>
#include <string>

namespace invlaplace {

struct DumpLayout {
    int firstRow = 0;  // pixel row of the first band
    int bands = 0;
    int lastBandRows = 8;     // pixel rows of the last band; the rows below it print blank
    int firstByteColumn = 0;  // in 8-pixel columns
    int byteColumns = 0;
    bool leftMargin = false;  // the window dump starts 12 columns in
};

DumpLayout fullScreenDumpLayout();   // 640x350
DumpLayout graphWindowDumpLayout();  // the plot with its labels, pixels 168..631 x 14..321

// The 8 pixels from (8 * byteColumn, row), leftmost in the most significant bit, 1 = ink.
using InkRow = std::function<std::uint8_t(int byteColumn, int row)>;

// The whole file: header, bands, trailer.
std::string encodeDump(const DumpLayout& layout, const InkRow& ink);

}  // namespace invlaplace
