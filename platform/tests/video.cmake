# Tests of the display: modes, screens, palette and rendering.
controllab_test(platform_video_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/display_test.cpp ${CMAKE_CURRENT_LIST_DIR}/render_test.cpp
  LIBS platform_video)
