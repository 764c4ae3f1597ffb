/*
 * Reads and writes the source, date and view fields, then passes the same reader or string on to
 * the derived class for the rest. Both directions must keep one order: source, dates, view,
 * request fields. The dates form a single "|" field with its own ";" separators, read by a second
 * reader.
 */
#include "core/saved_search/source_search_obj.h"

namespace core::saved {

bool CSourceSearchObj::parseKindFields(FieldReader& reader)
{
    const std::optional<std::string_view> source = reader.takeUntil('|');
    if (!source || source->empty()) {
        return false;
    }
    // The date field is split within itself, so a missing ";" cannot take a
    // ";" of a later field.
    const std::optional<std::string_view> dateField = reader.takeUntil('|');
    if (!dateField) {
        return false;
    }
    FieldReader dates(*dateField);
    const std::optional<std::string_view> choiceText = dates.takeUntil(';');
    const std::optional<int> choice = choiceText ? readDecimal(*choiceText) : std::nullopt;
    // Both ";" are required, though the dates may be empty: "0;;" is accepted, "0;" is not.
    const std::optional<std::string_view> firstDate = dates.takeUntil(';');
    if (!choice || !firstDate) {
        return false;
    }
    // A further ";" stays in the second date.
    const std::string_view secondDate = dates.takeRest();
    const std::optional<std::string_view> viewText = reader.takeUntil('|');
    const std::optional<int> view = viewText ? readDecimal(*viewText) : std::nullopt;
    if (!view) {
        return false;
    }
    // Copies the views into strings once all shared fields are good. They stay set even if the
    // request fields then fail.
    sourceFields_ = {std::string(*source), *choice, std::string(*firstDate), std::string(secondDate), *view};
    return parseRequestFields(reader);
}

void CSourceSearchObj::appendKindFields(std::string& value) const
{
    appendField(value, sourceFields_.source);
    appendField(value, std::to_string(sourceFields_.dateChoice) + ";" + sourceFields_.firstDate + ";" +
                           sourceFields_.secondDate);
    appendField(value, std::to_string(sourceFields_.view));
    appendRequestFields(value);
}

}  // namespace core::saved
