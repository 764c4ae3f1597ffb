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

namespace {

// Reads with `read` (a profile read into the buffer, giving its length)
// again in a buffer twice as large while the read may have been cut: a
// read that did not fit gives the buffer's size less `cutBy`. The buffer
// stops growing at `mostBytes`.
template <typename Read>
std::vector<char> readGrowing(std::size_t firstBytes, std::size_t mostBytes, int cutBy, Read read, int& length)
{
    std::vector<char> buffer(firstBytes, '\0');
    for (;;) {
        length = read(buffer.data(), static_cast<int>(buffer.size()));
        if (length + cutBy < static_cast<int>(buffer.size()) || buffer.size() >= mostBytes)
            return buffer;
        buffer.assign(buffer.size() * 2, '\0');
    }
}

constexpr std::size_t kFirstListBytes = 1024;
constexpr std::size_t kMostListBytes = 1024 * 1024;
// A key list that does not fit ends in two terminators; a value, in one.
constexpr int kListCutBy = 2;
constexpr int kValueCutBy = 1;

}  // namespace

std::vector<std::string> readAllKeyNames(const char* section, const char* file)
{
    int length = 0;
    const std::vector<char> list = readGrowing(
        kFirstListBytes, kMostListBytes, kListCutBy,
        [&](char* buffer, int size) { return GetPrivateProfileString(section, nullptr, "", buffer, size, file); },
        length);
    if (length <= 0)
        return {};
    return splitKeyList(list.data(), static_cast<int>(list.size()));
}

std::string readWholeValue(const char* section, const char* key, const char* file, std::size_t firstBytes,
                           std::size_t mostBytes)
{
    int length = 0;
    const std::vector<char> value = readGrowing(
        firstBytes, mostBytes, kValueCutBy,
        [&](char* buffer, int size) { return GetPrivateProfileString(section, key, "", buffer, size, file); }, length);
    return std::string(value.data(), static_cast<std::size_t>(length > 0 ? length : 0));
}

}  // namespace core::config
