/*
 * Finds macros by name in a folder and passes their text to the machine's runner. runFromFolder
 * checks in turn for a runner, the macro's file and a readable text, and the first failure comes
 * back as its message; the names macrosInFolder lists can be handed to it unchanged.
 */
#include "standins/common/macro_language.h"

#include "standins/common/text_file.h"

#include "platform/kernel/crt.h"
#include "platform/kernel/files.h"
#include "platform/kernel/machine.h"

#include <algorithm>
#include <cctype>

namespace standin {

namespace {

constexpr const char* kMacroExtension = ".LUA";

std::string upper(std::string s)
{
    // toupper is undefined for negative values, so each byte goes through unsigned char first.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return s;
}

}  // namespace

MacroLanguage& MacroLanguage::of(platform::Machine& machine) { return machine.service<MacroLanguage>(); }

std::string MacroLanguage::runFromFolder(const std::string& folder, const std::string& name,
                                         const std::vector<std::string>& args)
{
    if (!runner_)
        return "no macro language is installed on this machine";
    std::string path = folder + "\\" + upper(name) + kMacroExtension;
    if (crt::_access(path.c_str(), 0) != 0)
        return "there is no macro " + upper(name) + " (" + path + ")";
    std::string text;
    std::string failure = readTextFile(path, text);
    if (!failure.empty())
        return failure;
    return runner_(upper(name), text, args);
}

std::vector<std::string> macrosInFolder(const std::string& folder)
{
    std::vector<std::string> names;
    _find_t found{};
    std::string pattern = folder + "\\*" + kMacroExtension;
    for (unsigned r = _dos_findfirst(pattern.c_str(), 0, &found); r == 0; r = _dos_findnext(&found)) {
        std::string file = upper(found.name);
        // The pattern matched the extension, so the last four characters go: "letter.lua" becomes
        // "LETTER.LUA", then "LETTER".
        names.push_back(file.substr(0, file.size() - std::string(kMacroExtension).size()));
    }
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace standin
