controllab_test(invlaplace_shell_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/shell_settings_test.cpp
  LIBS invlaplace_shell)
