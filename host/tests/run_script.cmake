# Runs one Lua script with `tessaline run` and checks what it did against
# the expectations written in its header comments (or in EXPECTATIONS, a
# file of such lines, for scripts that are not tests themselves):
#
#   -- run options: --bare              before the script
#   -- run args: one two                after the script
#   -- expect exit: 1                   the exit status (default 0)
#   -- expect stdout: some text         a text standard output must contain
#   -- expect stderr: some text         a text standard error must contain
#   -- expect file: @OUT@/shot.png      a host file the run must leave
#   -- expect contents: @OUT@/e.txt: T  a text that host file must hold
#
# @OUT@ stands for a fresh folder of this test in the build tree, @HERE@ for
# the script's own folder (for `-- run options: --prelude @HERE@/lib/x.lua`,
# a shared script run before this one).
#
#   cmake -DTESSALINE=<program> -DSCRIPT=<script> -DOUT=<folder>
#         [-DEXPECTATIONS=<file>] -P run_script.cmake

cmake_minimum_required(VERSION 3.20)

foreach(var TESSALINE SCRIPT OUT)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "run_script.cmake needs -D${var}=...")
  endif()
endforeach()
if(NOT DEFINED EXPECTATIONS)
  set(EXPECTATIONS ${SCRIPT})
endif()

get_filename_component(here ${SCRIPT} DIRECTORY)
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT})

file(STRINGS ${EXPECTATIONS} header REGEX "^-- (run|expect) [a-z]+: ")
set(options)
set(args)
set(expect_exit 0)
set(expect_stdout)
set(expect_stderr)
set(expect_files)
set(expect_contents)
foreach(line IN LISTS header)
  string(REGEX REPLACE "^-- (run|expect) ([a-z]+): (.*)$" "\\1 \\2" key "${line}")
  string(REGEX REPLACE "^-- (run|expect) ([a-z]+): (.*)$" "\\3" value "${line}")
  string(REPLACE "@OUT@" "${OUT}" value "${value}")
  string(REPLACE "@HERE@" "${here}" value "${value}")
  # A ";" in an expected text is part of it, not a list separator that
  # would check its halves apart.
  string(REPLACE ";" "\\;" text "${value}")
  if(key STREQUAL "run options")
    separate_arguments(words UNIX_COMMAND "${value}")
    list(APPEND options ${words})
  elseif(key STREQUAL "run args")
    separate_arguments(words UNIX_COMMAND "${value}")
    list(APPEND args ${words})
  elseif(key STREQUAL "expect exit")
    set(expect_exit ${value})
  elseif(key STREQUAL "expect stdout")
    list(APPEND expect_stdout "${text}")
  elseif(key STREQUAL "expect stderr")
    list(APPEND expect_stderr "${text}")
  elseif(key STREQUAL "expect file")
    list(APPEND expect_files "${value}")
  elseif(key STREQUAL "expect contents")
    list(APPEND expect_contents "${value}")
  else()
    message(FATAL_ERROR "${EXPECTATIONS}: unknown header \"${line}\"")
  endif()
endforeach()

execute_process(
  COMMAND ${TESSALINE} run --out ${OUT} ${options} ${SCRIPT} ${args}
  WORKING_DIRECTORY ${OUT}
  RESULT_VARIABLE status
  OUTPUT_VARIABLE out
  ERROR_VARIABLE err
  TIMEOUT 300)

set(failures)
if(NOT status STREQUAL expect_exit)
  string(APPEND failures "exit status: expected ${expect_exit}, got ${status}\n")
endif()
foreach(text IN LISTS expect_stdout)
  string(FIND "${out}" "${text}" at)
  if(at EQUAL -1)
    string(APPEND failures "standard output lacks: ${text}\n")
  endif()
endforeach()
foreach(text IN LISTS expect_stderr)
  string(FIND "${err}" "${text}" at)
  if(at EQUAL -1)
    string(APPEND failures "standard error lacks: ${text}\n")
  endif()
endforeach()
foreach(path IN LISTS expect_files)
  if(NOT EXISTS ${path})
    string(APPEND failures "no file ${path}\n")
  endif()
endforeach()
foreach(entry IN LISTS expect_contents)
  string(FIND "${entry}" ": " colon)
  string(SUBSTRING "${entry}" 0 ${colon} path)
  math(EXPR from "${colon} + 2")
  string(SUBSTRING "${entry}" ${from} -1 text)
  if(NOT EXISTS ${path})
    string(APPEND failures "no file ${path}\n")
  else()
    file(READ ${path} contents)
    string(FIND "${contents}" "${text}" at)
    if(at EQUAL -1)
      string(APPEND failures "${path} lacks: ${text}\n")
    endif()
  endif()
endforeach()
if(failures)
  message(FATAL_ERROR "${SCRIPT}:\n${failures}--- standard output:\n${out}--- standard error:\n${err}")
endif()
