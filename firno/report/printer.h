#pragma once
// The printer device "prn": the system's print spooler (lp) when it has a default destination;
// otherwise a file beside the printed one, with the extension ".prn", that receives the sheets
// exactly as they would have been printed.

#include <filesystem>
#include <string>

#include "platform/text/outcome.h"

namespace firno {

// Whether lp would print without being told where: LPDEST or PRINTER is set, or lpstat names a
// system default destination.
bool spoolerHasDefaultDestination();

// The file that stands in for the printer: `printedFile` with the extension ".prn".
std::filesystem::path printerFileFor(const std::filesystem::path& printedFile);

class PrinterDevice {
public:
    // The device for printing `printedFile`: the spooler when it has a default destination.
    static PrinterDevice open(const std::filesystem::path& printedFile);

    bool spooled() const { return spooled_; }
    // The stand-in file, when the sheets do not go to the spooler.
    const std::filesystem::path& fileName() const { return fileName_; }
    // Whether a sheet has been printed or kept for the file.
    bool printedAny() const { return sheets_ > 0; }

    // One sheet, CP866 with CR LF line ends. The spooler receives it as a job of its own, in
    // the system's UTF-8; a refusal gives the message to show. For the file it is kept.
    platform::Outcome printSheet(const std::string& sheet);
    // Writes the kept sheets into the file, whole or not at all (nothing when none was kept).
    platform::Outcome close();

private:
    bool spooled_ = false;
    std::filesystem::path fileName_;
    std::string kept_;
    int sheets_ = 0;
};

}  // namespace firno
