/*
 * Keeps one reference-counted handle per text in two maps that must change together: byKey_ finds
 * the handle by upper-cased text, and atoms_ holds the first spelling and the count that acquire
 * and addReference raise and release lowers.
 */
#include "platform/ddeml/private/string_table.h"

#include "platform/kernel/ansi/charset.h"
#include "platform/kernel/handle_numbers.h"

namespace platform::dde {

HSZ StringTable::acquire(const std::string& text)
{
    std::string key = ansi::toUpperCopy(text);
    if (auto it = byKey_.find(key); it != byKey_.end()) {
        ++atoms_[it->second].references;
        return it->second;
    }
    HSZ hsz = numbers_.allocate();
    byKey_[key] = hsz;
    atoms_[hsz] = Atom{text, 1};
    return hsz;
}

bool StringTable::addReference(HSZ hsz)
{
    auto it = atoms_.find(hsz);
    if (it == atoms_.end())
        return false;
    ++it->second.references;
    return true;
}

void StringTable::release(HSZ hsz)
{
    auto it = atoms_.find(hsz);
    if (it == atoms_.end())
        return;
    if (--it->second.references > 0)
        return;
    // The key is computed from the atom's text, so it goes before the atom.
    byKey_.erase(ansi::toUpperCopy(it->second.text));
    atoms_.erase(it);
    numbers_.release(hsz);
}

const std::string* StringTable::text(HSZ hsz) const
{
    auto it = atoms_.find(hsz);
    return it == atoms_.end() ? nullptr : &it->second.text;
}

}  // namespace platform::dde
