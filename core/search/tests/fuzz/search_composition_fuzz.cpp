// The search composition on any fields: every kind composes or fails with
// a notice, and the request and texts it writes stay within their fields,
// terminated.
#include "core/search/search_composition.h"
#include "core/search/tests/search_test_support.h"

#include "cmake/fuzz_input.h"

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

// N is deduced from the array itself, so the search for the terminator cannot run past the field.
// Aborting makes the fuzzer record the input as a crash.
template <size_t N>
void terminatedWithin(const char (&text)[N])
{
    if (std::memchr(text, 0, N) == nullptr)
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace core::search;
    static const testing::ScriptStrings strings;
    // The first three bytes pick the date choice, the view and the kind; the rest is split into
    // nine texts.
    if (size < 3)
        return 0;
    auto p = fuzz::fields(data + 3, size - 3, 9);
    SearchFields fields;
    fields.source = p[0];
    fields.citation = p[1];
    fields.additionalTerms = p[2];
    fields.booleanRequest = p[3];
    fields.prosaRequest = p[4];
    fields.mandatoryTerms = p[5];
    fields.firstDate = p[6];
    fields.secondDate = p[7];
    // Yields -1 to 4, so 0 becomes -1.
    fields.dateChoice = static_cast<DateChoice>(static_cast<int>(data[0] % 6) - 1);
    // Yields -1 to 10, which covers no selection and positions past the end of the list.
    fields.viewPosition = static_cast<int>(data[1] % 12) - 1;
    if (!p[8].empty())
        fields.maxDocuments = std::atoi(p[8].c_str());
    else
        fields.maxDocuments.reset();
    SearchKind kind = static_cast<SearchKind>(data[2] % 4);
    // Both checks pass, so the run gets beyond sign-on to the composing code.
    testing::RecordingChecks checks(true, true);
    SearchRequestBlock block = testing::usedBlock();
    composeSearch(kind, fields, checks, strings, block);
    terminatedWithin(block.source);
    terminatedWithin(block.view);
    terminatedWithin(block.typeName);
    terminatedWithin(block.request);
    return 0;
}
