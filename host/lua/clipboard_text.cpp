/*
 * Reads and replaces the clipboard's text through the machine's own clipboard calls. Both
 * functions hold an OpenedClipboard until they return, so each way out closes what was opened, and
 * a failure leaves its reason in why.
 */
#include "host/lua/clipboard_text.h"

#include "platform/kernel/global_memory.h"
#include "platform/user/clipboard_api.h"

#include <cstring>

namespace host {

namespace {

// Opened with the calling task as its opener, closed however the call ends.
class OpenedClipboard {
public:
    OpenedClipboard() : open_(OpenClipboard(0) != FALSE) {}
    ~OpenedClipboard()
    {
        if (open_)
            CloseClipboard();
    }
    OpenedClipboard(const OpenedClipboard&) = delete;
    OpenedClipboard& operator=(const OpenedClipboard&) = delete;
    bool open() const { return open_; }

private:
    bool open_;
};

constexpr const char* kClipboardBusy = "the clipboard is open in another program";

}  // namespace

std::optional<std::string> readClipboardText(std::string& why)
{
    OpenedClipboard clipboard;
    if (!clipboard.open()) {
        why = kClipboardBusy;
        return std::nullopt;
    }
    HANDLE data = GetClipboardData(CF_TEXT);
    if (!data) {
        why = "the clipboard holds no text";
        return std::nullopt;
    }
    const char* p = static_cast<const char*>(GlobalLock(data));
    if (!p) {
        why = "the clipboard's text cannot be read";
        return std::nullopt;
    }
    // Copies up to the first NUL while the block is still locked, since p must not be used after
    // GlobalUnlock.
    std::string text = p;
    GlobalUnlock(data);
    return text;
}

bool writeClipboardText(const std::string& text, std::string& why)
{
    OpenedClipboard clipboard;
    if (!clipboard.open()) {
        why = kClipboardBusy;
        return false;
    }
    // CF_TEXT ends at a NUL, hence the extra byte: "abc" takes 4.
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_DDESHARE, static_cast<DWORD>(text.size() + 1));
    void* p = block ? GlobalLock(block) : nullptr;
    if (!p) {
        if (block)
            GlobalFree(block);
        why = "out of global memory for the clipboard's text";
        return false;
    }
    std::memcpy(p, text.c_str(), text.size() + 1);
    GlobalUnlock(block);
    // Emptied only once the new text is ready, so running out of memory leaves the old contents in
    // place.
    EmptyClipboard();
    // The clipboard owns the block from here on.
    if (!SetClipboardData(CF_TEXT, block)) {
        // Ownership passes only on success, so a refused block must still be freed here.
        GlobalFree(block);
        why = "the clipboard refused the text";
        return false;
    }
    return true;
}

}  // namespace host
