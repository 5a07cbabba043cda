/*
 * Draws a plant's transfer function as a fraction on a card, with letters or with numbers, and
 * builds the texts for it. The subclasses differ in their signs and in the PlantCard helpers they
 * pick to lay out the denominator. The numerator helper has to run first: it paints the card and
 * the bar and leaves a font and justification that several denominator helpers use without setting
 * them. With numbers, the denominator text is built even earlier, because one size is chosen for
 * both lines and kept in valueSize_.
 */
#include "phaseplane/kit/plant_card.h"

#include "phaseplane/kit/text_fit.h"
#include "platform/text/tidy_number.h"

namespace phaseplane {
namespace {

using H = platform::HorizontalJustify;
using V = platform::VerticalJustify;

// Kinds 1 and 3: (Tp+-1)p.
class IntegratorCard final : public PlantCard {
public:
    IntegratorCard(platform::Pc& pc, PlantKind kind, int x1, int y1, int x2, int y2)
        : PlantCard(pc, kind, x1, y1, x2, y2),
          sign_(kind == PlantKind::LagIntegrator ? '+' : '-') {}
    void Draw() override {
        drawSymbolicNumerator();
        drawPlainDenominator(std::string("(Tp") + sign_ + "1)p");
    }
    void DrawWithValues() override {
        const std::string denominator = valueDenominator(plant.kind, plant.T1, plant.T2);
        drawValueNumerator(denominator);
        drawCentredValues(denominator);
    }

private:
    char sign_;
};

// Kinds 2 and 4: T1p^2 +- T2p + 1.
class SquareCard final : public PlantCard {
public:
    SquareCard(platform::Pc& pc, PlantKind kind, int x1, int y1, int x2, int y2)
        : PlantCard(pc, kind, x1, y1, x2, y2), sign_(kind == PlantKind::SecondOrder ? '+' : '-') {}
    void Draw() override {
        drawSymbolicNumerator();
        // The blank after each T holds its index, the one after the first p its square.
        drawTwoIndexDenominator(std::string("T p ") + sign_ + "T p+1", " p",
                                std::string(" ") + sign_ + "T");
    }
    void DrawWithValues() override {
        const std::string denominator = valueDenominator(plant.kind, plant.T1, plant.T2);
        drawValueNumerator(denominator);
        drawSquaredValueDenominator(denominator, timeConstantText(plant.T1) + "p");
    }

private:
    char sign_;
};

class DoubleIntegratorCard final : public PlantCard {
public:
    DoubleIntegratorCard(platform::Pc& pc, int x1, int y1, int x2, int y2)
        : PlantCard(pc, PlantKind::DoubleIntegrator, x1, y1, x2, y2) {}
    void Draw() override {
        drawSymbolicNumerator();
        drawSquare("p");
    }
    void DrawWithValues() override {
        // The added "2" makes the size search count the square too, which valueDenominator leaves
        // out for this kind and drawValueSquare writes apart.
        drawValueNumerator(valueDenominator(plant.kind, plant.T1, plant.T2) + "2");
        drawValueSquare();
    }
};

// Kinds 6, 7, 8: (T1p+-1)(T2p+-1).
class ProductCard final : public PlantCard {
public:
    // TwoLags gives + and +, UnstableAndLag - and +, TwoUnstable - and -, the same order of
    // factors as in valueDenominator.
    ProductCard(platform::Pc& pc, PlantKind kind, int x1, int y1, int x2, int y2)
        : PlantCard(pc, kind, x1, y1, x2, y2),
          first_(kind == PlantKind::TwoLags ? '+' : '-'),
          second_(kind == PlantKind::TwoUnstable ? '-' : '+') {}
    void Draw() override {
        drawSymbolicNumerator();
        // The second argument is the stretch from the first index blank up to the second one, so
        // its sign must be that of the first factor.
        drawProductDenominator(std::string("(T p") + first_ + "1)(T p" + second_ + "1)",
                               std::string(" p") + first_ + "1)(T");
    }
    void DrawWithValues() override {
        const std::string denominator = valueDenominator(plant.kind, plant.T1, plant.T2);
        drawValueNumerator(denominator);
        drawLeftAlignedValues(denominator);
    }

private:
    char first_;
    char second_;
};

// A number as the cards write it: 10 characters with 6 decimals, tidied.
std::string numberText(double value) { return platform::tidyFixed(value, 10, 6); }

}  // namespace

// Only an exact 1 is left out: with T1 = 1 the first kind reads "(p+1)p".
std::string timeConstantText(double value) {
    return value == 1 ? std::string() : numberText(value);
}

// The negated test also sends a NaN tau to the form without delay. A gain of 1 is dropped only in
// front of "e"; alone it must stay, or the numerator would be empty.
std::string valueNumerator(double K, double tau) {
    if (!(tau > 0)) return numberText(K);
    return K == 1 ? "e" : numberText(K) + "e";
}

// Tests tau as valueNumerator does, so there is an exponent exactly when the numerator ends in
// "e". drawValueNumerator takes an empty text to mean no delay.
std::string delayExponent(double tau) { return tau > 0 ? numberText(-tau) + "p" : ""; }

// T2 is ignored by the two integrator kinds, and both constants by DoubleIntegrator. For
// SecondOrder with T1 = 2 and T2 = 3 the text is "2p +3p+1", the blank being the place of the
// square.
std::string valueDenominator(PlantKind kind, double T1, double T2) {
    const std::string t1 = timeConstantText(T1), t2 = timeConstantText(T2);
    switch (kind) {
        case PlantKind::LagIntegrator: return "(" + t1 + "p+1)p";
        case PlantKind::UnstableIntegrator: return "(" + t1 + "p-1)p";
        case PlantKind::SecondOrder: return t1 + "p +" + t2 + "p+1";
        case PlantKind::NegativeDamping: return t1 + "p -" + t2 + "p+1";
        case PlantKind::DoubleIntegrator: return "p";
        case PlantKind::TwoLags: return "(" + t1 + "p+1)(" + t2 + "p+1)";
        case PlantKind::UnstableAndLag: return "(" + t1 + "p-1)(" + t2 + "p+1)";
        case PlantKind::TwoUnstable: return "(" + t1 + "p-1)(" + t2 + "p-1)";
    }
    // Reached only by a value that is none of the enumerators.
    return {};
}

PlantCard::PlantCard(platform::Pc& pc, PlantKind kind, int x1, int y1, int x2, int y2)
    : Window(pc, x1, y1, x2, y2) {
    plant.kind = kind;
    // The product is taken before the division to keep precision in integers: a height of 65 gives
    // 325 / 13 = 25.
    fontSize = largestFittingSize(graphics(), font, "T", height * 5 / 13);
}

void PlantCard::drawSymbolicNumerator() {
    platform::Graphics& g = graphics();
    // The qualified name matters: a plain Draw() would dispatch to the subclass, whose Draw calls
    // this helper, and recurse without end.
    Window::Draw();
    g.setLineStyle(platform::LineStyle::Solid, 0, platform::LineThickness::Normal);
    g.setColour(colors[entry::text]);
    g.line(x1 + symbolicBarInset, cy(), x2 - symbolicBarInset, cy());
    selectFont(g, font, fontSize - 1);
    g.setTextJustify(H::Centre, V::Bottom);
    g.outTextXY(cx(), cy() - 3, "1");
    g.setTextJustify(H::Left, V::Top);
}

void PlantCard::drawPlainDenominator(const std::string& text) {
    platform::Graphics& g = graphics();
    int size = drawableSize(fontSize - 1);
    // Tries sizes downwards and stops at the first that fits. Size 1 is accepted without a test,
    // so a very long text may still be wider than the bar.
    for (; size > 1; --size) {
        selectFont(g, font, size);
        if (fitsBar(g.textWidth(text), symbolicBarInset)) break;
    }
    // When the loop runs out, the last size selected is not the one in `size`, so the font is
    // selected again before measuring and drawing.
    selectFont(g, font, size);
    g.outTextXY(x1 + (width - g.textWidth(text)) / 2, cy(), text);
}

// Draws the base in the font left by drawSymbolicNumerator. The right end of the base is the
// middle plus half its width, and it has to be measured before the small font replaces that font.
void PlantCard::drawSquare(const char* base) {
    platform::Graphics& g = graphics();
    g.setTextJustify(H::Centre, V::Top);
    g.outTextXY(cx(), cy(), base);
    const int indexX = cx() + g.textWidth(base) / 2;
    selectFont(g, smallFont(), fontSize);
    g.setTextJustify(H::Left, V::Top);
    g.outTextXY(indexX, cy(), "2");
}

void PlantCard::selectCondensed(const std::string& text, int eighths) {
    platform::Graphics& g = graphics();
    // In sixteenths of the normal size, from the normal size down to a quarter of it.
    for (int sixteenths = 16; sixteenths >= 4; --sixteenths) {
        // Width and height shrink together, so the condensed shape is kept. With eighths = 7 the
        // first try is 112/128 = 7/8 of the width at full height; at sixteenths = 8 it is 56/128 =
        // 7/16 of the width at half height. If nothing fits, the quarter size stays selected.
        g.setUserCharSize(eighths * sixteenths, 8 * 16, sixteenths, 16);
        g.setTextStyle(font, platform::TextDirection::Horizontal, 0);
        if (fitsBar(g.textWidth(text), symbolicBarInset)) return;
    }
}

// The room must be measured by the caller in the formula's font, as this replaces it. Size 1 is
// again the fallback when no larger digit fits.
void PlantCard::selectIndexFont(int room) {
    platform::Graphics& g = graphics();
    int size = drawableSize(fontSize);
    for (; size > 1; --size) {
        selectFont(g, smallFont(), size);
        if (g.textWidth("2") <= room) break;
    }
    selectFont(g, smallFont(), size);
}

void PlantCard::drawTwoIndexDenominator(const std::string& text, const char* beforeFirstSquare,
                                        const std::string& beforeSecond) {
    platform::Graphics& g = graphics();
    selectCondensed(text, 7);
    g.setTextJustify(H::Centre, V::Top);
    g.outTextXY(cx(), cy(), text);
    // The positions are sums of the widths of successive pieces of the text. For "T p +T p+1", at
    // 10 pixels a character, the blanks lie 10, 30 and 60 pixels from the left end. All of them
    // are measured while the condensed font is still selected.
    const int left = cx() - g.textWidth(text) / 2;
    const int first = left + g.textWidth("T");
    const int square = first + g.textWidth(beforeFirstSquare);
    const int second = square + g.textWidth(beforeSecond);
    const int indexRow = cy() + g.textHeight("Tp");
    selectIndexFont(g.textWidth(" "));
    // Vertical centring on indexRow puts the middle of each index digit at the foot of the
    // letters, while the square below hangs from the top of the line.
    g.setTextJustify(H::Left, V::Centre);
    g.outTextXY(first, indexRow, "1");
    g.outTextXY(second, indexRow, "2");
    g.setTextJustify(H::Left, V::Top);
    g.outTextXY(square, cy(), "2");
}

void PlantCard::drawProductDenominator(const std::string& text, const std::string& betweenIndices) {
    platform::Graphics& g = graphics();
    selectCondensed(text, 5);
    g.setTextJustify(H::Centre, V::Top);
    g.outTextXY(cx(), cy(), text);
    // The same reckoning for "(T p+1)(T p+1)": at 10 pixels a character the first index stands at
    // 20 and the second at 20 + 70 = 90. Each piece must match the text exactly, or the digits
    // miss their blanks.
    const int left = cx() - g.textWidth(text) / 2;
    const int first = left + g.textWidth("(T");
    const int second = first + g.textWidth(betweenIndices);
    const int indexRow = cy() + g.textHeight("T");
    selectIndexFont(g.textWidth(" "));
    g.setTextJustify(H::Left, V::Centre);
    g.outTextXY(first, indexRow, "1");
    g.outTextXY(second, indexRow, "2");
    g.setTextJustify(H::Left, V::Top);
}

void PlantCard::drawValueNumerator(const std::string& denominator) {
    platform::Graphics& g = graphics();
    g.setFillStyle(platform::FillStyle::Solid, colors[entry::background]);
    g.bar(x1, y1, x2, y2);
    DrawFrame();
    g.setColour(colors[entry::text]);
    g.setLineStyle(platform::LineStyle::Solid, 0, platform::LineThickness::Normal);
    g.line(x1 + valueBarInset, cy(), x2 - valueBarInset, cy());

    const std::string numerator = valueNumerator(plant.K, plant.tau);
    const std::string exponent = delayExponent(plant.tau);
    const bool delayed = !exponent.empty();
    // Measuring has a side effect: the small font one size down stays selected when there is a
    // delay. Callers therefore select valueSize_ again before they measure anything else.
    auto exponentWidth = [&](int size) {
        if (!delayed) return 0;
        selectFont(g, smallFont(), size - 1);
        return g.textWidth(exponent);
    };
    // Shrink the numbers until both lines of the fraction fit the card.
    for (valueSize_ = drawableSize(fontSize); valueSize_ > 1; --valueSize_) {
        const int raised = exponentWidth(valueSize_);
        selectFont(g, smallFont(), valueSize_);
        // The exponent shares the upper line, so its width is added to the numerator's. On a card
        // 100 pixels wide each line may take 100 - 2 * 5 = 90.
        if (fitsBar(g.textWidth(numerator) + raised, valueBarInset) &&
            fitsBar(g.textWidth(denominator), valueBarInset)) {
            break;
        }
    }
    // Measured afresh because the loop can end at size 1 without having tried it.
    const int raised = exponentWidth(valueSize_);
    selectFont(g, smallFont(), valueSize_);
    const int numeratorHeight = g.textHeight(numerator);
    g.moveTo(x1 + (width - (g.textWidth(numerator) + raised)) / 2, cy() - 3);
    g.setTextJustify(H::Left, V::Bottom);
    // outText moves the current position to the end of the numerator, which is where the exponent
    // takes its column from g.x().
    g.outText(numerator);
    if (delayed) {
        selectFont(g, smallFont(), valueSize_ - 1);
        g.setTextJustify(H::Left, V::Centre);
        // The exponent is centred on the row of the numerator's top edge, which raises it by half
        // its own height above that edge.
        g.outTextXY(g.x(), cy() - 3 - numeratorHeight, exponent);
    }
    // The denominator helpers depend on this state: they write their first text without choosing a
    // size, and only drawCentredValues sets a justification.
    g.setTextJustify(H::Left, V::Top);
    selectFont(g, smallFont(), valueSize_);
}

void PlantCard::drawCentredValues(const std::string& text) {
    platform::Graphics& g = graphics();
    g.setTextJustify(H::Centre, V::Top);
    g.outTextXY(cx(), cy(), text);
    g.setTextJustify(H::Left, V::Top);
}

void PlantCard::drawLeftAlignedValues(const std::string& text) {
    graphics().outTextXY(x1 + (width - graphics().textWidth(text)) / 2, cy(), text);
}

// The "p" starts at the middle of the card, and the second outText continues where the first one
// ended, in a smaller size.
void PlantCard::drawValueSquare() {
    platform::Graphics& g = graphics();
    g.moveTo(cx(), cy());
    g.outText("p");
    selectFont(g, smallFont(), valueSize_ - 1);
    g.outText("2");
}

void PlantCard::drawSquaredValueDenominator(const std::string& text,
                                            const std::string& beforeSquare) {
    platform::Graphics& g = graphics();
    const int left = x1 + (width - g.textWidth(text)) / 2;
    g.outTextXY(left, cy(), text);
    // The offset has to be taken before the font gets smaller. With "2p +3p+1" and "2p" the square
    // lands on the blank after the first p.
    const int squareX = left + g.textWidth(beforeSquare);
    selectFont(g, smallFont(), valueSize_ - 1);
    g.outTextXY(squareX, cy(), "2");
}

// The caller owns the card. The grouping matters, since the constructors of the signed cards take
// a minus for kinds they do not test for. A value outside the enumerators gives a null pointer.
std::unique_ptr<PlantCard> makePlantCard(platform::Pc& pc, PlantKind kind, int x1, int y1, int x2,
                                         int y2) {
    switch (kind) {
        case PlantKind::LagIntegrator:
        case PlantKind::UnstableIntegrator:
            return std::make_unique<IntegratorCard>(pc, kind, x1, y1, x2, y2);
        case PlantKind::SecondOrder:
        case PlantKind::NegativeDamping:
            return std::make_unique<SquareCard>(pc, kind, x1, y1, x2, y2);
        case PlantKind::DoubleIntegrator:
            return std::make_unique<DoubleIntegratorCard>(pc, x1, y1, x2, y2);
        case PlantKind::TwoLags:
        case PlantKind::UnstableAndLag:
        case PlantKind::TwoUnstable: return std::make_unique<ProductCard>(pc, kind, x1, y1, x2, y2);
    }
    return nullptr;
}

}  // namespace phaseplane
