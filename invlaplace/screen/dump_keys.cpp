/*
 * Runs a requested screen dump with the inks of the current settings, ringing the bell when the
 * dumper calls back, and on a Failed ending shows the file name on the bottom text row until a key
 * comes.
 */
#include "invlaplace/screen/dump_keys.h"

#include "platform/text/cp866_literal.h"

namespace invlaplace {

using namespace platform::literals;

namespace {

// Tells the student on the bottom row, waits for a key and puts the row back.
void reportFailedDump(Session& session, const std::string& fileName) {
    platform::GraphicsScreen& screen = session.pc().display().graphics();
    const int top = 24 * session.cellHeight();
    const int bottom = screen.height();
    // One byte per pixel, 640 to a row: with 14-pixel cells and a height of 350 the copy holds
    // pixel rows 336..349, 8960 bytes.
    std::vector<std::uint8_t> saved(
        screen.pixels().begin() + static_cast<std::ptrdiff_t>(top) * 640,
        screen.pixels().begin() + static_cast<std::ptrdiff_t>(bottom) * 640);
    std::string message =
        "  Не удалось записать файл "_cp866 + fileName + ". Нажмите любую клавишу ..."_cp866;
    message.resize(78, ' ');
    session.write(25, 2, session.attributes().highlight, message);
    session.keys().bell();
    // Read without the global keys, so F6 here dismisses the message instead of starting a dump
    // inside this one.
    session.keys().readKeyDirectly();
    std::copy(saved.begin(), saved.end(),
              screen.pixels().begin() + static_cast<std::ptrdiff_t>(top) * 640);
}

}  // namespace

void dumpOnRequest(Session& session, DumpKind kind, ScreenDumper& dumper) {
    const Settings& settings = session.settings();
    InkColours inks{fullScreenInks(settings), settings.graphBackground()};
    DumpReport result = dumper.dump(session.pc().display(), kind, inks, session.files().dumps,
                                    [&session] { session.keys().bell(); });
    if (result.ending == DumpEnding::Failed) reportFailedDump(session, result.fileName);
}

}  // namespace invlaplace
