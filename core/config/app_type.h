// The target applications of a download, numbered as the [Applications]
// table of QUIRA-VK.INI numbers its rows and as the exports hand them on.
// Type 5 keeps the results in the research client, and that row's path is
// the research client's program. A row may carry a higher number (up to
// kHighestAppType) that names no application.
#pragma once

#include <cstdint>

namespace core::config {

enum class AppType : int16_t {
    FolioViews = 1,
    Word6 = 2,
    WordPerfect60 = 3,
    AmiPro = 4,
    None = 5,
    Word2 = 6,
    WordPerfect52 = 7,
    BoundViews = 8,
    WordPerfect61 = 9,
};

inline constexpr int16_t kHighestAppType = 16;
// Rows of this type and above carry no name.
inline constexpr int16_t kFirstUnnamedType = 10;

// The number the table and the exports use.
constexpr int16_t numberOf(AppType type) { return static_cast<int16_t>(type); }
constexpr AppType appTypeOf(int16_t number) { return static_cast<AppType>(number); }

// Folio VIEWS and Bound VIEWS: the downloads that go through the Folio
// VIEWS extension.
constexpr bool isFolioViews(AppType type) { return type == AppType::FolioViews || type == AppType::BoundViews; }
constexpr bool isWord(AppType type) { return type == AppType::Word6 || type == AppType::Word2; }

}  // namespace core::config
