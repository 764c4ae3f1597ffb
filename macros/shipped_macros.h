// The shipped macros as installed: the Word template's macros, each under
// the name Word's menus run it by (QUIRA-MERVA menu, Tools Macro), as
// "<NAME>.LUA" in a Word's macro folder, and the WordPerfect macros in
// WordPerfect's.
#pragma once

#include "platform/kernel/installation.h"

#include <string>
#include <string_view>
#include <vector>

namespace macros {

struct ShippedMacro {
    const char* name;  // "QCITE"
    std::string_view text;
};

const std::vector<ShippedMacro>& wordTemplateMacros();

// The template's macros in the DOS folder `macroFolder` ("C:\WINWORD\MACROS").
platform::Manifest wordTemplateManifest(const std::string& macroFolder);

// The WordPerfect macros (QCITE, the citation check through the WordPerfect
// bridge), for WordPerfect 6.0's and 6.1's macro folders.
const std::vector<ShippedMacro>& wordPerfectMacros();
platform::Manifest wordPerfectManifest(const std::string& macroFolder);

}  // namespace macros
