/*
 * Turns a module's resource names into bitmaps and icon handles. LoadBitmap finds the script
 * entry, reads the file it names and hands the decoded surface to the drawing layer, so each
 * successful call adds a new bitmap. moduleIcon stops at the script entry: it reads no file and
 * remembers its handle in a map held by the machine, so later calls answer the same one. A name
 * without an entry gives 0 on both paths.
 */
#include "platform/user/module_images.h"

#include "platform/gdi/bmp_reader.h"
#include "platform/gdi/gdi_service.h"
#include "platform/kernel/dos.h"
#include "platform/kernel/machine.h"
#include "platform/kernel/modules.h"
#include "platform/kernel/resources_api.h"
#include "platform/resources/resource_script.h"
#include "platform/user/window_table.h"

#include <fstream>
#include <map>
#include <sstream>

namespace platform::user {

namespace {

// One icon handle per module and icon name.
struct ModuleIcons {
    explicit ModuleIcons(Machine&) {}
    std::map<std::pair<HMODULE, std::string>, HICON> handles;
};

const FileResource* findResource(HINSTANCE instance, FileResourceType type, LPCSTR name)
{
    if (!instance || !name)
        return nullptr;
    const ResourceScript* script = nullptr;
    try {
        script = resourceScriptOf(instance);
    } catch (const std::exception&) {
        return nullptr;  // a script that does not parse has no resources to give
    }
    return script ? script->findFile(type, ResourceId::fromApiName(name)) : nullptr;
}

}  // namespace

std::optional<std::string> moduleResourceFile(HINSTANCE instance, const std::string& fileName)
{
    Machine& machine = Machine::current();
    Module* module = machine.modules().moduleOf(instance);
    if (!module || module->path.empty())
        return std::nullopt;
    // The cut keeps the backslash. In a path without one, rfind gives npos and npos + 1 wraps to
    // 0, so the directory is empty and fullPath gets the bare file name.
    std::string dir = module->path.substr(0, module->path.rfind('\\') + 1);
    auto host = machine.dos().hostPath(machine.dos().fullPath(dir + fileName));
    if (!host)
        return std::nullopt;
    std::ifstream in(*host, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

HICON moduleIcon(HINSTANCE instance, LPCSTR name)
{
    const FileResource* icon = findResource(instance, FileResourceType::Icon, name);
    if (!icon)
        return 0;
    Machine& machine = Machine::current();
    Module* module = machine.modules().moduleOf(instance);
    // The key takes the entry's own id in upper case, not the caller's spelling, so names that
    // lead to the same entry share one handle.
    auto key = std::make_pair(module ? module->handle : HMODULE{0}, upperAscii(icon->id.toString()));
    auto& icons = machine.service<ModuleIcons>().handles;
    auto it = icons.find(key);
    if (it != icons.end())
        return it->second;
    HICON h = machine.handles().allocate();
    icons[key] = h;
    return h;
}

}  // namespace platform::user

HBITMAP LoadBitmap(HINSTANCE instance, LPCSTR name)
{
    const FileResource* bitmap = platform::user::findResource(instance, FileResourceType::Bitmap, name);
    if (!bitmap)
        return 0;
    auto bytes = platform::user::moduleResourceFile(instance, bitmap->fileName);
    if (!bytes)
        return 0;
    auto surface = platform::gdi::readBmp(*bytes);
    if (!surface)
        return 0;
    return platform::gdi::Gdi::current().addBitmap(std::make_shared<platform::gdi::Surface>(std::move(*surface)));
}
