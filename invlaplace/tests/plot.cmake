controllab_test(invlaplace_plot_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/plot_axes_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/plot_graph_screen_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/program_harness.cpp
  LIBS invlaplace_shell platform_testing)
