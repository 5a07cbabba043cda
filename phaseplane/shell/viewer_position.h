#pragma once
// Where the help viewer stands in its text: the first line and the first column shown, and
// the two scroll-bar thumbs. Knows nothing of the screen; the viewer draws what it reports.

#include <cstddef>

namespace phaseplane {

enum class ViewerMove {
    LineUp,
    LineDown,
    PageUp,
    PageDown,
    TextStart,
    TextEnd,
    CharLeft,
    CharRight,
    LineStart,
    LineEnd
};

class ViewerPosition {
public:
    static constexpr int pageHeight = 20;  // lines shown (H)
    static constexpr int pageWidth = 68;   // characters shown of each line (W)

    // lineCount: lines of the text (N); lengthOfLine gives the length of line i (from 1).
    explicit ViewerPosition(int lineCount) : lineCount_(lineCount) {}

    // Applies the move; returns whether the page must be shown again. lengthOfTopLine is
    // the length of the first line shown (used by LineEnd).
    bool apply(ViewerMove move, std::size_t lengthOfTopLine);

    int top() const { return top_; }        // first line shown, from 1
    int column() const { return column_; }  // first character shown, from 1

    // Screen row of the vertical thumb (4..21) and screen column of the horizontal one.
    int verticalThumbRow() const;
    int horizontalThumbColumn() const;

private:
    bool setTop(int top);
    bool setColumn(int column);
    int lastTop() const;  // the first line of the last page: N - 5, at least 1
    void moveVerticalThumb(ViewerMove move);
    void moveHorizontalThumb(ViewerMove move);

    int lineCount_;
    int top_ = 1;
    int column_ = 1;
    double verticalThumb_ = 3;    // 3 at the top of the bar .. H at its bottom
    double horizontalThumb_ = 3;  // column 4 + its integer part
};

}  // namespace phaseplane
