// A text file of the machine's drive read whole or written whole, as the
// outside programs open, save and run their files. Each answers "" or why
// not.
#pragma once

#include <string>

namespace standin {

std::string readTextFile(const std::string& dosPath, std::string& text);
std::string writeTextFile(const std::string& dosPath, const std::string& text);

}  // namespace standin
