// Reads a resource script in the usual .rc syntax into a ResourceScript.
//
// Understood: STRINGTABLE, DIALOG (STYLE, EXSTYLE, CAPTION, CLASS, MENU,
// FONT and the control statements), MENU (POPUP, MENUITEM, SEPARATOR and the
// item options), BITMAP, ICON and CURSOR file resources; comments, string
// escapes, line continuation, #define/#undef, #ifdef/#ifndef/#if/#elif/
// #else/#endif. Style names, MF_ flags and IDOK..IDNO are known without any
// #include; #include lines are skipped, so ids a script uses must be defined
// in the script itself.
//
// Any input either parses or raises ResourceError naming the file and line.
//
// Not read yet (each is an error today): ACCELERATORS, RCDATA, FONT and
// user-defined resource types, the 32-bit DIALOGEX/MENUEX forms, LANGUAGE,
// and uses of function-like macros. #include does not read the file.
#pragma once

#include <string_view>

#include "platform/resources/resource_error.h"
#include "platform/resources/resource_script.h"

ResourceScript parseResourceScript(std::string_view text, std::string_view fileName);
