// Reads a resource script in the usual .rc syntax into a ResourceScript.
//
// Understood: STRINGTABLE, DIALOG (STYLE, EXSTYLE, CAPTION, CLASS, MENU,
// FONT and the control statements), MENU (POPUP, MENUITEM, SEPARATOR and the
// item options), BITMAP, ICON and CURSOR file resources; comments, string
// escapes, line continuation, #define/#undef, #ifdef/#ifndef/#if/#elif/
// #else/#endif, and #include "name" of a header the caller provides (only
// its preprocessor lines count, so a C++ header of #defines can name the ids
// for the script and the code alike; RC_INVOKED is defined). Style names,
// MF_ flags and IDOK..IDNO are known without any #include; an #include the
// caller does not provide is skipped.
//
// Any input either parses or raises ResourceError naming the file and line.
//
// Not read yet (each is an error today): ACCELERATORS, RCDATA, FONT and
// user-defined resource types, the 32-bit DIALOGEX/MENUEX forms, LANGUAGE,
// and uses of function-like macros.
#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "platform/resources/resource_error.h"
#include "platform/resources/resource_script.h"

// The text of a header an #include names, or nothing when there is none.
using ResourceIncludes = std::function<std::optional<std::string_view>(std::string_view name)>;

ResourceScript parseResourceScript(std::string_view text, std::string_view fileName,
                                   const ResourceIncludes& includes = {});
