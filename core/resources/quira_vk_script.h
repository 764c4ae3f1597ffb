// The core library's resource script (quira-vk.rc), compiled into the
// program so the library's image can hand it to the platform.
#pragma once

#include <map>
#include <string>
#include <string_view>

extern const std::string_view kQuiraVkResourceScript;

namespace core {

inline constexpr const char kQuiraVkResourceFile[] = "core/resources/quira-vk.rc";

// The headers of ids the script includes (and the code uses), by the path
// its #include lines name.
const std::map<std::string, std::string_view>& quiraVkResourceHeaders();

}  // namespace core
