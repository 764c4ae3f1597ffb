// The core library's resource script (quira-vk.rc), compiled into the
// program so the library's image can hand it to the platform.
#pragma once

#include <string_view>

extern const std::string_view kQuiraVkResourceScript;
// The header of string ids the script includes (and the code uses).
extern const std::string_view kQuiraVkStringIdsHeader;

namespace core {

inline constexpr const char kQuiraVkResourceFile[] = "core/resources/quira-vk.rc";
inline constexpr const char kQuiraVkStringIdsFile[] = "core/resources/string_ids.h";

}  // namespace core
