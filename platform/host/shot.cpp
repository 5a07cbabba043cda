/*
 * Saves what a display shows to disk: the rendered picture as PNG and, outside graphics mode, the
 * text cells as UTF-8. Both kinds go through one writer, which looks at where links lead before it
 * replaces the file. Failures come back as outcomes that name the file.
 */
#include "platform/host/shot.h"

#include "platform/text/cp866.h"
#include "platform/text/link_guard.h"
#include "platform/text/whole_file.h"

#include <cstring>

namespace platform {

namespace {

// The file whole or not at all; the reason in English, as the host reports its errors. A picture
// never replaces a file outside its folder through a link, nor creates one where a link points.
Outcome writeBytes(const std::filesystem::path& file, std::string_view bytes) {
    const LinkPlace place = linkPlace(file);
    if (place == LinkPlace::Outside || place == LinkPlace::Dangling) {
        return Outcome::failure(
            "cannot write " + file.string() +
                (place == LinkPlace::Outside ? ": a symbolic link that leads out of its folder"
                                             : ": a symbolic link to nothing"),
            file.string());
    }
    const Outcome written = replaceFile(file, bytes);
    if (written.ok()) return written;
    return Outcome::failure(
        "cannot write " + file.string() + ": " + std::strerror(written.systemError()),
        file.string(), written.systemError());
}

}  // namespace

Outcome writePng(const Display::Picture& picture, const std::filesystem::path& file) {
    const std::optional<std::string> bytes = encodePng(picture);
    if (!bytes) return Outcome::failure("no picture to write to " + file.string(), file.string());
    return writeBytes(file, *bytes);
}

std::string textScreenDump(const TextScreen& screen) {
    std::string dump;
    for (int row = 0; row < TextScreen::rows; ++row) {
        std::string codes;
        for (int column = 0; column < TextScreen::columns; ++column)
            codes += static_cast<char>(screen.cell(column, row).code);
        // Blanks are trimmed after the whole row is converted, so an empty row still gives its
        // line feed.
        std::string line = cp866ToUtf8Glyphs(codes);
        while (!line.empty() && line.back() == ' ') line.pop_back();
        dump += line;
        dump += '\n';
    }
    return dump;
}

Outcome writeShot(const Display& display, const std::filesystem::path& folder,
                  const std::string& name) {
    std::error_code made;
    // A name like a/b gets its subfolder too; with the error code passed, a folder that cannot be
    // made does not throw.
    std::filesystem::create_directories((folder / name).parent_path(), made);
    // The blink phase is fixed to on, so the picture does not depend on when it is taken.
    Outcome picture = writePng(display.render(true), folder / (name + ".png"));
    // A failed picture ends the shot before the text is written.
    if (!picture.ok() || display.inGraphics()) return picture;
    return writeBytes(folder / (name + ".txt"), textScreenDump(display.text()));
}

}  // namespace platform
