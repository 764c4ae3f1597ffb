/*
 * Swaps characters one for one between the plain and the stored form, so the length stays the
 * same, and judges stored values by length.
 */
#include "core/saved_search/saved_value_codec.h"

#include <algorithm>

namespace core::saved {

namespace {

constexpr char kGraveAccent = '`';

// The second pass sees the result of the first, so to1 must differ from from2.
std::string replaced(std::string_view text, char from1, char to1, char from2, char to2)
{
    std::string out(text);
    std::replace(out.begin(), out.end(), from1, to1);
    std::replace(out.begin(), out.end(), from2, to2);
    return out;
}

}  // namespace

std::string encodeSavedValue(std::string_view value) { return replaced(value, '=', '~', '[', kGraveAccent); }

std::string decodeSavedValue(std::string_view stored) { return replaced(stored, '~', '=', kGraveAccent, '['); }

bool isListedValue(std::string_view stored) { return stored.size() > kSkippedValueMaxChars; }

// The 1 counts the terminator: 65535 characters already reach the limit.
bool mayBeCutByRead(std::string_view stored) { return stored.size() + 1 >= kSavedValueMostBytes; }

}  // namespace core::saved
