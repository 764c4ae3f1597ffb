// Whether the active infobase was built from the research service, and
// from which source: the library description file kept next to such
// infobases. The program that builds them names the file in browser.ini
// ([Libraries], key <infobase name>LIB) and stores it scrambled: three
// lines (library, file or files, a flag "1" when it may be updated), every
// byte but CR and LF moved up by kScrambleOffset.
#pragma once

#include "platform/kernel/types.h"

#include <string>

namespace folioext {

inline constexpr unsigned char kScrambleOffset = 0x2B;
inline constexpr size_t kMaxDescriptionBytes = 32;

// Fills `updateRequest` (kUpdateRequestBytes) with the active infobase's
// title and, when the infobase has a library description with the flag
// "1", "|", the library, ";" and the file(s); true in that case.
bool checkLibraryDescription(HWND frame, char* updateRequest);

// The file's bytes for the three lines, as the building program writes them.
std::string scrambleLibraryDescription(const std::string& plain);
// The three lines of an unscrambled description; missing lines are "".
struct LibraryDescription {
    std::string library;
    std::string files;
    std::string flag;
};
LibraryDescription parseLibraryDescription(const std::string& scrambled);

}  // namespace folioext
