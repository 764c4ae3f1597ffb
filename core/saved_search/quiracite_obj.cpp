/*
 * Reads and writes the citation and the additional terms that end a QUIRACITE value.
 */
#include "core/saved_search/quiracite_obj.h"

namespace core::saved {

bool CQuiraciteObj::parseRequestFields(FieldReader& reader)
{
    const std::optional<std::string_view> citation = reader.takeUntil('|');
    if (!citation || citation->empty()) {
        return false;
    }
    citation_ = *citation;
    // As the last field the terms may be empty or hold "|".
    additionalTerms_ = reader.takeRest();
    return true;
}

void CQuiraciteObj::appendRequestFields(std::string& value) const
{
    appendField(value, citation_);
    appendField(value, additionalTerms_);
}

}  // namespace core::saved
