/*
 * Checks that literals with the _cp866 suffix turn UTF-8 source text into CP866 strings of one
 * byte per character. Sizes, bytes and encodability are static assertions, so an error there stops
 * the build. The two tests that run cover what involves std::string: conversion to a string or
 * view, and joining from either side.
 */
#include "platform/text/cp866_literal.h"

#include <gtest/gtest.h>

#include <string>

namespace platform {
namespace {

using namespace platform::literals;

constexpr const auto& message = "Нет исходных данных"_cp866;
constexpr std::string_view messageView = "Нет исходных данных"_cp866;

// Everything below is decided by the compiler.
static_assert(message.size() == 19 && messageView.size() == 19);
// Nineteen characters give nineteen bytes, although each of the seventeen Cyrillic letters takes
// two bytes in UTF-8.
static_assert(message.view() ==
              "\x8D\xA5\xE2 \xA8\xE1\xE5\xAE\xA4\xAD\xEB\xE5 \xA4\xA0\xAD\xAD\xEB\xE5");
static_assert(""_cp866.size() == 0);
static_assert("═║╔Ёё№"_cp866.view() == "\xCD\xBA\xC9\xF0\xF1\xFC");
static_assert(EncodableInCp866<"Ввод из файла ☺">);
static_assert(!EncodableInCp866<"Euro €">);
static_assert(!EncodableInCp866<"ä">);
static_assert(!EncodableInCp866<"\xD0">);  // a cut UTF-8 sequence

TEST(Cp866Literal, ConvertsToStringAndView) {
    const std::string text = "Да"_cp866;
    const std::string_view view = "Да"_cp866;
    EXPECT_EQ(text, "\x84\xA0");
    EXPECT_EQ(view, "\x84\xA0");
    EXPECT_EQ(std::string("Нет"_cp866), "\x8D\xA5\xE2");
    EXPECT_STREQ(message.data(), std::string(message).c_str());
}

TEST(Cp866Literal, JoinsWithStrings) {
    std::string line = "   Файл"_cp866 + std::string(" : ");
    line += "Да"_cp866;
    EXPECT_EQ(line, "   \x94\xA0\xA9\xAB : \x84\xA0");
    EXPECT_EQ(std::string("x") + "Ы"_cp866, "x\x9B");
}

}  // namespace
}  // namespace platform
