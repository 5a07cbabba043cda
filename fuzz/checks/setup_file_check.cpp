/*
 * Parses the input as a setup file in both colour modes; each mode must either refuse with a
 * message that names the line or yield settings within their ranges.
 */
#include <cmath>

#include "fuzz/checks/checks.h"
#include "fuzz/checks/requirement.h"
#include "invlaplace/screen/settings.h"
#include "platform/text/cp866.h"

namespace fuzz {

void checkSetupFile(std::string_view input) {
    for (bool twoColour : {false, true}) {
        const platform::Result<invlaplace::Settings> reading =
            invlaplace::parseSetup(input, twoColour);
        if (!reading.ok()) {
            // The message is held in CP866, so it is converted before the comparison with the
            // UTF-8 literal.
            require(platform::cp866ToUtf8(reading.message()).starts_with("setup.dat, строка "),
                    "a refusal names the line");
            continue;
        }
        for (std::uint8_t colour : reading.value().colours) {
            require(colour <= 15, "a colour is one of the 16");
        }
        require(std::isfinite(reading.value().curveStep) && reading.value().curveStep >= 0.001,
                "the curve step is finite and not below the smallest");
    }
}

}  // namespace fuzz
