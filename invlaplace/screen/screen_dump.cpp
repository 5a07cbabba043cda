/*
 * Turns the pixels of the graphics screen into one numbered page, as printer bytes and as a PNG
 * picture. ScreenDumper::dump takes the next free number, wraps the screen in an ink function that
 * answers for eight pixels at a time, and passes that function to both the encoder and the
 * picture, so both come from the same dots. The two files then go out in a single call. The page
 * number is the one thing kept between dumps.
 */
#include "invlaplace/screen/screen_dump.h"

#include "platform/host/shot.h"
#include "platform/text/whole_file.h"

#include <string>

namespace invlaplace {
namespace {

constexpr std::uint32_t paper = 0xFFFFFFFF;
constexpr std::uint32_t dot = 0xFF000000;

// The leftmost pixel goes into the highest bit: ink at x = 16 and x = 19 in byte column 2 gives
// 0x80 | 0x10 = 0x90.
std::uint8_t rowMask(const platform::GraphicsScreen& screen, int byteColumn, int row,
                     const std::function<bool(std::uint8_t)>& isInk) {
    std::uint8_t mask = 0;
    for (int bit = 0; bit < 8; ++bit) {
        if (isInk(screen.pixel(8 * byteColumn + bit, row))) mask |= 0x80 >> bit;
    }
    return mask;
}

// The printer file and its picture, both or neither.
platform::Outcome writePage(const std::filesystem::path& printerFile, std::string printerBytes,
                            const std::filesystem::path& pictureFile, std::string pictureBytes) {
    const platform::FileContent files[] = {{printerFile, std::move(printerBytes)},
                                           {pictureFile, std::move(pictureBytes)}};
    if (const platform::Outcome written = platform::replaceFiles(files); !written.ok()) {
        return platform::Outcome::failure(written.message(), printerFile.filename().string());
    }
    return platform::Outcome::success();
}

}  // namespace

InkRow inkRowsOf(const platform::GraphicsScreen& screen, DumpKind kind, const InkColours& inks) {
    std::function<bool(std::uint8_t)> isInk;
    if (kind == DumpKind::GraphWindow) {
        isInk = [background = inks.graphBackground](std::uint8_t c) { return c != background; };
    } else {
        isInk = [colours = inks.fullScreen](std::uint8_t c) {
            for (std::uint8_t ink : colours) {
                if (c == ink) return true;
            }
            return false;
        };
    }
    // The colours were copied into isInk, but the screen is held by reference, so the returned
    // function must not outlive it.
    return [&screen, isInk](int byteColumn, int row) {
        return rowMask(screen, byteColumn, row, isInk);
    };
}

std::string dumpFileName(int page, const char* extension) {
    std::string number = std::to_string(page);
    // The size test also keeps the unsigned subtraction from wrapping once the number has more
    // than two digits.
    if (number.size() < 2) number.insert(0, 2 - number.size(), '0');
    return "page" + number + "." + extension;
}

platform::Display::Picture dumpPicture(const DumpLayout& layout, const InkRow& ink) {
    platform::Display::Picture picture;
    picture.width = 8 * layout.byteColumns;
    // The last band may be shorter than eight rows: 3 bands with 6 rows in the last give 8 * 2 + 6
    // = 22.
    picture.height = 8 * (layout.bands - 1) + layout.lastBandRows;
    picture.argb.assign(static_cast<std::size_t>(picture.width) * picture.height, paper);
    for (int y = 0; y < picture.height; ++y) {
        for (int column = 0; column < layout.byteColumns; ++column) {
            std::uint8_t mask = ink(layout.firstByteColumn + column, layout.firstRow + y);
            for (int bit = 0; bit < 8; ++bit) {
                if (mask & (0x80 >> bit)) {
                    picture.argb[static_cast<std::size_t>(y) * picture.width + 8 * column + bit] =
                        dot;
                }
            }
        }
    }
    return picture;
}

// The first page number from `from` on whose files are not yet in the folder, so that a new
// run adds to the pages of an earlier one instead of writing over them; lastPage + 1 if none.
int firstFreePage(const std::filesystem::path& folder, int from) {
    int page = from;
    while (page <= ScreenDumper::lastPage) {
        std::error_code error;
        // Either file alone makes the number taken. With an error code, exists returns false
        // instead of throwing, so a folder that cannot be examined yields a number and the trouble
        // is left to the write.
        const bool taken = std::filesystem::exists(folder / dumpFileName(page, "prn"), error) ||
                           std::filesystem::exists(folder / dumpFileName(page, "png"), error);
        if (!taken) break;
        ++page;
    }
    return page;
}

DumpReport ScreenDumper::dump(const platform::Display& display, DumpKind kind,
                              const InkColours& inks, const std::filesystem::path& folder,
                              const std::function<void()>& bell) {
    DumpReport result;
    if (display.mode() != platform::VideoMode::Graphics640x350x16) return result;
    // Searching from page_ + 1 means that a number used in this run does not come back, even if
    // its files are deleted meanwhile. When none is left, page_ stays as it was and a later dump
    // searches again.
    const int page = firstFreePage(folder, page_ + 1);
    if (page > lastPage) {
        result.ending = DumpEnding::NoPagesLeft;
        return result;
    }
    page_ = page;
    result.fileName = dumpFileName(page_, "prn");
    if (bell) bell();
    DumpLayout layout =
        kind == DumpKind::GraphWindow ? graphWindowDumpLayout() : fullScreenDumpLayout();
    InkRow ink = inkRowsOf(display.graphics(), kind, inks);
    result.written = writePage(folder / result.fileName, encodeDump(layout, ink),
                               folder / dumpFileName(page_, "png"),
                               platform::encodePng(dumpPicture(layout, ink)).value_or(""));
    result.ending = result.written.ok() ? DumpEnding::Written : DumpEnding::Failed;
    if (result.written.ok() && bell) bell();
    return result;
}

}  // namespace invlaplace
