# Shared build helpers.
find_package(PkgConfig REQUIRED)
find_package(GTest REQUIRED)
include(GoogleTest)
find_package(nlohmann_json 3 REQUIRED)

# rc_test_optimisation(<target>): in the optimised builds, a test program's
# own files compile at -O1. They only drive the code under test, whose
# libraries keep the build's -O2; at -O2 a scenario test file takes about
# 1.7 times as long to compile (the attendance scenario's 44 s against 26 s)
# for no run time worth having.
function(rc_test_optimisation target)
  target_compile_options(${target} PRIVATE $<$<CONFIG:Release,RelWithDebInfo>:-O1>)
endfunction()

# Precompiled headers. Most files parse the JSON library's header (through
# engine/Json.h, which every wire record includes) and every test file
# GoogleTest's: compiled once per build by a target of its own, they are
# reused by every test program (rc_test_pch: GoogleTest's and the JSON
# library's) and, in the builds without optimisation (the sanitizer build),
# by every library and benchmark (rc_pch: the JSON library's). A target
# reusing one compiles with the same flags; a mismatch is reported by
# -Winvalid-pch. The libraries go without in the optimised builds: there the
# optimiser takes most of a file's compile, so the header saves little, and
# GCC 12 reports false array-bound overruns in std::string's inlined copies
# in a few files compiled with it at -O2 (not without it).
#
# Off by default: GCC writes a different precompiled header at each build
# (the same sources and flags give other bytes), and ccache takes the header's
# bytes into the key of every file that uses it, so a fresh clone's build
# would miss the cache for all of them however warm it is. In a build folder
# of one's own, where the header is built once, it saves 3 s or so of each
# test file's compile and 6 s under the sanitizers.
option(RC_PCH "Precompile the JSON library's and GoogleTest's headers" OFF)
if(CMAKE_BUILD_TYPE MATCHES "^(Release|RelWithDebInfo|MinSizeRel)$")
  set(rc_pch_libraries_default OFF)
else()
  set(rc_pch_libraries_default ON)
endif()
option(RC_PCH_LIBRARIES "Compile the libraries and benchmarks with the precompiled JSON header"
       ${rc_pch_libraries_default})
set(rc_pch_headers <nlohmann/json.hpp> <algorithm> <functional> <map> <memory> <optional> <string>
    <string_view> <unordered_map> <vector>)
if(RC_PCH)
  file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/rc_pch.cpp CONTENT "")
  if(RC_PCH_LIBRARIES)
    add_library(rc_pch STATIC ${CMAKE_BINARY_DIR}/rc_pch.cpp)
    target_link_libraries(rc_pch PRIVATE nlohmann_json::nlohmann_json)
    target_precompile_headers(rc_pch PRIVATE ${rc_pch_headers})
  endif()
  add_library(rc_test_pch STATIC ${CMAKE_BINARY_DIR}/rc_pch.cpp)
  target_link_libraries(rc_test_pch PRIVATE nlohmann_json::nlohmann_json GTest::gmock GTest::gtest)
  target_precompile_headers(rc_test_pch PRIVATE ${rc_pch_headers} <gtest/gtest.h> <gmock/gmock.h>)
  rc_test_optimisation(rc_test_pch)
endif()

# rc_use_pch(<target> [TESTS]): the target compiles with the shared
# precompiled header, the tests' one with TESTS.
function(rc_use_pch target)
  if(NOT RC_PCH)
    return()
  endif()
  if("TESTS" IN_LIST ARGN)
    target_precompile_headers(${target} REUSE_FROM rc_test_pch)
  elseif(RC_PCH_LIBRARIES)
    target_precompile_headers(${target} REUSE_FROM rc_pch)
  endif()
endfunction()

