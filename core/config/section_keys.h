// A section's key list as the profile reader returns it for a null key:
// names separated by NUL characters and ended by an empty name.
#pragma once

#include <string>
#include <vector>

namespace core::config {

// The names of a key list held in `size` bytes; a name cut off by the end
// of the buffer is still taken, and nothing past the buffer is read.
std::vector<std::string> splitKeyList(const char* list, int size);

// Lists the keys of a section, reading at most listSize-1 bytes of names.
std::vector<std::string> readKeyNames(const char* section, const char* file, int listSize);

// Lists every key of a section: the list is read again in a larger buffer
// until it fits (up to a bound no profile file of ours comes near).
std::vector<std::string> readAllKeyNames(const char* section, const char* file);

// A key's whole value: read first in `firstBytes`, then again in larger
// buffers until it fits, up to `mostBytes` with the terminator.
std::string readWholeValue(const char* section, const char* key, const char* file, std::size_t firstBytes,
                           std::size_t mostBytes);

}  // namespace core::config
