# The end-to-end benchmark loads the plug-in from where the build puts it.
if(TARGET checkLindmoor)
  # The schema support gives the header stand-in that xmllint gets beside the served schemas.
  lm_add_benchmark(bench_end_to_end SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/EndToEnd_bench.cpp
    ${CMAKE_SOURCE_DIR}/tests/comp/vopaixu2/support/SchemaTestSupport.cpp
    DEPS lindmoor-hostsim XercesC::XercesC ZLIB::ZLIB)
  add_dependencies(bench_end_to_end checkLindmoor)
  target_compile_definitions(bench_end_to_end PRIVATE
    LM_SOURCE_DIR="${CMAKE_SOURCE_DIR}" LM_PLUGIN_PATH="$<TARGET_FILE:checkLindmoor>")
endif()
