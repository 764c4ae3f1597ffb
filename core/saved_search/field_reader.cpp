/*
 * Cuts fields off the front of a text by shrinking a view of it, and reads decimal numbers. The
 * views returned point into the caller's text, so they must be copied before that text goes away.
 */
#include "core/saved_search/field_reader.h"

#include <charconv>
#include <cstdint>
#include <limits>

namespace core::saved {

std::optional<std::string_view> FieldReader::takeUntil(char delimiter)
{
    const std::size_t end = text_.find(delimiter);
    if (end == std::string_view::npos) {
        return std::nullopt;
    }
    const std::string_view field = text_.substr(0, end);
    // Drops the delimiter too: "a||b" gives "a", then an empty field, and leaves "b".
    text_.remove_prefix(end + 1);
    return field;
}

std::string_view FieldReader::takeRest()
{
    const std::string_view rest = text_;
    text_ = {};
    return rest;
}

std::optional<int> readDecimal(std::string_view text)
{
    if (text.empty()) {
        return std::nullopt;
    }
    // from_chars takes a leading "-" but neither "+" nor blanks, as wanted.
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // The stop test refuses trailing text such as "12x"; the range test admits -32768 to 32767.
    if (error != std::errc() || stop != end || value < std::numeric_limits<int16_t>::min() ||
        value > std::numeric_limits<int16_t>::max()) {
        return std::nullopt;
    }
    return value;
}

}  // namespace core::saved
