controllab_test(invlaplace_plot_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/plot_axes_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/plot_graph_screen_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/shell_program_harness.cpp
  LIBS invlaplace_plot)
