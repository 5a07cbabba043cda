# Tests of the text layer: CP866, the literal helper, number forms, tidying and reading, DOS paths,
# text lines and whole files.
controllab_test(platform_text_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/cp866_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/cp866_literal_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/number_format_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/number_reading_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/dos_path_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/link_guard_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/quoted_word_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/text_lines_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/tidy_number_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/whole_file_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/whole_number_test.cpp
  LIBS platform_text platform_testing)
