#pragma once
// The cards of the seven relay elements: each draws the static characteristic of its element
// (output against input, thresholds, hysteresis arrows) or, for kind 7, the block diagram of
// a relay acting on x + T*y.

#include "phaseplane/kit/pixel_rect.h"
#include "phaseplane/kit/window.h"
#include "phaseplane/sim/relay_characteristic.h"

#include <memory>

namespace phaseplane {

class PlantCard;

class RelayCard : public Window {
public:
    RelayCard(platform::Pc& pc, RelayKind kind, int x1, int y1, int x2, int y2);
    // Also recomputes the centre and the amplitude.
    void SetBounds(int x1, int y1, int x2, int y2) override;

    RelayKind relayKind() const { return kind_; }

    int centerX;
    int centerY;
    int amplitude;  // pixel height of the output levels +-1

protected:
    // Background, border, both axes with arrow heads and their names; leaves the colour red
    // for the characteristic.
    void drawAxes();
    // Half the width of the band around the output axis (a tenth of the card).
    int thresholdPixels() const { return width / 10; }
    void arrowUp(int x, int y);
    void arrowDown(int x, int y);
    void caption(int x, int y, const char* text, platform::HorizontalJustify horizontal,
                 platform::VerticalJustify vertical);
    // An outline whose corners may come in any order.
    void box(int xa, int ya, int xb, int yb);
    void polyline(std::initializer_list<platform::Point> points);

private:
    void place();

    RelayKind kind_;
};

// Kind 7: the loop x + T*y -> relay -> plant. Draw shows the plant as "W(p)"; DrawWithPlant
// moves the plant's card onto the third block and draws its formula with numbers there.
class LeadRelayCard final : public RelayCard {
public:
    LeadRelayCard(platform::Pc& pc, int x1, int y1, int x2, int y2);
    void Draw() override;
    void DrawWithPlant(PlantCard& plant);

private:
    struct PlantBlock {
        PixelRect rect;
        platform::Point middle;  // where "W(p)" is centred
    };
    // The loop, the blocks, the relay and "Tp+1"; leaves the text centred both ways.
    PlantBlock drawLoop();
};

// The card of the kind.
std::unique_ptr<RelayCard> makeRelayCard(platform::Pc& pc, RelayKind kind, int x1, int y1, int x2,
                                         int y2);

}  // namespace phaseplane
