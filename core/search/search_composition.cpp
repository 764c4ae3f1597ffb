/*
 * Runs the checks and writes the steps of one search into the session's block, stopping at the
 * first step that fails and handing its result to the dialog. composeSearch picks the path:
 * QUIRACITE, Boolean and Update share collectSearchRequest, while PROSA has its own request
 * builder and its own order. The block is the shared state between steps, so a step that reads the
 * source must follow the one that stores it. Text is read from the fields passed in, while the
 * client and request checks go through the checks object.
 */
#include "core/search/search_composition.h"

#include <cstring>
#include <string>

#include "core/search/date_clause.h"
#include "core/search/date_rule.h"
#include "core/search/private/bounded_text.h"
#include "core/search/request_assembly.h"
#include "core/search/source_parse.h"
#include "core/search/view_command.h"
#include "platform/kernel/ansi/blanks.h"

namespace core::search {

namespace {

// The whole of what the source field accepts. (Reading one character fewer
// would drop the last letter of a 27-character source.)
constexpr std::size_t kSourceFieldChars = kSourceBytes - 1;
constexpr std::size_t kProsaSearchChars = 256;
// The whole of what the mandatory terms field accepts.
constexpr std::size_t kMandatoryTermsChars = 128;
constexpr int kMinDocuments = 1;
constexpr int kMaxDocuments = 99;

struct SearchIdentity {
    uint16_t titleId;
    uint16_t typeNameId;
};

// Update is handled after the switch, so every path returns a value. A new function code needs its
// own case here and in assemble, or it is treated as Update.
SearchIdentity identityOf(SearchFunctionCode code)
{
    switch (code) {
    case SearchFunctionCode::QuiraciteSearch: return {string_id::kQuiraciteTitle, string_id::kQuiraciteTypeName};
    case SearchFunctionCode::BooleanSearch: return {string_id::kBooleanTitle, string_id::kBooleanTypeName};
    case SearchFunctionCode::UpdateSearch: break;
    }
    return {string_id::kUpdateTitle, string_id::kUpdateTypeName};
}

void setIdentity(SearchIdentity identity, const StringResources& strings, SearchRequestBlock& block)
{
    block.titleId = identity.titleId;
    // Only the title's id is stored, but the type name is stored as text, cut to 15 characters.
    detail::copyToBuffer(block.typeName, kTypeNameBytes, strings.load(identity.typeNameId));
}

// The Update request names the files as "LIB:F1,F2"; only the first ";"
// separates library and files.
void turnFirstSemicolonIntoColon(char* source)
{
    // "LIB;F1;F2" becomes "LIB:F1;F2", and a source without ";" is left alone. The search for ";"
    // needs the terminator that copyToBuffer wrote.
    if (char* semicolon = std::strchr(source, ';')) {
        *semicolon = ':';
    }
}

SearchStepResult assemble(SearchFunctionCode code, const SearchFields& fields, const StringResources& strings,
                          SearchRequestBlock& block)
{
    switch (code) {
    case SearchFunctionCode::QuiraciteSearch: return assembleQuiraciteRequest(fields, strings, block);
    case SearchFunctionCode::BooleanSearch: return assembleBooleanRequest(fields, strings, block);
    case SearchFunctionCode::UpdateSearch: break;
    }
    return assembleUpdateRequest(fields, strings, block);
}

// PROSA messages go to the status line, unlike the error boxes of the other searches. Focus moves
// only when a control is named.
SearchStepResult statusLineFailure(uint16_t messageId, uint16_t focusControl = kNoFocusChange)
{
    return SearchStepResult::fail({messageId, NoticePlace::StatusLine, focusControl});
}

}  // namespace

SearchStepResult collectSearchRequest(SearchFunctionCode code, const SearchFields& fields, RequestChecks& checks,
                                      const StringResources& strings, SearchRequestBlock& block)
{
    // Update arrives here without a source parse, so the test below is what stops its empty
    // source.
    detail::copyToBuffer(block.source, kSourceBytes, detail::readField(fields.source, kSourceFieldChars));
    if (block.source[0] == '\0') {
        return SearchStepResult::fail({string_id::kProvideLibrary, NoticePlace::ErrorBox, kNoFocusChange});
    }
    if (code == SearchFunctionCode::UpdateSearch) {
        // Has to happen before assembly, which reads the source back from the block.
        turnFirstSemicolonIntoColon(block.source);
    }
    setViewCommand(block, fields.viewPosition, strings);

    if (!checks.checkClient()) {
        return SearchStepResult::failReported();
    }
    // Boolean and Update both take their text from field 904, so only QUIRACITE needs a different
    // control and message.
    const bool quiracite = code == SearchFunctionCode::QuiraciteSearch;
    if (!checks.checkRequest(quiracite ? control_id::kQuiraciteCitation : control_id::kBooleanRequest,
                             quiracite ? RequestSubject::Citation : RequestSubject::Search)) {
        return SearchStepResult::failReported();
    }
    // The date clause built during assembly cannot report a failure, so bad dates have to be
    // caught here.
    if (SearchStepResult dates = checkDateFields(fields); !dates.passed) {
        return dates;
    }
    SearchStepResult assembled = assemble(code, fields, strings, block);
    if (!assembled.passed) {
        return assembled;
    }
    setIdentity(identityOf(code), strings, block);
    // Returns the assembly's own result, not a new pass, because for QUIRACITE it may carry the
    // new text of field 958.
    return assembled;
}

SearchStepResult composeProsaRequest(const SearchFields& fields, const StringResources& strings,
                                     SearchRequestBlock& block)
{
    if (SearchStepResult dates = checkDateFields(fields); !dates.passed) {
        return dates;
    }
    // The test for a missing number comes first, since the value may not be read without one. 1
    // and 99 pass; 0 and 100 fail and put the focus on field 1022.
    if (!fields.maxDocuments || *fields.maxDocuments < kMinDocuments || *fields.maxDocuments > kMaxDocuments) {
        return statusLineFailure(string_id::kValidNumber, control_id::kMaxDocuments);
    }
    const std::string_view search = platform::ansi::trimmed(detail::readField(fields.prosaRequest, kProsaSearchChars));
    if (search.empty()) {
        return statusLineFailure(string_id::kValidSearchRequest);
    }
    // Each filled piece is limited to 300 characters by itself, and the append then limits the
    // whole request.
    auto append = [&](std::string_view piece) { detail::appendToBuffer(block.request, kRequestBytes, piece); };
    auto fill = [&](uint16_t id, std::initializer_list<std::string_view> texts) {
        return detail::fillTemplate(strings.load(id), texts, kRequestBytes);
    };

    // Starts the request afresh; the later pieces are appended in a fixed order. The search "fair
    // use" with the mandatory term "parody" and 25 documents gives ".fr;fair use", ";=2;parody",
    // the date clause and ";=5;25;", all upper-cased at the end.
    detail::copyToBuffer(block.request, kRequestBytes, fill(string_id::kProsaRequest, {search}));
    // Passed as typed: the research client reads the commas between the terms.
    const std::string_view mandatory =
        platform::ansi::trimmed(detail::readField(fields.mandatoryTerms, kMandatoryTermsChars));
    if (!mandatory.empty()) {
        append(fill(string_id::kProsaMandatoryTerms, {mandatory}));
    }
    append(prosaDateClause(fields.dateChoice, fields.firstDate, fields.secondDate, strings));
    // The template takes only texts, so the number is written out first. That temporary string
    // lasts until the statement ends, by which time its characters have been copied.
    append(fill(string_id::kProsaMaxDocuments, {std::to_string(*fields.maxDocuments)}));
    detail::upperInPlace(block.request);
    return SearchStepResult::pass();
}

SearchStepResult composeSearch(SearchKind kind, const SearchFields& fields, RequestChecks& checks,
                               const StringResources& strings, SearchRequestBlock& block)
{
    switch (kind) {
    case SearchKind::Quiracite:
    case SearchKind::Boolean: {
        // Here the parse serves to reject a bad source, since collectSearchRequest then stores the
        // source again as typed.
        if (SearchStepResult parsed = parseSource(fields.source, strings, block); !parsed.passed) {
            return parsed;
        }
        const SearchFunctionCode code =
            kind == SearchKind::Quiracite ? SearchFunctionCode::QuiraciteSearch : SearchFunctionCode::BooleanSearch;
        return collectSearchRequest(code, fields, checks, strings, block);
    }
    case SearchKind::Update:
        return collectSearchRequest(SearchFunctionCode::UpdateSearch, fields, checks, strings, block);
    case SearchKind::Prosa: break;
    }
    // The request check does not run when the client check fails, so the user gets only one
    // message. Both checks report their own failures, hence the result without a notice.
    if (!checks.checkClient() || !checks.checkRequest(control_id::kProsaRequest, RequestSubject::Search)) {
        return SearchStepResult::failReported();
    }
    if (SearchStepResult parsed = parseSource(fields.source, strings, block); !parsed.passed) {
        return parsed;
    }
    // The view, title and type name are written only once the request has passed.
    SearchStepResult composed = composeProsaRequest(fields, strings, block);
    if (!composed.passed) {
        return composed;
    }
    setViewCommand(block, fields.viewPosition, strings);
    // Nothing reads the title and type name before the submission, so they
    // are set here rather than after the saved-search step.
    block.titleId = string_id::kProsaTitle;
    detail::copyToBuffer(block.typeName, kTypeNameBytes, strings.load(string_id::kProsaTypeName));
    return composed;
}

}  // namespace core::search
