/*
 * Pins down how title text becomes lines: the prefixes a stored line may carry, where reading
 * stops and what is cut off, and the shape of the built-in title.
 */
#include "phaseplane/shell/title_lines.h"

#include <gtest/gtest.h>

namespace phaseplane {
namespace {

// A leading # centres the line, and two digits after it, or at the very start, give the colour.
// "#5a text" has one digit only, so the 5 stays in the text and the colour is 0. "#10" is an empty
// row, while "#14", equally without text, is not.
TEST(TitleLines, FormsOfALine) {
    const struct {
        const char* stored;
        bool centred;
        int colour;
        const char* text;
        bool emptyRow;
    } cases[] = {
        {"#04Title", true, 4, "Title", false},
        {"#Title", true, 0, "Title", false},
        {"#5a text", true, 0, "5a text", false},
        {"04Left", false, 4, "Left", false},
        {"Left", false, 0, "Left", false},
        {"#10", true, 10, "", true},
        {"#14", true, 14, "", false},
        {"", false, 0, "", false},
        {"#", true, 0, "", false},
    };
    for (const auto& c : cases) {
        const TitleLine line{c.stored};
        EXPECT_EQ(line.centred(), c.centred) << c.stored;
        EXPECT_EQ(line.colour(), c.colour) << c.stored;
        EXPECT_EQ(line.text(), c.text) << c.stored;
        EXPECT_EQ(line.emptyRow(), c.emptyRow) << c.stored;
    }
}

TEST(TitleLines, StopAtDollarAndAtTheLimits) {
    const auto title = readTitleLines("#01One\r\nTwo\r\n$\r\nnot shown\r\n");
    ASSERT_EQ(title.size(), 2u);
    EXPECT_EQ(title[1].stored, "Two");

    // 25 lines of 80 characters exceed both limits: the list ends at titleMaxLines and the line is
    // cut to 70 characters.
    std::string many;
    for (int i = 0; i < 25; ++i) many += std::string(80, 'a' + i) + "\r\n";
    const auto limited = readTitleLines(many);
    ASSERT_EQ(limited.size(), titleMaxLines);
    EXPECT_EQ(limited[0].stored, std::string(70, 'a'));
}

TEST(TitleLines, BuiltInTitleHasFiveCentredLines) {
    const auto title = builtInTitle();
    ASSERT_EQ(title.size(), 5u);
    for (const auto& line : title) EXPECT_TRUE(line.centred());
    EXPECT_EQ(title[0].colour(), 4);
    EXPECT_TRUE(title[3].emptyRow());
    EXPECT_EQ(title[4].colour(), 1);
}

}  // namespace
}  // namespace phaseplane
