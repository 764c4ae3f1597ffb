// Names for the download's temporary files: the directory of TMP, else of
// TEMP, else (neither set, or the one set names no directory) the Windows
// directory, then a backslash and a serial number that lives as long as
// the library, starts at 2 and counts up, passing over numbers whose file
// exists already. The directory text is taken as it is: a TMP that ends in
// a backslash gives a double one.
#pragma once

#include "core/session/library_state.h"

#include <string>

namespace core::delivery {

std::string temporaryDirectory();

// "\" and the next free serial number in `directory`; empty when every
// number is taken.
std::string nextSerialName(DeliveryState& delivery, const std::string& directory);

// A new temporary file's full path; empty when none can be named.
std::string newTemporaryPath(DeliveryState& delivery);

}  // namespace core::delivery
