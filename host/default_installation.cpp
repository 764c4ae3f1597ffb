#include "host/default_installation.h"

#include "core/resources/install/default_files.h"
#include "core/session/quira_vk_image.h"
#include "dlgtrap/dlgtrap.h"
#include "folioext/quirafvx.h"
#include "formatter/quirafmt.h"
#include "launcher/launcher.h"
#include "macros/shipped_macros.h"
#include "standins/folio/folio_program.h"
#include "standins/muscroll/muscroll.h"
#include "standins/research/research_program.h"
#include "standins/shwin20/shwin20.h"
#include "standins/translator/translator.h"
#include "standins/toolbar/toolbar.h"
#include "standins/wordproc/macro_processors.h"
#include "standins/wordproc/wordproc_program.h"
#include "tabsheet/tabsheet.h"

namespace host {

// Builds a new manifest on each call and returns it by value. A further module joins the default
// drive by an append here.
platform::Manifest defaultManifest()
{
    platform::Manifest m = platform::kernelManifest();
    m.append(core::configurationManifest());
    m.append(core::quiraVkManifest());
    m.append(formatter::quirafmtManifest());
    m.append(standin::research::researchClientManifest());
    m.append(standin::research::sampleDataManifest());
    m.append(tabsheet::tabsheetManifest());
    m.append(dlgtrap::dlgtrapManifest());
    m.append(launcher::launcherManifest());
    m.append(standin::toolbar::toolbarManifest());
    m.append(standin::wordproc::wordManifest());
    m.append(standin::wordproc::word2Manifest());
    // One function serves both Word folders, called once for each; the folder argument is what
    // tells the two sets apart.
    m.append(macros::wordTemplateManifest(standin::wordproc::kMacroFolder));
    m.append(macros::wordTemplateManifest(standin::wordproc::kWord2MacroFolder));
    m.append(standin::wordproc::macroProcessorsManifest());
    // Here the folder is derived from the macro processor's own description, so the macros follow
    // it if that description changes.
    m.append(macros::wordPerfectManifest(standin::wordproc::macroFolderOf(standin::wordproc::wordPerfect60())));
    m.append(macros::wordPerfectManifest(standin::wordproc::macroFolderOf(standin::wordproc::wordPerfect61())));
    m.append(standin::muscroll::muscrollManifest());
    m.append(standin::shwin20::shwin20Manifest());
    m.append(standin::translator::translatorManifest());
    m.append(standin::folio::folioManifest());
    m.append(folioext::quirafvxManifest());
    return m;
}

}  // namespace host
