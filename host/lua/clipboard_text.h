// The machine's clipboard text, read and replaced as a program does it
// (open, read or empty and set, close), from a task of the machine: for
// the Lua host's Clip* functions and the desktop's clipboard bridge.
#pragma once

#include <optional>
#include <string>

namespace host {

// The CF_TEXT on the clipboard, or none with why (busy, no text).
std::optional<std::string> readClipboardText(std::string& why);
// Empties the clipboard and puts `text` on it as CF_TEXT; false with why.
bool writeClipboardText(const std::string& text, std::string& why);

}  // namespace host
