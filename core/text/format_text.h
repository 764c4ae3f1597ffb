// The core library's bounded formatter, used to fill the message templates
// of its string resources. It knows three conversions:
//   "%d"   a 16-bit signed number (a wider argument gives its low word, as a
//          16-bit stack slot would),
//   "%ld"  a 32-bit signed number,
//   "%Fs"  a far text (a null text adds nothing).
// Any other character after "%" is dropped together with the "%" (so "%%"
// adds nothing, and "%l" or "%F" not followed by "d" or "s" drops just those
// two characters).
//
// dest never holds more than size-1 characters: format characters that no
// longer fit are skipped, the scan still runs to the end of the format and
// each conversion still takes its argument, so the loop always ends. A
// conversion without an argument, or with one of the wrong kind (a text for
// "%d", a number for "%Fs"), adds nothing.
#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <span>

namespace core {

class FormatArg {
public:
    enum class Kind { Number, Text };

    template <std::integral T>
    FormatArg(T number) : kind_(Kind::Number), number_(static_cast<int32_t>(number))
    {}
    FormatArg(const char* text) : kind_(Kind::Text), text_(text) {}

    Kind kind() const { return kind_; }
    int32_t number() const { return number_; }
    const char* text() const { return text_; }

private:
    Kind kind_;
    int32_t number_ = 0;
    const char* text_ = nullptr;
};

// Returns the length of the text in dest (0 when nothing could be written).
int formatTextArgs(char* dest, int size, const char* format, std::span<const FormatArg> args);

template <typename... Args>
int formatText(char* dest, int size, const char* format, const Args&... args)
{
    const std::array<FormatArg, sizeof...(Args)> list{FormatArg(args)...};
    return formatTextArgs(dest, size, format, list);
}

}  // namespace core
