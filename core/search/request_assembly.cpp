/*
 * Turns the dialog's citation or search text into the request stored in the block. Each assembler
 * cuts and trims its field, refuses an empty one before touching the request, and then starts the
 * request afresh from a template. The date clause and the upper-casing come last, through one
 * shared step. The dates are not checked here, so the caller must have done that first.
 */
#include "core/search/request_assembly.h"

#include <cstring>
#include <string>

#include "core/search/connectors.h"
#include "core/search/date_clause.h"
#include "core/search/private/bounded_text.h"
#include "platform/kernel/ansi/blanks.h"

namespace core::search {

namespace {

// A full 256-character Boolean search after the four characters of ".bo;" leaves 40 of the 300 for
// the date clause.
constexpr std::size_t kRequestFieldChars = 256;
// Shown in front of terms that came without a connector.
constexpr std::string_view kAddedConnector = "AND ";

std::string fill(const StringResources& strings, uint16_t id, std::initializer_list<std::string_view> texts)
{
    return detail::fillTemplate(strings.load(id), texts, kRequestBytes);
}

// Must run after all other pieces are in: the clause goes at the end of the request, and the
// upper-casing then covers templates, terms and clause alike.
void finishWithDateClause(const SearchFields& fields, const StringResources& strings, SearchRequestBlock& block)
{
    detail::appendToBuffer(block.request, kRequestBytes,
                           booleanDateClause(fields.dateChoice, fields.firstDate, fields.secondDate, strings));
    detail::upperInPlace(block.request);
}

// The placeholders are ordinary text in the citation field, so without this test "(none selected)"
// would be sent as a citation.
bool isCitationPlaceholder(std::string_view citation, const StringResources& strings)
{
    return detail::equalsIgnoringCase(citation, strings.load(string_id::kNoneSelected)) ||
           detail::equalsIgnoringCase(citation, strings.load(string_id::kInvalidSelection));
}

SearchStepResult emptySearch()
{
    return SearchStepResult::fail({string_id::kValidSearchRequest, NoticePlace::ErrorBox, kNoFocusChange});
}

}  // namespace

SearchStepResult assembleQuiraciteRequest(const SearchFields& fields, const StringResources& strings,
                                          SearchRequestBlock& block)
{
    // The cut comes before the trim, so leading blanks count towards the 256 characters.
    const std::string_view citation = platform::ansi::trimmed(detail::readField(fields.citation, kRequestFieldChars));
    if (citation.empty() || isCitationPlaceholder(citation, strings)) {
        return SearchStepResult::fail({string_id::kValidCitation, NoticePlace::ErrorBox, kNoFocusChange});
    }
    // Copying instead of appending drops the request of the previous search.
    detail::copyToBuffer(block.request, kRequestBytes, fill(strings, string_id::kQuiraciteRequest, {citation}));

    SearchStepResult result = SearchStepResult::pass();
    const std::string_view terms =
        platform::ansi::trimmed(detail::readField(fields.additionalTerms, kRequestFieldChars));
    if (!terms.empty()) {
        // Terms with their own connector need only a separating blank. Otherwise "privacy" is
        // appended as " AND privacy", and the field is to show "AND privacy". That shown text
        // keeps the user's letter case, since only the block's request is upper-cased.
        if (beginsWithConnector(terms, strings)) {
            detail::appendToBuffer(block.request, kRequestBytes, " ");
            detail::appendToBuffer(block.request, kRequestBytes, terms);
        } else {
            detail::appendToBuffer(block.request, kRequestBytes, fill(strings, string_id::kAndTerms, {terms}));
            result.additionalTermsShown = std::string(kAddedConnector) + std::string(terms);
        }
    }
    finishWithDateClause(fields, strings, block);
    return result;
}

SearchStepResult assembleBooleanRequest(const SearchFields& fields, const StringResources& strings,
                                        SearchRequestBlock& block)
{
    const std::string_view search =
        platform::ansi::trimmed(detail::readField(fields.booleanRequest, kRequestFieldChars));
    if (search.empty()) {
        return emptySearch();
    }
    detail::copyToBuffer(block.request, kRequestBytes, fill(strings, string_id::kBooleanRequest, {search}));
    finishWithDateClause(fields, strings, block);
    return SearchStepResult::pass();
}

SearchStepResult assembleUpdateRequest(const SearchFields& fields, const StringResources& strings,
                                       SearchRequestBlock& block)
{
    const std::string_view search =
        platform::ansi::trimmed(detail::readField(fields.booleanRequest, kRequestFieldChars));
    if (search.empty()) {
        return emptySearch();
    }
    // The source comes from the block, not from the fields, because only the block's copy has the
    // colon. With "LIB:F1,F2" and the search "tax" the template gives ".bo;=CU:LIB:F1,F2:tax", so
    // the order of the two texts matters.
    const std::string source(block.source, strnlen(block.source, kSourceBytes));
    detail::copyToBuffer(block.request, kRequestBytes, fill(strings, string_id::kUpdateRequest, {source, search}));
    finishWithDateClause(fields, strings, block);
    return SearchStepResult::pass();
}

}  // namespace core::search
