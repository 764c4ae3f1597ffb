/*
 * Looks up the parts of a parsed script by id, returning null when nothing matches. Results point
 * into the script's own containers, so they last only while those stay unchanged.
 */
#include "platform/resources/resource_script.h"

#include <algorithm>

namespace {

// Searches from the front, so of several items with the same id the first in the list wins.
template <typename Item, typename Match>
const Item* findFirst(const std::vector<Item>& items, Match match)
{
    auto it = std::find_if(items.begin(), items.end(), match);
    return it == items.end() ? nullptr : &*it;
}

}  // namespace

const DialogControl* DialogTemplate::findControl(uint16_t controlId) const
{
    return findFirst(controls, [&](const DialogControl& c) { return c.id == controlId; });
}

const std::string* StringTable::find(uint16_t id) const
{
    auto it = entries.find(id);
    return it == entries.end() ? nullptr : &it->second;
}

const DialogTemplate* ResourceScript::findDialog(const ResourceId& id) const
{
    return findFirst(dialogs, [&](const DialogTemplate& d) { return d.id == id; });
}

const Menu* ResourceScript::findMenu(const ResourceId& id) const
{
    return findFirst(menus, [&](const Menu& m) { return m.id == id; });
}

// Both type and id must match, so a bitmap and an icon can share the number 1.
const FileResource* ResourceScript::findFile(FileResourceType type, const ResourceId& id) const
{
    return findFirst(files, [&](const FileResource& f) { return f.type == type && f.id == id; });
}

const char* fileResourceTypeName(FileResourceType type)
{
    switch (type) {
    case FileResourceType::Bitmap: return "BITMAP";
    case FileResourceType::Icon: return "ICON";
    case FileResourceType::Cursor: return "CURSOR";
    }
    return "?";
}
