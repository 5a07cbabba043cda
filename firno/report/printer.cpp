#include "firno/report/printer.h"

#include <cstdlib>

#include "platform/machine/child_process.h"
#include "platform/text/cp866.h"
#include "platform/text/cp866_literal.h"
#include "platform/text/whole_file.h"

namespace firno {

using namespace platform::literals;

namespace {

// A variable set to an empty string counts as not set.
bool environmentNames(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0';
}

std::string cp866Name(const std::filesystem::path& path) {
    return platform::utf8ToCp866(path.string());
}

}  // namespace

bool spoolerHasDefaultDestination() {
    if (environmentNames("LPDEST") || environmentNames("PRINTER")) return true;
    // LC_ALL=C keeps the answer in English for the search below. The colon in the searched text
    // matters: "no system default destination" lacks it and so does not match.
    platform::ChildRun run{{"lpstat", "-d"}, {}, true, {"LC_ALL=C"}};
    const platform::ChildExit result = platform::runChild(run);
    return result.succeeded() &&
           result.output.find("system default destination:") != std::string::npos;
}

std::filesystem::path printerFileFor(const std::filesystem::path& printedFile) {
    std::filesystem::path file = printedFile;
    file.replace_extension(".prn");
    return file;
}

PrinterDevice PrinterDevice::open(const std::filesystem::path& printedFile) {
    PrinterDevice device;
    device.spooled_ = spoolerHasDefaultDestination();
    if (!device.spooled_) device.fileName_ = printerFileFor(printedFile);
    return device;
}

platform::Outcome PrinterDevice::printSheet(const std::string& sheet) {
    if (!spooled_) {
        kept_ += sheet;
        ++sheets_;
        return platform::Outcome::success();
    }
    platform::ChildRun run{{"lp"}, platform::cp866ToUtf8(sheet), true, {}};
    const platform::ChildExit result = platform::runChild(run);
    // The count grows after lp has accepted the job, so a refused sheet leaves printedAny as it
    // was.
    if (!result.succeeded()) {
        return platform::Outcome::failure(
            "Принтер не принял лист: очередь печати (lp) отказала"_cp866);
    }
    ++sheets_;
    return platform::Outcome::success();
}

platform::Outcome PrinterDevice::close() {
    if (spooled_ || sheets_ == 0) return platform::Outcome::success();
    if (const platform::Outcome written = platform::replaceFile(fileName_, kept_); !written.ok()) {
        return platform::Outcome::failure(written.message(), cp866Name(fileName_));
    }
    return platform::Outcome::success();
}

}  // namespace firno
