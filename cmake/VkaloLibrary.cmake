# One static library per folder: its sources are the folder's .cpp files,
# its tests the .cpp files of tests/ beside them, its benchmarks (with
# VKALO_BUILD_BENCH) those of bench/.
#
#   vkalo_library(<name> [WINDOWS] [DEPENDS lib...] [PRIVATE_DEPENDS lib...]
#                 [TEST_DEPENDS lib...] [PRIVATE_HEADERS])
#
# A library's headers are reached as "<folder>/<file>.h" from the top of the
# source tree, but only by what links the library: each library has an
# include root of its own in the build tree that holds its folder alone, so
# an include of a folder the library may not use fails to compile.
# PRIVATE_HEADERS keeps the root to the library and its tests.
#
# Tests run under the test main without windows, unless WINDOWS: then they
# get a QApplication on the offscreen screen and the file-dialog responder.
#
# With VKALO_BUILD_FUZZERS, each .cpp of fuzz/ beside them (a program's too)
# is a libFuzzer target of its own, named after its file, linked with the
# library and its test dependencies (the shared test models). Benchmarks
# and fuzz targets link no GoogleTest: they build without the tests.

# Compiles <target>, of the sources of <folder>, as a unity build when the
# folder is one of VKALO_UNITY_FOLDERS (cmake/VkaloUnity.cmake), but the
# sources of VKALO_UNITY_SEPARATE.
function(vkalo_unity target folder)
  if(NOT VKALO_UNITY OR NOT folder IN_LIST VKALO_UNITY_FOLDERS)
    return()
  endif()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${VKALO_UNITY_BATCH_SIZE})
  # GCC takes a test fixture of an unnamed namespace, included into the
  # batch's source, for a type of a header.
  target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
  foreach(source ${VKALO_UNITY_SEPARATE})
    get_filename_component(source_folder ${source} DIRECTORY)
    if(source_folder STREQUAL folder)
      set_source_files_properties(${PROJECT_SOURCE_DIR}/${source} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
    endif()
  endforeach()
endfunction()

# The include root of <target> that holds <folder> of the source tree.
function(vkalo_include_root target folder visibility)
  set(root ${PROJECT_BINARY_DIR}/include-roots/${target})
  get_filename_component(parent ${root}/${folder} DIRECTORY)
  file(MAKE_DIRECTORY ${parent})
  if(NOT EXISTS ${root}/${folder})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${root}/${folder} SYMBOLIC)
  endif()
  target_include_directories(${target} ${visibility} ${root})
endfunction()

# The options of the tests' own sources.
function(vkalo_test_compile_options target)
  if(NOT VKALO_OPTIMIZE_TESTS)
    # The code under test keeps its optimisation; the tests' own sources,
    # mostly assertions, compile much faster without it.
    target_compile_options(${target} PRIVATE -O0)
  endif()
  # ccache caches sources compiled with a precompiled header when GCC names
  # the header in its preprocessed output.
  target_compile_options(${target} PRIVATE -fpch-preprocess)
endfunction()

# The headers that test sources include most, precompiled once for every
# test program and compiled as the tests' own sources are (so made before
# the first test program): GoogleTest and the standard library's most used
# in vkalo_test_headers; vkalo_test_headers_qt adds the Qt headers of the
# platform's tests of its widgets.
function(vkalo_test_headers)
  set(headers <gtest/gtest.h> <algorithm> <cmath> <cstring> <functional> <memory> <string> <vector>)
  set(source ${PROJECT_SOURCE_DIR}/platform/testsupport/TestHeaders.cpp)
  add_library(vkalo_test_headers OBJECT ${source})
  target_link_libraries(vkalo_test_headers PRIVATE GTest::gtest)
  target_precompile_headers(vkalo_test_headers PRIVATE ${headers})
  vkalo_test_compile_options(vkalo_test_headers)

  add_library(vkalo_test_headers_qt OBJECT ${source})
  target_link_libraries(vkalo_test_headers_qt PRIVATE GTest::gtest Qt6::Widgets Qt6::Gui Qt6::PrintSupport)
  target_precompile_headers(vkalo_test_headers_qt PRIVATE ${headers} <QApplication> <QImage> <QKeyEvent>
    <QMouseEvent> <QTimer> <QWidget>)
  vkalo_test_compile_options(vkalo_test_headers_qt)
