#include "phaseplane/shell/hand_line_editor.h"

#include "phaseplane/kit/number_field.h"
#include "phaseplane/kit/plot_frame.h"
#include "phaseplane/shell/line_file.h"
#include "phaseplane/shell/screen_bars.h"
#include "phaseplane/shell/screen_keys.h"
#include "platform/text/cp866_literal.h"

#include <algorithm>
#include <array>

namespace phaseplane {
namespace {

using namespace platform::literals;

constexpr int markRadius = 2;

const std::string markingKeys = "F1-помощь Enter-отметить Del-удалить End-закончить"_cp866;
const std::string marksFull = "Отмечено "_cp866 + std::to_string(maxHandLinePoints) +
                              " точек - больше нельзя  End-закончить"_cp866;

// A marked point: its pixel and the 5x5 pixels that were under its mark.
struct MarkedPoint {
    std::int32_t x, y;
    platform::Image under;
};

class LineEditor {
public:
    explicit LineEditor(Session& session)
        : session_(session),
          pc_(session.pc),
          frame_(pc_, 1, pc_.graphics().maxY() / 12 + 5, pc_.graphics().maxX() - 2,
                 pc_.graphics().maxY() - pc_.graphics().maxY() / 20 - 20, -0.1, 10, -10, 0.1, "X",
                 "Y") {}

    void run();

private:
    bool askRanges();
    void showPreviousLine();
    bool mark();
    void remove();
    void moveCursor(int dx, int dy);
    void finish();
    void drawFinishedLine(const HandLine& line);
    void tell(const std::string& message);

