// Reading and writing the host files behind DOS paths, for tests that set
// up or inspect a machine's drive from outside.
#pragma once

#include "platform/kernel/dos.h"
#include "platform/kernel/machine.h"

#include <fstream>
#include <sstream>
#include <string>

namespace platform::testing {

inline std::string hostRead(Machine& m, const std::string& dosPath)
{
    std::ifstream in(*m.dos().hostPath(dosPath), std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

inline void hostWrite(Machine& m, const std::string& dosPath, const std::string& text)
{
    std::ofstream(*m.dos().hostPath(dosPath), std::ios::binary) << text;
}

}  // namespace platform::testing
