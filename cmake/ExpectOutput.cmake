# Runs one command and checks both what it printed and how it ended: a test
# that only matches the output would pass a run that printed its last line
# and then failed.
#
#   cmake -DEXPECT_OUTPUT=<regex> [-DEXPECT_EXIT=<status>] [-DREJECT_OUTPUT=<regex>]
#         -P ExpectOutput.cmake -- <command> [<arg>...]
#
# Standard output and standard error are matched together, in the order
# written. Registered by tessaline_output_test (Tessaline.cmake).

cmake_minimum_required(VERSION 3.20)

if(NOT DEFINED EXPECT_OUTPUT OR EXPECT_OUTPUT STREQUAL "")
  message(FATAL_ERROR "ExpectOutput.cmake needs -DEXPECT_OUTPUT=<regex>")
endif()
if(NOT DEFINED EXPECT_EXIT)
  set(EXPECT_EXIT 0)
endif()

set(command)
set(in_command FALSE)
math(EXPR last "${CMAKE_ARGC} - 1")
foreach(index RANGE ${last})
  if(in_command)
    list(APPEND command "${CMAKE_ARGV${index}}")
  elseif(CMAKE_ARGV${index} STREQUAL "--")
    set(in_command TRUE)
  endif()
endforeach()
if(NOT command)
  message(FATAL_ERROR "ExpectOutput.cmake: no command after --")
endif()

execute_process(COMMAND ${command} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
message("${out}")

set(failures)
if(NOT status STREQUAL EXPECT_EXIT)
  string(APPEND failures "exit status: expected ${EXPECT_EXIT}, got ${status}\n")
endif()
if(NOT out MATCHES "${EXPECT_OUTPUT}")
  string(APPEND failures "the output does not match: ${EXPECT_OUTPUT}\n")
endif()
if(DEFINED REJECT_OUTPUT AND NOT REJECT_OUTPUT STREQUAL "" AND out MATCHES "${REJECT_OUTPUT}")
  string(APPEND failures "the output matches what it must not: ${REJECT_OUTPUT}\n")
endif()
if(failures)
  message(FATAL_ERROR "${failures}")
endif()
