#include "phaseplane/shell/screen_bars.h"

namespace phaseplane {
namespace {

using platform::HorizontalJustify;
using platform::VerticalJustify;

constexpr int titleSize = 4;

void selectTitleFont(platform::Graphics& g, int colour) {
    g.setColour(colour);
    g.setTextStyle(platform::Font::Triplex, platform::TextDirection::Horizontal, titleSize);
}

}  // namespace

void drawHeader(platform::Pc& pc, const std::string& title) {
    platform::Graphics& g = pc.graphics();
    Window bar(pc, 0, 0, g.maxX(), g.maxY() / 12);
    bar.Draw();
    selectTitleFont(g, 14);
    g.setTextJustify(HorizontalJustify::Left, VerticalJustify::Top);
    g.outTextXY(30, 0, title);
}

void drawCentredHeader(platform::Pc& pc, const std::string& title) {
    platform::Graphics& g = pc.graphics();
    Window bar(pc, 0, 0, g.maxX(), g.maxY() / 12);
    bar.state = 1;
    bar.colors[entry::background] = 15;
    bar.Draw();
    selectTitleFont(g, 1);
    g.setTextJustify(HorizontalJustify::Centre, VerticalJustify::Top);
    g.outTextXY(g.maxX() / 2, 0, title);
    // Puts back the left and top alignment that drawHeader also leaves, so that later text is not
    // centred by accident.
    g.setTextJustify(HorizontalJustify::Left, VerticalJustify::Top);
}

std::unique_ptr<StatusLine> drawStatusLine(platform::Pc& pc, const std::string& text) {
    auto status = std::make_unique<StatusLine>(pc, pc.graphics().maxY() / 24, text);
    // The colours must be set before Draw to appear in it.
    status->colors[entry::background] = 15;
    status->colors[entry::text] = 1;
    status->Draw();
    return status;
}

}  // namespace phaseplane
