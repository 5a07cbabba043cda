#pragma once
// The texts of the message box that ends an approximation, made from what the run found. Lines
// are separated by CR; the spaces centre them in the box (CP866).

#include <string>

#include "firno/ident/approximation_run.h"
#include "firno/ident/settling.h"

namespace firno {

// "        Нет исходных данных"
std::string noSourceDataMessage();

// The four lines that say the series cannot be approximated by the model of `order`.
std::string cannotApproximate(int order);

// A share as the protocol and the warnings show it: "0.35 %".
std::string percentText(double share);

// The warning that the record had not settled.
std::string settlingWarning(const SettlingCheck& check);

// The box's text for the verdict: done (with the settling warning when the record had not
// settled), no data, an unusable series, an inadmissible model.
std::string approximationMessage(const ApproximationVerdict& verdict);

}  // namespace firno
