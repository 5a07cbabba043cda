controllab_test(phaseplane_shell_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/delivered_files_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/help_lines_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/help_viewer_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/show_help_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/title_lines_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/title_screen_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/viewer_position_test.cpp
  LIBS phaseplane_shell platform_testing)
target_compile_definitions(phaseplane_shell_tests PRIVATE
  PHASEPLANE_DELIVERED_FOLDER="${CONTROLLAB_BIN_DIR}")

controllab_test(phaseplane_program_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/program_flow_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/screen_run_test.cpp
  LIBS phaseplane_shell platform_host platform_testing)
