/*
 * Checks that a ProgramMessages stream puts the program's name before every line, however the text
 * is cut into writes, and that programName takes that name from the command. Each written case is
 * split into pieces, sent piece by piece, flushed and compared with the target stream as a whole.
 */
#include "platform/host/program_messages.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace platform {
namespace {

struct WrittenCase {
    const char* name;
    std::string written;  // in pieces split by '|', as separate writes
    std::string expected;
};

class ProgramMessagesTest : public ::testing::TestWithParam<WrittenCase> {};

TEST_P(ProgramMessagesTest, EveryLineBeginsWithTheName) {
    std::ostringstream target;
    ProgramMessages messages("lab", target);
    std::istringstream pieces(GetParam().written);
    // "a|\n|b\n" becomes three writes, "a", "\n" and "b\n", so a line end alone must not start a
    // prefix for the next line too early. An empty text makes no write at all.
    for (std::string piece; std::getline(pieces, piece, '|');) messages << piece;
    messages.flush();
    EXPECT_EQ(target.str(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Writes, ProgramMessagesTest,
    ::testing::Values(WrittenCase{"OneLine", "no folder x\n", "lab: no folder x\n"},
                      WrittenCase{"InPieces", "no |folder| x\n", "lab: no folder x\n"},
                      WrittenCase{"TwoLinesInOneWrite", "a\nb\n", "lab: a\nlab: b\n"},
                      WrittenCase{"LineEndAloneThenMore", "a|\n|b\n", "lab: a\nlab: b\n"},
                      WrittenCase{"EmptyLine", "\n", "lab: \n"},
                      WrittenCase{"NothingWritten", "", ""},
                      WrittenCase{"UnfinishedLine", "a\nb", "lab: a\nlab: b"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ProgramNameTest, IsTheLastPartOfTheCommand) {
    char path[] = "/opt/lab/bin/firno";
    char bare[] = "phaseplane";
    char* withPath[] = {path, nullptr};
    char* withoutPath[] = {bare, nullptr};
    // With a count of 0 there is no command to take a name from, and the fallback "program" is
    // expected.
    char* none[] = {nullptr};
    EXPECT_EQ(programName(1, withPath), "firno");
    EXPECT_EQ(programName(1, withoutPath), "phaseplane");
    EXPECT_EQ(programName(0, none), "program");
}

TEST(ProgramMessagesCharacterTest, SingleCharactersAndNumbersArePrefixedToo) {
    std::ostringstream target;
    ProgramMessages messages("lab", target);
    messages << 'x' << 42 << '\n' << 7 << '\n';
    // The target is read without a flush, so finished lines must have reached it already.
    EXPECT_EQ(target.str(), "lab: x42\nlab: 7\n");
}

}  // namespace
}  // namespace platform
