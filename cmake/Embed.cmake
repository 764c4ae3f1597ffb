# Writes OUT, a C++ file defining `extern const std::string_view SYMBOL`
# with the bytes of IN: one file, or several joined by "|" whose texts are
# concatenated with a line end between them.
string(REPLACE "|" ";" inputs "${IN}")
set(hex "")
set(first TRUE)
foreach(input ${inputs})
  if(NOT first)
    string(APPEND hex "0a")
  endif()
  set(first FALSE)
  file(READ ${input} part HEX)
  string(APPEND hex "${part}")
endforeach()
string(LENGTH "${hex}" len)
math(EXPR bytes "${len} / 2")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "'\\\\x\\1'," body "${hex}")
file(WRITE ${OUT} "#include <string_view>\nstatic const char data_[] = {${body} 0};\nextern const std::string_view ${SYMBOL}(data_, ${bytes});\n")
