// The control statements of a dialog template: the class each one creates,
// its default style, and which arguments it takes.
//
// Every control also gets WS_CHILD | WS_VISIBLE; a style written in the
// statement adds to the default, and NOT takes bits away from it.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/resources/style_constants.h"

enum class ControlForm {
    Text,     // LTEXT text, id, x, y, cx, cy [, style [, exstyle]]
    NoText,   // EDITTEXT id, x, y, cx, cy [, style [, exstyle]]
    Icon,     // ICON name, id, x, y [, cx, cy [, style [, exstyle]]]
    Generic,  // CONTROL text, id, class, style, x, y, cx, cy [, exstyle]
};

struct ControlStatement {
    std::string_view keyword;
    std::string_view className;  // empty for CONTROL, which names its class
    DWORD defaultStyle;
    ControlForm form;
};

constexpr DWORD kControlBaseStyle = WS_CHILD | WS_VISIBLE;

const ControlStatement* findControlStatement(std::string_view keyword);

// BUTTON, EDIT, STATIC, LISTBOX, SCROLLBAR, COMBOBOX in upper case when the
// name is one of them (in any case), else empty.
std::string_view predefinedControlClass(std::string_view name);
