// QUIRACHECKCITATIONS: every citation of a document checked in one run.
//
// The caller (a word-processor macro) hands over the document's text (or
// its selection) and the client. The export finds the citations
// (citation_finder.h), opens a research session as QUIRADIALOG would but
// without its dialog, checks the client against the client ID mask, signs
// on once through the usual sign-on, checks each authority in turn
// (authority_check.h) with a progress window that says "Checking citation
// 3 of 12" and cancels on Esc or Cancel, signs off as [CheckCitations]
// says (check_settings.h), and writes the report (check_report.h) as a
// new document of the caller's word processor, through the download
// delivery, and as an HTML file beside it. The session then ends: nothing
// of it is left.
#pragma once

#include "core/resources/dialog_ids.h"

#include "platform/kernel/types.h"

#include <cstdint>

namespace core::check {

// QUIRACHECKCITATIONS's answers.
inline constexpr int16_t kCheckFailed = -1;  // memory, DDE, the research client, or the report's files
inline constexpr int16_t kCheckCancelled =
    0;                                    // cancelled: the report holds what was checked; or no report file was named
inline constexpr int16_t kCheckDone = 1;  // every authority checked, the report delivered
inline constexpr int16_t kCheckRefused = 2;      // another session call runs
inline constexpr int16_t kCheckNotSignedOn = 3;  // the client was refused or the sign-on failed; no report
inline constexpr int16_t kCheckNoCitations = 4;  // the text names no citation; nothing was started

// Options, bits of the fourth argument.
inline constexpr int16_t kCheckCaseNames = 1;  // QUIRASEE names each case

inline constexpr WORD kCheckProgressDialog = IDD_CHECK_PROGRESS;
inline constexpr int kCheckHeadlineControl = IDC_CHECK_HEADLINE;

}  // namespace core::check

extern "C" {

// `reportPath` is the report document's file; empty, the user names it in
// the Save As dialog of the download delivery. The HTML report goes beside
// it with the extension ".HTM".
int16_t QUIRACHECKCITATIONS(HWND callerWindow, const char* documentText, const char* clientText, int16_t options,
                            const char* reportPath);

}  // extern "C"
