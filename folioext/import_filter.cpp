/*
 * Picks a text import filter entry from the application's configuration file and splits it into
 * the fields of the import block. The choice depends on the temporary file's name and on which
 * entries exist; the split then turns the chosen entry into a filter and its argument.
 */
#include "folioext/import_filter.h"

#include "platform/kernel/profile_api.h"

#include <algorithm>
#include <cstring>

namespace folioext {

namespace {

constexpr int kEntryBufferSize = 256;
constexpr const char* kDownloadFilters[] = {"QUIRA\\MERVA (*.*)", "QUIRA-MERVA (*.*)", "QUIRA/MERVA (*.*)"};
constexpr size_t kArgumentOffset = 3;  // past the comma, the filter's number and its comma

std::string filterEntry(const char* iniFile, const char* key)
{
    char value[kEntryBufferSize] = {};
    GetPrivateProfileString(kFiltersSection, key, "", value, sizeof value, iniFile);
    return value;
}

bool endsWithPlainTextSuffix(const char* path)
{
    // The length test keeps the pointer from starting before a short path. The comparison is
    // case-sensitive.
    const size_t length = std::strlen(path);
    const size_t suffix = std::strlen(kPlainTextSuffix);
    return length >= suffix && std::strcmp(path + length - suffix, kPlainTextSuffix) == 0;
}

template <size_t N>
void copyBounded(char (&field)[N], const std::string& text)
{
    const size_t n = std::min(text.size(), N - 1);
    std::memcpy(field, text.data(), n);
    field[n] = '\0';
}

}  // namespace

std::string chooseFilterEntry(const char* iniFile, const char* temporaryPath)
{
    // The spellings are tried in array order and the first one with a value wins.
    if (!endsWithPlainTextSuffix(temporaryPath))
        for (const char* key : kDownloadFilters)
            if (std::string entry = filterEntry(iniFile, key); !entry.empty())
                return entry;
    return filterEntry(iniFile, kGenericTextFilter);
}

void splitFilterEntry(const std::string& entry, ImportBlock& block)
{
    const std::string searched = entry.substr(0, kEntryBufferSize);
    const size_t comma = searched.find(',');
    if (comma == std::string::npos) {
        copyBounded(block.filter, entry);
        block.filterArgument[0] = '\0';
        return;
    }
    copyBounded(block.filter, entry.substr(0, comma));
    // For "TXT,4,abc" the comma is at 3, so the argument starts at 6 and is "abc". For "TXT," the
    // start lies past the end, where substr would throw, so the argument is left empty.
    const size_t argument = comma + kArgumentOffset;
    copyBounded(block.filterArgument, argument < entry.size() ? entry.substr(argument) : std::string());
}

}  // namespace folioext
