/*
 * Checks that padding and needless trailing zeros are taken off numbers in fixed form, both on
 * finished strings and straight after formatting.
 */
#include "platform/text/tidy_number.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(TidyNumber, ShortensFixedForms) {
    const struct {
        std::string in;
        std::string out;
    } cases[] = {
        {"    12.500", "12.5"}, {"3.000", "3"},    {"-0.10", "-0.1"},    {"  100.000", "100"},
        {"0.000", "0"},         {"  -.50", "-.5"}, {"  1234", "  1234"}, {"", ""},
        {"   .000", ""},        {"10.0", "10"},
    };
    for (const auto& c : cases) {
        std::string s = c.in;
        tidyNumber(s);
        EXPECT_EQ(s, c.out) << "from \"" << c.in << "\"";
    }
}

TEST(TidyNumber, FormatsThenTidies) {
    EXPECT_EQ(tidyFixed(2.5, 10, 6), "2.5");
    EXPECT_EQ(tidyFixed(-0.25, 8, 2), "-0.25");
    EXPECT_EQ(tidyFixed(0.01, 5, 3), "0.01");
    EXPECT_EQ(tidyFixed(0, 10, 3), "0");
    EXPECT_EQ(tidyFixed(1234567.0, 8, 5), "1234567");
}

}  // namespace
}  // namespace platform
