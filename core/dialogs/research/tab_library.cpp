/*
 * Forwards each call to an export of the already loaded tab library, looked up by name every time,
 * so no pointer is kept that could outlast the module.
 */
#include "core/dialogs/research/tab_library.h"

#include "core/session/quira_vk_image.h"
#include "platform/kernel/modules.h"

#include <cstring>

namespace core::research {

namespace {

template <typename Proc>
Proc tabExport(const char* name)
{
    return reinterpret_cast<Proc>(GetProcAddress(GetModuleHandle(kTabsheetModule), name));
}

}  // namespace

void tabSwitch(int16_t borderId, int16_t tab, bool setFocus)
{
    if (auto proc = tabExport<void (*)(int16_t, int16_t, int16_t)>("_TABSWITCH"))
        proc(borderId, tab, setFocus ? 1 : 0);
}

int16_t tabSwitcherAccelerator(HWND parent, char character)
{
    auto proc = tabExport<int16_t (*)(HWND, int16_t)>("_FTABSWITCHERACCEL");
    // Going through unsigned char keeps characters above 127 positive: 0xE9 is passed as 233, not
    // -23.
    return proc ? proc(parent, static_cast<int16_t>(static_cast<unsigned char>(character))) : 0;
}

void pushTabDialog()
{
    if (auto proc = tabExport<void (*)()>("PUSHTABDLG"))
        proc();
}

void popTabDialog()
{
    if (auto proc = tabExport<void (*)()>("POPTABDLG"))
        proc();
}

void copyTabLabel(const char* label, char* destination, uint16_t bytes)
{
    // Without the export the bytes are copied here; the count must include the terminating zero.
    if (auto proc = tabExport<void* (*)(const void*, void*, uint16_t)>("_LPBCOPYLPRGB"))
        proc(label, destination, bytes);
    else
        std::memcpy(destination, label, bytes);
}

}  // namespace core::research
