// Every seed of the fuzz corpus and every input that once failed a check, run through the check
// of its target in the normal test suite.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "fuzz/checks/checks.h"
#include "fuzz/checks/requirement.h"
#include "platform/text/whole_file.h"

namespace fuzz {
namespace {

const std::filesystem::path fuzzFolder = FUZZ_FOLDER;

// Runs the check on every file of corpus/TARGET and regressions/TARGET; returns how many.
int checkInputsOf(const std::string& target, const std::function<void(std::string_view)>& check) {
    int count = 0;
    for (const char* kind : {"corpus", "regressions"}) {
        const std::filesystem::path folder = fuzzFolder / kind / target;
        if (!std::filesystem::is_directory(folder)) continue;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            const platform::Result<std::string> content = platform::readWholeFile(entry.path());
            EXPECT_TRUE(content.ok()) << entry.path();
            if (!content.ok()) continue;
            try {
                check(content.value());
            } catch (const Violation& violation) {
                ADD_FAILURE() << entry.path() << ": " << violation.what();
            }
            ++count;
        }
    }
    return count;
}

const struct {
    const char* target;
    void (*check)(std::string_view);
} regressionTargets[] = {
    {"number_reader", checkNumberReader},
    {"data_file", checkDataFile},
    {"graph_file", checkGraphFile},
    {"weight_file", checkWeightFile},
    {"setup_file", checkSetupFile},
    {"invlaplace_help", checkInvlaplaceHelp},
    {"phaseplane_help", checkPhaseplaneHelpAndTitle},
    {"key_script", checkKeyScript},
    {"solve_command", checkSolveCommand},
    {"approximate_command", checkApproximateCommand},
};

TEST(FuzzRegressions, EverySeedAndEveryOnceFailedInputPassesItsCheck) {
    for (const auto& target : regressionTargets) {
        SCOPED_TRACE(target.target);
        EXPECT_GT(checkInputsOf(target.target, target.check), 0) << "no seed for the target";
    }
}

}  // namespace
}  // namespace fuzz
