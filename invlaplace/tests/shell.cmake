controllab_test(invlaplace_shell_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/program_harness.cpp
          ${CMAKE_CURRENT_LIST_DIR}/shell_program_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/shell_solve_command_test.cpp
  LIBS invlaplace_shell platform_testing)

# The version line is told by the program itself, without a display or a key script.
add_test(NAME invlaplace_version_without_display COMMAND invlaplace @)
set_tests_properties(invlaplace_version_without_display PROPERTIES
  ENVIRONMENT "DISPLAY=;WAYLAND_DISPLAY="
  TIMEOUT 10
  PASS_REGULAR_EXPRESSION "^ЛИР, версия 1.0, кафедра ТАУ.\n$")
