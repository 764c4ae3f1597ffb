/*
 * Decides whether a name passed to an API call is a number or text, and compares identities so
 * that only ASCII letters ignore case.
 */
#include "platform/resources/resource_id.h"

#include <algorithm>

namespace {

char asciiUpper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

}  // namespace

bool equalsIgnoringCase(std::string_view a, std::string_view b)
{
    // The size test must come first: std::equal reads as many characters of b as a has.
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return asciiUpper(x) == asciiUpper(y); });
}

ResourceId ResourceId::fromApiName(LPCSTR name)
{
    if (IS_INTRESOURCE(name))
        return ResourceId(static_cast<uint16_t>(reinterpret_cast<uintptr_t>(name)));
    std::string_view text(name);
    // Six characters hold "#65535", the largest number, so value cannot overflow. "#70000" passes
    // here but stays a name below.
    if (text.size() < 2 || text.size() > 6 || text[0] != '#')
        return ResourceId(text);
    uint32_t value = 0;
    for (char c : text.substr(1)) {
        if (c < '0' || c > '9')
            return ResourceId(text);
        value = value * 10 + static_cast<uint32_t>(c - '0');
    }
    return value <= 0xFFFF ? ResourceId(static_cast<uint16_t>(value)) : ResourceId(text);
}

std::string ResourceId::toString() const { return isNumber_ ? std::to_string(number_) : name_; }

bool operator==(const ResourceId& a, const ResourceId& b)
{
    if (a.isNumber_ != b.isNumber_)
        return false;
    return a.isNumber_ ? a.number_ == b.number_ : equalsIgnoringCase(a.name_, b.name_);
}
