// The machine's DDE string handles: one handle per text, whatever its case,
// alive while anybody holds a reference (an instance, or the library itself
// for a name it passes to a callback).
#pragma once

#include "platform/ddeml/ddeml.h"

#include <map>
#include <string>

namespace platform {
template <typename T>
class HandleNumbers;
}

namespace platform::dde {

class StringTable {
public:
    explicit StringTable(HandleNumbers<uint32_t>& numbers) : numbers_(numbers) {}

    // The handle of `text` with one more reference (made if new).
    HSZ acquire(const std::string& text);
    // One more reference to a live handle; false if it is not live.
    bool addReference(HSZ hsz);
    void release(HSZ hsz);
    bool isLive(HSZ hsz) const { return atoms_.count(hsz) != 0; }
    // The text as first created, or null for a handle that is not live.
    const std::string* text(HSZ hsz) const;

private:
    struct Atom {
        std::string text;
        int references = 0;
    };
    HandleNumbers<uint32_t>& numbers_;
    std::map<std::string, HSZ> byKey_;  // upper-cased text
    std::map<HSZ, Atom> atoms_;
};

}  // namespace platform::dde
