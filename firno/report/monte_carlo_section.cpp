/*
 * Turns a finished or interrupted study into text: first what was requested, then a table for the
 * area method and, if requested, one for least squares, then the closing line. The request inside
 * the study steers the layout, since the model's order and the delay search settle which rows may
 * appear. Each table ends with the refused runs, grouped by reason. Bands and means come ready in
 * the study; the work done here is selecting, grouping and aligning.
 */
#include "firno/report/monte_carlo_section.h"

#include <string>
#include <string_view>
#include <vector>

#include "firno/lab/protocol.h"
#include "firno/report/model_kind_line.h"
#include "platform/text/cp866_literal.h"
#include "platform/text/number_format.h"
#include "platform/text/text_lines.h"

namespace firno {

using namespace platform::literals;

namespace {

// The switch has no default, and the empty text after it covers a value outside the enumerators. A
// new reason needs a text here and a place in the list in writeRefusals; without the latter its
// runs would count in the total but not be listed.
std::string refusalText(RunRefusal reason) {
    switch (reason) {
        case RunRefusal::Unusable: return "кривую нельзя стандартизировать"_cp866;
        case RunRefusal::Inadmissible: return "площади не дают модели"_cp866;
        case RunRefusal::NoStableStart: return "нет устойчивого начального приближения"_cp866;
        case RunRefusal::NotConverged: return "итерации не сошлись"_cp866;
        case RunRefusal::TooFewOrdinates: return "мало ординат для уточнения"_cp866;
    }
    return {};
}

// A quantity without values gets no row. The name is taken by value so that it can be padded: "S1"
// grows to 8 characters, which with the indent of 4 starts the first number's column at 12.
void writeBandRow(std::ostream& out, std::string name, const Band& band, int identified) {
    if (band.count == 0) return;
    name.resize(8, ' ');
    std::string line = "    " + name + platform::formatFixed(band.p5, 12, 4) +
                       platform::formatFixed(band.mean, 12, 4) +
                       platform::formatFixed(band.p95, 12, 4);
    // The count is added when a band rests on a different number of runs than the method
    // identified: 180 values against 200 identified runs append "(по 180)".
    if (band.count != identified) {
        line += "  (по "_cp866 + std::to_string(band.count) + ")";
    }
    platform::writeLine(out, line);
}

void writeRefusals(std::ostream& out, const std::vector<RefusedRun>& refused) {
    // The total is written even when it is zero, and then no reason follows.
    platform::writeLine(out, "    Отказов: "_cp866 + std::to_string(refused.size()));
    // Each reason with the runs it refused, ten numbers a line.
    for (RunRefusal reason :
         {RunRefusal::Unusable, RunRefusal::Inadmissible, RunRefusal::NoStableStart,
          RunRefusal::NotConverged, RunRefusal::TooFewOrdinates}) {
        std::vector<int> runs;
        for (const RefusedRun& r : refused) {
            if (r.reason == reason) runs.push_back(r.run);
        }
        if (runs.empty()) continue;
        platform::writeLine(out, "    "_cp866 + refusalText(reason) + ": "_cp866 +
                                     std::to_string(runs.size()) + ", реализации:"_cp866);
        std::string line;
        for (std::size_t i = 0; i < runs.size(); ++i) {
            line += " " + std::to_string(runs[i]);
            // A line goes out after its tenth number or after the last run: 23 runs make lines of
            // 10, 10 and 3. With exactly 20, both conditions hold at i = 19 and the line is still
            // written once.
            if (i % 10 == 9 || i + 1 == runs.size()) {
                platform::writeLine(out, "     " + line);
                line.clear();
            }
        }
    }
}

void writeMethod(std::ostream& out, std::string_view title, const MethodBands& bands,
                 const MonteCarloStudy& study) {
    const int order = modelOrder(study.request.kind);
    // The identified runs are set against those done, not those requested, so the proportion also
    // holds for an interrupted study.
    platform::writeLine(out, "  "_cp866 + std::string(title) + " (реализаций с моделью: "_cp866 +
                                 std::to_string(bands.identified) + " из "_cp866 +
                                 std::to_string(study.done) + "):");
    platform::writeLine(out, "    Величина       5 %       Среднее        95 %"_cp866);
    // A third-order kind that searches the delay can give S1 to S3, T1 to T3 and tau; a
    // first-order one without it, S1 and T1. bands.T must hold at least as many entries as the
    // order.
    writeBandRow(out, "S1", bands.S1, bands.identified);
    if (order >= 2) writeBandRow(out, "S2", bands.S2, bands.identified);
    if (order >= 3) writeBandRow(out, "S3", bands.S3, bands.identified);
    for (int i = 0; i < order; ++i) {
        writeBandRow(out, "T" + std::to_string(i + 1), bands.T[i], bands.identified);
    }
    if (searchesDelay(study.request.kind)) writeBandRow(out, "tau", bands.tau, bands.identified);
    writeRefusals(out, bands.refused);
}

// What was asked and how much of it was done.
void writeRequest(std::ostream& out, const LabState& state, const MonteCarloStudy& study) {
    const MonteCarloRequest& r = study.request;
    platform::writeLine(out, "  Исходные данные находятся в файле : "_cp866 + state.dataFileName);
    platform::writeLine(out, modelKindLine(r.kind));
    platform::writeLine(out, "  Характер шума - "_cp866 + noiseKindText(r.noise.kind));
    platform::writeLine(out, "  Дисперсия шума                    :"_cp866 +
                                 platform::formatFixed(r.noise.variance, 7, 4));
    if (r.noise.kind == NoiseKind::Autoregressive) {
        platform::writeLine(out, "  Коэффициент авторегрессии         :"_cp866 +
                                     platform::formatFixed(r.noise.autoregression, 7, 4));
    }
    // smoothing may be absent, so it is tested before it is dereferenced.
    if (r.smoothing) {
        platform::writeLine(out,
                            "  Сглаживание полиномом "_cp866 + std::to_string(r.smoothing->order) +
                                "-го порядка с N = "_cp866 + std::to_string(r.smoothing->window));
    }
    platform::writeLine(out,
                        "  Начальное число генератора        : "_cp866 + std::to_string(r.seed));
    std::string runs = "  Реализаций: задано "_cp866 + std::to_string(r.runs) +
                       ", выполнено "_cp866 + std::to_string(study.done);
    // Both numbers stay in the line, so the mark comes with the extent of the loss: 1000 requested
    // and 340 done end in "(прервано)".
    if (study.stopped) runs += " (прервано)"_cp866;
    platform::writeLine(out, runs);
}

}  // namespace

void writeMonteCarloSection(std::ostream& out, const LabState& state,
                            const MonteCarloStudy& study) {
    platform::writeLine(out);
    platform::writeLine(out, "  СТАТИСТИЧЕСКИЕ ИСПЫТАНИЯ (МЕТОД МОНТЕ-КАРЛО) :"_cp866);
    platform::writeLine(out);
    writeRequest(out, state, study);
    platform::writeLine(out);
    platform::writeLine(out, "  Полосы 5 % - 95 % и средние значения"_cp866);
    writeMethod(out, "Метод площадей"_cp866, study.area, study);
    if (study.request.leastSquares) {
        writeMethod(out, "Метод наименьших квадратов"_cp866, study.leastSquares, study);
    }
    // An empty noise-free curve stands for a failed identification of the record without noise. It
    // is reported after the tables, which are written regardless.
    if (study.noiseFreeArea.empty()) {
        platform::writeLine(out, "  Кривая без шума не дает модели"_cp866);
    }
    writeClosingLine(out, approximationClosingWidth);
}

}  // namespace firno
