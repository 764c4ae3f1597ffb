// The recent Folio VIEWS queries of one infobase: section "Folio Query/"
// and the infobase title in QUIRA-VK.INI, written by the Folio VIEWS
// extension, read by the research dialog's Update form. Each key is a
// query (value " "), the oldest first, and the path key last with the
// infobase's file path.
//
// A key cannot hold every text: "[" would read as a section, "=" would end
// the name, and a leading ";" makes a comment line. So "[" is stored as the
// grave accent (as it always was), and "~" starts an escape: "~e" for "=",
// "~;" for ";", "~`" for a grave accent of the query's own and "~~" for
// "~". A "~" before any other character stands for itself.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace core::config {

inline constexpr const char kFolioQuerySectionPrefix[] = "Folio Query/";
// Written in this spelling, compared without regard to case.
inline constexpr const char kFolioQueryPathKey[] = "~~~Path~~~";
inline constexpr std::size_t kMostRecordedQueries = 10;
// A query is recorded with at most this many of its characters.
inline constexpr std::size_t kRecordedQueryChars = 255;

std::string encodeFolioQuery(std::string_view query);
std::string decodeFolioQuery(std::string_view key);

bool isFolioQueryPathKey(std::string_view key);

// The recorded queries' keys in section order (the path key left out),
// however long they are.
std::vector<std::string> readFolioQueryKeys(const std::string& section, const char* file);

}  // namespace core::config
