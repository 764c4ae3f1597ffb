/*
 * Fills a command template with the block's request and view; the style picks the template, and
 * only an Update search has a style of its own.
 */
#include "core/search/search_command.h"

#include <cstring>

#include "core/search/private/bounded_text.h"

namespace core::search {

CommandStyle commandStyleFor(SearchKind kind)
{
    return kind == SearchKind::Update ? CommandStyle::Update : CommandStyle::NewSearch;
}

std::string searchCommand(const SearchRequestBlock& block, CommandStyle style, const StringResources& strings)
{
    const uint16_t id = style == CommandStyle::Update ? string_id::kUpdateCommand : string_id::kNewSearchCommand;
    // This read and the next stop at the end of their buffer even without a null.
    const std::string_view request(block.request, strnlen(block.request, kRequestBytes));
    const std::string_view view(block.view, strnlen(block.view, kViewBytes));
    return detail::fillTemplate(strings.load(id), {request, view}, kCommandBytes);
}

}  // namespace core::search
