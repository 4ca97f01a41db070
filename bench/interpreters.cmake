# The interpreter programs: the prologue (the exchange files read, the rule
# tables compiled), kentrel's scan, and the programs from start to end.
find_package(benchmark REQUIRED)
add_executable(interpreters_bench ${CMAKE_CURRENT_LIST_DIR}/interpreters_bench.cpp)
target_link_libraries(interpreters_bench PRIVATE zorvic_opvik zorvic_moon zorvic_kentrel zorvic_interpreter_testing zorvic_process
  benchmark::benchmark_main)
add_dependencies(interpreters_bench moon telkin maskar sarnik nelvor varmo dorsel kentrel opvik)
target_compile_definitions(interpreters_bench PRIVATE ZORVIC_PROGRAMS_DIR="$<TARGET_FILE_DIR:opvik>")
