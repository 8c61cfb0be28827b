# The print benchmark renders through the host library's renderer and runs lindmoor-host over
# the plug-in where the build puts them.
if(TARGET checkLindmoor AND TARGET lindmoor-host)
  lm_add_benchmark(bench_print SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/Print_bench.cpp
    DEPS lindmoor-hostsim)
  add_dependencies(bench_print checkLindmoor lindmoor-host)
  target_compile_definitions(bench_print PRIVATE LM_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
    LM_PLUGIN_PATH="$<TARGET_FILE:checkLindmoor>" LM_HOST_PATH="$<TARGET_FILE:lindmoor-host>")
endif()
