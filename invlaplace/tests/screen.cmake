controllab_test(invlaplace_screen_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/screen_dump_encoder_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/screen_dump_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/screen_field_editor_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/screen_help_file_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/screen_settings_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/screen_text_writer_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/program_harness.cpp
  LIBS invlaplace_shell platform_testing)
target_compile_definitions(invlaplace_screen_tests PRIVATE
  INVLAPLACE_HELP_SOURCE="${PROJECT_SOURCE_DIR}/data/invlaplace/invlaplace_help.txt")
