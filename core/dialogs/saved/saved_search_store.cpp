#include "core/dialogs/saved/saved_search_store.h"

#include "core/config/config_files.h"
#include "core/config/section_keys.h"
#include "core/saved_search/saved_list_limit.h"
#include "core/saved_search/saved_value_codec.h"
#include "platform/kernel/profile_api.h"

#include <vector>

namespace core::saved {

namespace {

constexpr const char* kSection = config::kSavedSearchesSection;
constexpr int kPresenceReadChars = 63;

}  // namespace

SavedSearchStore::Names SavedSearchStore::names() const
{
    std::vector<char> list(kSavedNamesReadBytes, '\0');
    Names result;
    result.length = GetPrivateProfileString(kSection, nullptr, "", list.data(), static_cast<int>(list.size()), file_);
    if (result.length > 0)
        result.names = config::splitKeyList(list.data(), static_cast<int>(list.size()));
    return result;
}

std::string SavedSearchStore::storedValue(const std::string& name) const
{
    // The system itself writes values longer than the first read (a long
    // PROSA request), so the value is read whole.
    return config::readWholeValue(kSection, name.c_str(), file_, kSavedValueReadChars + 1, kSavedValueMostBytes);
}

bool SavedSearchStore::has(const std::string& name) const
{
    char value[kPresenceReadChars + 1] = {};
    return GetPrivateProfileString(kSection, name.c_str(), "", value, sizeof value, file_) > 0;
}

void SavedSearchStore::remove(const std::string& name) const
{
    WritePrivateProfileString(kSection, name.c_str(), nullptr, file_);
}

void SavedSearchStore::removeAll() const { WritePrivateProfileString(kSection, nullptr, nullptr, file_); }

bool SavedSearchStore::write(const std::string& name, const std::string& plainValue,
                             const std::function<bool()>& agreeToDeleteOldest) const
{
    remove(name);
    Names listed = names();
    if (static_cast<std::size_t>(listed.length) > kSavedNamesLimitChars) {
        if (!agreeToDeleteOldest())
            return false;
        while (static_cast<std::size_t>(listed.length) > kSavedNamesLimitChars && !listed.names.empty()) {
            const int before = listed.length;
            remove(listed.names.front());
            listed = names();
            // A key the file cannot delete would keep the list as long as
            // it was: stop rather than ask the file for ever.
            if (listed.length >= before)
                break;
        }
    }
    WritePrivateProfileString(kSection, name.c_str(), encodeSavedValue(plainValue).c_str(), file_);
    return true;
}

}  // namespace core::saved
