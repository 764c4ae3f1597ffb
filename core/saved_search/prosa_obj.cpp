/*
 * Reads and writes the request, the mandatory terms and the document count, in that order.
 */
#include "core/saved_search/prosa_obj.h"

namespace core::saved {

bool CProsaObj::parseRequestFields(FieldReader& reader)
{
    const std::optional<std::string_view> request = reader.takeUntil('|');
    if (!request || request->empty()) {
        return false;
    }
    const std::optional<std::string_view> mandatoryTerms = reader.takeUntil('|');
    // The count takes all that is left, so one "|" too many makes readDecimal fail and the value
    // is refused.
    const std::optional<int> documents = mandatoryTerms ? readDecimal(reader.takeRest()) : std::nullopt;
    if (!documents) {
        return false;
    }
    // Stored only once all three fields are read, so a failure above leaves these members as they
    // were.
    request_ = *request;
    mandatoryTerms_ = *mandatoryTerms;
    documents_ = *documents;
    return true;
}

void CProsaObj::appendRequestFields(std::string& value) const
{
    appendField(value, request_);
    appendField(value, mandatoryTerms_);
    appendField(value, std::to_string(documents_));
}

}  // namespace core::saved
