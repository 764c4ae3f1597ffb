// The search request block: the one search of a session, as the research
// dialog composes it and the submission sends it.
//
// The block is a record of shareable global memory that the session keeps
// locked for its lifetime, so its fields keep their order and widths: two
// 16-bit words, a far pointer, then four fixed text buffers. Allocation and
// locking belong to the session; this file only knows the record and how
// it is made ready for a dialog.
#pragma once

#include <cstddef>
#include <cstdint>

#include "core/search/search_fields.h"

namespace core::search {

constexpr std::size_t kSourceBytes = 28;    // library ";" files, at most 27 characters
constexpr std::size_t kViewBytes = 28;      // view command
constexpr std::size_t kTypeNameBytes = 16;  // "Boolean", "PROSA", ...
constexpr std::size_t kRequestBytes = 301;  // at most 300 characters

// `state` is 1 once a dialog has prepared the block.
constexpr int16_t kBlockPrepared = 1;

struct SearchRequestBlock {
    int16_t state;
    uint16_t titleId;               // string resource of the search's title, e.g. 374 "(Boolean Search)"
    const char* configurationFile;  // the core library's full name of QUIRA-VK.INI
    char source[kSourceBytes];
    char view[kViewBytes];
    char typeName[kTypeNameBytes];
    char request[kRequestBytes];
};

// Marks the block as prepared for a new dialog and points it at the
// configuration file name. The texts stay as the last search left them: the
// next successful composition overwrites every field the submission reads.
void prepareSearchBlock(SearchRequestBlock& block, const char* configurationFile);

// Text limits the dialog sets on its search fields when it prepares the
// block, and the date item it selects then.
struct FieldLimit {
    uint16_t control;
    int maxChars;
};
inline constexpr FieldLimit kPreparedFieldLimits[] = {
    {control_id::kSource, 27},    {control_id::kQuiraciteCitation, 128}, {control_id::kAdditionalTerms, 128},
    {control_id::kFirstDate, 32}, {control_id::kSecondDate, 32},
};
constexpr DateChoice kPreparedDateChoice = DateChoice::After;

}  // namespace core::search
