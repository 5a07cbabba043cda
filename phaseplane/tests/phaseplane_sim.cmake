find_package(Eigen3 REQUIRED NO_MODULE)
controllab_test(phaseplane_sim_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/free_motion_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/hand_line_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/optimal_run_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/relay_rules_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/relay_run_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/sliding_run_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/switch_events_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/switching_curves_test.cpp
  LIBS phaseplane_switching phaseplane_sim Eigen3::Eigen platform_test_helpers)
controllab_test(phaseplane_run_command_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/run_command_test.cpp
  LIBS phaseplane_shell platform_testing)
