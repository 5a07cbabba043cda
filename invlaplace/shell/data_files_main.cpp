// Writes the files delivered beside the program: the help file from its UTF-8 source and
// setup.dat with the defaults the program itself would write.
//   invlaplace_data_files HELP_SOURCE OUTPUT_FOLDER

#include "invlaplace/screen/help_text.h"
#include "invlaplace/screen/settings.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

namespace {

bool writeFile(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << bytes;
    out.close();
    if (!out) std::cerr << "cannot write " << file << '\n';
    return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: invlaplace_data_files HELP_SOURCE OUTPUT_FOLDER\n";
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::cerr << "cannot read " << argv[1] << '\n';
        return 1;
    }
    std::stringstream source;
    source << in.rdbuf();
    std::optional<std::string> help = invlaplace::helpFileFromUtf8(source.str());
    if (!help) {
        std::cerr << argv[1] << ": a character that the program cannot show\n";
        return 1;
    }
    const std::filesystem::path folder = argv[2];
    bool ok = writeFile(folder / "invlaplace.HLP", *help) &&
              writeFile(folder / "setup.dat", invlaplace::defaultSetupText());
    return ok ? 0 : 1;
}
