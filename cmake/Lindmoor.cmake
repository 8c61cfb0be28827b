# lm_expose(<target> <PUBLIC|INTERFACE> <path>...)
# Makes the given folders or headers (relative to the source root) includable through the target
# and nothing else: each target gets its own include root under the build folder holding links to
# just these paths, and a consumer sees only the roots of the targets it declares. An include of a
# folder that is not a declared dependency therefore fails to compile.
function(lm_expose target scope)
  set(root ${CMAKE_BINARY_DIR}/include/${target})
  foreach(path ${ARGN})
    get_filename_component(parent ${root}/${path} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${path} ${root}/${path} SYMBOLIC)
  endforeach()
  target_include_directories(${target} ${scope} ${root})
endfunction()

# lm_add_library(<target> DIRS <dir>... [DEPS <target>...] [EXCLUDE <file>...])
# A static library made of every .cpp below the given folders (tests excluded), so that adding a
# source file needs no build-file change. Its folders are includable by itself and by whoever
# links it; DEPS are the layers below it, and only their headers are visible to it. EXCLUDE names
# sources (relative to the source root) that a library of their own builds.
function(lm_add_library target)
  cmake_parse_arguments(ARG "" "" "DIRS;DEPS;EXCLUDE" ${ARGN})
  set(sources)
  foreach(dir ${ARG_DIRS})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  list(FILTER sources EXCLUDE REGEX "_test\\.cpp$")
  foreach(file ${ARG_EXCLUDE})
    list(REMOVE_ITEM sources ${CMAKE_SOURCE_DIR}/${file})
  endforeach()
  if(sources)
    add_library(${target} STATIC ${sources})
    lm_expose(${target} PUBLIC ${ARG_DIRS})
    target_link_libraries(${target} PUBLIC ${ARG_DEPS})
  else()
    add_library(${target} INTERFACE)
    lm_expose(${target} INTERFACE ${ARG_DIRS})
    target_link_libraries(${target} INTERFACE ${ARG_DEPS})
  endif()
endfunction()

# lm_discover_tests(<target>)
# Makes each test of a GoogleTest executable a CTest test of its own. A test that does not end
# fails after LM_TEST_TIMEOUT seconds instead of holding up the suite: several times the slowest
# test's time under the sanitizers, so that only a test that hangs reaches it.
set(LM_TEST_TIMEOUT 300)
function(lm_discover_tests target)
  gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST
    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR} DISCOVERY_TIMEOUT 60
    PROPERTIES TIMEOUT ${LM_TEST_TIMEOUT})
endfunction()

# lm_add_tests(<target> DIRS <dir>... [DEPS <target>...])
# One test executable per layer, from every .cpp below the given test folders.
function(lm_add_tests target)
  cmake_parse_arguments(ARG "" "" "DIRS;DEPS" ${ARGN})
  set(sources)
  foreach(dir ${ARG_DIRS})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  if(NOT sources)
    return()
  endif()
  add_executable(${target} ${sources})
  target_link_libraries(${target} PRIVATE ${ARG_DEPS} lm_test_support GTest::gtest GTest::gmock)
  target_compile_definitions(${target} PRIVATE
    LM_SOURCE_DIR="${CMAKE_SOURCE_DIR}" LM_BINARY_DIR="${CMAKE_BINARY_DIR}")
  lm_discover_tests(${target})
endfunction()

# lm_read_datasets(<all> <validated>)
# The dataset names of resources/Datasets.def (KTTAnmeldungHH_3 ...), all of them and those whose
# validator is built, in the order of the list.
function(lm_read_datasets all validated)
  set(def ${CMAKE_SOURCE_DIR}/resources/Datasets.def)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${def})
  file(STRINGS ${def} lines REGEX "^DATASET\\(")
  set(names)
  set(built)
  foreach(line ${lines})
    if(NOT line MATCHES "^DATASET\\(([A-Za-z0-9_]+), *([a-z0-9_]+), *([A-Za-z0-9_]+), *([01])\\)")
      message(FATAL_ERROR "resources/Datasets.def: cannot read '${line}'")
    endif()
    list(APPEND names ${CMAKE_MATCH_1})
    if(CMAKE_MATCH_4 STREQUAL "1")
      list(APPEND built ${CMAKE_MATCH_1})
    endif()
  endforeach()
  set(${all} ${names} PARENT_SCOPE)
  set(${validated} ${built} PARENT_SCOPE)
endfunction()
