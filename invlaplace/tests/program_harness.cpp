/*
 * Runs the whole program or one of its screens against a test machine and turns the pixels it drew
 * back into text and colours that tests can compare. Key presses and checks are queued first; run
 * or runScreen then reads the settings, executes the program and returns its exit code. Reading a
 * screen works by redrawing: TextWriter draws the glyphs on a scratch screen, and displayed cells
 * are looked up among those shapes. cells() builds the grid behind screenText and
 * screenAttributes, while shows compares pixels directly. Rows and columns count from 1.
 */
#include "invlaplace/tests/program_harness.h"

#include "invlaplace/screen/program_font.h"
#include "invlaplace/shell/program.h"
#include "invlaplace/shell/start_up.h"
#include "platform/text/cp866.h"

#include <algorithm>
#include <fstream>
#include <map>

namespace invlaplace::testing {

ProgramHarness::ProgramHarness() {
    // These are paths only: the constructor creates no file, so a test can still decide whether a
    // setup file exists.
    files.setup = folder / "setup.dat";
    files.help = folder / "invlaplace.HLP";
    files.dumps = folder;
}

ProgramHarness& ProgramHarness::keys(std::string_view script) {
    runner.keys(script);
    return *this;
}

ProgramHarness& ProgramHarness::check(Check check) {
    // The queued step keeps a pointer to this harness, so the harness must stay alive and in place
    // for as long as the step can run.
    runner.check([this, check = std::move(check)] { check(*this); });
    return *this;
}

ScreenGeometry ProgramHarness::geometry() const {
    // The mode is told from the height of the display: 200 lines mean CGA, and every other height
    // is treated as EGA.
    return display.graphics().height() == 200 ? ScreenGeometry::cga() : ScreenGeometry::ega();
}

void ProgramHarness::readSettings(bool twoColour) {
    // An empty setupText writes nothing, so a setup file already in the folder is kept and read
    // below; without one the default text is parsed. The temporary stream closes at the end of
    // this statement, which puts the text on disk before loadSetup opens the file.
    if (!setupText.empty()) std::ofstream(files.setup, std::ios::binary) << setupText;
    const platform::Result<Settings> reading = std::filesystem::exists(files.setup)
                                                   ? loadSetup(files.setup, twoColour)
                                                   : parseSetup(defaultSetupText(), twoColour);
    // A setup that cannot be read leaves settings_ as it was.
    if (reading.ok()) settings_ = reading.value();
}

int ProgramHarness::run(std::vector<std::string> args) {
    // Only a first argument of exactly "bw" selects two colours here; the same word later in the
    // list does not.
    readSettings(!args.empty() && args[0] == "bw");
    const platform::testing::ProgramEnd end =
        runner.run([&](platform::Pc& pc) { return runInvlaplace(pc, args, files, out, err); });
    return end.code();
}

int ProgramHarness::runScreen(const std::function<void(Session&)>& screen, bool twoColour) {
    readSettings(twoColour);
    const ScreenGeometry geometry = twoColour ? ScreenGeometry::cga() : ScreenGeometry::ega();
    // The mode must be set before drawFrame draws, and it has to agree with the geometry chosen
    // above, because geometry() later works from the height of the display alone.
    machine.graphics.start(twoColour ? platform::VideoMode::Graphics640x200x2
                                     : platform::VideoMode::Graphics640x350x16);
    Session session(machine.pc, geometry, settings_, files);
    const platform::testing::ProgramEnd end = runner.run([&](platform::Pc&) {
        drawFrame(session);
        screen(session);
        return 0;
    });
    return end.code();
}

namespace {

// The cell as glyph rows in the given ink colour.
std::vector<std::uint8_t> cellRows(const platform::GraphicsScreen& screen, ScreenGeometry geometry,
                                   int row, int column, std::uint8_t ink) {
    // The result has one byte per pixel row, with the leftmost pixel in the highest bit: ink in
    // the first and last pixel gives 0x81. Pixels of any other colour count as background. With
    // 14-pixel rows, row 2 column 3 covers x 16 to 23 and y 14 to 27.
    std::vector<std::uint8_t> rows;
    for (int r = 0; r < geometry.cellHeight; ++r) {
        std::uint8_t bits = 0;
        for (int b = 0; b < 8; ++b) {
            if (screen.pixel((column - 1) * 8 + b, (row - 1) * geometry.cellHeight + r) == ink) {
                bits |= 0x80 >> b;
            }
        }
        rows.push_back(bits);
    }
    return rows;
}

// Background and ink of a cell drawn with the attribute, as the screen stores them.
std::pair<std::uint8_t, std::uint8_t> drawnColours(ScreenGeometry geometry,
                                                   std::uint8_t attribute) {
    platform::GraphicsScreen scratch;
    scratch.resize(640, geometry.height());
    // A full block shows the ink at pixel (0, 0) and a space shows the background there. The ink
    // has to be read before the space overwrites it.
    TextWriter(scratch, geometry).writeGlyph(1, 1, attribute, 0xDB);  // the full block
    const std::uint8_t ink = scratch.pixel(0, 0);
    TextWriter(scratch, geometry).writeGlyph(1, 1, attribute, ' ');
    return {scratch.pixel(0, 0), ink};
}

// Small glyphs as a golden screen shows them: the characters "-./0123456789" lowered (and
// as they stand) and raised.
constexpr std::string_view smallCharacters = "-./0123456789";
// Both tables follow the order of smallCharacters, so the digits start at index 3.
constexpr const char* lowered[] = {"₋", ".", "/", "₀", "₁", "₂", "₃", "₄", "₅", "₆", "₇", "₈", "₉"};
constexpr const char* raised[] = {"⁻", "˙", "/", "⁰", "¹", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹"};

// What a code of the program's font shows.
std::string ownGlyphText(std::uint8_t code) {
    switch (code) {
        case glyph::phi: return "φ";
        case glyph::lambda: return "λ";
        case glyph::tau: return "τ";
        case glyph::omega: return "ω";
        case glyph::smallMinus: return lowered[0];
        case glyph::smallPoint: return lowered[1];
        case glyph::lessOrEqual: return "≤";
        case glyph::spaceMark: return "␣";
        default: break;
    }
    // The small digits are consecutive codes: smallZero + 4 gives lowered[7], which is "₄".
    if (code >= glyph::smallZero && code < glyph::smallZero + 10) {
        return lowered[3 + code - glyph::smallZero];
    }
    return platform::cp866ToUtf8Glyphs(std::string(1, static_cast<char>(code)));
}

using GlyphTable = std::vector<std::pair<std::vector<std::uint8_t>, std::string>>;

// Every glyph the writer draws, as rows of ink, with what a golden screen shows for it; the
// first entry of a shape wins.
GlyphTable glyphTable(ScreenGeometry geometry) {
    platform::GraphicsScreen scratch;
    scratch.resize(640, geometry.height());
    TextWriter writer(scratch, geometry);
    // The attribute serves only to tell ink from background. The stored rows hold no colour, so
    // one table serves cells of every colour.
    const std::uint8_t ink = drawnColours(geometry, 0x0F).second;
    GlyphTable table;
    auto add = [&](std::string shown) {
        table.emplace_back(cellRows(scratch, geometry, 1, 1, ink), std::move(shown));
    };
    // Codes from 32 up go in before the control codes, so a shape that both ranges share is shown
    // as the character from the upper range.
    for (int code = 32; code < 256; ++code) {
        writer.writeGlyph(1, 1, 0x0F, static_cast<std::uint8_t>(code));
        add(ownGlyphText(static_cast<std::uint8_t>(code)));
    }
    for (int code = 0; code < 32; ++code) {
        writer.writeGlyph(1, 1, 0x0F, static_cast<std::uint8_t>(code));
        add(ownGlyphText(static_cast<std::uint8_t>(code)));
    }
    for (std::size_t i = 0; i < smallCharacters.size(); ++i) {
        // The braces make a string of two characters, the marker and the character after it; the
        // marker takes no cell, so the small glyph lands in cell (1, 1).
        writer.writeText(1, 1, 0x0F, std::string{'~', smallCharacters[i]});
        add(lowered[i]);
        writer.writeText(1, 1, 0x0F, std::string{'^', smallCharacters[i]});
        add(raised[i]);
    }
    return table;
}

}  // namespace

platform::testing::ScreenCells ProgramHarness::cells() const {
    const platform::GraphicsScreen& screen = display.graphics();
    const ScreenGeometry g = geometry();
    const GlyphTable table = glyphTable(g);
    platform::testing::ScreenCells cells(25);
    for (int row = 1; row <= 25; ++row) {
        for (int column = 1; column <= 80; ++column) {
            std::map<std::uint8_t, int> counts;
            for (int y = (row - 1) * g.cellHeight; y < row * g.cellHeight; ++y) {
                for (int x = (column - 1) * 8; x < column * 8; ++x) ++counts[screen.pixel(x, y)];
            }
            std::vector<std::pair<int, std::uint8_t>> byCount;
            for (auto [colour, count] : counts) byCount.emplace_back(count, colour);
            // Sorting through reverse iterators puts the largest count first; of two equal counts
            // the higher colour number comes first.
            std::sort(byCount.rbegin(), byCount.rend());
            platform::testing::ScreenCell cell;
            cell.background = byCount[0].second;
            // A cell of a single colour is not looked up and keeps the default text and ink of
            // ScreenCell. A full block therefore reads as an empty cell with its ink as the
            // background.
            if (byCount.size() > 1) {
                // A glyph may have as much ink as background: then the other way round.
                for (const auto& [background, ink] :
                     {std::pair{byCount[0].second, byCount[1].second},
                      std::pair{byCount[1].second, byCount[0].second}}) {
                    const std::vector<std::uint8_t> rows = cellRows(screen, g, row, column, ink);
                    // The search stops at the first entry with these rows, which is what
                    // canonical() relies on. A third colour in the cell counts as background and
                    // does not prevent a match.
                    const auto found = std::find_if(table.begin(), table.end(),
                                                    [&](const auto& e) { return e.first == rows; });
                    if (found == table.end()) continue;
                    cell = {found->second, background, ink};
                    break;
                }
                // Neither order gave a known shape, as happens where a plotted line crosses the
                // cell: it is shown as "#", with the more frequent colour as background.
                if (!cell.ink) cell = {"#", byCount[0].second, byCount[1].second};
            }
            cells[row - 1].push_back(cell);
        }
    }
    return cells;
}

platform::testing::AttributeLegend ProgramHarness::legend() const {
    const ScreenGeometry g = geometry();
    auto drawn = [&](std::uint8_t attribute) {
        const auto [background, ink] = drawnColours(g, attribute);
        // The background goes into the high four bits and the ink into the low four: background 1
        // with ink 15 gives 0x1F. The colours are those actually drawn, since the attribute itself
        // cannot be read back from pixels.
        return static_cast<std::uint8_t>(background << 4 | ink);
    };
    const TextAttributes a = attributes();
    return {{'n', drawn(a.normal)},
            {'h', drawn(a.highlight)},
            {'g', drawn(a.graphText)},
            {'x', drawn(a.graphExtra)}};
}

std::string ProgramHarness::canonical(std::string_view golden) const {
    // Different characters can share one shape, and cells() then reports the first of them.
    // Expected text gets the same replacement here, so that it can be compared: if the font draws
    // Latin and Cyrillic A alike, both become the Latin one, whose code is lower.
    const GlyphTable table = glyphTable(geometry());
    std::map<std::string, std::vector<std::uint8_t>> shapeOf;
    std::map<std::vector<std::uint8_t>, std::string> firstWithShape;
    for (const auto& [rows, shown] : table) {
        // emplace keeps an existing entry, so both maps hold the first occurrence, in step with
        // the search in cells().
        shapeOf.emplace(shown, rows);
        firstWithShape.emplace(rows, shown);
    }
    std::string text;
    // The text is taken one UTF-8 character at a time, its length read from the lead byte: "₂"
    // starts with 0xE2 and takes three bytes. Characters outside the table, such as line breaks,
    // are copied unchanged.
    for (std::size_t i = 0; i < golden.size();) {
        std::size_t length = 1;
        const auto lead = static_cast<unsigned char>(golden[i]);
        if (lead >= 0xF0) {
            length = 4;
        } else if (lead >= 0xE0) {
            length = 3;
        } else if (lead >= 0xC0) {
            length = 2;
        }
        const std::string character(golden.substr(i, length));
        const auto shape = shapeOf.find(character);
        text += shape == shapeOf.end() ? character : firstWithShape.at(shape->second);
        i += length;
    }
    return text;
}

std::string ProgramHarness::screenText(int firstRow, int lastRow) const {
    return platform::testing::screenText(cells(), firstRow, lastRow);
}

std::string ProgramHarness::screenAttributes(int firstRow, int lastRow,
                                             const platform::testing::AttributeLegend& more) const {
    platform::testing::AttributeLegend letters = legend();
    for (const auto& [letter, attribute] : more) {
        // Extra attributes are passed as the program writes them and converted to drawn colours,
        // as in legend(); otherwise they would not be comparable with the cells.
        const auto [background, ink] = drawnColours(geometry(), attribute);
        letters.emplace_back(letter, static_cast<std::uint8_t>(background << 4 | ink));
    }
    return platform::testing::screenAttributes(cells(), letters, firstRow, lastRow);
}

bool ProgramHarness::cellBlank(int row, int column) const {
    const platform::GraphicsScreen& screen = display.graphics();
    ScreenGeometry g = geometry();
    // The top left pixel supplies the colour, and the cell is blank if all its pixels have it. Any
    // uniform colour counts, so a full block is blank too.
    std::uint8_t first = screen.pixel((column - 1) * 8, (row - 1) * g.cellHeight);
    std::vector<std::uint8_t> rows = cellRows(screen, g, row, column, first);
    for (std::uint8_t bits : rows) {
        if (bits != 0xFF) return false;
    }
    return true;
}

std::string ProgramHarness::readCells(int row, int column, int count) const {
    const platform::GraphicsScreen& screen = display.graphics();
    ScreenGeometry g = geometry();
    // The result holds codes of the program's font, one byte per cell, not UTF-8; the font has to
    // be the one for the current geometry.
    const ProgramFont& font = g.twoColour ? ProgramFont::cga() : ProgramFont::ega();
    std::string text;
    for (int c = column; c < column + count; ++c) {
        if (cellBlank(row, c)) {
            text += ' ';
            continue;
        }
        char found = '#';
        for (int colour = 0; colour < 16 && found == '#'; ++colour) {
            std::vector<std::uint8_t> rows = cellRows(screen, g, row, c, colour);
            // The mask makes the loop wrap: 32 to 255 come first, then 256 to 287 stand for codes
            // 0 to 31. Printable codes thus win over control codes of the same shape.
            for (int code = 32; code < 32 + 256; ++code) {
                auto glyph = font.glyph(static_cast<std::uint8_t>(code & 0xFF));
                if (std::equal(glyph.begin(), glyph.end(), rows.begin())) {
                    found = static_cast<char>(code & 0xFF);
                    break;
                }
            }
        }
        text += found;
    }
    return text;
}

::testing::AssertionResult ProgramHarness::shows(int row, int column, std::uint8_t attribute,
                                                 std::string_view text, int skipTopRows) const {
    ScreenGeometry g = geometry();
    platform::GraphicsScreen expected;
    expected.resize(640, g.height());
    TextWriter writer(expected, g);
    // The expected text is drawn at the same place on an otherwise empty screen, so colours are
    // compared along with shapes.
    writer.writeText(row, column, attribute, text);
    int cells = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The markers for raised and lowered characters take no cell of their own: "t^2" covers
        // two cells.
        if (text[i] != '^' && text[i] != '~') ++cells;
    }
    for (int c = column; c < column + cells; ++c) {
        // skipTopRows leaves out the upper pixel lines of each cell: with 2 and 14-pixel rows, row
        // 1 is compared from y 2 to 13.
        for (int y = (row - 1) * g.cellHeight + skipTopRows; y < row * g.cellHeight; ++y) {
            for (int x = (c - 1) * 8; x < c * 8; ++x) {
                if (expected.pixel(x, y) != display.graphics().pixel(x, y)) {
                    return ::testing::AssertionFailure()
                           << "row " << row << " column " << c << " differs; the cells read \""
                           << platform::cp866ToUtf8Glyphs(readCells(row, column, cells)) << "\"";
                }
            }
        }
    }
    return ::testing::AssertionSuccess();
}

}  // namespace invlaplace::testing
