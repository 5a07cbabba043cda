/*
 * Runs one input through three number readers. The two that report a position must give either a
 * finite value with position 0 or a position that fits the text; the line reader gives a finite
 * value or nothing. A value from the line reader is then written by three formatters and read
 * again by the same reader, so writing and reading are tested against each other.
 */
#include <cmath>
#include <optional>

#include "fuzz/checks/checks.h"
#include "fuzz/checks/requirement.h"
#include "platform/text/number_format.h"
#include "platform/text/number_reading.h"

namespace fuzz {
namespace {

void checkReading(const platform::NumberReading& reading, std::string_view input) {
    if (reading.ok) {
        require(reading.errorPosition == 0, "a number read has no error position");
        require(std::isfinite(reading.value), "a number read is finite");
    } else {
        // Positions count from 1: a text of 2 characters allows 1 to 3, an empty one only 1. The
        // lower bound is tested first, so the cast never sees a negative number.
        require(reading.errorPosition >= 1 &&
                    static_cast<std::size_t>(reading.errorPosition) <= input.size() + 1,
                "the error position lies in the text or just after it");
    }
}

// Written in the forms of the files and read again, the value comes back.
void checkWrittenForms(double value) {
    const std::optional<double> longForm =
        platform::readNumberLine(platform::formatLongExponent(value));
    require(longForm.has_value(), "the long exponent form reads back");
    // The tolerance is relative, so a value of 0 must come back as exactly 0.
    require(std::abs(*longForm - value) <= 1e-14 * std::abs(value),
            "the long exponent form keeps 15 digits");
    const std::optional<double> shortForm =
        platform::readNumberLine(platform::formatShortExponent(value));
    require(shortForm.has_value(), "the short exponent form reads back");
    require(std::abs(*shortForm - value) <= 1e-10 * std::abs(value),
            "the short exponent form keeps 11 digits");
    if (std::abs(value) <= 1e100) {
        const std::optional<double> fixed =
            platform::readNumberLine(platform::formatFixed(value, 6, 3));
        require(fixed.has_value(), "the fixed form reads back");
        // Rounding to 3 decimals moves a value by at most 0.0005. The relative part covers large
        // values, where doubles lie further apart than that: near 1e16 they are 2 apart, and 100
        // is allowed.
        require(std::abs(*fixed - value) <= 0.0005 + 1e-14 * std::abs(value),
                "the fixed form keeps 3 decimals");
    }
}

}  // namespace

void checkNumberReader(std::string_view input) {
    checkReading(platform::readNumber(input), input);
    checkReading(platform::readFieldNumber(input), input);
    const std::optional<double> line = platform::readNumberLine(input);
    if (!line) return;
    require(std::isfinite(*line), "a number line reads as a finite value");
    // Within 15 digits of the largest double the rounded text lies beyond it; the programs
    // write nothing so large.
    if (std::abs(*line) <= 1e308) checkWrittenForms(*line);
}

}  // namespace fuzz
