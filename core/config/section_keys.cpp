#include "core/config/section_keys.h"

#include "platform/kernel/profile_api.h"

#include <cstring>

namespace core::config {

std::vector<std::string> splitKeyList(const char* list, int size)
{
    std::vector<std::string> names;
    if (!list || size <= 0)
        return names;
    const char* end = list + size;
    for (const char* name = list; name < end && *name != '\0';) {
        const size_t length = strnlen(name, static_cast<size_t>(end - name));
        names.emplace_back(name, length);
        name += length + 1;
    }
    return names;
}

std::vector<std::string> readKeyNames(const char* section, const char* file, int listSize)
{
    std::vector<char> list(static_cast<size_t>(listSize > 2 ? listSize : 2), '\0');
    const int length = GetPrivateProfileString(section, nullptr, "", list.data(), static_cast<int>(list.size()), file);
    if (length <= 0)
        return {};
    return splitKeyList(list.data(), static_cast<int>(list.size()));
}

std::vector<std::string> readAllKeyNames(const char* section, const char* file)
{
    constexpr std::size_t kFirstListBytes = 1024;
    constexpr std::size_t kMostListBytes = 1024 * 1024;
    std::vector<char> list(kFirstListBytes, '\0');
    for (;;) {
        const int length =
            GetPrivateProfileString(section, nullptr, "", list.data(), static_cast<int>(list.size()), file);
        if (length <= 0)
            return {};
        // A list that does not fit comes back cut, with the length size-2.
        if (static_cast<std::size_t>(length) + 2 < list.size() || list.size() >= kMostListBytes)
            return splitKeyList(list.data(), static_cast<int>(list.size()));
        list.assign(list.size() * 2, '\0');
    }
}

}  // namespace core::config
