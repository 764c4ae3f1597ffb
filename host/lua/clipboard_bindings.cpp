// The clipboard family of the Lua host: its text, read and replaced as a
// program does it (open, read or empty and set, close), so a script sees
// and leaves exactly what the system's own code would.
#include "host/lua/lua_binding.h"
#include "host/lua/lua_host.h"

#include "platform/kernel/global_memory.h"
#include "platform/user/clipboard_api.h"

#include <cstring>

namespace host {

namespace {

// Opened with the calling task as its opener, closed however the binding ends.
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

int luaClipGet(lua_State* L)
{
    std::string text;
    {
        OpenedClipboard clipboard;
        if (!clipboard.open())
            return pushFailure(L, kClipboardBusy);
        HANDLE data = GetClipboardData(CF_TEXT);
        if (!data)
            return pushFailure(L, "the clipboard holds no text");
        const char* p = static_cast<const char*>(GlobalLock(data));
        if (!p)
            return pushFailure(L, "the clipboard's text cannot be read");
        text = p;
        GlobalUnlock(data);
    }
    lua_pushlstring(L, text.data(), text.size());
    return 1;
}

int luaClipPut(lua_State* L)
{
    std::string text = argString(L, 1, "ClipPut");
    if (text.find('\0') != std::string::npos)
        throw ScriptError("ClipPut: the text holds a NUL character");
    OpenedClipboard clipboard;
    if (!clipboard.open())
        return pushFailure(L, kClipboardBusy);
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_DDESHARE, static_cast<DWORD>(text.size() + 1));
    void* p = block ? GlobalLock(block) : nullptr;
    if (!p) {
        if (block)
            GlobalFree(block);
        return pushFailure(L, "out of global memory for the clipboard's text");
    }
    std::memcpy(p, text.c_str(), text.size() + 1);
    GlobalUnlock(block);
    EmptyClipboard();
    // The clipboard owns the block from here on.
    if (!SetClipboardData(CF_TEXT, block)) {
        GlobalFree(block);
        return pushFailure(L, "the clipboard refused the text");
    }
    lua_pushboolean(L, 1);
    return 1;
}

}  // namespace

void installClipboardBindings(lua_State* L)
{
    setGlobalBinding(L, "ClipGet", luaClipGet);
    setGlobalBinding(L, "ClipPut", luaClipPut);
}

}  // namespace host
