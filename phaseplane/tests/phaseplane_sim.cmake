controllab_test(phaseplane_sim_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/hand_line_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/pixel_pen_test.cpp
  LIBS phaseplane_switching phaseplane_sim phaseplane_kit platform_testing)
