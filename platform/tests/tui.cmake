# Tests of the text-mode framework, and its demo program.
set(here ${CMAKE_CURRENT_LIST_DIR})

add_executable(tui_demo ${here}/tui_demo_program.cpp)
target_link_libraries(tui_demo PRIVATE platform_tui platform_host)
set_target_properties(tui_demo PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)

controllab_test(platform_tui_tests
  SOURCES ${here}/tui_menu_test.cpp ${here}/tui_dialog_test.cpp ${here}/tui_file_dialog_test.cpp ${here}/tui_editor_test.cpp
  LIBS platform_tui platform_testing)
