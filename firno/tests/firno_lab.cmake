controllab_test(firno_lab_test
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/lab_files_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/smoothing_weights_test.cpp
  LIBS firno_lab platform_test_helpers)
target_compile_definitions(firno_lab_test PRIVATE FIRNO_WEIGHT_FOLDER="${CONTROLLAB_BIN_DIR}")
add_dependencies(firno_lab_test smoothing_weight_files)