# ccache caches a file compiled with a precompiled header only when told
# that it cannot see the macros and time stamps the header fixes, and that
# the header file is newer than usual (it is made just before its users).
# Set for every compile it launches, so that each build folder caches,
# whatever the machine's ccache settings.
set(RC_CCACHE_SLOPPINESS pch_defines,time_macros,include_file_mtime,include_file_ctime)
if(RC_PCH AND CMAKE_CXX_COMPILER_LAUNCHER MATCHES "ccache$")
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env CCACHE_SLOPPINESS=${RC_CCACHE_SLOPPINESS}
      ${CMAKE_CXX_COMPILER_LAUNCHER})
endif()

# Batches. The files of one target share most of their headers (the standard
# library, the JSON library, the engine; in a test program the whole client
# and GoogleTest), and a file alone spends most of its compile parsing them
# and instantiating the same templates again: eight files compiled as one
# take about a third of the time of eight apart (a scenario test file takes
# 15 to 60 s alone under the sanitizers). On in the test script and CI; off by
# default, so that a change to one file in a build folder of one's own
# recompiles only that file. scripts/unity-groups.py keeps files that declare
# the same name at namespace scope (file-local helpers such as `BuildPopup`)
# in different batches, compiles alone a file that defines a macro, and
# batches a file with `using namespace` at file scope only with files that
# open the same namespaces; the batches are worked out again when a source
# changes.
option(RC_UNITY "Compile each target's files in batches" OFF)
set(RC_UNITY_BATCH 8 CACHE STRING "Files per batch when RC_UNITY is on")

# rc_unity(<target> <sources...>)
function(rc_unity target)
  if(NOT RC_UNITY)
    return()
  endif()
  execute_process(COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/scripts/unity-groups.py ${RC_UNITY_BATCH} ${ARGN}
                  OUTPUT_VARIABLE groups RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "scripts/unity-groups.py failed for ${target}")
  endif()
  string(REPLACE "\n" ";" groups "${groups}")
  foreach(line IN LISTS groups)
    if(line MATCHES "^([^\t]+)\t(.+)$")
      if(CMAKE_MATCH_1 STREQUAL "alone")
        set_source_files_properties(${CMAKE_MATCH_2} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
      else()
        set_source_files_properties(${CMAKE_MATCH_2} PROPERTIES UNITY_GROUP ${target}_${CMAKE_MATCH_1})
      endif()
    endif()
  endforeach()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
  # A type of a file's anonymous namespace used in its own classes (a test
  # fixture as the base of its tests): in a batch the file is an included
  # one, which GCC takes for a header and warns of.
  target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${ARGN})
endfunction()

# rc_library(<name> DIRS <folders...> DEPS <targets...>)
# One static library from every .cpp in the given folders (relative to the
# project root). Headers sit beside their sources; includes are written from
# the project root ("engine/GameObject.h").
function(rc_library name)
  cmake_parse_arguments(ARG "" "" "DIRS;DEPS;PRIVATE_DEPS" ${ARGN})
  set(sources)
  foreach(d ${ARG_DIRS})
    file(GLOB found CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${d}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  if(NOT sources)
    # A folder whose first sources have not landed yet still gives a target.
    set(placeholder ${CMAKE_CURRENT_BINARY_DIR}/${name}_empty.cpp)
    file(WRITE ${placeholder} "")
    list(APPEND sources ${placeholder})
  endif()
  add_library(${name} STATIC ${sources})
  rc_unity(${name} ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
  rc_use_pch(${name})
endfunction()

# rc_tests(<name> DIRS <folders...> DEPS <targets...>)
# One GoogleTest executable from every .cpp in the given test folders.
function(rc_tests name)
  cmake_parse_arguments(ARG "" "" "DIRS;DEPS" ${ARGN})
  set(sources)
  foreach(d ${ARG_DIRS})
    file(GLOB found CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${d}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gmock GTest::gtest_main)
  # Where tests find the bundled content when run without ctest.
  target_compile_definitions(${name} PRIVATE RC_SOURCE_DIR_DEFAULT="${PROJECT_SOURCE_DIR}")
  rc_unity(${name} ${sources})
  rc_test_optimisation(${name})
  rc_use_pch(${name} TESTS)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
    PROPERTIES ENVIRONMENT "RC_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
endfunction()
