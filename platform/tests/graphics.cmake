# Tests of the drawing library, pixel by pixel.
set(here ${CMAKE_CURRENT_LIST_DIR})
controllab_test(platform_graphics_tests
  SOURCES ${here}/graphics_lines_test.cpp ${here}/graphics_fills_test.cpp ${here}/graphics_circles_test.cpp
    ${here}/graphics_viewport_test.cpp ${here}/graphics_text_test.cpp
  LIBS platform_graphics platform_text)
