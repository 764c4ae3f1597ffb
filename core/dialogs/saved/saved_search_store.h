// Section SavedSearchList of QUIRA-VK.INI: the saved searches as the file
// holds them. Keys are the names, values the encoded searches
// (saved_value_codec.h); new entries go to the end, so the first key is the
// oldest.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace core::saved {

class SavedSearchStore {
public:
    explicit SavedSearchStore(const char* file) : file_(file) {}

    // The names in section order, as a listing of at most 1024 bytes gives
    // them, and the length the listing reported (names and their NULs).
    struct Names {
        std::vector<std::string> names;
        int length = 0;
    };
    Names names() const;

    // The stored (still encoded) value, read whole.
    std::string storedValue(const std::string& name) const;
    // Whether an entry of that name is there: its value read with at most
    // 63 characters is not empty.
    bool has(const std::string& name) const;

    void remove(const std::string& name) const;
    void removeAll() const;

    // Writes `plainValue` under `name` at the end of the section. When the
    // names list longer than 985 characters, `agreeToDeleteOldest` is asked
    // once; yes deletes the oldest entries until the list fits, no leaves
    // the search unsaved (an entry of the same name is gone all the same).
    // True when the entry was written.
    bool write(const std::string& name, const std::string& plainValue,
               const std::function<bool()>& agreeToDeleteOldest) const;

private:
    const char* file_;
};

}  // namespace core::saved
