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

# --help and wrong options are answered before any display is looked for.
add_test(NAME invlaplace_help COMMAND invlaplace --help)
set_tests_properties(invlaplace_help PROPERTIES
  ENVIRONMENT "DISPLAY=;WAYLAND_DISPLAY="
  TIMEOUT 10
  PASS_REGULAR_EXPRESSION "^usage: invlaplace \\[--keys FILE \\[--shots DIR\\] \\[--window\\]\\] \\[bw\\]\n.*--solve")
add_test(NAME invlaplace_keys_after_its_own_argument
  COMMAND sh -c "$<TARGET_FILE:invlaplace> bw --keys none.keys 2>&1; echo status $?")
set_tests_properties(invlaplace_keys_after_its_own_argument PROPERTIES
  TIMEOUT 10
  PASS_REGULAR_EXPRESSION "^invlaplace: --keys must come before the program's own arguments[^\n]*\nstatus 2\n$")

# What invlaplace says on standard error, each line under its name.
controllab_message_test(invlaplace_says_solve_usage PROGRAM invlaplace STATUS 2 ARGS --solve)
controllab_message_test(invlaplace_says_not_a_number PROGRAM invlaplace STATUS 2 ARGS --solve "1 x" "1 3 2")
controllab_message_test(invlaplace_says_negative_time PROGRAM invlaplace STATUS 2 ARGS --solve "1" "1 3 2" --at -1)
controllab_message_test(invlaplace_says_key_script_used_up PROGRAM invlaplace STATUS 3 ARGS --keys -)
controllab_message_test(invlaplace_says_it_needs_a_display PROGRAM invlaplace STATUS 2)
set(unusable_setup_folder ${CMAKE_BINARY_DIR}/tests/invlaplace_unusable_setup)
file(WRITE ${unusable_setup_folder}/setup.dat "1\r\n1 14 3 0 0 3 14 99\r\n0 1 1 0 0 1 1 1\r\n0.05\r\n")
controllab_message_test(invlaplace_says_its_setup_is_unusable PROGRAM invlaplace STATUS 1
  FOLDER ${unusable_setup_folder} ARGS --keys -)
