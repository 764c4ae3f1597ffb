#include "core/saved_search/saved_list_limit.h"

namespace core::saved {

namespace {

// A key list that does not fit ends in two NULs and reports size-2.
constexpr std::size_t kTruncatedListLength = kSavedNamesReadBytes - 2;

std::size_t listLengthFrom(const std::vector<std::string>& names, std::size_t first)
{
    std::size_t length = 0;
    for (std::size_t i = first; i < names.size(); ++i) {
        length += names[i].size() + 1;
        // The whole list needs one more NUL after the last name.
        if (length + 1 > kSavedNamesReadBytes) {
            return kTruncatedListLength;
        }
    }
    return length;
}

}  // namespace

std::size_t savedNamesListLength(const std::vector<std::string>& names) { return listLengthFrom(names, 0); }

bool savedNamesOverLimit(const std::vector<std::string>& names)
{
    return savedNamesListLength(names) > kSavedNamesLimitChars;
}

std::size_t oldestEntriesToDelete(const std::vector<std::string>& names)
{
    std::size_t deleted = 0;
    while (listLengthFrom(names, deleted) > kSavedNamesLimitChars) {
        ++deleted;
    }
    return deleted;
}

}  // namespace core::saved
