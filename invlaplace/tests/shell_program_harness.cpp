/*
 * Runs the program in memory on a scripted keyboard and reads its screen back. keys() and check()
 * append steps to one queue in the backend, and run() builds the virtual PC and starts the
 * program, which consumes the queue through waitKey and keyWaiting. A check therefore runs inside
 * run(), at the moment the program looks for its next key. Time is a counter moved by delays and
 * scripted waits. Screen contents are judged by drawing the expected text with the real TextWriter
 * or by matching cells against the font.
 */
#include "invlaplace/tests/shell_program_harness.h"
#include "invlaplace/tests/shell_test_folder.h"

#include "invlaplace/plot/program_parts.h"
#include "invlaplace/screen/program_font.h"
#include "platform/host/key_script.h"
#include "platform/host/pc.h"
#include "platform/host/program_exit.h"
#include "platform/text/cp866.h"

#include <algorithm>
#include <fstream>

namespace invlaplace::testing {

bool HarnessBackend::reachKey(bool letTimePass) {
    while (!steps.empty()) {
        Step& step = steps.front();
        if (step.check) {
            // The check is moved out and its step removed first: pop_front destroys what step
            // refers to, and the check must run once even if it adds steps itself.
            Check check = std::move(step.check);
            steps.pop_front();
            check(harness_);
            continue;
        }
        if (step.waitMs >= 0) {
            // A wait counts from the last key or wait, not from now. If the last step was at 1000
            // and the wait is 500, it ends at 1500; a clock already at 1700 stays there.
            long long endsAt = lastStepAt_ + step.waitMs;
            if (endsAt > clock && !letTimePass) return false;
            clock = std::max(clock, endsAt);
            lastStepAt_ = clock;
            steps.pop_front();
            continue;
        }
        return true;
    }
    return false;
}

platform::KeyEvent HarnessBackend::waitKey() {
    // The script is used up while the program still wants a key. run() turns this exit into 103.
    if (!reachKey(true)) throw platform::ProgramExit{3};
    platform::KeyEvent key = steps.front().key;
    steps.pop_front();
    lastStepAt_ = clock;
    typist_.keyTaken();
    typed_ = !steps.empty() && steps.front().busy;
    return key;
}

bool HarnessBackend::keyWaiting() {
    // Once a key has been announced it stays announced until waitKey takes it.
    if (typed_) return true;
    if (!typist_.asks()) return false;
    if (reachKey(false)) {
        typed_ = true;
        return true;
    }
    // Steps left over mean a wait that has not ended yet, so the answer is just no. An empty queue
    // would let a polling program loop for ever, hence the exit.
    if (steps.empty()) throw platform::ProgramExit{3};
    return false;
}

ProgramHarness::ProgramHarness() {
    folder = freshTestFolder("invlaplace_");
    files.setup = folder / "setup.dat";
    files.help = folder / "invlaplace.HLP";
    files.dumps = folder;
    parts = plotProgramParts();
}

ProgramHarness::~ProgramHarness() { std::filesystem::remove_all(folder); }

ProgramHarness& ProgramHarness::keys(std::string_view script) {
    for (const platform::ScriptStep& step : platform::parseKeyScript(script)) {
        HarnessBackend::Step s;
        if (step.kind == platform::ScriptStep::Kind::Wait) {
            s.waitMs = step.milliseconds;
        } else {
            s.key = step.key;
            s.busy = step.busy;
        }
        backend.steps.push_back(std::move(s));
    }
    return *this;
}

ProgramHarness& ProgramHarness::check(Check check) {
    HarnessBackend::Step s;
    s.check = std::move(check);
    backend.steps.push_back(std::move(s));
    return *this;
}

// Until the program sets a 200-row screen this answers with the EGA geometry.
ScreenGeometry ProgramHarness::geometry() const {
    return display.graphics().height() == 200 ? ScreenGeometry::cga() : ScreenGeometry::ega();
}

int ProgramHarness::run(std::vector<std::string> args) {
    if (!setupText.empty()) std::ofstream(files.setup, std::ios::binary) << setupText;
    bool twoColour = !args.empty() && args[0] == "bw";
    // The settings are read here as well, so that checks know the colours in use. Without a file
    // the defaults are parsed but not written, which leaves the writing to the program.
    SetupReading reading = std::filesystem::exists(files.setup)
                               ? loadSetup(files.setup, twoColour)
                               : parseSetup(defaultSetupText(), twoColour);
    if (reading.settings) settings_ = *reading.settings;
    platform::Graphics graphics(display);
    platform::Console console(display.text(), backend);
    platform::Keyboard keyboard(backend);
    platform::Pc pc(backend, display, graphics, console, keyboard);
    try {
        return runInvlaplace(pc, args, parts, files, out, err);
    } catch (const platform::ProgramExit& exit) {
        // Adding 100 keeps a thrown exit apart from the program's own return value.
        return 100 + exit.status;
    }
}

namespace {

// The cell as glyph rows in the given ink colour.
std::vector<std::uint8_t> cellRows(const platform::GraphicsScreen& screen, ScreenGeometry geometry,
                                   int row, int column, std::uint8_t ink) {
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

}  // namespace

bool ProgramHarness::cellBlank(int row, int column) const {
    const platform::GraphicsScreen& screen = display.graphics();
    ScreenGeometry g = geometry();
    std::uint8_t first = screen.pixel((column - 1) * 8, (row - 1) * g.cellHeight);
    std::vector<std::uint8_t> rows = cellRows(screen, g, row, column, first);
    // With the first pixel's colour as ink, a cell of one colour gives 0xFF in each row.
    for (std::uint8_t bits : rows) {
        if (bits != 0xFF) return false;
    }
    return true;
}

std::string ProgramHarness::readCells(int row, int column, int count) const {
    const platform::GraphicsScreen& screen = display.graphics();
    ScreenGeometry g = geometry();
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
            // The codes run 32..255 and then, through the mask, 0..31, so a printable character
            // wins over a control code with the same glyph.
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
    // The text is drawn on a screen of its own by the same writer, then its cells are compared
    // pixel by pixel. Markers take no cell: "a~0  =" is six characters but five cells.
    ScreenGeometry g = geometry();
    platform::GraphicsScreen expected;
    expected.resize(640, g.height());
    TextWriter writer(expected, g);
    writer.writeText(row, column, attribute, text);
    int cells = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '^' && text[i] != '~') ++cells;
    }
    for (int c = column; c < column + cells; ++c) {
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
