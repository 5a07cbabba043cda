controllab_test(bitmap_fonts_test
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/bitmap_fonts_test.cpp
  LIBS platform_fonts)

find_package(PNG REQUIRED)
controllab_test(stroked_fonts_test
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/stroked_fonts_test.cpp
  LIBS platform_fonts PNG::PNG)