endfunction()

# Test executable <name>_tests of the .cpp files of tests/ in the current
# folder, linked to <library>.
function(vkalo_tests name library windows)
  file(GLOB test_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tests/*.cpp)
  if(NOT VKALO_BUILD_TESTS OR NOT test_sources)
    return()
  endif()
  add_executable(${name}_tests ${test_sources})
  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  vkalo_unity(${name}_tests ${folder}/tests)
  if(windows)
    set(test_main vkalo_test_main_windows)
  else()
    set(test_main vkalo_test_main)
  endif()
  target_link_libraries(${name}_tests PRIVATE ${library} ${test_main} vkalo_testsupport ${ARGN}
    GTest::gtest GTest::gmock)
  vkalo_test_compile_options(${name}_tests)
  # The precompiled GoogleTest and standard headers, with Qt's for the tests
  # that look at widgets.
  if(vkalo_platform_qt_headers IN_LIST ARGN)
    target_precompile_headers(${name}_tests REUSE_FROM vkalo_test_headers_qt)
  else()
    target_precompile_headers(${name}_tests REUSE_FROM vkalo_test_headers)
  endif()
  vkalo_register_tests(${name}_tests)
endfunction()

# Registers test program <target> with ctest. By default the program runs as
# the few processes of its GoogleTest shards (<target>_shard_<i>_of_<n>), the
# number from its time in VKALO_TEST_SECONDS; a failing test is named in the
# shard's output. With VKALO_CTEST_EACH_TEST each test is a ctest test of
# its own, found by listing the program's tests when ctest runs.
function(vkalo_register_tests target)
  set(environment "VKALO_TEST_OUTPUT=${PROJECT_BINARY_DIR}/test-output")
  if(VKALO_CTEST_EACH_TEST)
    gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST
      WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
      PROPERTIES ENVIRONMENT "${environment}")
    return()
  endif()
  set(seconds 1)
  foreach(entry ${VKALO_TEST_SECONDS})
    if(entry MATCHES "^${target}=([0-9]+)$")
      set(seconds ${CMAKE_MATCH_1})
    endif()
  endforeach()
  math(EXPR shards "(${seconds} + ${VKALO_TEST_SHARD_SECONDS} - 1) / ${VKALO_TEST_SHARD_SECONDS}")
  if(shards LESS 1)
    set(shards 1)
  endif()
  # The cost lets ctest start the longest shards first on a fresh build
  # folder; later runs use the times ctest measured.
  math(EXPR cost "${seconds} / ${shards}")
  math(EXPR last "${shards} - 1")
  foreach(index RANGE ${last})
    math(EXPR number "${index} + 1")
    set(test ${target}_shard_${number}_of_${shards})
    add_test(NAME ${test} COMMAND ${target} WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
    set_tests_properties(${test} PROPERTIES COST ${cost}
      ENVIRONMENT "${environment};GTEST_TOTAL_SHARDS=${shards};GTEST_SHARD_INDEX=${index}")
  endforeach()
endfunction()

function(vkalo_library name)
  cmake_parse_arguments(ARG "WINDOWS;PRIVATE_HEADERS" "" "DEPENDS;PRIVATE_DEPENDS;TEST_DEPENDS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  file(GLOB headers CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  add_library(${name} STATIC ${sources} ${headers})
  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  if(ARG_PRIVATE_HEADERS)
    vkalo_include_root(${name} ${folder} PRIVATE)
  else()
    vkalo_include_root(${name} ${folder} PUBLIC)
  endif()
  target_link_libraries(${name} PUBLIC ${ARG_DEPENDS} PRIVATE ${ARG_PRIVATE_DEPENDS})
  vkalo_unity(${name} ${folder})

  vkalo_tests(${name} ${name} "${ARG_WINDOWS}" ${ARG_TEST_DEPENDS})
  if(VKALO_BUILD_TESTS AND TARGET ${name}_tests AND ARG_PRIVATE_HEADERS)
    target_include_directories(${name}_tests PRIVATE ${PROJECT_BINARY_DIR}/include-roots/${name})
  endif()

  # The benchmarks of bench/ beside them: one program, <name>_bench.
  file(GLOB bench_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/bench/*.cpp)
  if(VKALO_BUILD_BENCH AND bench_sources)
    add_executable(${name}_bench ${bench_sources})
    target_link_libraries(${name}_bench PRIVATE ${name} vkalo_platform_offscreen ${ARG_TEST_DEPENDS} benchmark::benchmark)
    if(ARG_PRIVATE_HEADERS)
      target_include_directories(${name}_bench PRIVATE ${PROJECT_BINARY_DIR}/include-roots/${name})
    endif()
  endif()

  vkalo_fuzz_targets(${name} ${ARG_TEST_DEPENDS})
endfunction()

# With VKALO_BUILD_FUZZERS, a libFuzzer target of each .cpp of fuzz/ in the
# current folder, named after its file and linked to <library> and the
# libraries that follow.
function(vkalo_fuzz_targets library)
  file(GLOB fuzz_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/fuzz/*.cpp)
  if(NOT VKALO_BUILD_FUZZERS)
    return()
  endif()
  foreach(fuzz_source ${fuzz_sources})
    get_filename_component(fuzz_name ${fuzz_source} NAME_WE)
    add_executable(${fuzz_name} ${fuzz_source})
    target_link_libraries(${fuzz_name} PRIVATE ${library} vkalo_platform_offscreen ${ARGN})
    target_link_options(${fuzz_name} PRIVATE -fsanitize=fuzzer)
  endforeach()
endfunction()

# A program: the folder's .cpp files but main.cpp in a library that its
# tests and benchmarks share, and the executable of main.cpp.
#
#   vkalo_program(<name> [DEPENDS lib...] [TEST_DEPENDS lib...])
function(vkalo_program name)
  cmake_parse_arguments(ARG "" "" "DEPENDS;TEST_DEPENDS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  file(GLOB headers CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  list(REMOVE_ITEM sources ${CMAKE_CURRENT_SOURCE_DIR}/main.cpp)
  add_library(${name}_program STATIC ${sources} ${headers})
  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  vkalo_include_root(${name}_program ${folder} PUBLIC)
  target_link_libraries(${name}_program PUBLIC ${ARG_DEPENDS})
  vkalo_unity(${name}_program ${folder})

  add_executable(${name} main.cpp)
  target_link_libraries(${name} PRIVATE ${name}_program)
  # The programs stand side by side, as installed: a program opens another
  # one's document by starting it from its own folder.
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

  vkalo_tests(${name} ${name}_program TRUE ${ARG_TEST_DEPENDS})
  # The tests start the program's own executable, or read it.
  if(TARGET ${name}_tests)
    target_compile_definitions(${name}_tests PRIVATE VKALO_PROGRAM_FILE="$<TARGET_FILE:${name}>")
    add_dependencies(${name}_tests ${name})
  endif()

  # The benchmarks of bench/ beside them: one program, <name>_bench.
  file(GLOB bench_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/bench/*.cpp)
  if(VKALO_BUILD_BENCH AND bench_sources)
    add_executable(${name}_bench ${bench_sources})
    target_link_libraries(${name}_bench PRIVATE ${name}_program vkalo_platform_offscreen ${ARG_TEST_DEPENDS}
                                                benchmark::benchmark)
  endif()
  # A program's fuzz targets read its documents as the framework's test
  # program opens a file.
  vkalo_fuzz_targets(${name}_program vkalo_framework_testprogram ${ARG_TEST_DEPENDS})
endfunction()
