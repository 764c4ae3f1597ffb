/*
 * Runs the life of the extension libraries named in a configuration file, from loading to freeing.
 * attachAll gives each library a block of command ids; command finds the owner of a menu choice by
 * those blocks, menuShown goes by the menu handle, and queryRan reaches every extension not yet
 * detached. detachAll must come before freeAll, since the detach call runs code inside the
 * library. The outcome of each load and each call goes to the recorder.
 */
#include "standins/folio/extension_host.h"

#include "standins/folio/folio_control.h"
#include "standins/folio/folio_program.h"

#include "platform/kernel/kernel.h"
#include "platform/user/user.h"

#include <cstring>
#include <vector>

namespace standin::folio {

namespace {

constexpr int kKeyListSize = 1024;
constexpr int kValueSize = 256;

std::vector<std::string> extensionFiles(const char* iniFile)
{
    std::vector<char> keys(kKeyListSize);
    // With a null key the call returns the section's key names, each ended by a nul and the list
    // by one more: "A\0B\0\0" gives the loop A, then B, and an empty section gives it nothing.
    GetPrivateProfileString(kExtensionsSection, nullptr, "", keys.data(), kKeyListSize, iniFile);
    std::vector<std::string> files;
    for (const char* key = keys.data(); *key; key += std::strlen(key) + 1) {
        char value[kValueSize] = {};
        GetPrivateProfileString(kExtensionsSection, key, "", value, sizeof value, iniFile);
        if (*value)
            files.emplace_back(value);
    }
    return files;
}

}  // namespace

ExtensionHost::~ExtensionHost()
{
    detachAll();
    freeAll();
}

void ExtensionHost::attachAll(HWND frame, const char* iniFile)
{
    uint16_t base = kFirstMenuBase;
    for (const std::string& file : extensionFiles(iniFile)) {
        attach(frame, iniFile, file, base);
        // The base moves on even when a library was left out, so its ids depend only on its place
        // in the list: 1000, 1100, 1200.
        base = static_cast<uint16_t>(base + kMenuBaseStep);
    }
}

void ExtensionHost::attach(HWND frame, const char* iniFile, const std::string& file, uint16_t menuBase)
{
    HINSTANCE library = LoadLibrary(file.c_str());
    // A result below 32 is an error code, not a module handle, so there is nothing to free.
    if (library < 32) {
        record_({"load", file + ": not loaded (error " + std::to_string(library) + ")", library});
        return;
    }
    auto proc = reinterpret_cast<ExtensionProc>(GetProcAddress(library, kExtensionProcName));
    if (!proc) {
        record_({"load", file + ": no " + std::string(kExtensionProcName), 0});
        FreeLibrary(library);
        return;
    }
    record_({"load", file, library});
    AttachBlock block;
    block.frameWindow = frame;
    block.menuBase = menuBase;
    block.iniFile = iniFile;
    const int16_t result = proc(nullptr, kExtAttach, 0, &block);
    // The library wrote the title, so its end is set here before it is read as a string.
    block.menuTitle[sizeof block.menuTitle - 1] = '\0';
    record_({"attach",
             file + ": size " + std::to_string(block.size) + ", menu \"" + block.menuTitle + "\"" +
                 (block.menu ? "" : " (none)"),
             result});
    Extension extension{file, library, proc, block.instance, menuBase, 0, false};
    // GetMenuItemCount gives -1 for a handle that is no menu; such an extension stays attached
    // without one.
    if (block.menu && GetMenuItemCount(block.menu) >= 0) {
        moveMenuIds(block.menu, menuBase);
        HMENU bar = GetMenu(frame);
        AppendMenu(bar, MF_POPUP, block.menu, block.menuTitle);
        DrawMenuBar(frame);
        extension.menu = block.menu;
    }
    extensions_.push_back(std::move(extension));
}

void ExtensionHost::moveMenuIds(HMENU menu, uint16_t base)
{
    const int count = GetMenuItemCount(menu);
    for (int position = 0; position < count; ++position) {
        const UINT state = GetMenuState(menu, static_cast<UINT>(position), MF_BYPOSITION);
        if (state & (MF_POPUP | MF_SEPARATOR))
            continue;
        const UINT id = GetMenuItemID(menu, position);
        char text[128] = {};
        GetMenuString(menu, static_cast<UINT>(position), text, sizeof text, MF_BYPOSITION);
        // ModifyMenu replaces the item's flags, so its greyed, disabled and checked states are
        // carried over.
        const UINT kept = state & (MF_GRAYED | MF_DISABLED | MF_CHECKED);
        ModifyMenu(menu, static_cast<UINT>(position), MF_BYPOSITION | MF_STRING | kept, static_cast<UINT>(id + base),
                   text);
    }
}

void ExtensionHost::detachAll()
{
    for (Extension& e : extensions_) {
        if (e.detached)
            continue;
        // Marked before the call, so a command or notice arising while the library detaches is not
        // routed to it.
        e.detached = true;
        const int16_t result = e.proc(e.instance, kExtDetach, 0, nullptr);
        record_({"detach", e.file, result});
    }
}

void ExtensionHost::freeAll()
{
    for (Extension& e : extensions_)
        FreeLibrary(e.library);
    extensions_.clear();
}

bool ExtensionHost::command(WPARAM id)
{
    for (Extension& e : extensions_) {
        // Base 1100 owns ids 1100 to 1199, so 1107 arrives as command 7.
        if (e.detached || id < e.menuBase || id > e.menuBase + kExtLastCommand)
            continue;
        const auto command = static_cast<uint16_t>(id - e.menuBase);
        const int16_t result = e.proc(e.instance, command, 0, nullptr);
        record_({"extension command", e.file + ": " + std::to_string(command), result});
        return true;
    }
    return false;
}

void ExtensionHost::menuShown(HMENU popup)
{
    for (Extension& e : extensions_)
        if (!e.detached && e.menu && e.menu == popup) {
            const int16_t result = e.proc(e.instance, kExtMenuShown, popup, nullptr);
            record_({"menu shown", e.file, result});
        }
}

void ExtensionHost::queryRan()
{
    for (Extension& e : extensions_)
        if (!e.detached) {
            const int16_t result = e.proc(e.instance, kExtNotify, kNotifyQueryRan, nullptr);
            record_({"notify", e.file + ": " + std::to_string(kNotifyQueryRan), result});
        }
}

}  // namespace standin::folio
