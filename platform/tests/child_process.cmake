# Tests of running another program of the system.
controllab_test(platform_child_process_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/child_process_test.cpp
  LIBS platform_machine)
