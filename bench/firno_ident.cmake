add_executable(firno_ident_bench ${CMAKE_CURRENT_LIST_DIR}/firno_ident_bench.cpp)
target_link_libraries(firno_ident_bench PRIVATE firno_ident firno_report benchmark::benchmark benchmark::benchmark_main)
