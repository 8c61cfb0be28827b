lm_add_benchmark(bench_field_iteration SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/FieldIteration_bench.cpp
  DEPS lm_kalvorrules)
