/*
 * Finds, reads and shows the help text page by page over whatever screen is up. showHelp reads the
 * file named in the session and hands its lines to a HelpPages object, whose run keeps a copy of
 * the pixels, turns the pages on PgDn and PgUp, and copies the pixels back on Esc. When the file
 * cannot be read, showHelp returns before touching the screen.
 */
#include "invlaplace/screen/help_viewer.h"

#include "invlaplace/screen/program_end.h"
#include "platform/keyboard/keys.h"
#include "platform/text/cp866_literal.h"
#include "platform/text/text_lines.h"

namespace invlaplace {
namespace {

using namespace platform::literals;

constexpr int lineWidth = 76;

class HelpPages {
public:
    HelpPages(Session& session, std::vector<std::string> lines)
        : session_(session), lines_(std::move(lines)) {}

    void run() {
        platform::GraphicsScreen& screen = session_.pc().display().graphics();
        const std::vector<std::uint8_t> saved(screen.pixels().begin(), screen.pixels().end());
        drawFrame();
        showPage();
        while (true) {
            // The global keys are bypassed, so F1 cannot open help within help. F10 therefore has
            // to be handled here, and it leaves without restoring the pixels.
            platform::KeyEvent key = session_.keys().readKeyDirectly();
            if (key.isExtended(platform::scan::F10)) throw ProgramEnd{};
            if (key.is(platform::keys::Esc)) break;
            if (key.isExtended(platform::scan::PgDn)) {
                // PgDn on the last page goes back to the first, while PgUp stops at the first.
                page_ = hasMore() ? page_ + 1 : 0;
                showPage();
            } else if (key.isExtended(platform::scan::PgUp) && page_ > 0) {
                --page_;
                showPage();
            }
        }
        std::copy(saved.begin(), saved.end(), screen.pixels().begin());
    }

private:
    // With 44 lines, page 0 has more (22 < 44) and page 1 has not (44 < 44 fails), so a full last
    // page is not followed by an empty one.
    bool hasMore() const {
        return static_cast<std::size_t>((page_ + 1) * helpLinesPerPage) < lines_.size();
    }

    void drawFrame() {
        session_.fillPixels(0, 335, 639, 349, session_.settings().background());
        session_.write(24, 21, "═"_cp866);
        session_.write(25, 56, "Выход - Esc"_cp866);
    }

    void showPage() {
        session_.fillPixels(8, 14, 631, 323, session_.settings().background());
        for (int i = 0; i < helpLinesPerPage; ++i) {
            std::size_t line = static_cast<std::size_t>(page_ * helpLinesPerPage + i);
            if (line >= lines_.size()) break;
            session_.write(2 + i, 3, lines_[line]);
        }
        // The blanks are as long as the hint, 52 cells, so they wipe it on the last page.
        session_.write(
            25, 4,
            hasMore() ? std::string("Следующая страница - PgDn, предыдущая - PgUp.       "_cp866)
                      : std::string(52, ' '));
    }

    Session& session_;
    std::vector<std::string> lines_;
    int page_ = 0;
};

}  // namespace

std::filesystem::path helpFileFor(const std::filesystem::path& program) {
    std::filesystem::path file = program;
    if (file.has_extension()) {
        file.replace_extension(".HLP");
    } else {
        file += ".HLP";
    }
    return file;
}

// A help text of some pages; a file far beyond that is no help file.
constexpr std::uintmax_t helpFileLimit = std::uintmax_t{1} << 20;

std::optional<std::vector<std::string>> readHelpLines(const std::filesystem::path& file) {
    platform::Result<std::vector<std::string>> lines =
        platform::readTextLines(file, {.length = lineWidth}, helpFileLimit);
    if (!lines.ok()) return std::nullopt;
    return std::move(lines).value();
}

void showHelp(Session& session) {
    if (session.geometry().twoColour || session.files().help.empty()) return;
    std::optional<std::vector<std::string>> lines = readHelpLines(session.files().help);
    if (!lines) return;
    HelpPages(session, std::move(*lines)).run();
}

}  // namespace invlaplace
