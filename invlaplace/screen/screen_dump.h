#pragma once
// F6 and F5: the screen, or the graph window, as a printer file pageNN.prn for a 9-pin
// printer, and the same dots as pageNN.png. Only the 640x350 16-colour mode can be dumped;
// the pages are numbered from the first number whose files are not yet in the folder, up to
// page99.

#include "invlaplace/screen/dump_encoder.h"
#include "platform/text/outcome.h"
#include "platform/video/display.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace invlaplace {

enum class DumpKind { FullScreen, GraphWindow };

// What counts as ink: on the full screen the listed colours, in the graph window everything
// but the graph's background.
struct InkColours {
    std::vector<std::uint8_t> fullScreen;
    std::uint8_t graphBackground = 0;
};

InkRow inkRowsOf(const platform::GraphicsScreen& screen, DumpKind kind, const InkColours& inks);

enum class DumpEnding { NotThisMode, NoPagesLeft, Written, Failed };

// What a dump did: how it ended, the page file it wrote or meant to write, why writing failed.
struct DumpReport {
    DumpEnding ending = DumpEnding::NotThisMode;
    std::string fileName;                                      // pageNN.prn
    platform::Outcome written = platform::Outcome::success();  // why writing failed
};

class ScreenDumper {
public:
    static constexpr int lastPage = 99;

    // Writes the next page into the folder, under the first page number after the last one
    // that no file in the folder has; bell sounds when a file is begun and when it is complete.
    DumpReport dump(const platform::Display& display, DumpKind kind, const InkColours& inks,
                    const std::filesystem::path& folder, const std::function<void()>& bell);
    // The number of the last page written, 0 before the first.
    int lastPageWritten() const { return page_; }

private:
    int page_ = 0;
};

// "page07.prn" for 7.
std::string dumpFileName(int page, const char* extension);

// The printed dots of the layout, black on white.
platform::Display::Picture dumpPicture(const DumpLayout& layout, const InkRow& ink);

}  // namespace invlaplace
