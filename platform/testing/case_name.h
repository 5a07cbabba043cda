#pragma once
// Names of the cases of a parameterised test, for the test list: "3_two_poles" from the case's
// index and a few words about it (letters and digits kept, the rest joined by '_').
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
