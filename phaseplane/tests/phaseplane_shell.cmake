controllab_test(phaseplane_shell_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/delivered_files_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/help_lines_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/help_viewer_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/run_results_test.cpp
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

# The whole program played by a key script, a shot of every screen, in a folder of its own
# that holds the help file (the tour writes line.dat there).
set(phaseplane_tour_folder ${CMAKE_BINARY_DIR}/tests/phaseplane_program_run)
file(MAKE_DIRECTORY ${phaseplane_tour_folder} ${CMAKE_BINARY_DIR}/tests/phaseplane_program_shots)
configure_file(${PROJECT_SOURCE_DIR}/data/phaseplane/MAIN.HLP ${phaseplane_tour_folder}/MAIN.HLP
               COPYONLY)
add_test(NAME phaseplane_program
  COMMAND phaseplane --keys ${CMAKE_CURRENT_LIST_DIR}/phaseplane_program.keys
          --shots ${CMAKE_BINARY_DIR}/tests/phaseplane_program_shots
  WORKING_DIRECTORY ${phaseplane_tour_folder})

# What phaseplane says on standard error, each line under its name.
controllab_message_test(phaseplane_says_run_usage PROGRAM phaseplane STATUS 2 ARGS --run)
controllab_message_test(phaseplane_says_run_refused PROGRAM phaseplane STATUS 2 ARGS --run plant=9)
controllab_message_test(phaseplane_says_picture_failed PROGRAM phaseplane STATUS 1
  ARGS --run "plant=1 control=optimal" --png /nonexistent/run.png)
controllab_message_test(phaseplane_says_option_refused PROGRAM phaseplane STATUS 2 ARGS --shots)
controllab_message_test(phaseplane_says_key_script_used_up PROGRAM phaseplane STATUS 3 ARGS --keys -)
controllab_message_test(phaseplane_says_it_needs_a_display PROGRAM phaseplane STATUS 2)

# --help names every key of the batch mode, the describing function's too.
add_test(NAME phaseplane_help_names_the_batch_keys COMMAND phaseplane --help)
set_tests_properties(phaseplane_help_names_the_batch_keys PROPERTIES
  PASS_REGULAR_EXPRESSION "control=relay\\|optimal\\|line relay=1..7 a= b= line=[^\n]* X= Y= describing=0\\|1\""
  TIMEOUT 20)
