// What a module's resource script holds, as the platform reads it.
//
// Dialog templates keep their controls in template order, because the
// dialog manager creates them in that order and Tab moves through them in
// it. Styles are final values: the control statements' default styles and
// the implied WS_CHILD | WS_VISIBLE are already applied. Coordinates are in
// dialog units.
//
// Control texts and icon names: a numeric name written in the script (an
// ICON control naming icon 7) is kept as "#7", the Win16 spelling of an
// ordinal given as a name.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/kernel/types.h"
#include "platform/resources/resource_id.h"

struct DialogRect {
    int16_t x = 0;
    int16_t y = 0;
    int16_t cx = 0;
    int16_t cy = 0;
    friend bool operator==(const DialogRect&, const DialogRect&) = default;
};

struct DialogControl {
    // "BUTTON", "EDIT", "STATIC", "LISTBOX", "COMBOBOX", "SCROLLBAR" (always
    // upper case) or a custom class as the script spells it ("TSWCTRL").
    std::string className;
    std::string text;
    uint16_t id = 0;  // -1 in the script (a static's usual id) is 0xFFFF
    DWORD style = 0;
    DWORD exStyle = 0;
    DialogRect rect;
    int line = 0;  // where the script defines it, for messages
};

struct DialogFont {
    uint16_t pointSize = 0;
    std::string face;
};

struct DialogTemplate {
    ResourceId id;
    DialogRect rect;
    DWORD style = 0;
    DWORD exStyle = 0;
    std::string caption;
    std::string className;           // CLASS; empty for the standard dialog class
    std::optional<ResourceId> menu;  // MENU
    std::optional<DialogFont> font;  // FONT; DS_SETFONT is in style when present
    std::vector<DialogControl> controls;

    const DialogControl* findControl(uint16_t controlId) const;
};

struct MenuItem {
    enum class Kind { Command, Popup, Separator };
    Kind kind = Kind::Command;
    std::string text;
    uint16_t id = 0;              // commands only
    UINT options = 0;             // MF_GRAYED, MF_DISABLED, MF_CHECKED, MF_MENUBARBREAK, MF_MENUBREAK, MF_HELP
    std::vector<MenuItem> items;  // popups only
};

struct Menu {
    ResourceId id;
    std::vector<MenuItem> items;
};

enum class FileResourceType { Bitmap, Icon, Cursor };

// A resource whose contents live in a file beside the script.
struct FileResource {
    FileResourceType type = FileResourceType::Bitmap;
    ResourceId id;
    std::string fileName;
};

struct StringTable {
    std::map<uint16_t, std::string> entries;

    const std::string* find(uint16_t id) const;
};

struct ResourceScript {
    std::string fileName;
    StringTable strings;
    std::vector<DialogTemplate> dialogs;
    std::vector<Menu> menus;
    std::vector<FileResource> files;

    const DialogTemplate* findDialog(const ResourceId& id) const;
    const Menu* findMenu(const ResourceId& id) const;
    const FileResource* findFile(FileResourceType type, const ResourceId& id) const;
};

const char* fileResourceTypeName(FileResourceType type);  // "BITMAP", "ICON", "CURSOR"
