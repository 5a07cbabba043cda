controllab_test(firno_prep_test
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/preparation_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/protocol_test.cpp
  LIBS firno_prep platform_test_helpers)
target_compile_definitions(firno_prep_test PRIVATE FIRNO_WEIGHT_FOLDER="${CONTROLLAB_BIN_DIR}")
add_dependencies(firno_prep_test smoothing_weight_files)
