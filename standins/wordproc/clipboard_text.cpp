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
    text = p;
    GlobalUnlock(data);
    return {};
}

}  // namespace standin::wordproc
