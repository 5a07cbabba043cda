controllab_test(firno_shell_test
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/shell_commands_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/shell_lab_actions_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/shell_program_test.cpp
  LIBS firno_shell platform_testing)
target_compile_definitions(firno_shell_test PRIVATE
  FIRNO_WEIGHT_FOLDER="${CONTROLLAB_BIN_DIR}"
  FIRNO_SAMPLE_FOLDER="${PROJECT_SOURCE_DIR}/data/firno"
  FIRNO_GOLDEN_FOLDER="${CMAKE_CURRENT_LIST_DIR}/golden")
add_dependencies(firno_shell_test smoothing_weight_files)
