// The logon ID the research client keeps, asked of its logon ID library
// (idlist.dll in the client's program folder, function GetLogonId). The
// library may show a dialog of its own while it is asked.
#pragma once

#include "core/session/library_state.h"

#include <cstddef>

namespace core {

// The library's path: the program path up to and including its last
// backslash, then "idlist.dll"; just "idlist.dll" when the path has no
// backslash. The program path comes from the application table, never
// from a caller.
inline constexpr std::size_t kIdListPathBytes = kTextBytes + 16;
void idListPath(const char* programPath, char (&path)[kIdListPathBytes]);

// Loads the library, calls GetLogonId with `owner` and an 8-byte buffer and
// frees it again. True when it loaded, has the function and answered
// non-zero; the stored ID (possibly empty) is then in `logonId`.
bool readStoredLogonId(const char* programPath, HWND owner, char (&logonId)[kLogonIdBytes]);

}  // namespace core
