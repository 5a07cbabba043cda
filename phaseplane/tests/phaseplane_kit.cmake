controllab_test(phaseplane_kit_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/plot_axes_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/tidy_number_test.cpp
  LIBS phaseplane_kit)
