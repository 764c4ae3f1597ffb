#include "core/config/folio_queries.h"

#include "core/config/section_keys.h"
#include "platform/kernel/ansi/ansi.h"

namespace core::config {

namespace {

constexpr char kEscape = '~';
constexpr char kGraveAccent = '`';

}  // namespace

std::string encodeFolioQuery(std::string_view query)
{
    std::string key;
    // The profile file drops a key's leading blanks, so a ";" after them
    // would start the line as well.
    const std::size_t firstNonBlank = query.find_first_not_of(" \t");
    for (std::size_t i = 0; i < query.size(); ++i) {
        const char c = query[i];
        switch (c) {
        case '[': key += kGraveAccent; break;
        case '=': key += "~e"; break;
        case kEscape: key += "~~"; break;
        case kGraveAccent: key += "~`"; break;
        case ';':
            // Only the line's first character makes a comment line.
            key += i == firstNonBlank ? "~;" : ";";
            break;
        default: key += c; break;
        }
    }
    return key;
}

std::string decodeFolioQuery(std::string_view key)
{
    std::string query;
    for (std::size_t i = 0; i < key.size(); ++i) {
        const char c = key[i];
        if (c == kGraveAccent) {
            query += '[';
            continue;
        }
        if (c != kEscape || i + 1 == key.size()) {
            query += c;
            continue;
        }
        switch (key[i + 1]) {
        case 'e':
            query += '=';
            ++i;
            break;
        case ';':
            query += ';';
            ++i;
            break;
        case kGraveAccent:
            query += kGraveAccent;
            ++i;
            break;
        case kEscape:
            query += kEscape;
            ++i;
            break;
        default: query += c; break;
        }
    }
    return query;
}

bool isFolioQueryPathKey(std::string_view key) { return lstrcmpi(std::string(key).c_str(), kFolioQueryPathKey) == 0; }

std::vector<std::string> readFolioQueryKeys(const std::string& section, const char* file)
{
    std::vector<std::string> queries;
    for (std::string& key : readAllKeyNames(section.c_str(), file))
        if (!isFolioQueryPathKey(key))
            queries.push_back(std::move(key));
    return queries;
}

}  // namespace core::config
