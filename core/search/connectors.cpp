#include "core/search/connectors.h"

#include <string>

#include "core/search/private/bounded_text.h"

namespace core::search {

bool beginsWithConnector(std::string_view terms, const StringResources& strings)
{
    for (uint16_t id = string_id::kFirstConnector; id <= string_id::kLastConnector; ++id) {
        const std::string connector = strings.load(id);
        // A missing string must not count as a connector that every text begins with.
        if (!connector.empty() && detail::beginsWithIgnoringCase(terms, connector)) {
            return true;
        }
    }
    return false;
}

}  // namespace core::search
