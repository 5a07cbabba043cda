/*
 * Loads the title lines and shows them in a framed box until a key is pressed. One layout is
 * computed from the lines, and the frame, shadow, text, button and saved region are all offsets
 * from it, so a change to one offset has to be matched in the others.
 */
#include "phaseplane/shell/title_screen.h"

#include "platform/console/boxes.h"
#include "platform/text/dos_path.h"
#include "platform/text/program_directory.h"
#include "platform/text/whole_file.h"

#include <algorithm>
#include <filesystem>
#include <string>

namespace phaseplane {
namespace {

using platform::makeAttribute;
namespace colour = platform::colour;

constexpr std::uint8_t boxAttribute = makeAttribute(colour::White, colour::LightGray);

// Where the lines start: the box is centred on the 80x25 screen.
struct TitleLayout {
    int lineCount;  // L
    int width;      // M: the longest stored line
    int left;
    int top;
};

// The stored length counts the "#" and colour too, so the box can be wider than its visible text.
// Thirty columns and ten lines give left 26 and top 7.
TitleLayout layoutOf(const std::vector<TitleLine>& title) {
    std::size_t width = 0;
    for (const TitleLine& line : title) width = std::max(width, line.stored.size());
    const int lineCount = int(title.size());
    return {lineCount, int(width), (80 - int(width)) / 2 + 1, (25 - lineCount) / 2};
}

void drawFrame(platform::Console& console, const TitleLayout& box) {
    const int left = box.left, top = box.top, m = box.width, l = box.lineCount;
    for (int row = top - 2; row <= top + l + 2; ++row) {
        console.writeAt(left - 3, row, std::string(m + 4, ' '), boxAttribute);
    }
    platform::drawFrame(console, {left - 3, top - 2, left + m + 1, top + l + 3},
                        platform::FrameLine::Double, boxAttribute);
}

void drawLines(platform::Console& console, const TitleLayout& box,
               const std::vector<TitleLine>& title) {
    for (int i = 0; i < box.lineCount; ++i) {
        const TitleLine& line = title[std::size_t(i)];
        // The row keeps the fill of the box, and i still counts it, so the next line lands below
        // it.
        if (line.emptyRow()) continue;
        std::string text = line.text();
        if (line.centred()) {
            // The clamp keeps a negative difference from becoming a huge unsigned length. In a box
            // 30 wide, 11 characters get 9 spaces on each side.
            const std::string padding(std::size_t(std::max(0, (box.width - int(text.size())) / 2)),
                                      ' ');
            text = padding + text + padding;
        }
        console.writeAt(box.left, box.top + i, text,
                        makeAttribute(line.colour(), colour::LightGray));
    }
}

void drawButton(platform::Console& console, const TitleLayout& box) {
    // Half of the eight button cells go left of the middle: left 26 and width 30 give columns 37
    // to 44.
    const int column = box.left + box.width / 2 - 4;
    const int row = box.top + box.lineCount + 1;
    console.writeAt(column, row, "   O", makeAttribute(colour::White, colour::Green));
    console.writeAt(column + 4, row, "k   ", makeAttribute(colour::Yellow, colour::Green));
    console.writeAt(column + 8, row, "\xDC", makeAttribute(colour::Black, colour::LightGray));
    console.writeAt(column + 1, row + 1, std::string(8, '\xDF'),
                    makeAttribute(colour::Black, colour::LightGray));
}

}  // namespace

// The title is a dozen short lines.
constexpr std::uintmax_t titleFileLimit = std::uintmax_t{64} << 10;

std::vector<TitleLine> loadTitle() {
    const platform::Result<std::string> content = platform::readWholeFile(
        platform::resolveDosPath(platform::currentFolder(), "linesys.zas"), titleFileLimit);
    if (content.ok()) {
        std::vector<TitleLine> title = readTitleLines(content.value());
        // A readable file can still yield no lines, as when it starts with "$"; the built-in title
        // then stands in.
        if (!title.empty()) return title;
    }
    return builtInTitle();
}

void showTitleBox(platform::Console& console, platform::Keyboard& keyboard,
                  const std::vector<TitleLine>& title) {
    const TitleLayout box = layoutOf(title);
    // Saved before drawing starts, and large enough for both frame and shadow. At the limit of 17
    // lines top is 4, so the region spans rows 1 to 25.
    const platform::SavedCells saved = console.saveRegion(
        {box.left - 3, box.top - 3, box.left + box.width + 3, box.top + box.lineCount + 4});
    drawFrame(console, box);
    platform::drawShadow(console, {box.left - 1, box.top - 1, box.left + box.width + 2,
                                   box.top + box.lineCount + 4});
    drawLines(console, box, title);
    drawButton(console, box);
    console.hideCursor();
    keyboard.readKeyEvent();
    console.restoreRegion(saved);
    console.normalCursor();
}

void showTitles(platform::Console& console, platform::Keyboard& keyboard) {
    showTitleBox(console, keyboard, loadTitle());
}

}  // namespace phaseplane
