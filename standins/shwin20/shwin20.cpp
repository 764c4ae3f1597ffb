#include "standins/shwin20/shwin20.h"

#include "platform/kernel/export_binding.h"
#include "platform/kernel/modules.h"

#include <cctype>
#include <map>
#include <memory>
#include <string>

namespace standin::shwin20 {

namespace {

// The caller sees only the address of `record`. `hasValue` tells a variable set to empty text from
// one that was looked up but never set.
struct Variable {
    SymbolRecord record;
    std::string value;
    bool hasValue = false;
};

// The library's data segment: the macro variables by upper-case name.
struct Shwin20Instance : platform::ModuleInstance {
    // Nothing here removes an entry, and each Variable has its own heap allocation, so a record's
    // address holds as long as the instance does.
    std::map<std::string, std::unique_ptr<Variable>> variables;
};

Shwin20Instance& instance() { return platform::stateOf<Shwin20Instance>(shwin20Image()); }

// A two-byte text as ANSI: the low bytes up to the zero unit, or up to
// `most` units.
std::string ansiOf(const void* text, std::size_t most = SIZE_MAX)
{
    std::string out;
    const auto* units = static_cast<const uint16_t*>(text);
    for (std::size_t i = 0; i < most && units[i] != 0; ++i)
        out += static_cast<char>(units[i] & 0xFF);
    return out;
}

std::string upper(std::string s)
{
    for (char& c : s)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// Only compares addresses and never reads through `field`, so a wrong or stale pointer yields null
// instead of a bad access.
Variable* owningValueField(void* field)
{
    for (auto& [name, v] : instance().variables)
        if (&v->record.valueField == field)
            return v.get();
    return nullptr;
}

}  // namespace

const platform::Image& shwin20Image()
{
    static const platform::Image image = [] {
        platform::Image i = platform::libraryImage(kModuleName, kModuleName);
        i.exports = {
            platform::exportOf<&W6azTowz>("W6azTowz", 1),
            platform::exportOf<&WmacSymbolGet>("WmacSymbolGet", 2),
            platform::exportOf<&WmacValueStringInit>("WmacValueStringInit", 3),
            platform::exportOf<&WmacSymbolUnlock>("WmacSymbolUnlock", 4),
            platform::exportOf<&WmacVariableText>("WmacVariableText", 5),
        };
        i.makeInstance = [] { return std::make_unique<Shwin20Instance>(); };
        i.libMain = [](HINSTANCE) { return TRUE; };
        return i;
    }();
    return image;
}

platform::Manifest shwin20Manifest() { return platform::moduleManifest(kLibraryPath, shwin20Image()); }

}  // namespace standin::shwin20

using namespace standin::shwin20;

extern "C" void W6azTowz(const char* ansi, void* out)
{
    if (!out)
        return;
    auto* units = static_cast<uint16_t*>(out);
    std::size_t n = 0;
    // The unsigned cast keeps 0xE9 as 0x00E9, not 0xFFE9. A null `ansi` writes just the zero unit.
    // `out` needs room for n + 1 units, which is not checked.
    for (; ansi && ansi[n]; ++n)
        units[n] = static_cast<unsigned char>(ansi[n]);
    units[n] = 0;
}

extern "C" void* WmacSymbolGet(int32_t, int16_t kind, const void* name)
{
    if (!name)
        return nullptr;
    const std::string key = upper(ansiOf(name));
    if (key.empty())
        return nullptr;
    auto& slot = instance().variables[key];
    if (!slot)
        slot = std::make_unique<Variable>();
    slot->record.kind = static_cast<uint16_t>(kind);
    // Locks count up: two gets of one name need two unlocks before the value field stops taking
    // values.
    ++slot->record.locks;
    return &slot->record;
}

extern "C" int16_t WmacValueStringInit(const void* text, int16_t bytes, void* valueField)
{
    Variable* v = owningValueField(valueField);
    if (!v || v->record.locks == 0 || !text || bytes < 2 || bytes % 2 != 0)
        return 0;
    // `bytes` counts the ending zero unit too: "kept" comes as 10 bytes, so at most 5 units are
    // read, and a zero unit met earlier ends the text.
    v->value = ansiOf(text, static_cast<std::size_t>(bytes / 2));
    v->hasValue = true;
    return 1;
}

extern "C" int16_t WmacSymbolUnlock(int32_t, int16_t, void* record)
{
    for (auto& [name, v] : instance().variables)
        if (&v->record == record && v->record.locks > 0) {
            --v->record.locks;
            return 1;
        }
    return 0;
}

extern "C" const char* WmacVariableText(const char* name)
{
    if (!name)
        return nullptr;
    auto it = instance().variables.find(upper(name));
    // The pointer leads into the stored value, so a later WmacValueStringInit on the same variable
    // can invalidate it.
    return it != instance().variables.end() && it->second->hasValue ? it->second->value.c_str() : nullptr;
}
