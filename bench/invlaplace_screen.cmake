add_executable(invlaplace_screen_bench ${CMAKE_CURRENT_LIST_DIR}/invlaplace_screen_bench.cpp)
target_link_libraries(invlaplace_screen_bench PRIVATE invlaplace_screen benchmark::benchmark
  benchmark::benchmark_main)
