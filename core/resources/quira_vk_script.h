// The core library's resource script (quira-vk.rc), compiled into the
// program so the library's image can hand it to the platform.
#pragma once

#include <string_view>

extern const std::string_view kQuiraVkResourceScript;

namespace core {

inline constexpr const char kQuiraVkResourceFile[] = "core/resources/quira-vk.rc";

}  // namespace core
