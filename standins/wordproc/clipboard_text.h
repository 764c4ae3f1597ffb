// The clipboard as a word processor uses it: opened for one reading or
// writing and closed again whatever happens.
#pragma once

#include "platform/kernel/types.h"

#include <string>

namespace standin::wordproc {

class OpenedClipboard {
public:
    explicit OpenedClipboard(HWND owner);
    ~OpenedClipboard();
    OpenedClipboard(const OpenedClipboard&) = delete;
    OpenedClipboard& operator=(const OpenedClipboard&) = delete;
    bool open() const { return open_; }

private:
    bool open_;
};

// "" with the text in `text`, or why there is none to paste.
std::string readClipboardText(HWND owner, std::string& text);
// Puts `text` on the clipboard in place of what it held; "" or why not.
std::string writeClipboardText(HWND owner, const std::string& text);

}  // namespace standin::wordproc
