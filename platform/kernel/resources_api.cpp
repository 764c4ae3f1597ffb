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
        auto parsed =
            std::make_shared<ResourceScript>(parseResourceScript(m->image->resourceScript, m->image->resourceFile));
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
    return loadStringInto(*script, static_cast<uint16_t>(id), buffer, size);
}
