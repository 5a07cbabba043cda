add_executable(graphics_bench ${CMAKE_CURRENT_LIST_DIR}/graphics_bench.cpp)
target_link_libraries(graphics_bench PRIVATE platform_graphics benchmark::benchmark benchmark::benchmark_main)
