controllab_test(invlaplace_shell_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/shell_settings_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/shell_text_writer_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/shell_field_editor_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/shell_program_harness.cpp
          ${CMAKE_CURRENT_LIST_DIR}/shell_program_test.cpp
  LIBS invlaplace_plot invlaplace_shell)
