lm_add_benchmark(bench_rational SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/RationalNumber_bench.cpp
  DEPS lm_kalvorrules)
