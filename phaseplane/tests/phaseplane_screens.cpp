// Draws the screens built from the kit, one after the other, waiting for a key after each,
// so that a key script can take a shot of every one: the title box, the relay cards and a
// relay's threshold fields, the plant cards symbolic and with values, a plant's parameter
// fields, the two plot frames with a trajectory, a small range with the cursor, the structure of a
// relay system, input fields under a kind-7 structure card, and the help viewer:
//     phaseplane_screens --keys phaseplane_screens.keys --shots DIR
// Run it in the folder that holds MAIN.HLP and linesys.zas.

#include "phaseplane/kit/number_field.h"
#include "phaseplane/shell/card_panel.h"
#include "phaseplane/shell/investigation.h"
#include "phaseplane/shell/plant_selection.h"
#include "phaseplane/shell/program_frames.h"
#include "phaseplane/shell/relay_selection.h"
#include "phaseplane/shell/screen_bars.h"
#include "phaseplane/shell/show_help.h"
#include "phaseplane/shell/system_structure.h"
#include "phaseplane/shell/title_screen.h"
#include "platform/host/program.h"
#include "platform/text/cp866_literal.h"

#include <cmath>
#include <memory>
#include <vector>

namespace phaseplane {
namespace {

using namespace platform::literals;

void waitKey(platform::Pc& pc) { pc.keyboard().readKeyEvent(); }

void relayCards(platform::Pc& pc) {
    pc.graphics().clearDevice();
    drawHeader(pc, "    Выбор    релейной   системы "_cp866);
    const auto status = drawStatusLine(pc, "F1-помощь Tab-переход Enter-выбор "_cp866);
    for (const auto& card : makeRelayCards(pc, status->y1)) card->Draw();
    waitKey(pc);
}

void plantScreens(platform::Pc& pc) {
    pc.graphics().clearDevice();
    drawHeader(pc, "Выбор передаточной функции объекта "_cp866);
    const auto status = drawStatusLine(pc, "F1-помощь Tab-переход Enter-выбор "_cp866);
    auto cards = makePlantCards(pc);
    for (const auto& card : cards) card->Draw();
    waitKey(pc);

    const double values[][4] = {{1, 0, 2.5, 0},   {2, 0.5, 4, 1.5}, {1, 0.1, 0.75, 0},
                                {3, 0, 2, 0.5},   {1.5, 1, 1, 0},   {2, 0.5, 1, 0.25},
                                {10, 0, 12.5, 3}, {0.5, 2, 1.25, 1}};
    for (std::size_t i = 0; i < cards.size(); ++i) {
        cards[i]->plant.K = values[i][0];
        cards[i]->plant.tau = values[i][1];
        cards[i]->plant.T1 = values[i][2];
        cards[i]->plant.T2 = values[i][3];
        cards[i]->DrawWithValues();
    }
    waitKey(pc);
}

void frames(platform::Pc& pc) {
    platform::Graphics& g = pc.graphics();
    g.clearDevice();
    ProgramFrames frames(pc);
    PlotFrame& phase = frames.phase;
    PlotFrame& time = frames.time;
    phase.Draw();
    time.Draw();
    g.setColour(14);
    const auto x = [](double t) { return 9 * std::exp(-0.05 * t) * std::cos(0.5 * t); };
    const auto y = [](double t) {
        return 9 * std::exp(-0.05 * t) * (-0.05 * std::cos(0.5 * t) - 0.5 * std::sin(0.5 * t));
    };
    phase.PlotPoint(x(0), y(0));
    time.PlotPoint(0, x(0));
    for (double t = 0.05; t <= 100; t += 0.05) {
        phase.LineTo(x(t), y(t));
        time.LineTo(t, x(t));
    }
    g.setFillStyle(platform::FillStyle::Solid, 12);
    phase.penColor = 12;
    phase.Mark(x(0), y(0), 3);
    phase.RedrawLabels();
    time.RedrawLabels();
    waitKey(pc);

    PlotFrame small(pc, 40, 40, 600, 300, -0.05, 0.05, 0, 0.02, "X", "Y");
    g.clearDevice();
    small.Draw();
    // The cursor's readout under a frame with room below it, as the line editor has.
    small.ShowCursor(0.01, 0.005);
    small.MoveCursor(15, -10);
    waitKey(pc);
}

void fields(platform::Pc& pc) {
    platform::Graphics& g = pc.graphics();
    g.clearDevice();
    drawHeader(pc, "    Исследование системы "_cp866);
    auto plant = makeChosenPlantCard(pc, PlantKind::TwoLags);
    plant->plant.K = 2;
    plant->plant.tau = 0.5;
    plant->plant.T2 = 0.25;
    drawLoopWithPlant(pc, *plant);
    const auto status = drawStatusLine(pc, "F1-помощь Enter-выбор "_cp866);
    const std::string captions[] = {"Время процесса T="_cp866, "Начальное X~0~ ="_cp866,
                                    "Коэффициент усиления K="_cp866};
    std::vector<std::unique_ptr<NumberField>> items;
    for (int i = 0; i < 3; ++i) {
        const PixelRect r = investigationItemRect(g, i);
        items.push_back(std::make_unique<NumberField>(pc, r.x1, r.y1, r.x2, r.y2, captions[i]));
        items.back()->SetValue(i == 0 ? 100 : 1);
        items.back()->Draw();
    }
    items[0]->SetLimits(0.1, 1000);
    items[1]->SetLimits(-10, 10);
    items[0]->state = 1;
    items[0]->DrawFrame();
    double value = 0;
    items[0]->Edit(value, *status);
    items[1]->Edit(value, *status);
    waitKey(pc);
    showHelp(pc);
    waitKey(pc);
}

// The chosen plant with its parameter fields below it, as the plant selection asks them.
void plantParameters(platform::Pc& pc) {
    platform::Graphics& g = pc.graphics();
    g.clearDevice();
    drawHeader(pc, "Выбор передаточной функции объекта "_cp866);
    auto plant = makeChosenPlantCard(pc, PlantKind::SecondOrder);
    placeOnPanel(pc, *plant, 3);
    plant->Draw();
    const auto status = drawStatusLine(pc, "F1-Помощь   0<T~ЗАПАЗДЫВАНИЯ~<100 "_cp866);
    const std::string captions[] = {" T~1~= "_cp866, " T~2~= "_cp866, "T~ЗАПАЗДЫВАНИЯ~= "_cp866};
    const double values[] = {2.5, 0.125, 0};
    std::vector<std::unique_ptr<NumberField>> fields;
    for (int i = 0; i < 3; ++i) {
        const PixelRect r = panelFieldRect(g, i);
        fields.push_back(std::make_unique<NumberField>(pc, r.x1, r.y1, r.x2, r.y2, captions[i]));
        fields.back()->SetValue(values[i]);
        fields.back()->Draw();
    }
    waitKey(pc);
}

// The chosen relay with its threshold fields, as the relay selection asks them.
void relayParameters(platform::Pc& pc) {
    platform::Graphics& g = pc.graphics();
    g.clearDevice();
    drawHeader(pc, "    Выбор    релейной   системы "_cp866);
    auto cards = makeRelayCards(pc, g.maxY() - g.maxY() / 24);
    RelayCard& relay = *cards[2];
    placeOnPanel(pc, relay, 2);
    relay.Draw();
    const auto status = drawStatusLine(pc, "F1-Помощь    0.5 < b < 100"_cp866);
    const std::string captions[] = {" a = ", " b = "};
    const double values[] = {0.5, 2};
    std::vector<std::unique_ptr<NumberField>> fields;
    for (int i = 0; i < 2; ++i) {
        const PixelRect r = panelFieldRect(g, i);
        fields.push_back(std::make_unique<NumberField>(pc, r.x1, r.y1, r.x2, r.y2, captions[i]));
        fields.back()->SetValue(values[i]);
        fields.back()->Draw();
    }
    waitKey(pc);
}

// The structure of a relay system: the relay card on the left, the plant with its numbers on
// the right, as the investigation screen places them.
void relayStructure(platform::Pc& pc) {
    pc.graphics().clearDevice();
    drawHeader(pc, "    Исследование системы "_cp866);
    auto relay = makeRelayCard(pc, RelayKind::DeadZoneHysteresis, 0, 0, 100, 100);
    auto plant = makeChosenPlantCard(pc, PlantKind::UnstableAndLag);
    plant->plant.K = 10;
    plant->plant.tau = 0.125;
    plant->plant.T1 = 12.5;
    plant->plant.T2 = 0.333333;
    drawRelayBesidePlant(pc, *relay, *plant);
    const auto status = drawStatusLine(pc, "F1-помощь Enter-выбор "_cp866);
    waitKey(pc);
}

int screens(platform::Pc& pc) {
    showTitles(pc.console(), pc.keyboard());
    pc.graphics().start(platform::VideoMode::Graphics640x480x16);
    relayCards(pc);
    relayParameters(pc);
    plantScreens(pc);
    plantParameters(pc);
    frames(pc);
    relayStructure(pc);
    fields(pc);
    return 0;
}

}  // namespace
}  // namespace phaseplane

int main(int argc, char** argv) {
    return platform::runProgram(argc, argv, [](platform::Pc& pc, const std::vector<std::string>&) {
        return phaseplane::screens(pc);
    });
}
