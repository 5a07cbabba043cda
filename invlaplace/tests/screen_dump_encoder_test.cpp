/*
 * Checks the printer bytes that encodeDump makes from a layout and an ink function. The first
 * tests spell out the expected file from header, skip, run and trailer, to pin down how gaps,
 * blank bands and the last band are written. Another records which cells the graph window layout
 * asks for. The last one encodes a pseudo-random picture and reads it back with decodePrintedPage,
 * which covers mixtures the spelled-out cases do not.
 */
#include "invlaplace/screen/dump_encoder.h"
#include "invlaplace/tests/screen_dump_decoder.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <set>
#include <utility>

namespace invlaplace {
namespace {

using Bytes = std::string;

// The digit 3 is written as \x33 because in "\x1b3" it would be read as part of the hex escape.
const Bytes header = "\x1b@\x1bx0\x1b\x33\x18";
const Bytes trailer = "\x1b@";

// The high byte is fixed at zero, so the distance must stay below 256. The braces keep the zero
// byte, which a plain string literal would end at.
Bytes skip(int distance) { return Bytes{'\x1b', '\\', static_cast<char>(distance), '\0'}; }

// The count is the number of dot columns, one byte each, and must also stay below 256.
Bytes run(const Bytes& dots) {
    return Bytes{'\x1b', '*', '\x04', static_cast<char>(dots.size()), '\0'} + dots;
}

// A picture of single-band cells: each listed byte column holds the 8 rows given.
struct Band {
    std::map<int, std::array<std::uint8_t, 8>> cells;

