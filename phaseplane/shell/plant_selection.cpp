#include "phaseplane/shell/plant_selection.h"

#include "phaseplane/kit/number_field.h"
#include "phaseplane/shell/card_panel.h"
#include "phaseplane/shell/screen_bars.h"
#include "phaseplane/shell/screen_keys.h"
#include "platform/text/cp866_literal.h"

namespace phaseplane {
namespace {

using namespace platform::literals;

// Left and right edges, in pixels, of the four grid columns; both rows use them.
constexpr int columns[][2] = {{5, 157}, {165, 315}, {325, 477}, {485, 635}};

// The division comes first and drops the remainder: with maxY() = 479 the height is 3 * 39 = 117.
int cardHeight(const platform::Graphics& g) { return 3 * (g.maxY() / 12); }
// With maxY() = 479 the rows start at 99 and 239, so the first row, ending at 216, stays clear of
// the second.
int rowTop(const platform::Graphics& g, int row) {
    return row == 0 ? 5 * g.maxY() / 24 : g.maxY() / 2;
}

// Tab and Right go to the next card, Left to the previous one, Up and Down to the other row.
int cardAfter(const platform::KeyEvent& key, int card) {
    constexpr int count = plantKindCount;
    if (key.is(platform::keys::Tab) || key.isExtended(platform::scan::Right)) {
        return (card + 1) % count;
    }
    // Adding count before taking 1 away keeps the remainder from going negative: with eight cards,
    // Left from 0 gives 7.
    if (key.isExtended(platform::scan::Left)) return (card + count - 1) % count;
    if (key.isExtended(platform::scan::Up) || key.isExtended(platform::scan::Down)) {
        // Half the count away is the same column of the other row, so Up and Down do the same:
        // with eight cards, 2 gives 6 and 6 gives 2.
        return (card + count / 2) % count;
    }
    return card;
}

// A field on the panel, drawn with its value and highlighted.
std::unique_ptr<NumberField> panelField(platform::Pc& pc, int row, const std::string& caption,
                                        double value, double low, double high) {
    const PixelRect r = panelFieldRect(pc.graphics(), row);
    auto field = std::make_unique<NumberField>(pc, r.x1, r.y1, r.x2, r.y2, caption);
    field->SetValue(value);
    field->SetLimits(low, high);
    field->state = 1;
    field->Draw();
    return field;
}

// The lower limit for a time constant lies just above 0, which keeps 0 itself out; the delay has 0
// as its lower limit instead.
constexpr double minTimeConstant = 1e-5, maxParameter = 100;

// The time constant in the row; false after Esc. The field's frame, put back in the
// background colour, also erased the card's lower border, which it shares: the card's frame
// is drawn again.
bool askTimeConstant(platform::Pc& pc, Window& card, int row, const std::string& name,
                     double& value) {
    auto status = drawStatusLine(pc, "F1-Помощь    0 < "_cp866 + name + " < 100 ");
    auto field = panelField(pc, row, " " + name + "= ", value, minTimeConstant, maxParameter);
    const bool accepted = editField(pc, *field, *status, value);
    field->state = 0;
    field->DrawFrame();
    card.DrawFrame();
    return accepted;
}

// "Enter" or a digit edits the delay (the digit typed first), any other key keeps it.
void askDelay(platform::Pc& pc, int row, double& tau) {
    // An edit that is not accepted comes back to the question, with the field drawn again from
    // tau.
    for (;;) {
        auto status = drawStatusLine(pc, "F1-Помощь  Enter - изменить Пробел - оставить "_cp866);
        auto field = panelField(pc, row, "T~ЗАПАЗДЫВАНИЯ~= "_cp866, tau, 0, maxParameter);
        const platform::KeyEvent key = readScreenKey(pc, *status);
        const bool digit = !key.extended() && key.code >= '0' && key.code <= '9';
        if (!digit && !key.is(platform::keys::Enter)) return;
        status = drawStatusLine(pc, "F1-Помощь   0<T~ЗАПАЗДЫВАНИЯ~<100 "_cp866);
        // The digit has already been read from the keyboard, so it is handed on as the first
        // character; after Enter there is none and 0 is passed.
        if (editField(pc, *field, *status, tau, digit ? char(key.code) : 0)) return;
    }
}

// The parameters of the chosen card under it; false when the student left with Esc.
bool askParameters(platform::Pc& pc, PlantCard& card) {
    PlantModel& plant = card.plant;
    const int constants = timeConstantCount(plant.kind);
    placeOnPanel(pc, card, constants + 1);
    card.Draw();
    const bool single = constants == 1;
    for (int step = 0; step < constants;) {
        const bool first = step == 0;
        const std::string name = first ? (single ? "T" : "T~1~") : "T~2~";
        double& value = first ? plant.T1 : plant.T2;
        if (askTimeConstant(pc, card, step, name, value)) {
            ++step;
        } else if (first) {
            return false;
        } else {
            --step;
        }
    }
    askDelay(pc, constants, plant.tau);
    return true;
}

}  // namespace

std::vector<std::unique_ptr<PlantCard>> makePlantCards(platform::Pc& pc) {
    const platform::Graphics& g = pc.graphics();
    std::vector<std::unique_ptr<PlantCard>> cards;
    for (int i = 0; i < 8; ++i) {
        const int y = rowTop(g, i / 4);
        // Places count from 0 and kinds from 1: i = 5 is kind 6, in the second column of the
        // second row.
        cards.push_back(makePlantCard(pc, PlantKind(i + 1), columns[i % 4][0], y, columns[i % 4][1],
                                      y + cardHeight(g)));
    }
    cards.front()->state = 1;
    return cards;
}

std::unique_ptr<PlantCard> makeChosenPlantCard(platform::Pc& pc, PlantKind kind) {
    const platform::Graphics& g = pc.graphics();
    const int top = rowTop(g, 0);
    return makePlantCard(pc, kind, columns[0][0], top, columns[0][1], top + cardHeight(g));
}

std::unique_ptr<PlantCard> selectPlant(platform::Pc& pc) {
    platform::Graphics& g = pc.graphics();
    for (;;) {
        g.clearDevice();
        drawHeader(pc, "Выбор передаточной функции объекта "_cp866);
        auto status = drawStatusLine(pc, "F1-помощь Tab-переход Enter-выбор "_cp866);
        std::vector<std::unique_ptr<PlantCard>> cards = makePlantCards(pc);
        for (const auto& card : cards) card->Draw();
        const std::optional<int> chosen = chooseWindow(pc, *status, cards, cardAfter);
        if (!chosen) return nullptr;
        // The move leaves an empty pointer in the vector; the cards not chosen are destroyed at
        // the end of this pass.
        std::unique_ptr<PlantCard> card = std::move(cards[std::size_t(*chosen)]);
        if (!askParameters(pc, *card)) continue;
        status = drawStatusLine(pc, "F1-Помощь Enter - продолжить "_cp866);
        // The status line asks for Enter, but whatever key is returned other than Esc confirms the
        // card.
        if (readScreenKey(pc, *status).is(platform::keys::Esc)) continue;
        card->state = 0;
        return card;
    }
}

}  // namespace phaseplane
