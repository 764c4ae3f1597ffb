#include "core/session/export_table.h"

#include "core/client/app_activate.h"
#include "core/client/dde_link.h"
#include "core/client/load_quira.h"
#include "core/client/pricing/pricing_dialog.h"
#include "core/client/retrieval/pages_dialog.h"
#include "core/client/signon/logon_dialog.h"
#include "core/delivery/download/download_exports.h"
#include "core/delivery/keystrokes/keystroke_sender.h"
#include "core/delivery/macro_functions/macro_functions.h"
#include "core/delivery/wordperfect/wordperfect_exports.h"
#include "core/dialogs/about/about_box.h"
#include "core/dialogs/options/config_options.h"
#include "core/dialogs/ruzaruvu/display_definition.h"
#include "core/document_check/check_export.h"
#include "core/session/export_ordinals.h"
#include "core/session/monitor/activity_monitor.h"
#include "core/session/monitor/message_window.h"
#include "core/session/progress_window.h"
#include "core/session/session_clock.h"
#include "core/session/session_entry.h"
#include "platform/kernel/export_binding.h"

namespace core {

namespace {

// F is the function's address as a compile-time constant, so exports with unlike signatures share
// this one template and each gets an instantiation of its own.
template <auto F>
platform::Export planned(std::string_view name, uint16_t ordinal)
{
    // The copy is spelled out because a string_view does not convert to a std::string implicitly.
    return platform::exportOf<F>(std::string(name), ordinal);
}

}  // namespace

// Each row names its export twice, once for the table and once for the
// plan, so a row can only be added under the number the plan gives it.
#define QUIRA_EXPORT(name) planned<&name>(#name, plannedOrdinal(#name))

std::vector<platform::Export> quiraVkExports()
{
    return {
        QUIRA_EXPORT(QUIRADIALOG),
        QUIRA_EXPORT(QUIRADATA),
        QUIRA_EXPORT(QUIRAINFO),
        QUIRA_EXPORT(QUIRAENDSESSION),
        QUIRA_EXPORT(QUIRAGETAPPTYPE),
        QUIRA_EXPORT(QUIRASETOWNERWINDOW),
        QUIRA_EXPORT(QUIRASTATUSDLGBOX),
        QUIRA_EXPORT(QUIRAAPPACTIVATE),
        QUIRA_EXPORT(QUIRALOADQUIRA),
        QUIRA_EXPORT(QUIRADDECALLBACK),
        QUIRA_EXPORT(QUIRACLOCKTIMERFUNC),
        QUIRA_EXPORT(QUIRAKEYHOOKPROC),
        QUIRA_EXPORT(QUIRAMOUSEHOOKPROC),
        QUIRA_EXPORT(QUIRASTATKEYHOOKPROC),
        QUIRA_EXPORT(QUIRALOGIDDLGBOX),
        QUIRA_EXPORT(QUIRAMVPDLGBOX),
        QUIRA_EXPORT(QUIRARUZARUVUDLGBOX),
        QUIRA_EXPORT(HELPHOOKDLG),
        QUIRA_EXPORT(DQUIRAABOUT),
        QUIRA_EXPORT(QUIRAPAGESDLGBOX),
        QUIRA_EXPORT(GETMSGWNDPROC),
        QUIRA_EXPORT(QUIRAMSGEDITPROC),
        QUIRA_EXPORT(SENDKEYS),
        QUIRA_EXPORT(POSTVIRTUALKEYEVENT),
        QUIRA_EXPORT(DWINDIR),
        QUIRA_EXPORT(DDLLVERSION),
        QUIRA_EXPORT(DGETAPPWINDOW),
        QUIRA_EXPORT(CHECKWINDOWNAME),
        QUIRA_EXPORT(DGETINITEXT),
        QUIRA_EXPORT(DSETINITEXT),
        QUIRA_EXPORT(DGETAPPFILE),
        QUIRA_EXPORT(DCHARTYPE),
        QUIRA_EXPORT(DLOBSTER),
        QUIRA_EXPORT(DGETFILES),
        QUIRA_EXPORT(DGETFILENAMES),
        QUIRA_EXPORT(DCOMMDLGBROWSE),
        QUIRA_EXPORT(DCHAR),
        QUIRA_EXPORT(DLASTCHAR),
        QUIRA_EXPORT(DINSTR),
        QUIRA_EXPORT(WPQUIRADIALOG),
        QUIRA_EXPORT(WPDLOBSTER),
        QUIRA_EXPORT(WPDLASTCHAR),
        QUIRA_EXPORT(WPDGETINITEXT),
        QUIRA_EXPORT(WPDGETFILES),
        QUIRA_EXPORT(WPGETMENUSTRING),
        QUIRA_EXPORT(WPQUIRALOADDLL),
        QUIRA_EXPORT(WPQUIRAFREEDLL),
        QUIRA_EXPORT(QUIRACONFIGOPTIONS),
        QUIRA_EXPORT(QUIRADOWNLOADTOAPP),
        QUIRA_EXPORT(QUIRAREGISTERTOOLBAR),
        QUIRA_EXPORT(QUIRASHOWTOOLBAR),
        QUIRA_EXPORT(QUIRAAPPDDECALLBACK),
        QUIRA_EXPORT(QUIRACHECKCITATIONS),
    };
}

#undef QUIRA_EXPORT

}  // namespace core
