/*
 * Moves plain text between a string and the clipboard. Both functions hold the clipboard through a
 * guard object whose destructor closes it on each return path, and both report failure as a
 * sentence, with an empty string for success.
 */
#include "standins/wordproc/clipboard_text.h"

#include "platform/kernel/global_memory.h"
#include "platform/user/user.h"

namespace standin::wordproc {

OpenedClipboard::OpenedClipboard(HWND owner) : open_(OpenClipboard(owner) != FALSE) {}

OpenedClipboard::~OpenedClipboard()
{
    if (open_)
        CloseClipboard();
}

std::string readClipboardText(HWND owner, std::string& text)
{
    OpenedClipboard clipboard(owner);
    if (!clipboard.open())
        return "the clipboard is open in another program";
    HANDLE data = GetClipboardData(CF_TEXT);
    if (!data)
        return "the clipboard holds no text";
    const char* p = static_cast<const char*>(GlobalLock(data));
    if (!p)
        return "the clipboard's text cannot be read";
    // The copy has to be made while the block is locked and the clipboard open, since the handle
    // belongs to the clipboard.
    text = p;
    GlobalUnlock(data);
    return {};
}

std::string writeClipboardText(HWND owner, const std::string& text)
{
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_DDESHARE, static_cast<DWORD>(text.size() + 1));
    if (!block)
        return "no memory for the clipboard";
    char* p = static_cast<char*>(GlobalLock(block));
    text.copy(p, text.size());
    p[text.size()] = '\0';
    GlobalUnlock(block);
    // The block is filled before the clipboard is opened, so running out of memory leaves the old
    // contents alone.
    OpenedClipboard clipboard(owner);
    if (!clipboard.open()) {
        GlobalFree(block);
        return "the clipboard is open in another program";
    }
    EmptyClipboard();
    // Once this succeeds the system owns the block and it must not be freed here.
    if (!SetClipboardData(CF_TEXT, block)) {
        GlobalFree(block);
        return "the clipboard refused the text";
    }
    return {};
}

}  // namespace standin::wordproc
