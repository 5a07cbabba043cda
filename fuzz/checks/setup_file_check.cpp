#include <cmath>

#include "fuzz/checks/checks.h"
#include "fuzz/checks/requirement.h"
#include "invlaplace/screen/settings.h"

namespace fuzz {

void checkSetupFile(std::string_view input) {
    for (bool twoColour : {false, true}) {
        const invlaplace::SetupReading reading = invlaplace::parseSetup(input, twoColour);
        if (!reading.settings) {
            require(reading.error.starts_with("setup.dat, строка "), "a refusal names the line");
            continue;
        }
        for (std::uint8_t colour : reading.settings->colours) {
            require(colour <= 15, "a colour is one of the 16");
        }
        require(std::isfinite(reading.settings->curveStep) && reading.settings->curveStep >= 0.001,
                "the curve step is finite and not below the smallest");
    }
}

}  // namespace fuzz
