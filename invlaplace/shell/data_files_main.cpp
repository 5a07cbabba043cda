// Writes the files delivered beside the program: the help file from its UTF-8 source and
// setup.dat with the defaults the program itself would write.
//   invlaplace_data_files HELP_SOURCE OUTPUT_FOLDER

#include "invlaplace/screen/help_text.h"
#include "invlaplace/screen/settings.h"
#include "platform/text/cp866.h"
#include "platform/text/whole_file.h"

#include <filesystem>
#include <iostream>

namespace {

bool writeFile(const std::filesystem::path& file, const std::string& bytes) {
    const auto failure = platform::replaceFile(file, bytes);
    if (failure) std::cerr << platform::cp866ToUtf8(failure->message) << '\n';
    return !failure;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: invlaplace_data_files HELP_SOURCE OUTPUT_FOLDER\n";
        return 2;
    }
    const auto source = platform::readWholeFile(argv[1]);
    if (const auto* failure = std::get_if<platform::FileFailure>(&source)) {
        std::cerr << platform::cp866ToUtf8(failure->message) << '\n';
        return 1;
    }
    std::optional<std::string> help = invlaplace::helpFileFromUtf8(std::get<std::string>(source));
    if (!help) {
        std::cerr << argv[1] << ": a character that the program cannot show\n";
        return 1;
    }
    const std::filesystem::path folder = argv[2];
    bool ok = writeFile(folder / "invlaplace.HLP", *help) &&
              writeFile(folder / "setup.dat", invlaplace::defaultSetupText());
    return ok ? 0 : 1;
}
