#include "core/config/application_table.h"

#include "core/config/config_files.h"
#include "core/config/section_keys.h"

#include "platform/kernel/profile_api.h"

#include <string_view>

namespace core::config {

namespace {

// The type field: decimal digits, blanks around them allowed.
std::optional<int> parseType(std::string_view text)
{
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    if (text.empty() || text.size() > 5)
        return std::nullopt;
    int value = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

}  // namespace

std::optional<ApplicationEntry> parseApplicationValue(const char* value)
{
    if (!value)
        return std::nullopt;
    const std::string_view text(value);
    const auto firstComma = text.find(',');
    if (firstComma == std::string_view::npos)
        return std::nullopt;
    const auto secondComma = text.find(',', firstComma + 1);
    if (secondComma == std::string_view::npos)
        return std::nullopt;

    const auto type = parseType(text.substr(0, firstComma));
    if (!type || *type > kHighestAppType)
        return std::nullopt;

    ApplicationEntry entry;
    entry.type = static_cast<int16_t>(*type);
    if (entry.type < kFirstUnnamedType)
        entry.name = std::string(text.substr(firstComma + 1, secondComma - firstComma - 1));

    // Only the last two characters can be the flag: commas earlier in the
    // path belong to the path.
    std::string_view path = text.substr(secondComma + 1);
    if (path.size() > 1 && path[path.size() - 2] == ',') {
        entry.flag = path.back() == '1';
        path.remove_suffix(2);
    }
    if (path.empty())
        return std::nullopt;
    entry.path = std::string(path);
    return entry;
}

void ApplicationTable::clear()
{
    rows_.clear();
    indexByType_.fill(-1);
}

void ApplicationTable::add(ApplicationEntry entry)
{
    if (entry.type < 0 || entry.type > kHighestAppType)
        return;
    indexByType_[static_cast<size_t>(entry.type)] = static_cast<int16_t>(rows_.size());
    rows_.push_back(std::move(entry));
}

const ApplicationEntry* ApplicationTable::rowByType(int type) const
{
    if (type < 0 || type > kHighestAppType)
        return nullptr;
    const int16_t index = indexByType_[static_cast<size_t>(type)];
    return index < 0 ? nullptr : &rows_[static_cast<size_t>(index)];
}

std::string ApplicationTable::pathByType(int type) const
{
    const ApplicationEntry* row = rowByType(type);
    return row ? row->path : std::string();
}

std::vector<std::string> ApplicationTable::names() const
{
    std::vector<std::string> names;
    for (const auto& row : rows_)
        if (row.type < kFirstUnnamedType)
            names.push_back(row.name);
    return names;
}

ApplicationsLoad loadApplicationTable(ApplicationTable& table, const char* file)
{
    table.clear();
    const auto keys = readKeyNames(kApplicationsSection, file, kApplicationKeyListSize);
    if (keys.empty())
        return ApplicationsLoad::NoSection;
    for (const auto& key : keys) {
        char value[kApplicationValueSize];
        GetPrivateProfileString(kApplicationsSection, key.c_str(), "", value, sizeof value, file);
        if (auto entry = parseApplicationValue(value))
            table.add(std::move(*entry));
    }
    return ApplicationsLoad::Loaded;
}

}  // namespace core::config
