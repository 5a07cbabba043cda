controllab_test(firno_ident_test
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/approximation_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/areas_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/finite_results_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/identification_study_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/response_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/roots_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/sample_data_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/statistics_test.cpp
  LIBS firno_shell firno_ident platform_testing)
target_compile_definitions(firno_ident_test PRIVATE
  FIRNO_GOLDEN_FOLDER="${CMAKE_CURRENT_LIST_DIR}/golden"
  FIRNO_SAMPLE_FOLDER="${PROJECT_SOURCE_DIR}/data/firno")
