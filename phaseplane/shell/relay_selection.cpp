#include "phaseplane/shell/relay_selection.h"

#include "phaseplane/kit/number_field.h"
#include "phaseplane/shell/card_panel.h"
#include "phaseplane/shell/screen_bars.h"
#include "phaseplane/shell/screen_keys.h"
#include "platform/text/cp866_literal.h"
#include "platform/text/tidy_number.h"

namespace phaseplane {
namespace {

using namespace platform::literals;

constexpr int positions = relayKindCount;

// Tab and Right go to the next card, Left to the previous one; Up and Down three places back
// and forward.
int cardAfter(const platform::KeyEvent& key, int card) {
    if (key.is(platform::keys::Tab) || key.isExtended(platform::scan::Right)) {
        return (card + 1) % positions;
    }
    if (key.isExtended(platform::scan::Left)) return (card + positions - 1) % positions;
    if (key.isExtended(platform::scan::Up)) return (card + positions - 3) % positions;
    if (key.isExtended(platform::scan::Down)) return (card + 3) % positions;
    return card;
}

// One threshold in the row of the panel; Esc keeps the value it had. The field's frame, put
// back in the background colour, also erased the card's lower border, which it shares: the
// card's frame is drawn again.
void askThreshold(platform::Pc& pc, Window& card, int row, const std::string& statusText,
                  const std::string& caption, double low, double& value) {
    auto status = drawStatusLine(pc, statusText);
    const PixelRect r = panelFieldRect(pc.graphics(), row);
    NumberField field(pc, r.x1, r.y1, r.x2, r.y2, caption);
    field.SetValue(value);
    field.SetLimits(low, 100);
    field.state = 1;
    field.Draw();
    double entered = value;
    if (editField(pc, field, *status, entered)) value = entered;
    field.state = 0;
    field.DrawFrame();
    card.DrawFrame();
}

// The thresholds under the chosen card. T of kind 7 must not be 0 (the switching line
// y = -x/T); b never stays below a.
void askThresholds(platform::Pc& pc, RelayCard& card, RelayCharacteristic& relay) {
    const int count = thresholdCount(relay.kind);
    placeOnPanel(pc, card, count);
    card.Draw();
    const std::string letter(1, firstThresholdLetter(relay.kind));
    askThreshold(pc, card, 0, "F1-Помощь    0 < "_cp866 + letter + " < 100", " " + letter + " = ",
                 lowestFirstThreshold(relay.kind), relay.a);
    if (count < 2) return;
    askThreshold(pc, card, 1,
                 "F1-Помощь    "_cp866 + platform::tidyFixed(relay.a, 10, 6) + " < b < 100",
                 " b = ", relay.a, relay.b);
    if (relay.b < relay.a) relay.b = relay.a;
}

// A new relay of the kind: no threshold entered yet; a kind-7 T of 1.
RelayCharacteristic newRelay(RelayKind kind) {
    RelayCharacteristic relay;
    relay.kind = kind;
    relay.a = firstThresholdAtStart(kind);
    return relay;
}

}  // namespace

std::vector<std::unique_ptr<RelayCard>> makeRelayCards(platform::Pc& pc, int statusTop) {
    const platform::Graphics& g = pc.graphics();
    // Three columns 10 pixels apart, all inside 10 pixels from either edge.
    const int w = (g.maxX() - 40) / 3, h = 4 * g.maxY() / 15;
    const int row1 = g.maxY() / 8, row2 = row1 + h + 10;
    std::vector<std::unique_ptr<RelayCard>> cards;
    for (int i = 0; i < 6; ++i) {
        const int x = 10 + (i % 3) * (w + 10);
        const int y = i < 3 ? row1 : row2;
        cards.push_back(makeRelayCard(pc, relayKindAt[i], x, y, x + w, y + h));
    }
    cards.push_back(
        makeRelayCard(pc, relayKindAt[6], 20, row2 + h + 10, g.maxX() - 20, statusTop - 10));
    cards.front()->state = 1;
    return cards;
}

std::optional<ChosenRelay> selectRelay(platform::Pc& pc) {
    platform::Graphics& g = pc.graphics();
    for (;;) {
        g.clearDevice();
        drawHeader(pc, "    Выбор    релейной   системы "_cp866);
        auto status = drawStatusLine(pc, "F1-помощь Tab-переход Enter-выбор "_cp866);
        std::vector<std::unique_ptr<RelayCard>> cards = makeRelayCards(pc, status->y1);
        for (const auto& card : cards) card->Draw();
        const std::optional<int> chosen = chooseWindow(pc, *status, cards, cardAfter);
        if (!chosen) return std::nullopt;
        ChosenRelay result{std::move(cards[std::size_t(*chosen)]), newRelay(relayKindAt[*chosen])};
        if (*chosen != 0) askThresholds(pc, *result.card, result.relay);
        status = drawStatusLine(pc, "F1-Помощь Enter - продолжить "_cp866);
        if (readScreenKey(pc, *status).is(platform::keys::Esc)) continue;
        result.card->state = 0;
        return result;
    }
}

}  // namespace phaseplane
