// Documents and the machine's files: the text read and written whole
// (standins/common/text_file.h), and the name a document takes from its file.
#pragma once

#include "standins/common/text_file.h"

#include <string>

namespace standin::wordproc {

using standin::readTextFile;
using standin::writeTextFile;

// The file name part of a DOS path, upper-cased as DOS shows names.
std::string fileNameOf(const std::string& dosPath);

}  // namespace standin::wordproc
