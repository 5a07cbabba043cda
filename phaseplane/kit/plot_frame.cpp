/*
 * Paints the axes, grid and labels at the positions PlotAxes computes, then lets curves, marks and
 * a cursor be drawn over them. Draw calls ComputeSteps before the grid and labels, because both
 * use the steps it sets. Points, lines and marks share one pen, so a Mark also decides where the
 * next LineTo starts. The cursor overwrites the screen and restores the pixels it covered when it
 * moves. ShowCursor must precede MoveCursor, since it lays out the readout and saves the first
 * patch.
 */
#include "phaseplane/kit/plot_frame.h"

#include "phaseplane/kit/segment_clip.h"
#include "platform/graphics/saved_drawing_state.h"
#include "platform/text/tidy_number.h"

namespace phaseplane {
namespace {

using platform::HorizontalJustify;
using platform::VerticalJustify;
using H = HorizontalJustify;
using V = VerticalJustify;

// Where the x labels stand for each mode, and how they hang on that row.
struct XLabelRow {
    int row;
    VerticalJustify vertical;
};

// The counterpart for y labels: a pixel column and the side of the text that is anchored to it.
struct YLabelColumn {
    int column;
    HorizontalJustify horizontal;
};

void selectDefaultFont(platform::Graphics& g) {
    g.setTextStyle(platform::Font::Default, platform::TextDirection::Horizontal, 1);
}

}  // namespace

PlotFrame::PlotFrame(platform::Pc& pc, int x1, int y1, int x2, int y2, double xMinimum,
                     double xMaximum, double yMinimum, double yMaximum, std::string xNameText,
                     std::string yNameText)
    : Window(pc, x1, y1, x2, y2) {
    xFactor = 1;
    yFactor = 1;
    state = 1;
    xName = xNameText.substr(0, maxNameLength);
    yName = yNameText.substr(0, maxNameLength);
    // During construction this virtual call reaches PlotFrame's own version, even when a derived
    // class overrides it. The window corners it needs were set by the Window constructor.
    SetRange(xMinimum, xMaximum, yMinimum, yMaximum);
    // A copy: changing the pen entry of colors later does not change the colour of points and
    // marks.
    penColor = colors[entry::pen];
    labelPlacement = 5;
}

void PlotFrame::SetRange(double xMinimum, double xMaximum, double yMinimum, double yMaximum) {
    setRange(rect(), xMinimum, xMaximum, yMinimum, yMaximum);
}

// The fields are passed by value, so they can be overwritten while the new scale is stored.
void PlotFrame::Rescale() { SetRange(xMin, xMax, yMin, yMax); }

void PlotFrame::Draw() {
    Window::Draw();
    platform::Graphics& g = graphics();
    {
        const platform::SavedDrawingState saved(g);
        selectDefaultFont(g);
        ComputeSteps();
        DrawGrid();
        DrawLabels();
    }
    // The frame's text style stays selected for the readout written in it later.
    selectDefaultFont(g);
    g.setTextJustify(H::Left, V::Top);
}

// Steps, captions and placement are reused from the last ComputeSteps, so the labels land where
// Draw put them as long as the range and the frame are unchanged.
void PlotFrame::RedrawLabels() {
    const platform::SavedDrawingState saved(graphics());
    selectDefaultFont(graphics());
    DrawLabels();
}

// The text is measured in whatever font is selected, so the label font has to be selected first,
// as Draw does.
void PlotFrame::ComputeSteps() {
    computeSteps(rect(), graphics().textHeight("8"), graphics().textWidth("888.88"));
}

void PlotFrame::DrawGrid() {
    platform::Graphics& g = graphics();
    g.setLineStyle(platform::LineStyle::Solid, 0, platform::LineThickness::Normal);
    g.setColour(colors[entry::axes]);
    // An axis that falls on the border or outside is left out. The grid lists skip zero, so no
    // dotted line covers an axis drawn here.
    if (x1 < originX && originX < x2) g.line(originX, y1, originX, y2);
    if (y1 < originY && originY < y2) g.line(x1, originY, x2, originY);
    g.setLineStyle(platform::LineStyle::Dotted, 0, platform::LineThickness::Normal);
    g.setColour(colors[entry::grid]);
    for (const AxisTick& column : gridColumns(rect())) g.line(column.pixel, y1, column.pixel, y2);
    for (const AxisTick& row : gridRows(rect())) g.line(x1, row.pixel, x2, row.pixel);
}

void PlotFrame::DrawLabels() {
    platform::Graphics& g = graphics();
    g.setColour(colors[entry::labels]);

    // Indexed by LabelMode, so the entries must stay in the order of its values.
    const XLabelRow xRows[] = {
        {originY - 3, V::Bottom}, {originY + 3, V::Top}, {y1 + 3, V::Top}, {y2 - 3, V::Bottom}};
    const XLabelRow xRow = xRows[int(xLabelMode())];
    g.setTextJustify(H::Centre, xRow.vertical);
    const int xCaptionWidth = g.textWidth(xCaption);
    // A label as wide as "1.4" close to the edge would run into the caption: it is left out,
    // with half a character between the last label and the caption.
    const int captionLeft = x2 - 5 - xCaptionWidth - g.textWidth("8") / 2;
    for (const AxisTick& label : xLabels(rect(), xCaptionWidth)) {
        const std::string text = platform::tidyFixed(label.value / xFactor, 8, 2);
        // Half the width is rounded up. Labels come from left to right, so the first one that
        // collides ends the row.
        if (label.pixel + (g.textWidth(text) + 1) / 2 > captionLeft) break;
        g.outTextXY(label.pixel, xRow.row, text);
    }
    // The text is centred on its position, so half the caption width is subtracted to end it 5
    // pixels before the right edge.
    g.moveTo(x2 - 5 - xCaptionWidth / 2, xRow.row);
    g.outText(xCaption);

    const YLabelColumn yColumns[] = {
        {originX - 2, H::Right}, {originX + 2, H::Left}, {x1 + 2, H::Left}, {x2 - 1, H::Right}};
    const YLabelColumn yColumn = yColumns[int(yLabelMode())];
    g.setTextJustify(yColumn.horizontal, V::Centre);
    const int yCaptionHeight = g.textHeight(yCaption);
    for (const AxisTick& label : yLabels(rect(), yCaptionHeight)) {
        g.outTextXY(yColumn.column, label.pixel, platform::tidyFixed(label.value / yFactor, 8, 2));
    }
    // The caption is centred one text height below the top, while yLabels keeps its labels more
    // than two heights below, so the two do not meet.
    g.moveTo(yColumn.column, y1 + yCaptionHeight);
    g.outText(yCaption);
    g.setTextJustify(H::Left, V::Top);
}

void PlotFrame::Clear() {
    const platform::SavedDrawingState saved(graphics());
    graphics().setFillStyle(platform::FillStyle::Solid, colors[entry::background]);
    graphics().bar(x1, y1, x2, y2);
    // The bar also covers the border pixels, so the border has to be drawn after it.
    DrawFrame();
}

void PlotFrame::PlotPoint(double x, double y) {
    // The pen moves even when the point is outside, so a following LineTo starts from the true
    // position.
    pen.moveTo({column(x), row(y)});
    if (inside(pen.last.x, pen.last.y)) graphics().putPixel(pen.last.x, pen.last.y, penColor);
}

void PlotFrame::LineTo(double x, double y) {
    const FramePixel next{column(x), row(y)};
    // The pen decides between a plain line, a clipped one and nothing, from its own position and
    // whether the new point is inside.
    const PenStep step = pen.lineTo(next, inside(next.x, next.y));
    if (step.kind == PenStep::Kind::Line) {
        graphics().line(step.from.x, step.from.y, step.to.x, step.to.y);
    } else if (step.kind == PenStep::Kind::Clipped) {
        drawClipped(step.from, step.to);
    }
}

void PlotFrame::drawClipped(FramePixel from, FramePixel to) {
    // The ends go in reversed and clipSegment keeps their order, so the line is drawn from the new
    // point back towards the old one.
    const std::optional<PixelSegment> part = clipSegment({to.x, to.y, from.x, from.y}, rect());
    if (part) graphics().line(part->xa, part->ya, part->xb, part->yb);
}

void PlotFrame::Mark(double x, double y, int r) {
    pen.moveTo({column(x), row(y)});
    const FramePixel at = pen.last;
    if (!inside(at.x, at.y)) return;
    platform::Graphics& g = graphics();
    const int colour = g.colour();
    g.setColour(penColor);
    g.circle(at.x, at.y, r);
    // The fill stops at penColor, so the circle must be drawn in that same colour to contain it.
    g.floodFill(at.x, at.y, penColor);
    g.setColour(colour);
}

void PlotFrame::ShowCursor(double x, double y) {
    platform::Graphics& g = graphics();
    selectDefaultFont(g);
    g.setTextJustify(H::Left, V::Top);
    const int w = g.textWidth(" X=-33.1234");
    const int h = g.textHeight("x=8");
    // Width of the number alone. With 8-pixel characters w is 88 and the prefix 24, which leaves
    // 64 pixels to wipe for each value.
    readoutWidth = w - g.textWidth(" X=");

    g.setFillStyle(platform::FillStyle::Solid, colors[entry::background]);
    g.bar(x2 - 2 * w, y2 + 1, x2, y2 + 2 * h);
    g.setLineStyle(platform::LineStyle::Solid, 0, platform::LineThickness::Normal);
    g.setColour(colors[entry::highlight]);
    g.rectangle(x2 - 2 * w, y2, x2, y2 + 2 * h);
    g.setColour(colors[entry::labels]);
    g.moveTo(x2 - 2 * w, y2 + 4);
    g.outText(" X=");
    // The position after the prefix is where its number starts; UpdateReadout writes there.
    readoutXPos = g.x();
    g.moveTo(x2 - w, y2 + 4);
    g.outText(" Y=");
    readoutYPos = g.x();
    // One row above the lower edge of the box, so wiping a value leaves the outline intact.
    readoutBottom = y2 + 2 * h - 1;

    cursorX = roundPixel(xScale * x) + originX;
    cursorY = roundPixel(-yScale * y) + originY;
    // The patch is taken before the cross is drawn; otherwise the cross would be restored as
    // background.
    saveUnderCursor();
    drawCross();
    // Forced, because the box was just cleared and an unchanged value would otherwise stay blank.
    UpdateReadout(true);
}

void PlotFrame::MoveCursor(int dx, int dy) {
    platform::Graphics& g = graphics();
    g.setColour(colors[entry::pen]);
    // The old patch goes back before the coordinates change, since they give its place, and before
    // the next patch is read, which may overlap it.
    if (cursorSave) g.putImage(cursorX - 2, cursorY - 2, *cursorSave, platform::PutOperation::Copy);
    cursorX += dx;
    cursorY += dy;
    saveUnderCursor();
    drawCross();
    UpdateReadout(false);
}

void PlotFrame::saveUnderCursor() {
    cursorSave = graphics().getImage(cursorX - 2, cursorY - 2, cursorX + 2, cursorY + 2);
}

void PlotFrame::drawCross() {
    platform::Graphics& g = graphics();
    g.setColour(colors[entry::pen]);
    g.setLineStyle(platform::LineStyle::Solid, 0, platform::LineThickness::Normal);
    g.line(cursorX, cursorY - 2, cursorX, cursorY + 2);
    g.line(cursorX - 2, cursorY, cursorX + 2, cursorY);
}

void PlotFrame::UpdateReadout(bool force) {
    platform::Graphics& g = graphics();
    selectDefaultFont(g);
    g.setTextJustify(H::Left, V::Top);
    g.setColour(colors[entry::labels]);
    g.setFillStyle(platform::FillStyle::Solid, colors[entry::background]);
    // Inverts the pixel conversion, so the readout shows the value at the pixel: with origin 100
    // and scale 50, column 125 reads 0.5.
    const double x = (cursorX - originX) / xScale;
    const double y = (originY - cursorY) / yScale;
    auto rewrite = [&](double value, double& shown, int column) {
        // An unchanged coordinate is not redrawn, so a purely horizontal move leaves the y value
        // alone.
        if (!force && value == shown) return;
        shown = value;
        g.bar(column, y2 + 1, column + readoutWidth - 1, readoutBottom);
        g.outTextXY(column, y2 + 4, platform::tidyFixed(value, 10, 3));
    };
    rewrite(x, shownX, readoutXPos);
    rewrite(y, shownY, readoutYPos);
}

}  // namespace phaseplane
