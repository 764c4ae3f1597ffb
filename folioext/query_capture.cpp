#include "folioext/query_capture.h"

#include "folioext/folio_interface.h"
#include "folioext/library_description.h"

#include "platform/kernel/profile_api.h"
#include "platform/user/user.h"

#include <cstring>
#include <string>
#include <vector>

namespace folioext {

namespace {

constexpr char kSystemIni[] = "quira-vk.ini";
constexpr char kSectionPrefix[] = "Folio Query/";
constexpr char kPathKey[] = "~~~Path~~~";
constexpr size_t kTitleChars = 109;
constexpr size_t kKeyChars = 255;
constexpr int kKeyListBytes = 1024;
constexpr int kMaxKeysBeforeNew = 11;  // ten queries and the path

// A profile key cannot hold "[" safely; the reader turns "`" back.
std::string queryKey(const char* query)
{
    std::string key = std::string(query).substr(0, kKeyChars);
    for (char& c : key)
        if (c == '[')
            c = '`';
    return key;
}

std::vector<std::string> sectionKeys(const std::string& section)
{
    std::vector<char> list(kKeyListBytes);
    GetPrivateProfileString(section.c_str(), nullptr, "", list.data(), kKeyListBytes, kSystemIni);
    std::vector<std::string> keys;
    for (const char* key = list.data(); *key && key < list.data() + kKeyListBytes; key += std::strlen(key) + 1)
        keys.emplace_back(key);
    return keys;
}

}  // namespace

void captureQuery(HWND frame, char* updateRequest)
{
    if (!checkLibraryDescription(frame, updateRequest))
        return;
    char title[kPathBufferSize] = {};
    if (SendMessage(frame, kInfobaseTitle, 0, reinterpret_cast<LPARAM>(title)) != 0)
        return;
    title[kPathBufferSize - 1] = '\0';
    const std::string section = kSectionPrefix + std::string(title).substr(0, kTitleChars);
    std::vector<char> query(kQueryBufferSize);
    if (SendMessage(frame, kCurrentQuery, 0, reinterpret_cast<LPARAM>(query.data())) != 0)
        return;
    query.back() = '\0';
    if (query[0] == '\0')
        return;
    const std::string key = queryKey(query.data());

    WritePrivateProfileString(section.c_str(), key.c_str(), nullptr, kSystemIni);
    const std::vector<std::string> keys = sectionKeys(section);
    if (static_cast<int>(keys.size()) >= kMaxKeysBeforeNew)
        WritePrivateProfileString(section.c_str(), keys.front().c_str(), nullptr, kSystemIni);
    WritePrivateProfileString(section.c_str(), kPathKey, nullptr, kSystemIni);
    WritePrivateProfileString(section.c_str(), key.c_str(), " ", kSystemIni);
    char path[kPathBufferSize] = {};
    if (SendMessage(frame, kInfobasePath, 0, reinterpret_cast<LPARAM>(path)) == 0) {
        path[kPathBufferSize - 1] = '\0';
        WritePrivateProfileString(section.c_str(), kPathKey, path, kSystemIni);
    }
}

}  // namespace folioext
