# The sidereal driver over the report files, as one interpretation pass runs it.
find_package(benchmark REQUIRED)
add_executable(sidereal_bench ${CMAKE_CURRENT_LIST_DIR}/sidereal_bench.cpp)
target_link_libraries(sidereal_bench PRIVATE zorvic_sidereal zorvic_report zorvic_chart_testing
  benchmark::benchmark_main)
