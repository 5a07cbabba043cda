#pragma once
// The plant selection: eight plant cards in two rows of four, one highlighted; the chosen
// card is shown large with the fields of its time constants and its delay.

#include "phaseplane/kit/plant_card.h"

#include <memory>
#include <vector>

namespace phaseplane {

// The eight cards in their places, kinds 1..8, the first highlighted; drawn by the caller.
std::vector<std::unique_ptr<PlantCard>> makePlantCards(platform::Pc& pc);

// A card of the kind in the first place of the grid, whose height chooses its font size, as
// a card chosen there has it.
std::unique_ptr<PlantCard> makeChosenPlantCard(platform::Pc& pc, PlantKind kind);

// The selection screen; the chosen card with the parameters entered, or none after Esc (the
// caller keeps its plant).
std::unique_ptr<PlantCard> selectPlant(platform::Pc& pc);

}  // namespace phaseplane
