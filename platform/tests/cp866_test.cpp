/*
 * Checks the conversions between CP866 bytes and Unicode in two views: the file form, where codes
 * below 0x20 and 0x7F stay control characters, and the glyph form, where they become the pictures
 * a screen shows. Both forms are read back by the same utf8ToCp866, so the round-trip tests send
 * all 256 codes through each. Tables then pin single codes and the replacement of input without a
 * CP866 code.
 */
#include "platform/text/cp866.h"

#include <gtest/gtest.h>

#include <string>

namespace platform {
namespace {

std::string allCodes() {
    std::string codes;
    for (int code = 0; code < 256; ++code) codes += static_cast<char>(code);
    return codes;
}

TEST(Cp866, FileFormRoundTripsAllCodes) {
    EXPECT_EQ(utf8ToCp866(cp866ToUtf8(allCodes())), allCodes());
}

TEST(Cp866, GlyphFormRoundTripsAllCodesButTheTwoBlanks) {
    std::string expected = allCodes();
    // Codes 0x00 and 0xFF both show as a plain space, so the way back gives 0x20 for them and the
    // original code is lost.
    expected[0x00] = ' ';
    expected[0xFF] = ' ';
    EXPECT_EQ(utf8ToCp866(cp866ToUtf8Glyphs(allCodes())), expected);
}

TEST(Cp866, ControlCodesStayThemselvesInFiles) {
    EXPECT_EQ(cp866ToUtf8("a\tb\r\n\x7F"), "a\tb\r\n\x7F");
}

struct CodeCase {
    std::uint8_t code;
    const char* file;   // UTF-8 in files and standard output
    const char* glyph;  // UTF-8 as the screen shows it
};

// Each block of the code page at its edges.
constexpr CodeCase codeCases[] = {
    {0x00, "\0", " "},     {0x01, "\x01", "☺"}, {0x0D, "\r", "♪"}, {0x1F, "\x1F", "▼"},
    {0x20, " ", " "},      {0x41, "A", "A"},    {0x7E, "~", "~"},  {0x7F, "\x7F", "⌂"},
    {0x80, "А", "А"},      {0x9F, "Я", "Я"},    {0xA0, "а", "а"},  {0xAF, "п", "п"},
    {0xB0, "░", "░"},      {0xB3, "│", "│"},    {0xBA, "║", "║"},  {0xC4, "─", "─"},
    {0xC9, "╔", "╔"},      {0xCD, "═", "═"},    {0xCE, "╬", "╬"},  {0xDB, "█", "█"},
    {0xDF, "▀", "▀"},      {0xE0, "р", "р"},    {0xEF, "я", "я"},  {0xF0, "Ё", "Ё"},
    {0xF1, "ё", "ё"},      {0xF8, "°", "°"},    {0xFC, "№", "№"},  {0xFE, "■", "■"},
    {0xFF, "\u00A0", " "},
};

TEST(Cp866, CodesMapToTheirCharacters) {
    for (const CodeCase& c : codeCases) {
        const std::string code(1, static_cast<char>(c.code));
        // A string built from the pointer "\0" would end at the terminator and be empty, so code 0
        // gets its one-byte string by length.
        const std::string file = c.code == 0 ? std::string(1, '\0') : std::string(c.file);
        EXPECT_EQ(cp866ToUtf8(code), file) << int(c.code);
        EXPECT_EQ(cp866ToUtf8Glyphs(code), c.glyph) << int(c.code);
    }
}

TEST(Cp866, SingleCharactersInBothViews) {
    EXPECT_EQ(cp866ToUnicode(0x01), U'\x01');
    EXPECT_EQ(cp866GlyphToUnicode(0x01), U'☺');
    EXPECT_EQ(unicodeToCp866(U'☺'), 0x01);
    EXPECT_EQ(unicodeToCp866(U'\x01'), 0x01);
    EXPECT_EQ(unicodeToCp866(U'⌂'), 0x7F);
    EXPECT_EQ(unicodeToCp866(U'\u00A0'), 0xFF);
    EXPECT_EQ(unicodeToCp866(U'€'), std::nullopt);
    EXPECT_EQ(unicodeToCp866(U'ä'), std::nullopt);
}

TEST(Cp866, RussianTextBothWays) {
    const std::string cp866 = "\x8F\xE0\xAE\xA2\xA5\xE0\xAA\xA0 \xCD\xCD";
    EXPECT_EQ(cp866ToUtf8(cp866), "Проверка ══");
    EXPECT_EQ(utf8ToCp866("Проверка ══"), cp866);
}

struct ReplacementCase {
    const char* name;
    std::string utf8;
    std::string cp866;
};

TEST(Cp866, MissingAndMalformedCharactersAreReplaced) {
    // A cut sequence is replaced as a whole: E2 95 before 'z' gives one '#', and the 'z' survives.
    // The overlong C0 AF gives two, since C0 cannot start a character and AF is then a stray
    // continuation byte.
    const ReplacementCase cases[] = {
        {"no such character", "a€b", "a#b"},
        {"stray continuation byte", "a\x80z", "a#z"},
        {"cut sequence at the end", "a\xD0", "a#"},
        {"cut sequence before ASCII", "\xE2\x95z", "#z"},
        {"overlong form of '/'", "\xC0\xAF", "##"},
        {"surrogate", "\xED\xA0\x80", "#"},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", "#"},
        {"four-byte character", "\xF0\x9F\x98\x80!", "#!"},
    };
    for (const ReplacementCase& c : cases) EXPECT_EQ(utf8ToCp866(c.utf8, '#'), c.cp866) << c.name;
}

TEST(Cp866, DefaultReplacementIsQuestionMark) { EXPECT_EQ(utf8ToCp866("€"), "?"); }

}  // namespace
}  // namespace platform
