/*
 * Ends a run by closing the graphics, after showing the error box if there was a run-time error.
 * The box text is built apart from the drawing.
 */
#include "invlaplace/shell/exit_routine.h"

#include "platform/graphics/graphics.h"
#include "platform/text/cp866_literal.h"

#include <cstdio>

namespace invlaplace {
namespace {

using namespace platform::literals;

constexpr std::uint8_t boxAttribute = 0x4F;  // white on red
constexpr int boxRow = 11;
constexpr int boxColumn = 17;

}  // namespace

std::vector<std::string> errorBoxLines(int errorNumber) {
    std::vector<std::string> lines = {
        " ╔═════════════════════════════════════════╗ "_cp866,
        " ║ Ошибка счета       Bероятная причина -  ║ "_cp866,
        " ║ неправильные исходные данные задачи.    ║ "_cp866,
        " ║ Попробуйте еще раз с другими данными    ║ "_cp866,
        " ╚═════════════════════════════════════════╝ "_cp866,
    };
    char number[8];
    std::snprintf(number, sizeof number, "%3d.", errorNumber % 1000);
    // CP866 takes one byte per character, so offset 16 is the gap after the second word. Numbers 0
    // to 999 fill exactly four places ("  7.", "200."), which keeps the right border in line.
    lines[1].replace(16, 4, number);
    return lines;
}

void runExitRoutine(Session& session, std::optional<int> runTimeError) {
    if (runTimeError) {
        int row = boxRow;
        for (const std::string& line : errorBoxLines(*runTimeError)) {
            session.write(row++, boxColumn, boxAttribute, line);
        }
        // The wait must come before close(), which would take the box off the screen.
        session.keys().readKeyDirectly();
    }
    session.graphics().close();
}

}  // namespace invlaplace
