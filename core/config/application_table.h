// The table of target applications, loaded from section [Applications] of
// QUIRA-VK.INI once when the core library is loaded.
//
// Each key of the section is one row (key names are free); its value reads
// "type,name,path,flag" with the last comma and the flag optional. Rows of
// type 10 to 16 keep a type, path and flag but no name and are never offered
// in lists; lists of names and rows are matched by position, so such rows
// must come after every row of types 1-9 in the file.
//
// When the section is missing, loadApplicationTable reports the case and
// the library's start shows kNoApplicationsWarning.
#pragma once

#include "core/config/app_type.h"
#include "platform/kernel/types.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace core::config {

inline constexpr const char kNoApplicationsWarning[] = "Warning: There is no [Applications] section in quira-vk.ini!";
inline constexpr const char kNoApplicationsCaption[] = "QUIRA-VK.DLL";

// Key list and value sizes of the section, in bytes with the terminator.
inline constexpr int kApplicationKeyListSize = 1024;
inline constexpr int kApplicationValueSize = 256;

struct ApplicationEntry {
    int16_t type = 0;
    std::string name;  // empty for types 10 and above
    std::string path;
    bool flag = true;  // stored with the row; nothing depends on it
};

// Parses one value of the section. No row for a value with fewer than two
// commas, with an empty path, or with a type that is not a number from 0 to
// 16 (the type map has 17 slots, and a type no list knows cannot be used).
std::optional<ApplicationEntry> parseApplicationValue(const char* value);

class ApplicationTable {
public:
    ApplicationTable() { clear(); }

    void clear();
    // Appends a row; it becomes the row of its type, so a later row of the
    // same type wins.
    void add(ApplicationEntry entry);

    const std::vector<ApplicationEntry>& rows() const { return rows_; }
    // For each type 0-16, the position of its last row, or -1.
    const std::array<int16_t, kHighestAppType + 1>& indexByType() const { return indexByType_; }

    const ApplicationEntry* rowByType(int type) const;
    const ApplicationEntry* rowByType(AppType type) const { return rowByType(numberOf(type)); }
    // The row's program path, or "" when the type has no row.
    std::string pathByType(int type) const;
    std::string pathByType(AppType type) const { return pathByType(numberOf(type)); }
    // The names of the rows of types below 10, in table order.
    std::vector<std::string> names() const;

private:
    std::vector<ApplicationEntry> rows_;
    std::array<int16_t, kHighestAppType + 1> indexByType_{};
};

enum class ApplicationsLoad { Loaded, NoSection };

// Empties the table and fills it from the file's [Applications] section,
// row by row in section order. NoSection when the section has no keys (the
// table then stays empty and the caller shows kNoApplicationsWarning).
ApplicationsLoad loadApplicationTable(ApplicationTable& table, const char* file);

}  // namespace core::config
