// Checking one authority of the document in the research client, as the
// research dialog's citation check would run it: RUZARUV'U for its history
// and treatment, every document and screen read through the retrieval's own
// paging and line filters (nothing goes to the clipboard, no pages dialog
// asks), then QUIRASEE for the case name when it is asked for, and also
// when RUZARUV'U found nothing, to tell a decision nobody has cited from a
// citation the service does not know.
//
// The session must be signed on already; each service start skips the
// sign-on. The check runs unattended (UnattendedCheck), so a service that
// finds nothing shows no message window.
#pragma once

#include "core/document_check/ruzaruvu_tally.h"
#include "core/session/library_state.h"

#include <string>
#include <string_view>

namespace core::check {

enum class AuthorityOutcome {
    Checked,    // the service knows it; the tally and name say what of
    NotFound,   // neither service knows the citation
    Cancelled,  // the user cancelled while it ran
    Failed,     // the research client failed; its message has been shown
};

struct AuthorityResult {
    AuthorityOutcome outcome = AuthorityOutcome::Failed;
    RuzaruvuTally tally;
    std::string caseName;
};

// Takes the whole LibraryState: it starts a service and reads every screen of it.
AuthorityResult checkAuthority(LibraryState& state, SessionRecord& session, const std::string& citation,
                               bool wantCaseName);

// QUIRASEE's answer screen names the case on line 3 ("Lindqvist v.
// Marrow, 214 ARD 771"); the name is what stands before the citation.
std::string caseNameFromLine(std::string_view screenLine);

}  // namespace core::check
