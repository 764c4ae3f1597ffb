// The profile (.INI) engine behind GetPrivateProfileString,
// GetPrivateProfileInt and WritePrivateProfileString, on host file paths (the
// caller maps DOS paths and bare names to the Windows directory). Each call
// reads the file afresh, so changes made by anyone else are seen at once.
//
// The reading and writing rules are in profile_document.h, the buffer rules in
// result_buffer.h, the crash-safe replacement in profile_storage.h. A file
// that cannot be read reads as an empty one; a write to a file that exists but
// cannot be read fails rather than replace what it could not see.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/kernel/profile/profile_storage.h"
#include "platform/kernel/types.h"

namespace platform::profile {

// The Win16 read: the value of the key, or the default (trailing blanks
// removed; null reads as ""), cut to the buffer. A null key asks for the
// section's key names, a null section for the file's section names, each as a
// NUL-separated list ending in an empty name; a missing or empty list gives
// the default instead. Returns the number of characters stored, without the
// terminator (and without the list's final terminator).
int getString(const std::filesystem::path& file, LPCSTR section, LPCSTR key, LPCSTR def, LPSTR buffer, int size);

// The Win16 integer read: optional sign and leading decimal digits, as a
// 16-bit unsigned value ("-1" gives 65535); a missing or empty value, or a
// null section or key, gives the default (cut to 16 bits).
UINT getInt(const std::filesystem::path& file, LPCSTR section, LPCSTR key, int def);

// The Win16 write: sets the key, creating the file, section or key as needed.
// A null value deletes the key, a null key the section (true when there was
// nothing to delete); a null or empty section, or an empty key, fails.
bool writeString(const std::filesystem::path& file, LPCSTR section, LPCSTR key, LPCSTR value,
                 const WriteFaultHook& faults = {});
// The same, with the reason when it fails.
WriteResult write(const std::filesystem::path& file, LPCSTR section, LPCSTR key, LPCSTR value,
                  const WriteFaultHook& faults = {});

// Whole values and lists without buffer limits, for the script interface.
std::optional<std::string> readString(const std::filesystem::path& file, const std::string& section,
                                      const std::string& key);
std::vector<std::pair<std::string, std::string>> readSection(const std::filesystem::path& file,
                                                             const std::string& section);
std::vector<std::string> keyNames(const std::filesystem::path& file, const std::string& section);
std::vector<std::string> sectionNames(const std::filesystem::path& file);

}  // namespace platform::profile
