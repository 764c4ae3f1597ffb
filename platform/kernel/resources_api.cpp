/*
 * Finds the resource script behind a module and loads strings from it. The first request parses
 * the script and stores the result in the module; later ones, including those from LoadString,
 * reuse it.
 */
#include "platform/kernel/resources_api.h"

#include "platform/kernel/machine.h"
#include "platform/kernel/modules.h"
#include "platform/resources/load_string.h"
#include "platform/resources/resource_script_parser.h"

namespace platform {

const ResourceScript* resourceScriptOf(HINSTANCE instance)
{
    Module* m = Machine::current().modules().moduleOf(instance);
    if (!m || m->image->resourceScript.empty())
        return nullptr;
    if (!m->resources) {
        const auto& headers = m->image->resourceHeaders;
        // The returned views point into the header texts held by the image, so those must outlive
        // their use by the parser.
        const ResourceIncludes includes = [&headers](std::string_view name) -> std::optional<std::string_view> {
            const auto it = headers.find(std::string(name));
            return it == headers.end() ? std::nullopt : std::optional<std::string_view>(it->second);
        };
        auto parsed = std::make_shared<ResourceScript>(
            parseResourceScript(m->image->resourceScript, m->image->resourceFile, includes));
        // Stored only once parsing has succeeded, so a script that throws is parsed again on the
        // next call.
        m->resources = parsed;
    }
    return static_cast<const ResourceScript*>(m->resources.get());
}

}  // namespace platform

int LoadString(HINSTANCE instance, UINT id, LPSTR buffer, int size)
{
    const ResourceScript* script = platform::resourceScriptOf(instance);
    if (!script) {
        if (buffer && size > 0)
            buffer[0] = '\0';
        return 0;
    }
    // The cast keeps only the low 16 bits of id.
    return loadStringInto(*script, static_cast<uint16_t>(id), buffer, size);
}
