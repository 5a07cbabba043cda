/*
 * Draws relay and plant cards on the fixture's screen and reads back single pixels, or the number
 * of pixels of one colour in a rectangle, to check layout and text. The expected coordinates
 * follow from the bounds given to a card, so changing the bounds means working them out again.
 * Screens are cleared between drawings that are compared or repeated, because leftover pixels
 * would count for the next one. The formula texts are also checked as plain strings, without any
 * drawing.
 */
#include "phaseplane/kit/plant_card.h"
#include "phaseplane/kit/relay_card.h"
#include "phaseplane/tests/kit_fixture.h"

namespace phaseplane {
namespace {

using testing::KitTest;

using CardsTest = KitTest;

TEST_F(CardsTest, EveryRelayKindDrawsItsCharacteristic) {
    for (int k = 1; k <= 6; ++k) {
        // Without this, the axes and levels of the previous kind would satisfy the pixel checks.
        graphics.clearDevice();
        const auto card = makeRelayCard(pc, RelayKind(k), 10, 10, 210, 160);
        EXPECT_EQ(int(card->relayKind()), k);
        EXPECT_EQ(card->centerX, 110);
        EXPECT_EQ(card->centerY, 85);
        // The card is 150 high, and 150 / 4 = 37.5 is cut to 37.
        EXPECT_EQ(card->amplitude, 37);
        card->Draw();
        EXPECT_EQ(pixel(110, 20), 7) << "output axis, kind " << k;
        EXPECT_EQ(pixel(200, 85), 7) << "input axis, kind " << k;
        // Rows grow downwards, so the +1 level lies above the centre row, at 85 - 37 = 48, and the
        // -1 level below it, at 122.
        EXPECT_EQ(pixel(195, 85 - 37), 4) << "the +1 level at the right, kind " << k;
        EXPECT_EQ(pixel(25, 85 + 37), 4) << "the -1 level at the left, kind " << k;
    }
}

// On a card only 9 pixels wide, the thresholds have no room beside the axis, whose column is (100
// + 109) / 2 = 104 in whole numbers.
TEST_F(CardsTest, NarrowRelayCardCollapsesItsThresholds) {
    const auto card = makeRelayCard(pc, RelayKind::DeadZone, 100, 100, 109, 200);
    card->Draw();
    // a = 0: every vertical red line lies on the output axis (column 104).
    for (int x = 100; x <= 109; ++x) {
        if (x == 104) continue;
        // Two pixels leave room for horizontal level lines crossing the column, while a vertical
        // line would give many more. Rows 100 and 200, the card's edges, are left out.
        EXPECT_LE(count(4, x, 101, x, 199), 2) << x;
    }
}

TEST_F(CardsTest, LeadRelayCardMovesItsPlantAlong) {
    const auto plant = makePlantCard(pc, PlantKind::TwoLags, 0, 0, 100, 60);
    LeadRelayCard card(pc, 20, 20, 620, 220);
    // Drawing also gives the plant card new bounds, replacing the 0, 0, 100, 60 it was made with.
    card.DrawWithPlant(*plant);
    // q = 150, s = 37, e = 25: the third block from x 433 to 583, y 45 to 145.
    EXPECT_EQ(plant->x1, 433);
    EXPECT_EQ(plant->y1, 45);
    EXPECT_EQ(plant->x2, 583);
    EXPECT_EQ(plant->y2, 145);
    EXPECT_EQ(plant->colors[0], 0);
    EXPECT_EQ(plant->colors[5], 14);
    EXPECT_GT(count(14, 433, 45, 583, 145), 20);
    // The card keeps its size and moves down by 230, so the plant's top must go from 45 to 275 on
    // the next draw.
    card.SetBounds(20, 250, 620, 450);
    card.DrawWithPlant(*plant);
    EXPECT_EQ(plant->y1, 275);
    EXPECT_GT(count(14, 433, 275, 583, 375), 20);
}

TEST_F(CardsTest, PlantCardsDrawBothFormulas) {
    for (int k = 1; k <= 8; ++k) {
        const auto card = makePlantCard(pc, PlantKind(k), 10, 10, 160, 130);
        EXPECT_EQ(card->plant.K, 1);
        EXPECT_EQ(card->plant.tau, 0);
        EXPECT_EQ(card->plant.T1, 1);
        EXPECT_EQ(card->plant.T2, 0);
        EXPECT_GT(card->fontSize, 1);
        graphics.clearDevice();
        card->Draw();
        // The bar crosses the card's centre, (10 + 160) / 2 = 85 and (10 + 130) / 2 = 70. The two
        // counts below stay clear of row 70, so the bar cannot pass for text.
        EXPECT_EQ(pixel(85, 70), 14) << "fraction bar, kind " << k;
        EXPECT_GT(count(14, 11, 11, 159, 65), 10) << "numerator, kind " << k;
        EXPECT_GT(count(14, 11, 72, 159, 129), 20) << "denominator, kind " << k;
        graphics.clearDevice();
        // Values other than the defaults make the gain, the delay and the second time constant
        // appear in the kinds that use them.
        card->plant.K = 2;
        card->plant.tau = 0.5;
        card->plant.T2 = 0.25;
        card->DrawWithValues();
        EXPECT_EQ(pixel(85, 70), 14) << "fraction bar with values, kind " << k;
        EXPECT_GT(count(14, 11, 11, 159, 65), 10) << "numerator with values, kind " << k;
        EXPECT_GT(count(14, 11, 72, 159, 129), 10) << "denominator with values, kind " << k;
    }
}

// The selection screen's cards (152 x 117 pixels) have room for every symbolic formula at its
// given size: the denominator one size below the card's, the condensed ones at 7/8 and 5/8
// of the normal width and the normal height.
TEST_F(CardsTest, SelectionCardsDrawTheGivenSizes) {
    for (int k = 1; k <= 8; ++k) {
        const auto card = makePlantCard(pc, PlantKind(k), 5, 99, 157, 216);
        EXPECT_EQ(card->fontSize, 5);
        graphics.clearDevice();
        card->Draw();
        // Reads the text state that Draw leaves behind, so the checks depend on the last size it
        // sets.
        const platform::UserCharSize user = graphics.userCharSize();
        switch (PlantKind(k)) {
            case PlantKind::LagIntegrator:
            case PlantKind::UnstableIntegrator:
                EXPECT_EQ(graphics.textSettings().size, card->fontSize - 1) << k;
                break;
            case PlantKind::SecondOrder:
            case PlantKind::NegativeDamping:
                // Cross-multiplied form of multX / divX = 7/8, which integer division would cut to
                // 0.
                EXPECT_EQ(user.multX * 8, user.divX * 7) << k;
                EXPECT_EQ(user.multY, user.divY) << k;
                break;
            case PlantKind::TwoLags:
            case PlantKind::UnstableAndLag:
            case PlantKind::TwoUnstable:
                EXPECT_EQ(user.multX * 8, user.divX * 5) << k;
                EXPECT_EQ(user.multY, user.divY) << k;
                break;
            case PlantKind::DoubleIntegrator: break;
        }
    }
}

// Where the given size would run over the card, the formula is drawn smaller and stays on it.
TEST_F(CardsTest, FormulasTooWideForTheCardStayOnIt) {
    for (int k = 1; k <= 8; ++k) {
        const auto card = makePlantCard(pc, PlantKind(k), 200, 150, 300, 260);
        // Long numbers on a card 100 pixels wide force the formula to shrink.
        card->plant.K = 12.5;
        card->plant.tau = 0.125;
        card->plant.T1 = 0.333333;
        card->plant.T2 = 12.75;
        for (bool withValues : {false, true}) {
            graphics.clearDevice();
            withValues ? card->DrawWithValues() : card->Draw();
            const int onCard = count(14, 200, 150, 300, 260);
            // Guards the next check, which a blank card would pass with 0 = 0.
            EXPECT_GT(onCard, 50) << k;
            // The whole 640 x 480 screen holds no more pixels of this colour than the card, so
            // none lie outside it.
            EXPECT_EQ(count(14, 0, 0, 639, 479), onCard)
                << "kind " << k << ", values " << withValues;
        }
    }
}

TEST(PlantFormula, TextsWithNumbers) {
    EXPECT_EQ(valueNumerator(1, 0), "1");
    EXPECT_EQ(valueNumerator(2.5, 0), "2.5");
    // A gain of 1 is dropped before the e, but stands alone as "1" when there is no delay.
    EXPECT_EQ(valueNumerator(1, 0.5), "e");
    EXPECT_EQ(valueNumerator(2, 0.5), "2e");
    EXPECT_EQ(valueNumerator(-3, 0), "-3");
    EXPECT_EQ(delayExponent(0), "");
    EXPECT_EQ(delayExponent(0.5), "-0.5p");
    // Small values stay in fixed notation, not 1e-06.
    EXPECT_EQ(delayExponent(0.000001), "-0.000001p");

    // A coefficient of 1 is left out, and the double integrator ignores both constants: 3 and 3
    // still give "p".
    const struct {
        PlantKind kind;
        double T1, T2;
        const char* denominator;
    } cases[] = {
        {PlantKind::LagIntegrator, 1, 0, "(p+1)p"},
        {PlantKind::LagIntegrator, 2.5, 0, "(2.5p+1)p"},
        {PlantKind::UnstableIntegrator, 0.75, 0, "(0.75p-1)p"},
        {PlantKind::SecondOrder, 4, 1.5, "4p +1.5p+1"},
        {PlantKind::NegativeDamping, 1, 1, "p -p+1"},
        {PlantKind::DoubleIntegrator, 3, 3, "p"},
        {PlantKind::TwoLags, 1, 0.25, "(p+1)(0.25p+1)"},
        {PlantKind::UnstableAndLag, 12.5, 3, "(12.5p-1)(3p+1)"},
        {PlantKind::TwoUnstable, 100, 0.00001, "(100p-1)(0.00001p-1)"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(valueDenominator(c.kind, c.T1, c.T2), c.denominator) << int(c.kind);
    }
}

TEST_F(CardsTest, DelayAddsTheExponent) {
    const auto card = makePlantCard(pc, PlantKind::LagIntegrator, 10, 10, 310, 210);
    card->DrawWithValues();
    const int withoutDelay = count(14, 11, 11, 309, 105);
    graphics.clearDevice();
    card->plant.tau = 0.5;
    card->DrawWithValues();
    // Rows 11 to 105 lie above the card's middle row, 110, so the added pixels belong to the
    // numerator.
    EXPECT_GT(count(14, 11, 11, 309, 105), withoutDelay);
}

}  // namespace
}  // namespace phaseplane
