controllab_test(firno_report_test
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/report_approximation_lines_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/report_graph_views_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/report_printing_test.cpp
  LIBS firno_report platform_testing)
