# Tests of the invlaplace computation. Boost.Multiprecision gives the 50-digit reference of
# calc_reference_test; without it that test is left out.
find_package(Boost QUIET)
set(calc_reference_sources)
if(Boost_FOUND)
  set(calc_reference_sources ${CMAKE_CURRENT_LIST_DIR}/calc_reference_test.cpp
                             ${CMAKE_CURRENT_LIST_DIR}/calc_compensated_horner_test.cpp)
else()
  message(STATUS "libboost-dev not found: the 50-digit reference test is not built")
endif()
controllab_test(invlaplace_calc_test
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/calc_input_rules_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/calc_number_text_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/calc_pole_report_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/calc_polynomial_roots_test.cpp
    ${calc_reference_sources}
    ${CMAKE_CURRENT_LIST_DIR}/calc_result_lines_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/calc_time_function_test.cpp
  LIBS invlaplace_calc $<$<BOOL:${Boost_FOUND}>:Boost::headers> platform_test_helpers)
