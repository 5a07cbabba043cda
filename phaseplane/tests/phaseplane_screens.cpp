// Draws the screens built from the kit, one after the other, waiting for a key after each,
// so that a key script can take a shot of every one: the title box, the relay cards and a
// relay's threshold fields, the plant cards symbolic and with values, a plant's parameter
// fields, the two plot frames with a trajectory and the cursor, the structure of a relay
// system, input fields under a kind-7 structure card, and the help viewer:
//     phaseplane_screens --keys phaseplane_screens.keys --shots DIR
// Run it in the folder that holds MAIN.HLP and linesys.zas.

#include "phaseplane/kit/number_field.h"
#include "phaseplane/kit/plant_card.h"
#include "phaseplane/kit/plot_frame.h"
#include "phaseplane/kit/relay_card.h"
#include "phaseplane/kit/status_line.h"
#include "phaseplane/shell/show_help.h"
#include "phaseplane/shell/title_screen.h"
#include "platform/host/program.h"
#include "platform/text/cp866_literal.h"

#include <cmath>
#include <memory>
#include <vector>

namespace phaseplane {
namespace {

using namespace platform::literals;

void header(platform::Pc& pc, const std::string& title) {
    platform::Graphics& g = pc.graphics();
    Window bar(pc, 0, 0, g.maxX(), g.maxY() / 12);
    bar.Draw();
    g.setColour(14);
    g.setTextStyle(platform::Font::Triplex, platform::TextDirection::Horizontal, 4);
    g.setTextJustify(platform::HorizontalJustify::Left, platform::VerticalJustify::Top);
    g.outTextXY(30, 0, title);
}

std::unique_ptr<StatusLine> statusLine(platform::Pc& pc, const std::string& text) {
    auto status = std::make_unique<StatusLine>(pc, pc.graphics().maxY() / 24, text);
    status->colors[0] = 15;
    status->colors[5] = 1;
    status->Draw();
    currentStatusLine = status.get();
    return status;
}

void waitKey(platform::Pc& pc) { pc.keyboard().readKeyEvent(); }

void relayCards(platform::Pc& pc) {
    platform::Graphics& g = pc.graphics();
    g.clearDevice();
    header(pc, "    Выбор    релейной   системы "_cp866);
    const auto status = statusLine(pc, "F1-помощь Tab-переход Enter-выбор "_cp866);
    const int w = (g.maxX() - 40) / 3, h = 4 * g.maxY() / 15;
    const int row1 = g.maxY() / 8, row2 = row1 + h + 10;
    const RelayKind kinds[] = {
        RelayKind::Ideal,    RelayKind::Hysteresis,         RelayKind::DeadZoneHysteresis,
        RelayKind::DeadZone, RelayKind::NegativeHysteresis, RelayKind::DeadZoneNegativeHysteresis};
    std::vector<std::unique_ptr<RelayCard>> cards;
    for (int i = 0; i < 6; ++i) {
        const int x = 10 + (i % 3) * (w + 20);
        const int y = i < 3 ? row1 : row2;
        cards.push_back(makeRelayCard(pc, kinds[i], x, y, x + w - 1, y + h));
    }
    cards.push_back(
        makeRelayCard(pc, RelayKind::Lead, 20, row2 + h + 10, g.maxX() - 20, status->y1 - 10));
    cards.front()->state = 1;
    for (const auto& card : cards) card->Draw();
    waitKey(pc);
}

std::vector<std::unique_ptr<PlantCard>> plantCards(platform::Pc& pc) {
    platform::Graphics& g = pc.graphics();
    const int columns[][2] = {{5, 157}, {165, 315}, {325, 477}, {485, 635}};
    const int h = 3 * (g.maxY() / 12);
    std::vector<std::unique_ptr<PlantCard>> cards;
    for (int i = 0; i < 8; ++i) {
        const int y = i < 4 ? 5 * g.maxY() / 24 : g.maxY() / 2;
        cards.push_back(
            makePlantCard(pc, PlantKind(i + 1), columns[i % 4][0], y, columns[i % 4][1], y + h));
    }
    cards.front()->state = 1;
    return cards;
}

// A plant card in the first place of the selection screen, where its font size is chosen.
std::unique_ptr<PlantCard> selectionCard(platform::Pc& pc, PlantKind kind) {
    const int top = 5 * pc.graphics().maxY() / 24;
    return makePlantCard(pc, kind, 5, top, 157, top + 3 * (pc.graphics().maxY() / 12));
}

void plantScreens(platform::Pc& pc) {
    pc.graphics().clearDevice();
    header(pc, "Выбор передаточной функции объекта "_cp866);
    const auto status = statusLine(pc, "F1-помощь Tab-переход Enter-выбор "_cp866);
    auto cards = plantCards(pc);
    for (const auto& card : cards) card->Draw();
    waitKey(pc);

    const double values[][4] = {{1, 0, 2.5, 0},   {2, 0.5, 4, 1.5}, {1, 0.1, 0.75, 0},
                                {3, 0, 2, 0.5},   {1.5, 1, 1, 0},   {2, 0.5, 1, 0.25},
                                {10, 0, 12.5, 3}, {0.5, 2, 1.25, 1}};
    for (std::size_t i = 0; i < cards.size(); ++i) {
        cards[i]->K = values[i][0];
        cards[i]->tau = values[i][1];
        cards[i]->T1 = values[i][2];
        cards[i]->T2 = values[i][3];
        cards[i]->DrawWithValues();
    }
    waitKey(pc);
}

void frames(platform::Pc& pc) {
    platform::Graphics& g = pc.graphics();
    g.clearDevice();
    PlotFrame phase(pc, 20, 10, 620, 2 * g.maxY() / 3, -10, 10, -10, 10, "X", "Y");
    PlotFrame time(pc, 20, 2 * g.maxY() / 3 + 10, 620, g.maxY() - 5, 0, 100, -10, 10, "t", "X");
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
    phase.ShowCursor(2, -3);
    phase.MoveCursor(15, -10);
    waitKey(pc);

    PlotFrame small(pc, 40, 40, 600, 300, -0.05, 0.05, 0, 0.02, "X", "Y");
    g.clearDevice();
    small.Draw();
    waitKey(pc);
}

void fields(platform::Pc& pc) {
    platform::Graphics& g = pc.graphics();
    g.clearDevice();
    header(pc, "    Исследование системы "_cp866);
    auto plant = selectionCard(pc, PlantKind::TwoLags);
    plant->K = 2;
    plant->tau = 0.5;
    plant->T2 = 0.25;
    auto lead =
        makeRelayCard(pc, RelayKind::Lead, 20, g.maxY() / 12 + 10, g.maxX() - 20, g.maxY() / 2);
    lead->plantLink = plant.get();
    lead->Draw();
    const auto status = statusLine(pc, "F1-помощь Enter-выбор "_cp866);
    const std::string captions[] = {"Время процесса T="_cp866, "Начальное X~0~ ="_cp866,
                                    "Коэффициент усиления K="_cp866};
    std::vector<std::unique_ptr<NumberField>> items;
    const int top = g.maxY() / 2 + 10, step = g.maxY() / 20;
    for (int i = 0; i < 3; ++i) {
        items.push_back(std::make_unique<NumberField>(pc, 50, top + i * (step + 4), g.maxX() - 50,
                                                      top + i * (step + 4) + step, captions[i]));
        items.back()->SetValue(i == 0 ? 100 : 1);
        items.back()->Draw();
    }
    items[0]->SetLimits(0.1, 1000);
    items[1]->SetLimits(-10, 10);
    items[0]->state = 1;
    items[0]->DrawFrame();
    double value = 0;
    items[0]->Edit(value);
    items[1]->Edit(value);
    waitKey(pc);
    showHelp(pc);
    waitKey(pc);
}

// The chosen plant with its parameter fields below it, as the plant selection asks them.
void plantParameters(platform::Pc& pc) {
    platform::Graphics& g = pc.graphics();
    g.clearDevice();
    header(pc, "Выбор передаточной функции объекта "_cp866);
    auto plant = selectionCard(pc, PlantKind::SecondOrder);
    Window behind(pc, 60, g.maxY() / 6 + 10, g.maxX() - 40, g.maxY() / 2 + 40);
    behind.Draw();
    plant->SetBounds(50, g.maxY() / 6, g.maxX() - 50, g.maxY() / 2);
    plant->Draw();
    const auto status = statusLine(pc, "F1-Помощь   0<T~ЗАПАЗДЫВАНИЯ~<100 "_cp866);
    const std::string captions[] = {" T~1~= "_cp866, " T~2~= "_cp866, "T~ЗАПАЗДЫВАНИЯ~= "_cp866};
    const double values[] = {2.5, 0.125, 0};
    const int top = g.maxY() / 2, h = g.maxY() / 16;
    std::vector<std::unique_ptr<NumberField>> fields;
    for (int i = 0; i < 3; ++i) {
        fields.push_back(std::make_unique<NumberField>(pc, 50, top + i * h, g.maxX() - 50,
                                                       top + (i + 1) * h, captions[i]));
        fields.back()->SetValue(values[i]);
        fields.back()->Draw();
    }
    waitKey(pc);
}

// The chosen relay with its threshold fields, as the relay selection asks them.
void relayParameters(platform::Pc& pc) {
    platform::Graphics& g = pc.graphics();
    g.clearDevice();
    header(pc, "    Выбор    релейной   системы "_cp866);
    const int w = (g.maxX() - 40) / 3, h = 4 * g.maxY() / 15;
    auto relay = makeRelayCard(pc, RelayKind::DeadZoneHysteresis, 2 * w + 40, g.maxY() / 8,
                               3 * w + 39, g.maxY() / 8 + h);
    Window behind(pc, 60, g.maxY() / 6 + 10, g.maxX() - 40, g.maxY() / 2 + 40);
    behind.Draw();
    relay->SetBounds(50, g.maxY() / 6, g.maxX() - 50, g.maxY() / 2);
    relay->Draw();
    const auto status = statusLine(pc, "F1-Помощь    0.5 < b < 100"_cp866);
    const std::string captions[] = {" a = ", " b = "};
    const double values[] = {0.5, 2};
    const int top = g.maxY() / 2, fieldHeight = g.maxY() / 16;
    std::vector<std::unique_ptr<NumberField>> fields;
    for (int i = 0; i < 2; ++i) {
        fields.push_back(std::make_unique<NumberField>(pc, 50, top + i * fieldHeight, g.maxX() - 50,
                                                       top + (i + 1) * fieldHeight, captions[i]));
        fields.back()->SetValue(values[i]);
        fields.back()->Draw();
    }
    waitKey(pc);
}

// The structure of a relay system: the relay card on the left, the plant with its numbers on
// the right, as the investigation screen places them.
void relayStructure(platform::Pc& pc) {
    platform::Graphics& g = pc.graphics();
    g.clearDevice();
    header(pc, "    Исследование системы "_cp866);
    const int middle = 7 * g.maxY() / 24, half = 5 * g.maxY() / 48;
    auto relay = makeRelayCard(pc, RelayKind::DeadZoneHysteresis, 40, middle - half, g.maxX() / 3,
                               middle + half);
    auto plant = selectionCard(pc, PlantKind::UnstableAndLag);
    plant->K = 10;
    plant->tau = 0.125;
    plant->T1 = 12.5;
    plant->T2 = 0.333333;
    plant->SetBounds(g.maxX() / 3 + 20, middle - half, g.maxX() - 40, middle + half);
    relay->Draw();
    plant->DrawWithValues();
    const auto status = statusLine(pc, "F1-помощь Enter-выбор "_cp866);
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