    // The returned function holds a pointer to this Band, which must outlive it.
    InkRow ink() const {
        return [this](int column, int row) -> std::uint8_t {
            auto found = cells.find(column);
            return found == cells.end() || row >= 8 ? 0 : found->second[row];
        };
    }
};

DumpLayout oneBand(int columns) { return {0, 1, 8, 0, columns, false}; }

// Row r has only pixel r set. Turning rows into dot columns mirrors the cell along this diagonal,
// so the printed bytes equal the row bytes.
const std::array<std::uint8_t, 8> diagonal = {0x80, 0x40, 0x20, 0x10, 0x08, 0x04, 0x02, 0x01};
const Bytes diagonalDots = "\x80\x40\x20\x10\x08\x04\x02\x01";

// A cell is 12 units of skip: the ten blank cells in front give 120, cells 11 and 12 give 24. The
// blank cells 14 and 15 after the last ink write nothing.
TEST(EncodeDump, TwoGapCellsBecomeASkip) {
    Band band{{{10, diagonal}, {13, diagonal}}};
    EXPECT_EQ(
        encodeDump(oneBand(16), band.ink()),
        header + skip(120) + run(diagonalDots) + skip(24) + run(diagonalDots) + "\r\n" + trailer);
}

// The single blank cell 11 becomes eight zero bytes inside one run of 24 dots.
TEST(EncodeDump, OneGapCellPrintsAsBlankDots) {
    Band band{{{10, diagonal}, {12, diagonal}}};
    EXPECT_EQ(
        encodeDump(oneBand(16), band.ink()),
        header + skip(120) + run(diagonalDots + Bytes(8, '\0') + diagonalDots) + "\r\n" + trailer);
}

TEST(EncodeDump, LongerGapsAddTwelveACell) {
    Band band{{{0, diagonal}, {5, diagonal}}};
    EXPECT_EQ(encodeDump(oneBand(8), band.ink()),
              header + run(diagonalDots) + skip(48) + run(diagonalDots) + "\r\n" + trailer);
}

TEST(EncodeDump, BlankBandIsOnlyALineEnd) {
    Band band;
    EXPECT_EQ(encodeDump(oneBand(80), band.ink()), header + "\r\n" + trailer);
}

TEST(EncodeDump, NeverWritesTheEndOfFileCode) {
    // Pixel 0 in rows 3, 4 and 6 makes the first dot column 0x1A.
    Band band{{{0, {0, 0, 0, 0x80, 0x80, 0, 0x80, 0}}}};
    EXPECT_EQ(encodeDump(oneBand(1), band.ink()),
              header + run(Bytes("\x12") + Bytes(7, '\0')) + "\r\n" + trailer);
}

// The ink function answers 0xFF for any row, so the blank rows come from the layout: six rows in
// the last band give 0xFC.
TEST(EncodeDump, RowsBelowTheLastBandPrintBlank) {
    DumpLayout layout{0, 2, 6, 0, 1, false};
    InkRow full = [](int, int) -> std::uint8_t { return 0xFF; };
    EXPECT_EQ(encodeDump(layout, full),
              header + run(Bytes(8, '\xff')) + "\r\n" + run(Bytes(8, '\xfc')) + "\r\n" + trailer);
}

TEST(EncodeDump, LayoutsOfTheTwoDumps) {
    InkRow blank = [](int, int) -> std::uint8_t { return 0; };
    Bytes screen = encodeDump(fullScreenDumpLayout(), blank);
    EXPECT_EQ(
        screen, header + [] {
            Bytes bands;
            for (int i = 0; i < 44; ++i) bands += "\r\n";
            return bands;
        }() + trailer);
    Bytes window = encodeDump(graphWindowDumpLayout(), blank);
    EXPECT_EQ(window.substr(0, 11), Bytes("\x1b@\x1bx0\x1bl\x0c\x1b\x33\x18"));
    // 11 header bytes, 39 line ends of two bytes and the two-byte trailer.
    EXPECT_EQ(window.size(), 11 + 39 * 2 + 2u);

    std::set<std::pair<int, int>> asked;
    InkRow record = [&](int column, int row) -> std::uint8_t {
        asked.insert({column, row});
        return 0;
    };
    encodeDump(graphWindowDumpLayout(), record);
    // Pairs sort by column, then row, so the first and last entries are opposite corners. With 58
    // * 308 distinct cells inside them, the whole rectangle was asked for and nothing below row
    // 321.
    EXPECT_EQ(asked.begin()->first, 21);
    EXPECT_EQ(asked.begin()->second, 14);
    EXPECT_EQ(asked.rbegin()->first, 78);
    EXPECT_EQ(asked.rbegin()->second, 321);
    EXPECT_EQ(asked.size(), 58u * 308u);
}

TEST(EncodeDump, DecodesBackToTheInk) {
    constexpr int rows = 35;
    constexpr int columns = 30;
    std::mt19937 random(12);
    DumpLayout layout{0, 5, 3, 0, columns, false};
    std::vector<std::vector<std::uint8_t>> picture(rows, std::vector<std::uint8_t>(columns));
    // The pattern is fixed within a band: in the top one, columns 0, 3, 5 and 8 are filled,
    // leaving gaps of two cells and of one, which are encoded differently.
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            // Sparse cells, so that gaps of every length occur.
            if ((column * 7 + row / 8 * 3) % 5 < 2) picture[row][column] = random() & 0xFF;
        }
    }
    InkRow ink = [&](int column, int row) { return picture[row][column]; };
    testing::PrintedPage page = testing::decodePrintedPage(encodeDump(layout, ink), 8 * columns);
    ASSERT_EQ(page.dots.size(), 40u);
    for (int x = 0; x < 8 * columns; ++x) {
        for (int band = 0; band < 5; ++band) {
            // The 0x1A replacement depends on all eight rows together, so the expected dots are
            // built a whole column at a time.
            std::uint8_t expected = 0;
            for (int r = 0; r < 8 && 8 * band + r < rows; ++r) {
                if (picture[8 * band + r][x / 8] & (0x80 >> (x % 8))) expected |= 0x80 >> r;
            }
            if (expected == 0x1A) expected = 0x12;
            for (int r = 0; r < 8; ++r) {
                EXPECT_EQ(page.dot(x, 8 * band + r), (expected & (0x80 >> r)) != 0)
                    << "dot " << x << "," << 8 * band + r;
            }
        }
    }
}

}  // namespace
}  // namespace invlaplace
