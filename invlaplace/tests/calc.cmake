# Tests of the invlaplace computation; Eigen is the independent reference of calc_reference_test.
find_package(Eigen3 REQUIRED NO_MODULE)
controllab_test(invlaplace_calc_test
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/calc_input_rules_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/calc_number_text_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/calc_polynomial_roots_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/calc_reference_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/calc_result_lines_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/calc_time_function_test.cpp
  LIBS invlaplace_calc Eigen3::Eigen)
