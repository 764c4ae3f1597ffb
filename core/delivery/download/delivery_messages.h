// What the delivery tells the user when a document cannot be handed over:
// an OK message box captioned with the library's file name.
#pragma once

#include <string>

namespace core::delivery {

inline constexpr const char kMessageCaption[] = "QUIRA-VK.DLL";
inline constexpr const char kTemporaryFileMessage[] = "Unable to open temporary file.\n";
// "%s" is the target path.
inline constexpr const char kTargetFileMessage[] = "Unable to open %s.\n";
inline constexpr const char kCopyMessage[] = "Unable to copy tempory file to specified path.";

void showDeliveryMessage(const std::string& text);

// The target message for one path.
std::string targetFileMessage(const std::string& path);

}  // namespace core::delivery
