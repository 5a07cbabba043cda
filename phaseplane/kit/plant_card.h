#pragma once
// The cards of the eight plant kinds: each shows the plant's transfer function as a written
// fraction, symbolic (Draw: 1 over the denominator with letters) or with the student's
// numbers (DrawWithValues: K*e^(-tau*p) over the denominator with numbers). The chosen card
// is also the plant of a run, which reads its parameters.

#include "phaseplane/kit/window.h"
#include "phaseplane/sim/plant_model.h"

#include <memory>
#include <string>

namespace phaseplane {

class PlantCard : public Window {
public:
    PlantCard(platform::Pc& pc, PlantKind kind, int x1, int y1, int x2, int y2);

    // After Done, Draw, DrawFrame and SetBounds: the formula with the numbers.
    virtual void DrawWithValues() = 0;

    // The plant the card shows; the card's kind is fixed at creation.
    PlantModel plant;

protected:
    int cx() const { return x1 + width / 2; }
    int cy() const { return y1 + height / 2; }  // the fraction bar

    // The window, the bar and the "1" above it; leaves the card font at the size below.
    void drawSymbolicNumerator();
    // Symbolic denominators: centred under the bar, with small index digits.
    void drawPlainDenominator(const std::string& text);
    void drawSquare(const char* base);
    void drawTwoIndexDenominator(const std::string& text, const char* beforeFirstSquare,
                                 const std::string& beforeSecond);
    void drawProductDenominator(const std::string& text, const std::string& betweenIndices);

    // The numerator with numbers, sized so that it and the denominator fit the card.
    void drawValueNumerator(const std::string& denominator);
    // Denominators with numbers, in the size the numerator chose: centred on the card's
    // middle, or starting where a text of its width would be centred.
    void drawCentredValues(const std::string& text);
    void drawLeftAlignedValues(const std::string& text);
    void drawValueSquare();
    // The text with the square written after its beginning `beforeSquare`.
    void drawSquaredValueDenominator(const std::string& text, const std::string& beforeSquare);
    int smallFont() const { return int(platform::Font::Small); }

private:
    // How far the fraction bar stays from the card's edges: the symbolic formula's and the
    // one with numbers.
    static constexpr int symbolicBarInset = 4;
    static constexpr int valueBarInset = 5;
    // Whether a text of this many pixels is no wider than a fraction bar with that inset.
    bool fitsBar(int textWidth, int inset) const { return textWidth <= width - 2 * inset; }
    // Selects the card font condensed to eighths/8 of its width at the largest size up to
    // the normal one (4) that lets the text fit.
    void selectCondensed(const std::string& text, int eighths);
    // Selects the small font for index digits at the largest size up to fontSize whose
    // digit fits the room (the width of the blank left for it).
    void selectIndexFont(int room);

    int valueSize_ = 1;  // the small-font size of the formula with numbers
};

// The texts of the formula with numbers (numbers with 6 decimals, tidied): the numerator
// ("2", "1", or with a delay "2e", "e"), the raised exponent of the delay ("-0.5p"; empty
// without one) and the denominator as written on its line. Kinds 2 and 4 leave a blank for
// the square after the first p; kind 5 is "p", its square written apart.
std::string valueNumerator(double K, double tau);
std::string delayExponent(double tau);
std::string valueDenominator(PlantKind kind, double T1, double T2);
// A time constant as the formula writes it: left out when it is 1.
std::string timeConstantText(double value);

std::unique_ptr<PlantCard> makePlantCard(platform::Pc& pc, PlantKind kind, int x1, int y1, int x2,
                                         int y2);

}  // namespace phaseplane
