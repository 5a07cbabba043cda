#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "firno/report/graph_comparison_view.h"
#include "firno/report/model_over_data_view.h"
#include "firno/report/single_graph_view.h"
#include "platform/graphics/graphics.h"

namespace firno {
namespace {

constexpr int whiteColour = 15;
constexpr int yellowColour = 14;
constexpr int lightBlue = 9;

GraphFile graphOf(std::vector<double> x, std::vector<double> y, std::string title = "T") {
    GraphFile graph;
    graph.title = std::move(title);
    graph.timeTitle = "t";
    graph.valueTitle = "y";
    graph.abscissas = std::move(x);
    graph.ordinates = std::move(y);
    return graph;
}

// A rising curve of 30 points at the times i·1.5, from 0 to near 1.
GraphFile risingCurve() {
    std::vector<double> x, y;
    for (int i = 0; i < 30; ++i) {
        x.push_back(i * 1.5);
        y.push_back(i / 29.0);
    }
    return graphOf(x, y);
}

class ViewTest : public ::testing::Test {
protected:
    int pixel(int x, int y) const { return display.graphics().pixel(x, y); }
    // Whether some pixel of the rectangle has the colour.
    bool anyIn(int left, int top, int right, int bottom, int colour) const {
        for (int y = top; y <= bottom; ++y)
            for (int x = left; x <= right; ++x)
                if (pixel(x, y) == colour) return true;
        return false;
    }
    platform::Display display;
    platform::Graphics graphics{display};
};

class SingleGraphView : public ViewTest {
protected:
    void SetUp() override { graphics.start(platform::VideoMode::Graphics640x200x16); }
};

TEST_F(SingleGraphView, AxesTicksLabelsAndCurveStandWhereTheGeometrySays) {
    drawSingleGraph(graphics, risingCurve());
    // Horizontal axis at 176 from 50 to 550, vertical axis at 50 from 12 to 190.
    EXPECT_EQ(pixel(300, 176), whiteColour);
    EXPECT_EQ(pixel(550, 176), whiteColour);
    EXPECT_EQ(pixel(551, 176), 0);
    EXPECT_EQ(pixel(50, 12), whiteColour);
    EXPECT_EQ(pixel(50, 190), whiteColour);
    // Ticks 2 pixels either side of the axes.
    EXPECT_EQ(pixel(100, 174), whiteColour);
    EXPECT_EQ(pixel(100, 178), whiteColour);
    EXPECT_EQ(pixel(48, 48), whiteColour);
    EXPECT_EQ(pixel(52, 48), whiteColour);
    // Labels in yellow: the first time label from x = 40 below the axis, the top value label
    // left of the axis, the graph title at (230, 0).
    EXPECT_TRUE(anyIn(40, 183, 79, 190, yellowColour));
    EXPECT_TRUE(anyIn(0, 13, 47, 20, yellowColour));
    EXPECT_TRUE(anyIn(230, 0, 237, 7, yellowColour));
    // The point at half the time range (t = 21.75 lies between points 14 and 15): the last
    // point is at (550, 16), ringed by a light blue circle of radius 2.
    EXPECT_EQ(pixel(552, 16), lightBlue);
    EXPECT_EQ(pixel(548, 16), lightBlue);
}

TEST_F(SingleGraphView, TheMappingSpansFiveHundredByOneHundredSixtyPixels) {
    const SingleGraphGeometry g = singleGraphGeometry(risingCurve());
    EXPECT_EQ(g.px(0), 50);
    EXPECT_EQ(g.px(43.5), 550);
    EXPECT_EQ(g.px(21.75), 300);
    EXPECT_EQ(g.py(0), 176);
    EXPECT_EQ(g.py(1), 16);
    EXPECT_EQ(g.py(0.5), 96);
}

TEST_F(SingleGraphView, NegativeAbscissasPutTheValueAxisAtThePixelOfZero) {
    const GraphFile graph = graphOf({-10, 0, 10, 20, 30}, {0, 1, 2, 3, 4});
    const SingleGraphGeometry g = singleGraphGeometry(graph);
    EXPECT_EQ(g.axisX, 175);  // 50 + 500·10/40
    drawSingleGraph(graphics, graph);
    EXPECT_EQ(pixel(175, 60), whiteColour);
    EXPECT_EQ(pixel(175, 190), whiteColour);
    EXPECT_EQ(pixel(50, 100), 0);
}

TEST_F(SingleGraphView, AxesStayInsideThePlotWhenZeroLiesBeyondTheRange) {
    const SingleGraphGeometry g = singleGraphGeometry(graphOf({-30, -20, -10}, {-5, -4, -3}));
    EXPECT_EQ(g.axisX, 550);
    EXPECT_EQ(g.axisY, 16);
}

TEST_F(SingleGraphView, AFlatCurveLiesInTheMiddleOfItsAxis) {
    const GraphFile graph = graphOf({0, 1, 2, 3}, {2.5, 2.5, 2.5, 2.5});
    const SingleGraphGeometry g = singleGraphGeometry(graph);
    EXPECT_EQ(g.py(2.5), 96);
    // A positive curve needs no axis below zero: the time axis stays at the bottom, where its
    // labels do not run into the value labels.
    const SingleGraphGeometry low = singleGraphGeometry(graphOf({0, 1}, {0.5, 0.5}));
    EXPECT_EQ(low.axisY, 176);
    EXPECT_EQ(low.py(0.5), 96);
    EXPECT_EQ(singleGraphGeometry(graphOf({0, 1}, {-0.5, -0.5})).axisY, 16);
    EXPECT_EQ(singleGraphGeometry(graphOf({0, 1}, {0, 0})).py(0), 96);
    const SingleGraphGeometry single = singleGraphGeometry(graphOf({4}, {1}));
    EXPECT_EQ(single.px(4), 300);
    EXPECT_EQ(single.py(1), 96);
    drawSingleGraph(graphics, graph);
    EXPECT_EQ(pixel(300, 96), lightBlue);  // the line between the points
}

class ComparisonView : public ViewTest {
protected:
    void SetUp() override { graphics.startDetected(); }
};

// Three curves of different heights and lengths, as after an approximation.
std::vector<ComparedGraph> threeGraphs() {
    std::vector<ComparedGraph> graphs;
    const double heights[] = {1.0, 2.0, 0.5};
    for (int m = 0; m < 3; ++m) {
        std::vector<double> x, y;
        for (int i = 0; i <= 10 + 5 * m; ++i) {
            x.push_back(i);
            y.push_back(heights[m] * i / (10 + 5 * m));
        }
        graphs.push_back({graphOf(x, y), "legend"});
    }
    return graphs;
}

TEST_F(ComparisonView, GeometryFollowsTheLargestValuesOfAllGraphs) {
    const ComparisonGeometry g = comparisonGeometry(threeGraphs(), 639, 479);
    EXPECT_EQ(g.width, 539);
    EXPECT_EQ(g.height, 359);
    EXPECT_EQ(g.axisX, 70);
    EXPECT_EQ(g.axisY, 359);
    EXPECT_EQ(g.px(20), 539);  // the largest abscissa at W
    EXPECT_EQ(g.py(2), 50);    // the largest ordinate 50 pixels below the top
    EXPECT_EQ(g.px(10), 304);  // 70 + 234.5, the half to even
}

TEST_F(ComparisonView, EachGraphHasItsColourLegendAndAllItsPoints) {
    const std::vector<ComparedGraph> graphs = threeGraphs();
    drawGraphComparison(graphics, graphs);
    const ComparisonGeometry g = comparisonGeometry(graphs, 639, 479);
    for (int m = 1; m <= 3; ++m) {
        const int colour = 8 + m;
        const int legendY = 479 - 105 + 20 * m;
        EXPECT_EQ(pixel(40, legendY), colour) << m;
        EXPECT_EQ(pixel(70, legendY), colour) << m;
        EXPECT_TRUE(anyIn(85, legendY - 3, 85 + 6 * 8, legendY + 5, colour)) << m;
        // The last point of each graph is ringed by a circle of radius 1.
        const GraphFile& graph = graphs[m - 1].graph;
        const int x = g.px(graph.abscissas.back());
        const int y = g.py(graph.ordinates.back());
        EXPECT_EQ(pixel(x + 1, y), colour) << m;
    }
    // Axes in white with their arrow heads, the title in yellow.
    EXPECT_EQ(pixel(300, 359), whiteColour);
    EXPECT_EQ(pixel(579, 359), whiteColour);
    EXPECT_EQ(pixel(70, 21), whiteColour);
    EXPECT_EQ(pixel(70, 379), whiteColour);
    EXPECT_TRUE(anyIn(230, 0, 340, 15, yellowColour));  // after the two blanks at 198
}

TEST_F(ComparisonView, NegativeAbscissasMoveTheValueAxisToZero) {
    std::vector<ComparedGraph> graphs = {{graphOf({-5, 0, 5, 15}, {0, 1, 2, 3}), "a"}};
    const ComparisonGeometry g = comparisonGeometry(graphs, 639, 479);
    EXPECT_EQ(g.px(-5), 70);
    EXPECT_EQ(g.axisX, 187);  // 70 + 469·5/20
    drawGraphComparison(graphics, graphs);
    EXPECT_EQ(pixel(g.axisX, 100), whiteColour);
}

TEST_F(ComparisonView, ZeroCurvesAreDrawnInTheMiddleWithoutDividingByZero) {
    std::vector<ComparedGraph> graphs = {{graphOf({0, 0}, {0, 0}), "a"}};
    const ComparisonGeometry g = comparisonGeometry(graphs, 639, 479);
    EXPECT_EQ(g.px(0), 304);  // the range widened to -1..1
    EXPECT_EQ(g.py(0), 205);
}

TEST(ComparisonLabels, TheFormFollowsTheAxisRange) {
    EXPECT_EQ(comparisonLabel(0.25, 0.5), "0.250");
    EXPECT_EQ(comparisonLabel(1.5, 3), "1.50");
    EXPECT_EQ(comparisonLabel(12.25, 43.5), "12.3");
    EXPECT_EQ(comparisonLabel(150, 300), " 150");
}

// The notes under the model over the data: nothing cut at the edge, the figures of a band kept
// together, every letter kept.
TEST(ModelOverDataNotes, ALongNoteGoesOnInIndentedLinesBetweenItsFigures) {
    struct Case {
        std::string note;
        std::vector<std::string> lines;
    };
    const std::vector<Case> cases = {
        {"short  note", {"short  note"}},
        {"", {""}},
        {"exactly twenty-eight letters", {"exactly twenty-eight letters"}},
        {"  S1 1.000..2.000 (1.500)  S2 3.000..4.000 (3.500)",
         {"  S1 1.000..2.000 (1.500)", "    S2 3.000..4.000 (3.500)"}},
        {"words that run over the edge!", {"words that run over the", "    edge!"}},
        {"abcdefghijklmnopqrstuvwxyz0123", {"abcdefghijklmnopqrstuvwxyz01", "    23"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.note);
        const std::vector<std::string> lines = noteLines({c.note}, 28);
        EXPECT_EQ(lines, c.lines);
        for (const std::string& line : lines) EXPECT_LE(line.size(), 28u);
    }
    EXPECT_EQ(noteLines({"a", "b  c"}, 20), (std::vector<std::string>{"a", "b  c"}));
}

}  // namespace
}  // namespace firno