    Session& session_;
    platform::Pc& pc_;
    PlotFrame frame_;
    std::unique_ptr<StatusLine> status_;
    std::vector<MarkedPoint> marks_;
    int step_ = 1;
    bool warned_ = false;  // the status line tells why a mark was refused, until the next key
};

void LineEditor::run() {
    platform::Graphics& g = pc_.graphics();
    g.clearDevice();
    drawCentredHeader(pc_, "задание линии переключения"_cp866);
    status_ = drawStatusLine(pc_, "F1-помощь Enter-изменить Пробел-оставить "_cp866);
    frame_.Draw();
    if (!askRanges()) return;
    status_ = drawStatusLine(pc_, markingKeys);
    frame_.Rescale();
    frame_.Draw();
    showPreviousLine();
    frame_.ShowCursor(0.01, -0.01);
    for (;;) {
        const platform::KeyEvent key = readScreenKey(pc_, *status_);
        if (warned_) {
            status_ = drawStatusLine(pc_, markingKeys);
            warned_ = false;
        }
        if (key.is(platform::keys::Space)) step_ = step_ == 1 ? 10 : 1;
        if (key.is(platform::keys::Enter) && mark()) moveCursor(1, 0);
        if (!key.extended()) continue;
        switch (key.scan) {
            case platform::scan::Left:
            case platform::scan::Home: moveCursor(-step_, 0); break;
            case platform::scan::Right: moveCursor(step_, 0); break;
            case platform::scan::Up:
            case platform::scan::PgUp: moveCursor(0, -step_); break;
            case platform::scan::Down:
            case platform::scan::PgDn: moveCursor(0, step_); break;
            case platform::scan::Del: remove(); break;
            case platform::scan::End: finish(); return;
            default: break;
        }
    }
}

// The two range fields over the frame; false after Esc.
bool LineEditor::askRanges() {
    const platform::Graphics& g = pc_.graphics();
    const int h = g.maxY() / 16, top = g.maxY() / 3;
    NumberField xField(pc_, 50, top, g.maxX() - 50, top + h,
                       "Диапазон задания по X: 0.1<|X|<"_cp866);
    NumberField yField(pc_, 50, top + h + 4, g.maxX() - 50, top + 2 * h + 4,
                       "Диапазон задания по Y: -0.1>|Y|>"_cp866);
    xField.SetValue(frame_.xMax);
    xField.SetLimits(0.1, 200);
    yField.SetValue(frame_.yMin);
    yField.SetLimits(-200, -0.1);
    xField.state = 1;
    xField.Draw();
    yField.Draw();
    NumberField* fields[] = {&xField, &yField};
    int selected = 0;
    for (;;) {
        const platform::KeyEvent key = readScreenKey(pc_, *status_);
        if (key.is(platform::keys::Esc)) return false;
        if (key.is(platform::keys::Space) || key.isExtended(platform::scan::End)) return true;
        if (key.isExtended(platform::scan::Up) || key.isExtended(platform::scan::Down)) {
            fields[selected]->state = 0;
            fields[selected]->DrawFrame();
            selected = 1 - selected;
            fields[selected]->state = 1;
            fields[selected]->DrawFrame();
        } else if (key.is(platform::keys::Enter)) {
            double value = fields[selected]->value;
            if (editField(pc_, *fields[selected], *status_, value)) {
                (selected == 0 ? frame_.xMax : frame_.yMin) = value;
            }
        }
    }
}

// The vertices of the line built before, as small red circles; they are not marks.
void LineEditor::showPreviousLine() {
    const HandLine& line = session_.handLine;
    if (line.n() == 0) return;
    platform::Graphics& g = pc_.graphics();
    const platform::FillSettings fill = g.fillSettings();
    g.setFillStyle(platform::FillStyle::Solid, 4);
    frame_.penColor = 4;
    for (int i = 0; i <= line.n(); ++i) {
        frame_.Mark(line.X[std::size_t(i)], line.Y[std::size_t(i)], markRadius);
    }
    frame_.penColor = frame_.colors[entry::pen];
    g.setFillStyle(fill.style, fill.colour);
}

// The cursor's point becomes a mark when it lies right of and below the origin, in a column
// neither the origin nor a mark has, and there are fewer than 100 marks (the status line says
// so when there are not); true when it did.
bool LineEditor::mark() {
    const std::int32_t x = frame_.cursorX, y = frame_.cursorY;
    const bool quadrant = x > frame_.originX && y >= frame_.originY;
    const bool freeColumn =
        std::none_of(marks_.begin(), marks_.end(), [x](const MarkedPoint& m) { return m.x == x; });
    if (!quadrant || !freeColumn) return false;
    if (int(marks_.size()) >= maxHandLinePoints) {
        tell(marksFull);
        warned_ = true;
        return false;
    }
    platform::Graphics& g = pc_.graphics();
    // What lay under the cursor before the cross was drawn is what the mark covers.
    marks_.push_back({x, y, *frame_.cursorSave});
    const platform::FillSettings fill = g.fillSettings();
    g.setFillStyle(platform::FillStyle::Solid, frame_.penColor);
    g.putImage(x - 2, y - 2, *frame_.cursorSave, platform::PutOperation::Copy);
    frame_.Mark((x - frame_.originX) / frame_.xScale, (frame_.originY - y) / frame_.yScale,
                markRadius);
    g.setFillStyle(fill.style, fill.colour);
    frame_.cursorSave = g.getImage(x - 2, y - 2, x + 2, y + 2);
    return true;
}

// The mark under the cursor goes: the cursor puts back what lay under it.
void LineEditor::remove() {
    const auto found = std::find_if(marks_.begin(), marks_.end(), [this](const MarkedPoint& m) {
        return m.x == frame_.cursorX && m.y == frame_.cursorY;
    });
    if (found == marks_.end()) return;
    frame_.cursorSave = found->under;
    *found = std::move(marks_.back());
    marks_.pop_back();
    moveCursor(0, 1);
}

// The cursor stays inside the frame.
void LineEditor::moveCursor(int dx, int dy) {
    const int x = std::clamp(frame_.cursorX + dx, frame_.x1 + 2, frame_.x2 - 2);
    const int y = std::clamp(frame_.cursorY + dy, frame_.y1 + 2, frame_.y2 - 2);
    if (x != frame_.cursorX || y != frame_.cursorY) {
        frame_.MoveCursor(x - frame_.cursorX, y - frame_.cursorY);
    }
}

void LineEditor::finish() {
    std::vector<LinePoint> points;
    for (const MarkedPoint& m : marks_) {
        points.push_back(
            {(m.x - frame_.originX) / frame_.xScale, (frame_.originY - m.y) / frame_.yScale});
    }
    std::optional<HandLine> line = handLineThrough(points);
    // Marking is over: the status line no longer offers its keys.
    status_ = drawStatusLine(pc_, "F1-Помощь Enter - продолжить "_cp866);
    if (line) {
        session_.handLine = std::move(*line);
        drawFinishedLine(session_.handLine);
        const platform::Outcome saved = saveLineFile(lineFileName, session_.handLine);
        if (!saved.ok()) tell(saved.message());
    }
    readScreenKey(pc_, *status_);
}

// From the origin to the right edge, one pixel column a step, in yellow.
void LineEditor::drawFinishedLine(const HandLine& line) {
    platform::Graphics& g = pc_.graphics();
    g.setColour(14);
    g.setLineStyle(platform::LineStyle::Solid, 0, platform::LineThickness::Normal);
    frame_.PlotPoint(0, 0);
    for (std::int32_t column = frame_.originX + 1; column <= frame_.x2; ++column) {
        const double x = (column - frame_.originX) / frame_.xScale;
        frame_.LineTo(x, double(lineValue(line, x)));
    }
}

void LineEditor::tell(const std::string& message) {
    status_ = drawStatusLine(pc_, message);
    status_->colors[entry::background] = 4;
    status_->colors[entry::text] = 15;
    status_->Draw();
}

}  // namespace

void buildHandLine(Session& session) { LineEditor(session).run(); }

}  // namespace phaseplane
