/*
 * Turns ink bits into printer bytes. encodeDump walks the bands from top to bottom, readCell
 * gathers each 8x8 cell, transpose turns its rows into dot columns, and a BandWriter joins
 * neighbouring cells into graphics runs with skips between them. A BandWriter serves one band: it
 * needs the cells from left to right and finish() at the end, which writes the run still held
 * back. Blank cells at the right end of a band produce no output.
 */
#include "invlaplace/screen/dump_encoder.h"

#include <array>
#include <vector>

namespace invlaplace {
namespace {

constexpr char esc = 0x1B;
constexpr int cellSize = 8;
constexpr int skipPerCell = 12;  // 1/120 inch per 8 dots at 80 dots per inch
// The printer driver of DOS would take this byte for the end of the file.
constexpr std::uint8_t endOfFile = 0x1A;
constexpr std::uint8_t endOfFileStandIn = 0x12;

using Cell = std::array<std::uint8_t, cellSize>;

// Low byte first: 640 becomes 0x80 0x02. Run lengths are multiples of 8 and skips multiples of 12,
// so the low byte cannot be 0x1A.
void appendWord(std::string& out, int value) {
    out += static_cast<char>(value & 0xFF);
    out += static_cast<char>((value >> 8) & 0xFF);
}

void appendHeader(std::string& out, bool leftMargin) {
    out += {esc, '@', esc, 'x', '0'};
    if (leftMargin) out += {esc, 'l', 12};
    out += {esc, '3', 24};
}

// Dot column i takes pixel i of every row, the top row in the most significant bit.
Cell transpose(const Cell& rows) {
    Cell columns{};
    for (int i = 0; i < cellSize; ++i) {
        int dots = 0;
        for (int r = 0; r < cellSize; ++r) {
            // If every row is 0x80, column 0 becomes 0xFF and the other seven stay 0.
            if (rows[r] & (0x80 >> i)) dots |= 0x80 >> r;
        }
        // 0x12 is 0x1A without bit 0x08, so the replacement costs one dot, in the fifth row.
        columns[i] = dots == endOfFile ? endOfFileStandIn : static_cast<std::uint8_t>(dots);
    }
    return columns;
}

class BandWriter {
public:
    explicit BandWriter(std::string& out) : out_(out) {}

    void cell(const Cell& rows, bool firstInBand) {
        bool empty = rows == Cell{};
        // An inked first cell counts as following ink; otherwise inkCell would put a blank cell
        // before it.
        if (firstInBand) previousInk_ = !empty;
        if (empty) {
            emptyCell();
        } else {
            inkCell(transpose(rows));
        }
    }

    void finish() {
        flushGraphics();
        out_ += "\r\n";
    }

private:
    // A single blank cell between inks prints as 8 blank dots; a longer gap as a skip.
    void emptyCell() {
        if (previousInk_) {
            previousInk_ = false;
        } else if (!graphics_.empty()) {
            flushGraphics();
            // The first blank after ink only cleared previousInk_, so the second one accounts for
            // both: ink and two blanks give a skip of 24, a third blank makes it 36.
            pendingSkip_ = 2 * skipPerCell;
        } else {
            pendingSkip_ += skipPerCell;
        }
    }

    void inkCell(const Cell& dots) {
        if (!previousInk_) {
            // No pending skip here means exactly one blank since the last ink, so eight empty
            // columns keep the graphics run going.
            if (pendingSkip_ == 0) {
                graphics_.insert(graphics_.end(), cellSize, 0);
            } else {
                out_ += {esc, '\\'};
                appendWord(out_, pendingSkip_);
                pendingSkip_ = 0;
            }
        }
        graphics_.insert(graphics_.end(), dots.begin(), dots.end());
        previousInk_ = true;
    }

    void flushGraphics() {
        if (graphics_.empty()) return;
        out_ += {esc, '*', 4};
        appendWord(out_, static_cast<int>(graphics_.size()));
        out_.append(graphics_.begin(), graphics_.end());
        graphics_.clear();
    }

    std::string& out_;
    std::vector<char> graphics_;
    int pendingSkip_ = 0;
    bool previousInk_ = false;
};

// Rows from `rows` on stay 0 and are not asked of ink, which keeps a short last band inside the
// picture.
Cell readCell(const InkRow& ink, int byteColumn, int firstRow, int rows) {
    Cell cell{};
    for (int r = 0; r < rows; ++r) cell[r] = ink(byteColumn, firstRow + r);
    return cell;
}

}  // namespace

// 43 full bands and 6 rows make 43 * 8 + 6 = 350 pixel rows.
DumpLayout fullScreenDumpLayout() { return {0, 44, 6, 0, 80, false}; }

// 38 full bands and 4 rows make 308 pixel rows.
DumpLayout graphWindowDumpLayout() { return {14, 39, 4, 21, 58, true}; }

std::string encodeDump(const DumpLayout& layout, const InkRow& ink) {
    std::string out;
    appendHeader(out, layout.leftMargin);
    for (int band = 0; band < layout.bands; ++band) {
        int rows = band == layout.bands - 1 ? layout.lastBandRows : cellSize;
        int firstRow = layout.firstRow + band * cellSize;
        BandWriter writer(out);
        for (int column = 0; column < layout.byteColumns; ++column) {
            writer.cell(readCell(ink, layout.firstByteColumn + column, firstRow, rows),
                        column == 0);
        }
        writer.finish();
    }
    out += {esc, '@'};
    return out;
}

}  // namespace invlaplace
