// Reads the "|"- and ";"-separated fields of a saved search value.
#pragma once

#include <optional>
#include <string_view>

namespace core::saved {

class FieldReader {
public:
    explicit FieldReader(std::string_view text) : text_(text) {}

    // The text up to the next `delimiter`, which is passed over; nothing when
    // no delimiter follows, so a field cannot run on to the end unnoticed.
    std::optional<std::string_view> takeUntil(char delimiter);
    // All that is left.
    std::string_view takeRest();

private:
    std::string_view text_;
};

// A decimal number: an optional "-" and digits only, within 16 bits.
std::optional<int> readDecimal(std::string_view text);

}  // namespace core::saved
