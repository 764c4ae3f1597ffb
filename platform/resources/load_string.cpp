/*
 * Copies one string of a parsed script into a caller's buffer, cut to fit and terminated.
 */
#include "platform/resources/load_string.h"

#include <algorithm>
#include <cstring>

int loadStringInto(const ResourceScript& script, uint16_t id, char* buf, int size)
{
    if (buf == nullptr || size <= 0)
        return 0;
    const std::string* text = script.strings.find(id);
    // size is at least 1 here, so size - 1 cannot wrap when converted.
    size_t count = text == nullptr ? 0 : std::min(text->size(), static_cast<size_t>(size - 1));
    if (count > 0)
        std::memcpy(buf, text->data(), count);
    buf[count] = '\0';
    return static_cast<int>(count);
}
