// The command texts the delivery sends a word processor to open a file. A
// target path goes into a quoted text of the application's macro language,
// which that application runs, so a path that could end the quoted text or
// the statement (a quotation mark, a bracket, a control character, or any
// other character no DOS file name has) is never put into a command; nor is
// a command that would not fit the application's command buffer cut short.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace core::delivery {

// The command buffers, with their terminators.
inline constexpr std::size_t kApplicationCommandBytes = 132;
inline constexpr std::size_t kAmiProCommandBytes = 68;

// True when every character of the path may stand in a DOS path.
bool safeInCommand(std::string_view path);

// The template with "%s" replaced by the path; nothing when the path is not
// safe or the command would not fit `bufferBytes` (terminator included).
std::optional<std::string> formatOpenCommand(std::string_view commandTemplate, std::string_view path,
                                             std::size_t bufferBytes);

}  // namespace core::delivery
