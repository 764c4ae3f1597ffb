#include "core/search/view_command.h"

#include "core/search/private/bounded_text.h"

namespace core::search {

namespace {

constexpr const char* kNoViewCommand = " ";

bool inList(int position) { return position >= 0 && position < kViewPositions; }

}  // namespace

std::string viewItemText(int position, const StringResources& strings)
{
    if (!inList(position)) {
        return {};
    }
    return strings.load(static_cast<uint16_t>(string_id::kFirstViewItem + position));
}

std::string viewCommand(int position, const StringResources& strings)
{
    if (!inList(position)) {
        return kNoViewCommand;
    }
    // The ids must stay consecutive and in list order: position 2 loads string 328, which is
    // ".kw".
    return strings.load(static_cast<uint16_t>(string_id::kFirstViewCommand + position));
}

void setViewCommand(SearchRequestBlock& block, int position, const StringResources& strings)
{
    detail::copyToBuffer(block.view, kViewBytes, viewCommand(position, strings));
}

}  // namespace core::search
