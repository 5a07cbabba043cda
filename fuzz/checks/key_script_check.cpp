/*
 * Feeds arbitrary bytes to the key script parser and accepts either a refusal or a list of steps
 * whose shot names cannot lead out of a folder.
 */
#include "fuzz/checks/checks.h"
#include "fuzz/checks/requirement.h"
#include "platform/host/key_script.h"

namespace fuzz {

void checkKeyScript(std::string_view input) {
    const platform::Result<std::vector<platform::ScriptStep>> steps =
        platform::parseKeyScript(input);
    if (!steps.ok()) return;  // a bad script is refused; an exception fails the check
    for (const platform::ScriptStep& step : steps.value()) {
        if (step.kind != platform::ScriptStep::Kind::Shot) continue;
        require(!step.shotName.empty(), "a shot has a name");
        // The search is for the bare substring, so a harmless-looking name such as "a..b" fails as
        // well.
        require(step.shotName.find('/') == std::string::npos &&
                    step.shotName.find('\\') == std::string::npos &&
                    step.shotName.find("..") == std::string::npos,
                "a shot stays in the shots folder");
    }
}

}  // namespace fuzz
