#pragma once
// The model over the data: the record's ordinates as points and the identified models' step
// responses in the same units (the gain and the delay applied), with their errors in a panel
// below, and the Monte-Carlo band of the model's curve when one was computed.

#include <string>
#include <vector>

#include "platform/graphics/graphics.h"

namespace firno {

struct ModelOverData {
    double sampleInterval = 0;
    std::vector<double> record;        // the ordinates the models were identified from
    std::vector<double> areaModel;     // the area method's model, data units
    std::vector<double> leastSquares;  // the least-squares model; empty when none
    std::vector<double> noiseFree;     // the model of the record without noise; empty when none
    std::vector<double> bandLow, bandHigh;  // 5 % and 95 % of the model's curve; empty when none
    std::vector<std::string> notes;         // CP866 lines under the plots
};

// The notes as the view writes them: a note longer than `width` characters goes on in lines of
// its own, indented, broken between its figures (two blanks) where it can, else between words.
std::vector<std::string> noteLines(const std::vector<std::string>& notes, int width);

// Draws into the started mode (640×480 or 640×350).
void drawModelOverData(platform::Graphics& graphics, const ModelOverData& view);

}  // namespace firno
