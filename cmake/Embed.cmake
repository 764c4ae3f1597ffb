# Writes OUT, a C++ file defining `extern const std::string_view SYMBOL`
# with the bytes of IN.
file(READ ${IN} hex HEX)
string(LENGTH "${hex}" len)
math(EXPR bytes "${len} / 2")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "'\\\\x\\1'," body "${hex}")
file(WRITE ${OUT} "#include <string_view>\nstatic const char data_[] = {${body} 0};\nextern const std::string_view ${SYMBOL}(data_, ${bytes});\n")
