// The favourite sources: section [LIBRARY/FILES] of QUIRA-VK.INI.
//
// Each favourite is a key with an empty value; a source is a library, ";"
// and files separated by commas, optionally followed by "@" and a
// description. Shown in a list, the first "@" that is not the first
// character becomes a tab, so the description stands in a second column;
// saved, the first tab that is not the first character becomes "@" again.
// Keys "File" (any case) followed by digits, left by older installations,
// carry the source in their value instead, and an empty value shows
// nothing; a library whose name begins with FILE is an ordinary key.
//
// The same entry rules hold for every section the list filler reads (the
// source catalogue's sections too), so readListEntries takes any section.
#pragma once

#include <string>
#include <vector>

namespace core::config {

inline constexpr int kMaxFavourites = 125;
// Key names read per section, and the value read for a "File" key, in bytes
// with the terminator.
inline constexpr int kListKeyNamesSize = 8192;
inline constexpr int kFileEntryValueSize = 140;

// An entry as a list shows it / as a key stores it.
std::string shownFavourite(const std::string& stored);
std::string storedFavourite(const std::string& shown);
// True for keys that are "File", without regard to case, followed by one
// or more digits and nothing else.
bool isFileKey(const std::string& key);

// The entries of a section in key order, as a list shows them.
std::vector<std::string> readListEntries(const char* section, const char* file);
std::vector<std::string> readFavouriteSources(const char* file);

// The Options dialog's writer: deletes the section, then writes one key per
// entry in list order (entries as shown; an empty entry is left out, since
// an empty key cannot be written).
void saveFavouriteSources(const std::vector<std::string>& shownEntries, const char* file);
// The research dialog's writer: one key, the source followed by "@" and the
// description when there is one. The caller refills its list from the file.
void addFavouriteSource(const std::string& source, const std::string& description, const char* file);

}  // namespace core::config
