/*
 * Lets the student set the plot ranges, the start point and the gain, and start runs from them.
 * investigate first asks missing whether the session is complete, then shows the screen again
 * after every run until Esc. Ranges and gain are written into the session and outlast the visit,
 * while the start point lives only as long as the call. An item's number ties together its
 * rectangle, its entry in itemSpecs and its case in store, so these must change together.
 */
#include "phaseplane/shell/investigation.h"

#include "phaseplane/kit/number_field.h"
#include "phaseplane/shell/screen_bars.h"
#include "phaseplane/shell/screen_keys.h"
#include "phaseplane/shell/screen_run.h"
#include "phaseplane/shell/system_structure.h"
#include "platform/text/cp866_literal.h"

#include <array>
#include <optional>
#include <string>

namespace phaseplane {
namespace {

using namespace platform::literals;

constexpr int itemCount = 7;
// The fields are items 0..5 and the button comes directly after the last one; showScreen reads one
// entry of itemSpecs for each item below this number.
constexpr int buttonItem = 6;
constexpr int gainItem = 5;

struct Start {
    double x0 = 1, y0 = 1;  // a new visit starts from (1, 1)
};

// Why the investigation cannot open; none when it can.
std::optional<std::string> missing(const Session& session) {
    // Tested first, whatever the controller, because the drawing and the gain field use the plant
    // without a further check.
    if (!session.plant) return "Объект не выбран"_cp866;
    switch (session.controller) {
        case ControllerType::Relay:
            if (session.relay) return std::nullopt;
            return "Реле не выбрано"_cp866;
        case ControllerType::HandLine:
            if (session.handLine.n() >= 1) return std::nullopt;
            return "Линия переключения не построена"_cp866;
        case ControllerType::OptimalCurve: return std::nullopt;
    }
    return std::nullopt;
}

// Relies on missing having found nothing: the plant is dereferenced unchecked, and so is the relay
// when the controller is a relay. The hand-built line and the optimal curve share one drawing.
void drawStructure(Session& session) {
    PlantCard& plant = *session.plant;
    if (session.controller != ControllerType::Relay) {
        drawOptimalLoopWithPlant(session.pc, plant);
    } else if (switchesOnLeadLine(session.relay->relay.kind)) {
        drawLoopWithPlant(session.pc, plant);
    } else {
        drawRelayBesidePlant(session.pc, *session.relay->card, plant);
    }
}

// The field of an item, its value and its accepted range as they stand now.
struct ItemSpec {
    std::string_view caption;
    double value;
    double low, high;
};

// Built anew for each edit, because the limits of the start point are the current phase ranges:
// once |X| is set to 5, the start X accepts -5 to 5.
std::array<ItemSpec, gainItem + 1> itemSpecs(const Session& session, const Start& start) {
    const PlotFrame& phase = session.frames.phase;
    return {{
        {"Время процесса T="_cp866, session.frames.time.xMax, 0.1, 1000},
        {"Диапазон по X: |X|<"_cp866, phase.xMax, 0.1, 1000},
        {"Диапазон по Y: |Y|<"_cp866, phase.yMax, 0.1, 1000},
        {"Начальное X~0~ ="_cp866, start.x0, phase.xMin, phase.xMax},
        {"Начальное Y~0~ ="_cp866, start.y0, phase.yMin, phase.yMax},
        {"Коэффициент усиления K="_cp866, session.plant->plant.K, -100000, 100000},
    }};
}

// The edited value into its home; the ranges are kept symmetric.
void store(Session& session, Start& start, int item, double value) {
    PlotFrame& phase = session.frames.phase;
    PlotFrame& time = session.frames.time;
    switch (item) {
        case 0: time.xMax = value; break;
        case 1:
            phase.xMax = value;
            phase.xMin = -value;
            // X is also the vertical axis of the time plot, so its range goes to both frames: 5
            // gives -5..5 in each.
            time.yMax = value;
            time.yMin = -value;
            break;
        case 2:
            phase.yMax = value;
            phase.yMin = -value;
            break;
        case 3: start.x0 = value; break;
        case 4: start.y0 = value; break;
        // Only the gain arrives here, as item 5; showScreen deals with the button before any value
        // is stored.
        default: session.plant->plant.K = value; break;
    }
}

// Wraps at both ends: 6 goes on to 0, and from 0 back (0 + 7 - 1) % 7 gives 6, the added count
// keeping the remainder from going negative. A key without a meaning returns the item unchanged,
// which the caller takes as nothing to redraw.
int itemAfter(const platform::KeyEvent& key, int item) {
    if (key.is(platform::keys::Tab) || key.isExtended(platform::scan::Right) ||
        key.isExtended(platform::scan::Down)) {
        return (item + 1) % itemCount;
    }
    if (key.isExtended(platform::scan::Left) || key.isExtended(platform::scan::Up)) {
        return (item + itemCount - 1) % itemCount;
    }
    if (key.isExtended(platform::scan::PgUp)) return 0;
    if (key.isExtended(platform::scan::PgDn)) return buttonItem;
    return item;
}

enum class Leave { Screen, Rebuild };

// The screen once, until Esc (leave) or a run (rebuild), with the item selected.
Leave showScreen(Session& session, Start& start, int& selected) {
    platform::Pc& pc = session.pc;
    platform::Graphics& g = pc.graphics();
    g.clearDevice();
    drawHeader(pc, "    Исследование системы "_cp866);
    drawStructure(session);
    // The six fields, then the button; `items` sees them all in their order.
    std::vector<std::unique_ptr<NumberField>> fields;
    const auto specs = itemSpecs(session, start);
    for (int i = 0; i < buttonItem; ++i) {
        const PixelRect r = investigationItemRect(g, i);
        fields.push_back(std::make_unique<NumberField>(pc, r.x1, r.y1, r.x2, r.y2,
                                                       std::string(specs[std::size_t(i)].caption)));
        fields.back()->SetValue(specs[std::size_t(i)].value);
    }
    const PixelRect r = investigationItemRect(g, buttonItem);
    Label button(pc, r.x1, r.y1, r.x2, r.y2, "Построить график "_cp866);
    std::vector<Label*> items;
    // These pointers own nothing: the fields belong to `fields` and the button is a local, so all
    // of them last until the function returns.
    for (const auto& field : fields) items.push_back(field.get());
    items.push_back(&button);
    // Set before the drawing loop, so the first picture already shows the selection kept from the
    // previous round.
    items[std::size_t(selected)]->state = 1;
    for (Label* item : items) item->Draw();
    auto status = drawStatusLine(pc, "F1-помощь Enter-выбор "_cp866);
    for (;;) {
        const platform::KeyEvent key = readScreenKey(pc, *status);
        if (key.is(platform::keys::Esc)) return Leave::Screen;
        if (!key.is(platform::keys::Enter)) {
            const int next = itemAfter(key, selected);
            if (next != selected) {
                items[std::size_t(selected)]->state = 0;
                items[std::size_t(selected)]->DrawFrame();
                items[std::size_t(next)]->state = 1;
                items[std::size_t(next)]->DrawFrame();
                selected = next;
            }
            continue;
        }
        if (selected == buttonItem) {
            // An edit changes only the limits of the frames; both are rescaled here, before the
            // run draws with them.
            session.frames.phase.Rescale();
            session.frames.time.Rescale();
            runOnScreen(session, start.x0, start.y0);
            return Leave::Rebuild;
        }
        // Read again and not taken from `specs`, which still holds the values and limits from when
        // the screen was built.
        const ItemSpec item = itemSpecs(session, start)[std::size_t(selected)];
        NumberField& field = *fields[std::size_t(selected)];
        field.SetLimits(item.low, item.high);
        double value = item.value;
        // An edit that reports false leaves session and start point as they were.
        if (!editField(pc, field, *status, value)) continue;
        store(session, start, selected, value);
        // The structure above shows the plant with its values, so a new gain has to be drawn there
        // too.
        if (selected == gainItem) session.plant->DrawWithValues();
    }
}

}  // namespace

// With maxY 479 the first item starts at 239 + 10 = 249, each is 23 high and the next one 27
// lower, so the button, item 6, spans 411..434.
PixelRect investigationItemRect(const platform::Graphics& g, int i) {
    const int top = g.maxY() / 2 + 10, step = g.maxY() / 20;
    const int y = top + i * (step + 4);
    return {50, y, g.maxX() - 50, y + step};
}

void investigate(Session& session) {
    if (const std::optional<std::string> why = missing(session)) {
        // The screen does not open, and says why over the one it was asked from.
        const auto status = drawStatusLine(session.pc, *why + ". Нажмите клавишу"_cp866);
        // The line already exists when its colours change, so it is drawn once more to show them.
        status->colors[entry::background] = 4;
        status->colors[entry::text] = 15;
        status->Draw();
        readScreenKey(session.pc, *status);
        return;
    }
    Start start;
    // After a run the button stays selected, so that Enter runs again.
    int selected = 0;
    // The body is empty because showScreen does the work; `start` and `selected` are declared
    // outside so that they carry over from one round to the next.
    while (showScreen(session, start, selected) == Leave::Rebuild) {
    }
}

}  // namespace phaseplane
