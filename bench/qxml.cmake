lm_add_benchmark(bench_qxml SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/QXMLReader_bench.cpp
  DEPS lm_kalvorrules)
