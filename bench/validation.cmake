lm_add_benchmark(bench_validation SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/Validation_bench.cpp
  DEPS lm_kalvorrules)
