/*
 * Handles the letter, date and client that all kinds share, and leaves the rest to the virtual
 * functions. value() writes the letter, but parse() expects it and its "|" to be cut off already.
 */
#include "core/saved_search/srch_obj.h"

namespace core::saved {

void appendField(std::string& value, std::string_view field)
{
    // The separator goes in front, so an empty last field still leaves its "|".
    value += '|';
    value += field;
}

std::string CSrchObj::value() const
{
    std::string value(1, writtenLetter(kind()));
    appendField(value, header_.date);
    appendField(value, header_.client);
    appendKindFields(value);
    return value;
}

bool CSrchObj::parse(std::string_view fields)
{
    FieldReader reader(fields);
    const std::optional<std::string_view> date = reader.takeUntil('|');
    if (!date || date->empty()) {
        return false;
    }
    const std::optional<std::string_view> client = reader.takeUntil('|');
    if (!client || client->empty()) {
        return false;
    }
    header_.date = *date;
    header_.client = *client;
    return parseKindFields(reader);
}

}  // namespace core::saved
