/*
 * Turns each viewer move into a new first line or column and reports whether the page has to be
 * redrawn. apply() moves the thumbs first and the text position second. The thumbs are fractional
 * values with their own steps, not computed from top_ and column_, so a change to the text steps
 * does not carry over to them.
 */
#include "phaseplane/shell/viewer_position.h"

#include <algorithm>
#include <cmath>

namespace phaseplane {

namespace {
constexpr double verticalThumbTop = 3;
}

// False for an unchanged value spares a redraw when the text already stands at its limit.
bool ViewerPosition::setTop(int top) {
    if (top == top_) return false;
    top_ = top;
    return true;
}

bool ViewerPosition::setColumn(int column) {
    if (column == column_) return false;
    column_ = column;
    return true;
}

int ViewerPosition::lastTop() const { return std::max(1, lineCount_ - 5); }

bool ViewerPosition::apply(ViewerMove move, std::size_t lengthOfTopLine) {
    moveVerticalThumb(move);
    moveHorizontalThumb(move);
    switch (move) {
        case ViewerMove::LineUp: return setTop(std::max(1, top_ - 1));
        case ViewerMove::LineDown: return setTop(top_ + 1 < lineCount_ - 5 ? top_ + 1 : lastTop());
        case ViewerMove::PageUp: return setTop(std::max(1, top_ - pageHeight));
        case ViewerMove::PageDown:
            return setTop(top_ + pageHeight < lineCount_ - 5 ? top_ + pageHeight : lastTop());
        case ViewerMove::TextStart: return setTop(1);
        case ViewerMove::TextEnd: return setTop(lastTop());
        case ViewerMove::CharLeft: return setColumn(std::max(1, column_ - 1));
        // The column has no upper limit here, so the page can be moved past the end of its lines.
        case ViewerMove::CharRight: return setColumn(column_ + 1);
        case ViewerMove::LineStart: return setColumn(1);
        // Puts the last character of the top line in the first column shown, or column 1 for an
        // empty line. It asks for a redraw even if the column has not changed.
        case ViewerMove::LineEnd: setColumn(std::max<int>(1, int(lengthOfTopLine))); return true;
    }
    return false;
}

void ViewerPosition::moveVerticalThumb(ViewerMove move) {
    // At least 1, so that an empty text does not cause a division by zero.
    const double lines = std::max(lineCount_, 1);
    const double lineStep = pageHeight / lines;
    // For 100 lines a line step is 0.2 and a page step 4.
    const double pageStep = pageHeight * pageHeight / lines;
    double& v = verticalThumb_;
    switch (move) {
        case ViewerMove::LineUp:
        case ViewerMove::PageUp:
            v -= move == ViewerMove::LineUp ? lineStep : pageStep;
            if (v <= verticalThumbTop) v = verticalThumbTop;
            break;
        case ViewerMove::LineDown:
        case ViewerMove::PageDown:
            // Both moves are tested against the page step, so neither can carry v past pageHeight:
            // with 100 lines v moves on while below 16, and otherwise goes straight to 20.
            if (v < pageHeight - pageStep) {
                v += move == ViewerMove::LineDown ? lineStep : pageStep;
            } else {
                v = pageHeight;
            }
            break;
        case ViewerMove::TextStart: v = verticalThumbTop; break;
        case ViewerMove::TextEnd: v = pageHeight; break;
        default: break;
    }
}

void ViewerPosition::moveHorizontalThumb(ViewerMove move) {
    constexpr double step = pageWidth / 100.0;
    double& u = horizontalThumb_;
    // A step is 0.68 and is taken only from 4 upwards, so u cannot fall below its starting value
    // of 3.
    if (move == ViewerMove::CharLeft && std::trunc(u) >= 4) u -= step;
    if (move == ViewerMove::CharRight) {
        if (std::trunc(u) < pageWidth - 3) {
            u += step;
        } else {
            // The end position 66 puts the thumb in screen column 70.
            u = pageWidth - 2;
        }
    }
}

int ViewerPosition::verticalThumbRow() const {
    return int(std::trunc(std::min<double>(verticalThumb_, pageHeight))) + 1;
}

int ViewerPosition::horizontalThumbColumn() const { return 4 + int(std::trunc(horizontalThumb_)); }

}  // namespace phaseplane
