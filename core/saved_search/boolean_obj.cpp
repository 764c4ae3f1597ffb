/*
 * Reads and writes the request as the last field, so a "|" inside it survives the round trip.
 */
#include "core/saved_search/boolean_obj.h"

namespace core::saved {

bool CBooleanObj::parseRequestFields(FieldReader& reader)
{
    request_ = reader.takeRest();
    return true;
}

void CBooleanObj::appendRequestFields(std::string& value) const { appendField(value, request_); }

}  // namespace core::saved
