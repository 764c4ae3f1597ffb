# The command line as its users meet it: each case runs `tessaline` with
# its arguments (and a file on standard input) and checks the exit status
# and a text of its output. No message may show a CLI11 class name.
#
#   cmake -DTESSALINE=<program> -DHERE=<tests folder> -DSOURCE=<source root> -DOUT=<folder> -P command_line.cmake

cmake_minimum_required(VERSION 3.20)
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT})
set(files ${HERE}/command_line)
# A corpus file larger than the research client loads (16 MB).
string(REPEAT "# a line of a corpus file too large for the research client\n" 300000 huge)
file(WRITE ${OUT}/huge.corpus "${huge}")

# name | arguments (as a shell splits them) | standard input | exit | text the output holds
# (a CMake list: no semicolon in a case)
set(cases
  "misspelt command|runn x||2|did you mean run?"
  "no script|run||2|tessaline run: script is required"
  "layout out of range|format --layout 9 a b||2|--layout: Value 9 not in range 1 to 3"
  "missing script|run ${files}/nothing.lua||2|cannot read ${files}/nothing.lua: No such file or directory"
  "script is a folder|run ${files}||2|${files} is a folder"
  "missing format input|format ${files}/nothing.txt ${OUT}/o.txt||4|cannot read ${files}/nothing.txt: No such file or directory"
  "script from standard input|run - one two|${files}/hello.lua|0|from stdin\tone\ttwo"
  "prelude before a script with arguments|run --prelude ${files}/greeting_prelude.lua - one two|${files}/hello.lua|0|from stdin\tone\ttwo"
  "format through standard streams|format --layout 1 - -|${SOURCE}/formatter/samples/sample-download.txt|0|DATE: MARCH 3, 1994"
  "corpus that reads|corpus check ${SOURCE}/examples/orchard.corpus||0|a corpus of 1 account, 1 library, 2 documents"
  "corpus with a fault|corpus check ${files}/bad_account.corpus||1|bad_account.corpus:7: a logon ID is 7 letters"
  "corpus from standard input|corpus check -|${SOURCE}/examples/orchard.corpus|0|standard input: a corpus of 1 account"
  "corpus too large to load|corpus check ${OUT}/huge.corpus||1|huge.corpus: larger than 16 MB, the most the research client loads"
  "generated corpus too large to load|corpus generate --cases 20000 ${OUT}/big.corpus||1|the corpus would be larger than 16 MB"
  "corpus that is missing|corpus check ${files}/nothing.corpus||2|cannot read ${files}/nothing.corpus"
  "demo with a blank citation|demo --out ${OUT}/demo --citation ' '||2|tessaline demo: --citation: must not be blank"
  "demo with a blank client|demo --out ${OUT}/demo --client ' '||2|tessaline demo: --client: must not be blank"
  "drive that is a file|run --root ${files}/hello.lua ${files}/hello.lua||2|tessaline run: --root ${files}/hello.lua cannot be a folder"
  "desktop drive that is a file|desktop --root ${files}/hello.lua||2|tessaline desktop: --root ${files}/hello.lua cannot be a folder"
  "demo folder that is a file|demo --out ${files}/hello.lua||2|tessaline demo: --out ${files}/hello.lua cannot be a folder"
  "demo on a faulty corpus|demo --out ${OUT}/demo --corpus ${files}/bad_account.corpus||2|tessaline demo: --corpus ${files}/bad_account.corpus:7:"
)

set(failures "")
foreach(case IN LISTS cases)
  string(REGEX MATCH "^([^|]*)\\|([^|]*)\\|([^|]*)\\|([^|]*)\\|(.*)$" _ "${case}")
  set(name "${CMAKE_MATCH_1}")
  separate_arguments(args UNIX_COMMAND "${CMAKE_MATCH_2}")
  set(input "${CMAKE_MATCH_3}")
  set(want_exit "${CMAKE_MATCH_4}")
  set(want_text "${CMAKE_MATCH_5}")
  string(REPLACE "\\t" "\t" want_text "${want_text}")
  if(input)
    execute_process(COMMAND ${TESSALINE} ${args} INPUT_FILE ${input}
      RESULT_VARIABLE got_exit OUTPUT_VARIABLE out ERROR_VARIABLE err)
  else()
    execute_process(COMMAND ${TESSALINE} ${args}
      RESULT_VARIABLE got_exit OUTPUT_VARIABLE out ERROR_VARIABLE err)
  endif()
  set(all "${out}${err}")
  if(NOT got_exit STREQUAL want_exit)
    string(APPEND failures "${name}: exit ${got_exit}, expected ${want_exit}\n${all}\n")
  endif()
  string(FIND "${all}" "${want_text}" at)
  if(at EQUAL -1)
    string(APPEND failures "${name}: the output lacks \"${want_text}\"\n${all}\n")
  endif()
  if(all MATCHES "(Required|Validation|Extras|Conversion|Argument|Parse|Option[A-Za-z]*)Error")
    string(APPEND failures "${name}: a CLI11 class name in the output\n${all}\n")
  endif()
endforeach()
if(failures)
  message(FATAL_ERROR "${failures}")
endif()
