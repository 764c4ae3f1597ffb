// A saved-search value as the profile holds it, on any text: decoded and
// parsed for both origins; a search that parses writes a value that parses
// again to the same value, so saving what was read loses nothing.
#include "core/saved_search/saved_search_parse.h"
#include "core/saved_search/saved_value_codec.h"

#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace core::saved;
    std::string stored(reinterpret_cast<const char*>(data), size);
    std::string plain = decodeSavedValue(stored);
    isListedValue(stored);
    mayBeCutByRead(stored);
    for (SavedTextOrigin origin : {SavedTextOrigin::SavedList, SavedTextOrigin::CallerText}) {
        auto parsed = parseSavedSearch("Fuzz", plain, origin);
        if (!parsed)
            continue;
        std::string written = parsed->search->value();
        auto again = parseSavedSearch("Fuzz", written, SavedTextOrigin::SavedList);
        if (!again || again->search->value() != written)
            std::abort();
    }
    return 0;
}
