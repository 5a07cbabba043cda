controllab_test(phaseplane_kit_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/cards_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/number_field_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/pixel_pen_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/plot_axes_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/plot_frame_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/window_label_test.cpp
  LIBS phaseplane_kit platform_testing)
