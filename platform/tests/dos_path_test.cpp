/*
 * Checks that DOS names, with backslashes, any letter case and CP866 letters, resolve to the real
 * paths on a case-sensitive disk. The fixture builds a scratch folder for each test and removes it
 * afterwards; resolve() looks names up from that folder, and the tests compare the result with the
 * spelling on disk. The last test covers the folder of the running program.
 */
#include "platform/text/dos_path.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>
#include <string>

#include "platform/text/cp866_literal.h"
#include "platform/text/program_directory.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using namespace platform::literals;

// A folder with mixed-case names, as a DOS program's files arrive on a case-sensitive disk.
class DosPathTest : public testing::Test {
protected:
    DosPathTest() {
        // mkdtemp writes the folder's final name over the six X's, so it needs a writable buffer;
        // folder_ then keeps its own copy of the name.
        std::string pattern = (fs::temp_directory_path() / "dos_path_XXXXXX").string();
        folder_ = mkdtemp(pattern.data());
        fs::create_directory(folder_ / "Ves");
        for (const char* name :
             {"Ves/Teor.txt", "Ves/ves3.dat", "Model.dat", "MODEL.DAT", "Results.grf", "Отчет.txt"})
            std::ofstream(folder_ / name) << "x";
    }
    ~DosPathTest() override { fs::remove_all(folder_); }

    fs::path resolve(std::string_view dosName) const { return resolveDosPath(folder_, dosName); }

    fs::path folder_;
};

TEST_F(DosPathTest, BackslashesSeparateAndCaseIsIgnored) {
    EXPECT_EQ(resolve("Ves\\Teor.txt"), folder_ / "Ves" / "Teor.txt");
    EXPECT_EQ(resolve("ves\\teor.TXT"), folder_ / "Ves" / "Teor.txt");
    EXPECT_EQ(resolve("VES/VES3.DAT"), folder_ / "Ves" / "ves3.dat");
    EXPECT_EQ(resolve("ves\\\\ves3.dat"), folder_ / "Ves" / "ves3.dat");
    EXPECT_EQ(resolve("results.GRF"), folder_ / "Results.grf");
}

TEST_F(DosPathTest, ExactMatchComesFirstThenTheFirstByName) {
    EXPECT_EQ(resolve("Model.dat"), folder_ / "Model.dat");
    EXPECT_EQ(resolve("MODEL.DAT"), folder_ / "MODEL.DAT");
    // No file is spelled model.dat, so both candidates match only by folding case. MODEL.DAT wins
    // because 'O' (0x4F) sorts before 'o' (0x6F).
    EXPECT_EQ(resolve("model.dat"), folder_ / "MODEL.DAT");
}

TEST_F(DosPathTest, CyrillicNamesAreCp866AndFoldCase) {
    EXPECT_EQ(resolve("ОТЧЕТ.TXT"_cp866), folder_ / "Отчет.txt");
    EXPECT_EQ(resolve("Новый.txt"_cp866), folder_ / "Новый.txt");
}

TEST_F(DosPathTest, MissingComponentsAreKeptAsWritten) {
    EXPECT_EQ(resolve("ves\\New.dat"), folder_ / "Ves" / "New.dat");
    EXPECT_EQ(resolve("Nothere\\ves3.dat"), folder_ / "Nothere" / "ves3.dat");
    // The ".." stays in the result instead of cancelling ves, and the case-blind lookup goes on
    // behind it.
    EXPECT_EQ(resolve("ves\\..\\model.dat"), folder_ / "Ves" / ".." / "MODEL.DAT");
    EXPECT_EQ(resolve(""), folder_);
}

TEST_F(DosPathTest, AbsoluteNameIsNotJoined) {
    const std::string absolute = (folder_ / "ves" / "TEOR.txt").string();
    EXPECT_EQ(resolveDosPath("/elsewhere", absolute), folder_ / "Ves" / "Teor.txt");
}

TEST(ProgramDirectory, IsTheFolderOfTheRunningProgram) {
    const fs::path folder = programDirectory();
    EXPECT_TRUE(folder.is_absolute());
    // Holds only while the test program is built under this name.
    EXPECT_TRUE(fs::exists(folder / "platform_text_tests"));
    EXPECT_EQ(programDirectoryText(), folder.string() + "/");
    EXPECT_EQ(programPath("unused"), folder / "platform_text_tests");
}

}  // namespace
}  // namespace platform
