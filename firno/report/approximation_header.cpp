/*
 * Writes the opening of the approximation's protocol section: its title, the method, and the files
 * holding the source data and the three graphs.
 */
#include "firno/report/approximation_header.h"

#include "firno/lab/file_names.h"
#include "platform/text/cp866_literal.h"
#include "platform/text/text_lines.h"

namespace firno {

using namespace platform::literals;

// Takes the names from `state` as they stand at the call, so all four must be set before it.
// Nothing is checked or opened here. The names come in a fixed order, data, experimental curve,
// computed curve, errors, and a blank line closes the block, setting it off from what is written
// next.
void writeApproximationHeader(std::ostream& out, const LabState& state) {
    platform::writeLine(out, "  АППРОКСИМАЦИЯ : "_cp866);
    platform::writeLine(out);
    platform::writeLine(out, "  Аппроксимация кривых разгона с использованием "_cp866);
    platform::writeLine(out, "          метода площадей Cимою"_cp866);
    platform::writeLine(out);
    platform::writeLine(
        out, "  Исходные данные содержатся в файле "_cp866 + quotedName(state.dataFileName));
    platform::writeLine(out);
    platform::writeLine(out, "  Данные для построения графика экспериментальной"_cp866);
    platform::writeLine(
        out, "    кривой разгона в файле "_cp866 + quotedName(state.experimentalGraphFileName));
    platform::writeLine(out);
    platform::writeLine(out, "  Данные для построения графика расчетной "_cp866);
    platform::writeLine(
        out, "    кривой разгона в файле "_cp866 + quotedName(state.computedGraphFileName));
    platform::writeLine(out);
    platform::writeLine(out, "  Данные для построения графика ошибок аппроксимации"_cp866);
    platform::writeLine(out,
                        "    кривой разгона в файле "_cp866 + quotedName(state.errorGraphFileName));
    platform::writeLine(out);
}

}  // namespace firno
