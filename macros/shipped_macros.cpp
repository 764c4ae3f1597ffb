#include "macros/shipped_macros.h"

extern const std::string_view kCitationCheckMacroText;
extern const std::string_view kResearchMacroText;
extern const std::string_view kOptionsMacroText;
extern const std::string_view kAboutMacroText;
extern const std::string_view kDownloadToAppMacroText;
extern const std::string_view kWordPerfectCitationMacroText;
extern const std::string_view kCheckAllCitationsMacroText;

namespace macros {

const std::vector<ShippedMacro>& wordTemplateMacros()
{
    static const std::vector<ShippedMacro> shipped = {
        {"QCITE", kCitationCheckMacroText},   {"QSEARCH", kResearchMacroText},
        {"QOPTIONS", kOptionsMacroText},      {"QABOUT", kAboutMacroText},
        {"QDOWNLD", kDownloadToAppMacroText}, {"QCHKALL", kCheckAllCitationsMacroText},
    };
    return shipped;
}

namespace {

platform::Manifest manifestOf(const std::vector<ShippedMacro>& macros, const std::string& macroFolder)
{
    platform::Manifest m;
    m.directory(macroFolder);
    for (const ShippedMacro& macro : macros)
        m.text(macroFolder + "\\" + macro.name + ".LUA", macro.text);
    return m;
}

}  // namespace

platform::Manifest wordTemplateManifest(const std::string& macroFolder)
{
    return manifestOf(wordTemplateMacros(), macroFolder);
}

const std::vector<ShippedMacro>& wordPerfectMacros()
{
    static const std::vector<ShippedMacro> shipped = {{"QCITE", kWordPerfectCitationMacroText}};
    return shipped;
}

platform::Manifest wordPerfectManifest(const std::string& macroFolder)
{
    return manifestOf(wordPerfectMacros(), macroFolder);
}

}  // namespace macros
