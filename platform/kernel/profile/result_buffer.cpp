/*
 * Fits text or a name list into a caller's buffer and ends it there, returning the length without
 * the final terminator. A list is joined in memory first and then copied whole or cut. The default
 * form reuses the plain text copy and adds a second terminator behind it.
 */
#include "platform/kernel/profile/result_buffer.h"

#include <cstring>

namespace platform::profile {

int copyTextToBuffer(std::string_view text, LPSTR buffer, int size)
{
    if (buffer == nullptr || size <= 0)
        return 0;
    const size_t room = static_cast<size_t>(size) - 1;
    const size_t n = text.size() < room ? text.size() : room;
    if (n > 0)  // an empty view may have no characters to point at
        std::memcpy(buffer, text.data(), n);
    buffer[n] = '\0';
    return static_cast<int>(n);
}

int copyNameListToBuffer(const std::vector<std::string>& names, LPSTR buffer, int size)
{
    if (buffer == nullptr || size <= 0)
        return 0;
    std::string list;
    for (const auto& name : names) {
        list += name;
        list += '\0';
    }
    const auto capacity = static_cast<size_t>(size);
    if (list.size() + 1 <= capacity) {
        std::memcpy(buffer, list.data(), list.size());
        buffer[list.size()] = '\0';
        return static_cast<int>(list.size());
    }
    if (capacity == 1) {
        buffer[0] = '\0';
        return 0;
    }
    // Names alpha and beta join to 11 bytes; with size 11, nine are copied ("alpha", NUL, "bet")
    // and two terminators follow, giving 9.
    std::memcpy(buffer, list.data(), capacity - 2);
    buffer[capacity - 2] = '\0';
    buffer[capacity - 1] = '\0';
    return size - 2;
}

int copyDefaultAsListToBuffer(std::string_view text, LPSTR buffer, int size)
{
    const int n = copyTextToBuffer(text, buffer, size);
    // With "none" and size 5, n is 4 and the second terminator has no room.
    if (buffer != nullptr && n + 1 < size)
        buffer[n + 1] = '\0';
    return n;
}

}  // namespace platform::profile
