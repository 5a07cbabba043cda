controllab_test(phaseplane_theory_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/describing_function_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/theory_runs_test.cpp
  LIBS phaseplane_theory platform_testing)
