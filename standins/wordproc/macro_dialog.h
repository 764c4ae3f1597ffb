// Word's Tools Macro dialog ("Macro"): the macros of Word's macro folder
// in a list, the chosen name in an edit, Run and Cancel.
#pragma once

#include "standins/wordproc/word_resource_ids.h"

#include "platform/kernel/types.h"

#include <optional>
#include <string>

namespace standin::wordproc {

constexpr int kMacroNameEdit = IDC_MACRO_NAME;
constexpr int kMacroList = IDC_MACRO_LIST;

// The macro the person chose to run, or nothing when they cancelled.
std::optional<std::string> chooseMacro(HINSTANCE instance, HWND owner, const std::string& macroFolder);

}  // namespace standin::wordproc
