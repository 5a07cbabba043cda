controllab_test(firno_shell_test
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/shell_commands_test.cpp
  LIBS firno_shell)
