// The reader of whole numbers: the whole word or nothing, the signs, the range of long long.

#include "platform/text/whole_number.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace platform {
namespace {

struct WholeNumberCase {
    std::string word;
    PlusSign plus;
    // An empty optional means the word must be refused; it differs from 0, so "0" giving 0 and ""
    // giving nothing stay distinct.
    std::optional<long long> value;
};

class WholeNumberTest : public ::testing::TestWithParam<WholeNumberCase> {};

TEST_P(WholeNumberTest, ReadsTheWholeWordOrNothing) {
    const WholeNumberCase& c = GetParam();
    // Compares the optionals whole, so a wrong number, a missed refusal and a needless one all
    // fail. The quotes make the blanks of " 5" and "5 " visible in the message.
    EXPECT_EQ(readWholeNumber(c.word, c.plus), c.value) << '"' << c.word << '"';
}

constexpr PlusSign refused = PlusSign::Refused;
constexpr PlusSign allowed = PlusSign::Allowed;

// "+5" stands under both settings, since only the setting decides its result. The lowest value is
// spelt as -9223372036854775807LL - 1 because 9223372036854775808 does not fit long long before
// the minus applies.
INSTANTIATE_TEST_SUITE_P(
    Words, WholeNumberTest,
    ::testing::Values(
        WholeNumberCase{"0", refused, 0}, WholeNumberCase{"42", refused, 42},
        WholeNumberCase{"-7", refused, -7}, WholeNumberCase{"007", refused, 7},
        WholeNumberCase{"+5", refused, std::nullopt}, WholeNumberCase{"+5", allowed, 5},
        WholeNumberCase{"+-5", allowed, std::nullopt}, WholeNumberCase{"+", allowed, std::nullopt},
        WholeNumberCase{"", refused, std::nullopt}, WholeNumberCase{" 5", refused, std::nullopt},
        WholeNumberCase{"5 ", refused, std::nullopt}, WholeNumberCase{"5x", refused, std::nullopt},
        WholeNumberCase{"1.0", refused, std::nullopt},
        WholeNumberCase{"1e3", refused, std::nullopt},
        WholeNumberCase{"9223372036854775807", refused, 9223372036854775807LL},
        WholeNumberCase{"-9223372036854775808", refused, -9223372036854775807LL - 1},
        WholeNumberCase{"9223372036854775808", refused, std::nullopt}));

}  // namespace
}  // namespace platform
