#pragma once
// Names of the cases of a parameterised test, for the test list: "3_two_poles" from the case's
// index and a few words about it (letters and digits kept, signs spelt out: "-.5" gives
// "minus_point_5", the rest joined by '_'; "empty" and "blank" for texts without a word).
//
//   INSTANTIATE_TEST_SUITE_P(Cases, Suite, ::testing::Values(...), [](const auto& info) {
//       return platform::testing::caseName(info.index, info.param.text);
//   });

#include <cstddef>
#include <string>
#include <string_view>

namespace platform::testing {

std::string caseName(std::size_t index, std::string_view description);

}  // namespace platform::testing
