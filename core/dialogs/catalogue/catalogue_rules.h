// The source catalogue's rules that need no window: the last selection as
// QUIRA-VK.INI keeps it (LastSrc), the source an entry of the sources list
// stands for, and the parts of a chosen source.
#pragma once

#include <string>
#include <vector>

namespace core::catalogue {

// A list without a selection, as LastSrc stores it.
inline constexpr int kNoSelection = -1;
// At most three positions are kept: category type, category, source.
inline constexpr size_t kRememberedLists = 3;

// The positions in LastSrc ("%d %d %d"), split at blanks, at most three.
// Each part counts by its leading number as the C library's atoi reads it
// (a part that does not begin with one is 0), held within 16 bits; runs of
// blanks separate like one.
std::vector<int> parseLastSelection(const std::string& stored);
// "%d %d %d".
std::string formatLastSelection(int typePosition, int categoryPosition, int sourcePosition);
// A remembered position that is outside a list of `count` entries leaves
// that list without a selection.
int positionWithin(int position, int count);

// What choosing an entry of the sources list puts into the Source field:
// its text before the first tab (the description column), or before the
// first blank when it has no tab (a remark after the source).
std::string sourceOfEntry(const std::string& entry);
// What OK hands back for the entry that the Source field's text begins: the
// whole entry when it carries a description (after a tab), else the same
// text choosing it puts into the Source field, so a remark never becomes
// part of a source.
std::string resultForEntry(const std::string& entry);

// A chosen source split at its first tab: the source and its description.
struct ChosenSource {
    std::string source;
    std::string description;
};
ChosenSource splitChosenSource(const std::string& chosen);

}  // namespace core::catalogue
