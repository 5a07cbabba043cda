controllab_test(firno_shell_test
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/shell_commands_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/shell_lab_actions_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/shell_program_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/shell_nothing_lost_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/shell_killed_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/study_actions_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/study_command_test.cpp
  LIBS firno_shell platform_testing)
target_compile_definitions(firno_shell_test PRIVATE
  FIRNO_WEIGHT_FOLDER="${CONTROLLAB_BIN_DIR}"
  FIRNO_SAMPLE_FOLDER="${PROJECT_SOURCE_DIR}/data/firno"
  FIRNO_GOLDEN_FOLDER="${CMAKE_CURRENT_LIST_DIR}/golden")
add_dependencies(firno_shell_test smoothing_weight_files firno)

# What firno says on standard error, each line under its name: batch refusals, a refused option,
# a key script it cannot read or uses up, no display, arguments it does not take.
controllab_message_test(firno_says_approximate_usage PROGRAM firno STATUS 2 ARGS --approximate)
controllab_message_test(firno_says_kind_refused PROGRAM firno STATUS 2 ARGS --approximate 9 x.dat)
controllab_message_test(firno_says_data_file_missing PROGRAM firno STATUS 2
  ARGS --approximate 2 /nonexistent/x.dat)
controllab_message_test(firno_says_no_output_folder PROGRAM firno STATUS 2
  ARGS --approximate 2 ${PROJECT_SOURCE_DIR}/data/firno/Thermal2.dat --out /nonexistent)
controllab_message_test(firno_says_model_refused PROGRAM firno STATUS 1
  ARGS --approximate 2 ${PROJECT_SOURCE_DIR}/data/firno/Overshot.dat --out ${CMAKE_BINARY_DIR}/tests)
controllab_message_test(firno_says_option_refused PROGRAM firno STATUS 2 ARGS --bogus)
controllab_message_test(firno_says_key_script_unreadable PROGRAM firno STATUS 2 ARGS --keys /nonexistent.keys)
controllab_message_test(firno_says_key_script_used_up PROGRAM firno STATUS 3 ARGS --keys -)
controllab_message_test(firno_says_no_arguments_taken PROGRAM firno STATUS 2 ARGS --keys - extra)
controllab_message_test(firno_says_it_needs_a_display PROGRAM firno STATUS 2)
# Started by another name, it says that name.
add_test(NAME firno_says_the_name_it_was_started_by
  COMMAND sh -c "ln -sf \"$0\" lab_under_another_name && ./lab_under_another_name --approximate </dev/null 2>&1 >/dev/null; echo status $?"
          $<TARGET_FILE:firno>)
set_tests_properties(firno_says_the_name_it_was_started_by PROPERTIES
  TIMEOUT 20 PASS_REGULAR_EXPRESSION "^(lab_under_another_name: [^\n]*\n)+status 2\n$")
