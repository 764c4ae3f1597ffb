// The research client's corpus file on any text: a corpus or an error that
// names a line of the text (or none), never anything else.
#include "standins/research/corpus.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::string_view text(reinterpret_cast<const char*>(data), size);
    auto result = standin::research::parseCorpus(text);
    if (auto* error = std::get_if<standin::research::CorpusError>(&result)) {
        long lines = static_cast<long>(std::count(text.begin(), text.end(), '\n')) + 1;
        if (error->line < 0 || error->line > lines || error->text().empty())
            std::abort();
    }
    return 0;
}
