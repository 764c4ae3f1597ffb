#include "folioext/query_capture.h"

#include "folioext/folio_interface.h"
#include "folioext/library_description.h"

#include "core/config/folio_queries.h"

#include "platform/kernel/profile_api.h"
#include "platform/user/user.h"

#include <string>
#include <vector>

namespace folioext {

namespace {

constexpr char kSystemIni[] = "quira-vk.ini";
constexpr size_t kTitleChars = 109;

}  // namespace

void captureQuery(HWND frame, char* updateRequest)
{
    using namespace core::config;
    if (!checkLibraryDescription(frame, updateRequest))
        return;
    char title[kPathBufferSize] = {};
    if (SendMessage(frame, kInfobaseTitle, 0, reinterpret_cast<LPARAM>(title)) != 0)
        return;
    title[kPathBufferSize - 1] = '\0';
    const std::string section = kFolioQuerySectionPrefix + std::string(title).substr(0, kTitleChars);
    std::vector<char> query(kQueryBufferSize);
    if (SendMessage(frame, kCurrentQuery, 0, reinterpret_cast<LPARAM>(query.data())) != 0)
        return;
    query.back() = '\0';
    if (query[0] == '\0')
        return;
    const std::string key = encodeFolioQuery(std::string_view(query.data()).substr(0, kRecordedQueryChars));

    WritePrivateProfileString(section.c_str(), key.c_str(), nullptr, kSystemIni);
    // The oldest go until there is room for this one among the ten, counted
    // by what the section really holds, however long its queries are.
    std::vector<std::string> recorded = readFolioQueryKeys(section, kSystemIni);
    for (size_t i = 0; recorded.size() - i >= kMostRecordedQueries; ++i)
        WritePrivateProfileString(section.c_str(), recorded[i].c_str(), nullptr, kSystemIni);
    WritePrivateProfileString(section.c_str(), kFolioQueryPathKey, nullptr, kSystemIni);
    WritePrivateProfileString(section.c_str(), key.c_str(), " ", kSystemIni);
    char path[kPathBufferSize] = {};
    if (SendMessage(frame, kInfobasePath, 0, reinterpret_cast<LPARAM>(path)) == 0) {
        path[kPathBufferSize - 1] = '\0';
        WritePrivateProfileString(section.c_str(), kFolioQueryPathKey, path, kSystemIni);
    }
}

}  // namespace folioext
