#include "core/config/favourite_sources.h"

#include "core/config/config_files.h"
#include "core/config/section_keys.h"
#include "platform/kernel/ansi/ansi.h"
#include "platform/kernel/profile_api.h"

namespace core::config {

namespace {

// The first `from` that is not the first character becomes `to`.
std::string replaceFirstAfterStart(std::string text, char from, char to)
{
    const auto at = text.find(from, 1);
    if (at != std::string::npos)
        text[at] = to;
    return text;
}

}  // namespace

std::string shownFavourite(const std::string& stored) { return replaceFirstAfterStart(stored, '@', '\t'); }

std::string storedFavourite(const std::string& shown) { return replaceFirstAfterStart(shown, '\t', '@'); }

bool isFileKey(const std::string& key)
{
    constexpr std::size_t kPrefixLength = 4;
    if (key.size() <= kPrefixLength)
        return false;
    const std::string prefix = key.substr(0, kPrefixLength);
    if (lstrcmpi(prefix.c_str(), "File") != 0)
        return false;
    for (std::size_t i = kPrefixLength; i < key.size(); ++i)
        if (key[i] < '0' || key[i] > '9')
            return false;
    return true;
}

std::vector<std::string> readListEntries(const char* section, const char* file)
{
    std::vector<std::string> entries;
    for (const auto& key : readKeyNames(section, file, kListKeyNamesSize)) {
        std::string entry = key;
        if (isFileKey(key)) {
            char value[kFileEntryValueSize];
            GetPrivateProfileString(section, key.c_str(), "", value, sizeof value, file);
            if (value[0] == '\0')
                continue;
            entry = value;
        }
        entries.push_back(shownFavourite(entry));
    }
    return entries;
}

std::vector<std::string> readFavouriteSources(const char* file) { return readListEntries(kFavouritesSection, file); }

void saveFavouriteSources(const std::vector<std::string>& shownEntries, const char* file)
{
    WritePrivateProfileString(kFavouritesSection, nullptr, nullptr, file);
    for (const auto& entry : shownEntries) {
        if (entry.empty())
            continue;
        WritePrivateProfileString(kFavouritesSection, storedFavourite(entry).c_str(), "", file);
    }
}

void addFavouriteSource(const std::string& source, const std::string& description, const char* file)
{
    if (source.empty())
        return;
    const std::string key = description.empty() ? source : source + "@" + description;
    WritePrivateProfileString(kFavouritesSection, key.c_str(), "", file);
}

}  // namespace core::config
