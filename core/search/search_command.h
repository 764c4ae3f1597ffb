// The DDE command that carries a composed search to the research client.
#pragma once

#include <cstddef>
#include <string>

#include "core/search/search_composition.h"
#include "core/search/search_request_block.h"
#include "core/search/search_strings.h"

namespace core::search {

constexpr std::size_t kCommandBytes = 513;  // a DDE command holds at most 512 characters

enum class CommandStyle {
    NewSearch,  // "[EXECUTE(.ns;request;view)]": QUIRACITE, Boolean and PROSA
    Update,     // "[EXECUTE(=CL;request;view)]": the Update search
};

// Chosen by the kind of search, never by the session's function code: a
// PROSA search keeps the code an earlier search left there.
CommandStyle commandStyleFor(SearchKind kind);

// The command filled with the block's request and view command, at most 512
// characters.
std::string searchCommand(const SearchRequestBlock& block, CommandStyle style, const StringResources& strings);

}  // namespace core::search
