# Tests of the console, the keyboard and the hosts.
set(here ${CMAKE_CURRENT_LIST_DIR})
find_package(SDL2 REQUIRED)
find_package(PNG REQUIRED)

controllab_test(platform_console_tests SOURCES ${here}/console_test.cpp ${here}/boxes_test.cpp LIBS platform_console platform_testing)
controllab_test(platform_keyboard_tests SOURCES ${here}/keyboard_test.cpp LIBS platform_keyboard)
controllab_test(platform_host_tests
  SOURCES ${here}/key_script_test.cpp ${here}/script_host_test.cpp ${here}/program_test.cpp ${here}/picture_area_test.cpp
          ${here}/sdl_window_test.cpp ${here}/program_messages_test.cpp ${here}/dom_keys_test.cpp
  LIBS platform_window platform_host platform_text SDL2::SDL2 PNG::PNG)

# The window test starts this program under Xvfb.
add_executable(host_echo ${here}/host_echo_program.cpp)
target_link_libraries(host_echo PRIVATE platform_host)
set_target_properties(host_echo PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
controllab_test(platform_window_tests SOURCES ${here}/window_end_to_end_test.cpp LIBS PNG::PNG)
target_compile_definitions(platform_window_tests PRIVATE HOST_ECHO_PROGRAM="$<TARGET_FILE:host_echo>"
                           TUI_DEMO_PROGRAM="$<TARGET_FILE:tui_demo>")
add_dependencies(platform_window_tests host_echo tui_demo controllab_window)

controllab_test(platform_testing_tests SOURCES ${here}/testing_test.cpp LIBS platform_testing PNG::PNG)
