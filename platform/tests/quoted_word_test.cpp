/*
 * Checks that quotedWord puts any bytes between quotes on one line, escaping control characters
 * and invalid UTF-8, and cuts long words.
 */
#include "platform/text/quoted_word.h"

#include <gtest/gtest.h>

#include <string>

namespace platform {
namespace {

TEST(QuotedWord, ShowsAnyBytesOnOneShortLineOfValidUtf8) {
    // Thirty sevens keep 24 and gain an ellipsis, while exactly 24 letters stay whole. "\xfe" and
    // "1" are separate literals because "\xfe1" would be read as a single escape.
    const struct {
        std::string word;
        std::string quote;
    } cases[] = {
        {"abc", "\"abc\""},
        {"", "\"\""},
        {"1,5x", "\"1,5x\""},
        {"два", "\"два\""},
        {"a\nb\r\tc", "\"a\\nb\\r\\tc\""},
        {"say \"hi\" \\", "\"say \\\"hi\\\" \\\\\""},
        {std::string("\x01\x1b[31m", 6), "\"\\x01\\x1B[31m\""},
        {"\x7f", "\"\\x7F\""},
        {"\xc2\x85", "\"\\x85\""},  // a C1 control character
        {"\xff\xfe"
         "1",
         "\"\\xFF\\xFE1\""},    // bytes that are not UTF-8
        {"\xd0", "\"\\xD0\""},  // a cut sequence
        {"\xe2\x82", "\"\\xE2\\x82\""},
        {std::string(30, '7'), "\"" + std::string(24, '7') + "…\""},
        {std::string(24, 'z'), "\"" + std::string(24, 'z') + "\""},
    };
    for (const auto& c : cases) EXPECT_EQ(quotedWord(c.word), c.quote) << c.word;
}

}  // namespace
}  // namespace platform
