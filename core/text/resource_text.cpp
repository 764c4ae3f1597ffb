#include "core/text/resource_text.h"

#include "platform/kernel/ansi/ansi.h"
#include "platform/kernel/resources_api.h"

#include <vector>

namespace core {

bool equalsResourceText(HINSTANCE module, const char* text, UINT id)
{
    if (!text)
        return false;
    // One byte more than the text needs, so a longer resource shows as
    // longer instead of being cut to the text's length.
    const int length = lstrlen(text);
    std::vector<char> resource(static_cast<size_t>(length) + 2);
    const int loaded = LoadString(module, id, resource.data(), static_cast<int>(resource.size()));
    return loaded > 0 && loaded == length && lstrcmpi(resource.data(), text) == 0;
}

}  // namespace core
