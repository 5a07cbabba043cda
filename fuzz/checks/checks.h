#pragma once
// One check per fuzz target: it feeds an input to a reader or a batch mode and demands what must
// hold of the result (fuzz::Violation when it does not). libFuzzer runs them on generated inputs,
// the regression test on the seed corpus and on every input that once failed.

#include <string_view>

namespace fuzz {

void checkNumberReader(std::string_view input);
void checkDataFile(std::string_view input);
void checkGraphFile(std::string_view input);
void checkWeightFile(std::string_view input);
void checkSetupFile(std::string_view input);
void checkInvlaplaceHelp(std::string_view input);
void checkPhaseplaneHelpAndTitle(std::string_view input);
void checkKeyScript(std::string_view input);
void checkSolveCommand(std::string_view input);
void checkApproximateCommand(std::string_view input);

}  // namespace fuzz
