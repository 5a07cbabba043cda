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
    const platform::Outcome written = platform::replaceFile(file, bytes);
    if (!written.ok()) std::cerr << platform::cp866ToUtf8(written.message()) << '\n';
    return written.ok();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: invlaplace_data_files HELP_SOURCE OUTPUT_FOLDER\n";
        return 2;
    }
    const platform::Result<std::string> source = platform::readWholeFile(argv[1]);
    if (!source.ok()) {
        std::cerr << platform::cp866ToUtf8(source.message()) << '\n';
        return 1;
    }
    std::optional<std::string> help = invlaplace::helpFileFromUtf8(source.value());
    if (!help) {
        std::cerr << argv[1] << ": a character that the program cannot show\n";
        return 1;
    }
    const std::filesystem::path folder = argv[2];
    bool ok = writeFile(folder / "invlaplace.HLP", *help) &&
              writeFile(folder / "setup.dat", invlaplace::defaultSetupText());
    return ok ? 0 : 1;
}
