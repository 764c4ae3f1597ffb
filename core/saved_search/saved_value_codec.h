// How a saved search value is stored in the profile file.
//
// A stored value never shows the "=" of a key or the "[" of a section: "="
// is stored as "~" and "[" as the grave accent. Reading turns every "~" back into "=" and every
// grave accent into "[", so a search cannot keep a "~" or a grave accent
// of its own.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace core::saved {

std::string encodeSavedValue(std::string_view value);
std::string decodeSavedValue(std::string_view stored);

// Values are read with at most this many characters first; a longer value
// is read again whole, up to kSavedValueMostBytes with the terminator.
constexpr std::size_t kSavedValueReadChars = 383;
constexpr std::size_t kSavedValueMostBytes = 64 * 1024;
// A stored value this short or shorter is no saved search: the list skips it
// and leaves it in the file.
constexpr std::size_t kSkippedValueMaxChars = 9;

bool isListedValue(std::string_view stored);

// A value read as long as the longest read allows may go on in the file:
// what was read proves nothing about the whole value.
bool mayBeCutByRead(std::string_view stored);

}  // namespace core::saved
