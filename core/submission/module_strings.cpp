#include "core/submission/module_strings.h"

#include "core/session/session_record.h"
#include "platform/kernel/resources_api.h"

namespace core {

std::string ModuleStrings::load(uint16_t id) const
{
    // Command templates are the longest texts read, at most a command long.
    char text[kCommandBytes] = {};
    LoadString(module_, id, text, sizeof text);
    return text;
}

}  // namespace core
