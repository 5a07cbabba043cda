/*
 * Checks how text is split into lines and joined again. Splitting takes LF and CR LF alike, while
 * writing ends each line in CR LF, so joined lines must split back into the same list.
 */
#include "platform/text/text_lines.h"

#include <gtest/gtest.h>

#include <sstream>

namespace platform {
namespace {

TEST(TextLines, SplitsAtLfAndCrLf) {
    using Lines = std::vector<std::string>;
    const struct {
        std::string content;
        Lines lines;
    } cases[] = {
        {"", {}},
        {"one", {"one"}},
        {"one\r\ntwo\r\n", {"one", "two"}},
        {"one\ntwo", {"one", "two"}},
        {"\r\n\r\n", {"", ""}},
        {"a\rb\r\n", {"a\rb"}},  // a CR inside a line stays
        {std::string("a\0b\n", 4), {std::string("a\0b", 3)}},
    };
    for (const auto& c : cases) EXPECT_EQ(splitLines(c.content), c.lines) << c.content;
}

TEST(TextLines, KeepsWithinTheLimits) {
    const std::string content = "first\r\nsecond\n" + std::string(120, 'x') + "\r\nfourth\r\nfifth";
    // At most 4 lines of 100 characters: the 120 x's are cut to 100 and the fifth line is dropped.
    EXPECT_EQ(splitLines(content, {4, 100}),
              (std::vector<std::string>{"first", "second", std::string(100, 'x'), "fourth"}));
}

TEST(TextLines, WrittenLinesEndInCrLfAndReadBack) {
    const std::vector<std::string> lines = {"ПРОТОКОЛ", "", "  1.0000"};
    const std::string text = joinLines(lines);
    EXPECT_EQ(text, "ПРОТОКОЛ\r\n\r\n  1.0000\r\n");
    EXPECT_EQ(splitLines(text), lines);
    std::ostringstream out;
    writeLine(out, "x");
    writeLine(out);
    EXPECT_EQ(out.str(), "x\r\n\r\n");
}

}  // namespace
}  // namespace platform
