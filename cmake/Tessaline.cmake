# Shared build rules: every module folder is one library target, its tests
# one executable registered with CTest. Our own code builds with warnings as
# errors; third-party headers are included as SYSTEM so they cannot trip it.

set(TESSALINE_WARNINGS -Wall -Wextra -Wpedantic -Werror -Wno-unused-parameter)

# tessaline_library(<target> SOURCES ... [DEPS ...])
function(tessaline_library target)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_library(${target} STATIC ${ARG_SOURCES})
  target_compile_options(${target} PRIVATE ${TESSALINE_WARNINGS})
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${target} PUBLIC ${ARG_DEPS})
endfunction()

# tessaline_tests(<target> SOURCES ... [DEPS ...] [SHARDS n]): with SHARDS,
# CTest runs the executable as n tests, each a share of its cases, so a long
# executable does not hold up a parallel run.
function(tessaline_tests target)
  cmake_parse_arguments(ARG "" "SHARDS" "SOURCES;DEPS" ${ARGN})
  if(NOT BUILD_TESTING)
    return()
  endif()
  add_executable(${target} ${ARG_SOURCES})
  target_compile_options(${target} PRIVATE ${TESSALINE_WARNINGS})
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(${target} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gtest_main)
  if(NOT ARG_SHARDS)
    add_test(NAME ${target} COMMAND ${target})
    set_tests_properties(${target} PROPERTIES TIMEOUT 600
      ENVIRONMENT "TESSALINE_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
    return()
  endif()
  math(EXPR last "${ARG_SHARDS} - 1")
  foreach(index RANGE ${last})
    add_test(NAME ${target}_${index} COMMAND ${target})
    set_tests_properties(${target}_${index} PROPERTIES TIMEOUT 600
      ENVIRONMENT "TESSALINE_SOURCE_DIR=${PROJECT_SOURCE_DIR};GTEST_TOTAL_SHARDS=${ARG_SHARDS};GTEST_SHARD_INDEX=${index}")
  endforeach()
endfunction()

# tessaline_embed(<target> <symbol> <file>...): compiles text files (a
# resource script, a corpus, a manifest) into the program, so the binary
# needs no files beside it at run time. Several files are joined in the
# order given, a line end between them.
function(tessaline_embed target symbol)
  set(files "")
  foreach(file ${ARGN})
    get_filename_component(abs ${file} ABSOLUTE)
    list(APPEND files ${abs})
  endforeach()
  string(REPLACE ";" "|" joined "${files}")
  set(out ${CMAKE_CURRENT_BINARY_DIR}/embed_${symbol}.cpp)
  add_custom_command(OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} "-DIN=${joined}" -DOUT=${out} -DSYMBOL=${symbol}
            -P ${PROJECT_SOURCE_DIR}/cmake/Embed.cmake
    DEPENDS ${files} ${PROJECT_SOURCE_DIR}/cmake/Embed.cmake
    VERBATIM)
  target_sources(${target} PRIVATE ${out})
endfunction()

# tessaline_fuzz_target(<name> SOURCES ... [DEPS ...] CORPUS <folder>): a
# fuzz target, LLVMFuzzerTestOneInput over one input. With TESSALINE_FUZZ
# (clang) it is a libFuzzer program that `make fuzz` runs for a while;
# otherwise a replayer of the stored inputs. Either way CTest runs it over
# its stored corpus, so an input that once crashed it stays a test.
add_custom_target(fuzz_targets)
function(tessaline_fuzz_target name)
  cmake_parse_arguments(ARG "" "CORPUS" "SOURCES;DEPS" ${ARGN})
  get_filename_component(corpus ${ARG_CORPUS} ABSOLUTE)
  if(TESSALINE_FUZZ)
    add_executable(${name} ${ARG_SOURCES})
    target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  else()
    add_executable(${name} ${ARG_SOURCES} ${PROJECT_SOURCE_DIR}/cmake/fuzz_replay_main.cpp)
  endif()
  target_compile_options(${name} PRIVATE ${TESSALINE_WARNINGS})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/fuzz)
  add_dependencies(fuzz_targets ${name})
  file(GENERATE OUTPUT ${CMAKE_BINARY_DIR}/fuzz/${name}.corpus CONTENT "${corpus}\n")
  if(BUILD_TESTING)
    # -runs=0: libFuzzer only replays the folder; the replayer ignores it.
    add_test(NAME fuzz_${name} COMMAND ${name} -runs=0 ${corpus})
    set_tests_properties(fuzz_${name} PROPERTIES TIMEOUT 300)
  endif()
endfunction()

# tessaline_output_test(<name> OUTPUT <regex> [EXIT <status>] [REJECT <regex>]
#                       COMMAND <command> [<arg>...]): a test of a whole
# command that must end with EXIT (default 0) and print what OUTPUT matches
# (ExpectOutput.cmake). CTest's own PASS_REGULAR_EXPRESSION ignores the exit
# status, and a ";" in it makes a list of which any one element passes; a
# ";" here is refused when the test is registered.
function(tessaline_output_test name)
  cmake_parse_arguments(ARG "" "OUTPUT;EXIT;REJECT" "COMMAND" ${ARGN})
  if(ARG_UNPARSED_ARGUMENTS OR NOT ARG_COMMAND OR NOT ARG_OUTPUT)
    message(FATAL_ERROR "tessaline_output_test(${name}): needs OUTPUT and COMMAND, "
                        "and a regular expression without \";\" (got: ${ARG_UNPARSED_ARGUMENTS})")
  endif()
  if(NOT DEFINED ARG_EXIT)
    set(ARG_EXIT 0)
  endif()
  add_test(NAME ${name}
    COMMAND ${CMAKE_COMMAND} "-DEXPECT_OUTPUT=${ARG_OUTPUT}" "-DEXPECT_EXIT=${ARG_EXIT}" "-DREJECT_OUTPUT=${ARG_REJECT}"
            -P ${PROJECT_SOURCE_DIR}/cmake/ExpectOutput.cmake -- ${ARG_COMMAND})
endfunction()
