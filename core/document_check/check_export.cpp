/*
 * Checks the authorities cited in a caller's text and delivers a report to the word processor,
 * with an HTML copy beside it. The exported function finds the citations, opens the session call
 * and hands over to DocumentCheck. Its run prepares the session, checkAll signs on and turns each
 * authority into a report row, and deliverReport writes whatever rows there are, also after a
 * cancel or a failure. LibraryState and its session record are shared by all these steps, so the
 * session must be prepared before anything reads the record and ended after the delivery.
 */
#include "core/document_check/check_export.h"

#include "core/client/retrieval/wrap_up.h"
#include "core/client/signon/sign_on.h"
#include "core/delivery/download/delivery_item.h"
#include "core/delivery/download/target_choice.h"
#include "core/delivery/download/temporary_names.h"
#include "core/delivery/download/word_processor_delivery.h"
#include "platform/kernel/ansi/blanks.h"
#include "core/dialogs/checks/check_strings.h"
#include "core/dialogs/checks/research_checks.h"
#include "core/config/config_files.h"
#include "core/dialogs/research/target_rules.h"
#include "core/document_check/authority_check.h"
#include "core/document_check/check_report.h"
#include "core/document_check/check_settings.h"
#include "core/document_check/citation_finder.h"
#include "core/session/end_session.h"
#include "core/session/error_box.h"
#include "core/session/progress_window.h"
#include "core/session/session_preparation.h"
#include "core/text/text_helpers.h"
#include "core/dialogs/ruzaruvu/selection_text.h"
#include "core/resources/string_ids.h"
#include "core/text/format_text.h"
#include "platform/kernel/ansi/charset.h"
#include "platform/kernel/crt.h"
#include "platform/kernel/resources_api.h"
#include "platform/kernel/tasks_api.h"
#include "platform/user/dialogs/dialog_api.h"
#include "platform/user/message_pump.h"
#include "platform/user/user.h"

#include <ctime>
#include <memory>

namespace core::check {

namespace {

constexpr UINT kHeadlineString = IDS_CHECK_HEADLINE;
constexpr UINT kNoCitationsString = IDS_CHECK_NO_CITATIONS;
constexpr UINT kReportNameString = IDS_CHECK_REPORT_NAME;
constexpr UINT kHtmlUnwritableString = IDS_CHECK_HTML_UNWRITABLE;
constexpr UINT kFirstHistoryEntry = IDS_FIRST_HISTORY_ENTRY;
constexpr UINT kFirstTreatmentEntry = IDS_FIRST_TREATMENT_ENTRY;

std::string resourceText(HINSTANCE module, UINT id)
{
    char text[kTextBytes];
    LoadString(module, id, text, sizeof text);
    return text;
}

// The display definition's list entry of a code ("Overruled - o") gives
// its name.
std::string codeName(HINSTANCE module, const std::string& code)
{
    auto nameIn = [&](const auto& codes, UINT first) -> std::string {
        for (std::size_t i = 0; i < codes.size(); ++i)
            if (code == codes[i]) {
                // The list strings must follow one another in the order of the code array, since
                // the index in the one is the offset in the other.
                std::string entry = resourceText(module, first + static_cast<UINT>(i));
                // Cut at the last " - ", so a name may hold one itself. An entry without the
                // separator is returned whole.
                return entry.substr(0, entry.rfind(" - "));
            }
        return {};
    };
    // History codes are searched first, so a code in both lists gets its history name. A code in
    // neither gets an empty name.
    std::string name = nameIn(kHistoryCodes, kFirstHistoryEntry);
    return name.empty() ? nameIn(kTreatmentCodes, kFirstTreatmentEntry) : name;
}

std::string clockText()
{
    static const char* const kMonths[] = {"January", "February", "March",     "April",   "May",      "June",
                                          "July",    "August",   "September", "October", "November", "December"};
    // The machine's clock of day is local time.
    const std::time_t now = crt::time(nullptr);
    std::tm t{};
    gmtime_r(&now, &t);
    char text[64];
    // tm_mon counts from 0 and tm_year from 1900: month 2, day 5, year 95 at 9:07 gives "March 5,
    // 1995 09:07".
    std::snprintf(text, sizeof text, "%s %d, %d %02d:%02d", kMonths[t.tm_mon], t.tm_mday, t.tm_year + 1900, t.tm_hour,
                  t.tm_min);
    return text;
}

bool writeFile(const std::string& path, const std::string& text)
{
    crt::UniqueFile file(crt::fopen(path.c_str(), "wb"));
    // A file that did not open gives false before the write is tried, and a short write counts as
    // a failure too.
    return file && crt::fwrite(text.data(), 1, text.size(), file.get()) == text.size();
}

// The caller's top-level window's title, by which the flows find it again.
std::string callerTitleOf(HWND window)
{
    HWND top = window;
    // GetParent also gives the owner of an owned window, so the climb leads from a dialog to the
    // main window behind it.
    while (GetParent(top) != 0)
        top = GetParent(top);
    char title[kTextBytes] = {};
    GetWindowText(top, title, sizeof title);
    return title;
}

// The progress window of the check, made when the check starts and gone
// with this object; Esc in the caller's task cancels while it stands.
class CheckProgress {
public:
    explicit CheckProgress(LibraryState& state) : state_(state)
    {
        openProgressWindow(state.module, state.session, state.call, state.monitor, kCheckProgressDialog);
    }
    ~CheckProgress() { destroyProgressWindow(state_.call, state_.monitor, state_.session); }
    // A copy would take the progress window down a second time when it went.
    CheckProgress(const CheckProgress&) = delete;
    CheckProgress& operator=(const CheckProgress&) = delete;

    void headline(int n, int of)
    {
        char text[kTextBytes];
        char format[kTextBytes];
        LoadString(state_.module, kHeadlineString, format, sizeof format);
        formatText(text, sizeof text, format, n, of);
        // Without a record or a progress window there is nowhere to show the count, and the check
        // goes on without it.
        if (state_.session.record && state_.session.record->progressWindow != 0)
            SetDlgItemText(state_.session.record->progressWindow, kCheckHeadlineControl, text);
    }

private:
    LibraryState& state_;
};

// Nobody watches the services of the check.
class Unattended {
public:
    explicit Unattended(LibraryState& state) : state_(state) { state_.link.unattendedCheck.running = true; }
    // Resets the whole structure, the found-nothing flag included, so nothing of this check is
    // left for a later retrieval.
    ~Unattended() { state_.link.unattendedCheck = {}; }
    Unattended(const Unattended&) = delete;
    Unattended& operator=(const Unattended&) = delete;

private:
    LibraryState& state_;
};

// Messages that waited, the progress window's first, so its Cancel and
// Esc take effect between two checks.
void dispatchPending(const SessionRecord& session)
{
    platform::user::MessagePump().dispatchWaiting(session.progressWindow);
}

// One check from the prepared session to the delivered report. It holds references to the settings
// and the scan, which must outlive it, and it changes the scan: parallels learnt on the way are
// added to the authorities.
class DocumentCheck {
public:
    DocumentCheck(LibraryState& state, HWND caller, int16_t options, const CheckSettings& settings, CitationScan& scan)
        : state_(state), caller_(caller), options_(options), settings_(settings), scan_(scan)
    {}

    int16_t run(const std::string& callerTitle, const char* client, const char* reportPath);

private:
    SessionRecord& session() { return *state_.session.record; }
    bool clientAccepted();
    int16_t checkAll();
    void addRow(std::size_t index, const AuthorityResult& result);
    // Learnt parallels: a later authority that is one of them is the same.
    bool alreadyChecked(std::size_t index);
    int16_t deliverReport(const char* reportPath);

    LibraryState& state_;
    HWND caller_;
    int16_t options_;
    const CheckSettings& settings_;
    CitationScan& scan_;
    Report report_;
    std::vector<std::size_t> rowOf_;  // per authority: its row, or npos
};

// Decides whether the session's client text may be used. A validation mode other than 0 skips the
// test; otherwise the text is trimmed, stored back into the session, and must be non-empty and
// match the configured mask. It reads the session record, so prepareSession has to come first.
bool DocumentCheck::clientAccepted()
{
    if (state_.config.settings.validationMode != 0)
        return true;
    SessionRecord& s = session();
    char client[kTextBytes];
    copyText(client, s.clientText ? s.clientText : "", sizeof client);
    platform::ansi::trimInPlace(client);
    if (!replaceSessionText(s, SessionText::Client, client)) {
        showError(state_.module, state_.monitor, state_.session, caller_, strings::kOutOfMemory);
        return false;
    }
    if (client[0] == '\0') {
        showError(state_.module, state_.monitor, state_.session, caller_, strings::kClientMissing);
        return false;
    }
    char mask[kTextBytes];
    copyText(mask, state_.config.settings.clientIdMask.c_str(), sizeof mask);
    // Of matchClient's answers only -1 is taken as a match.
    return matchClient(state_.module, state_.monitor, state_.session, client, mask) == -1;
}

// Compares the authority's citations with those of every earlier one, parallels from their checks
// included. If the first authority was found 3 times and its check gave a parallel under which
// this one is cited 2 times, the first row goes to 5 occurrences and no service is started for
// this one.
bool DocumentCheck::alreadyChecked(std::size_t index)
{
    const Authority& a = scan_.authorities[index];
    for (std::size_t earlier = 0; earlier < index; ++earlier) {
        const Authority& e = scan_.authorities[earlier];
        for (const auto& c : a.citations)
            for (const auto& known : e.citations)
                if (c == known && rowOf_[earlier] != std::string::npos) {
                    report_.rows[rowOf_[earlier]].occurrences += a.occurrences;
                    // Sharing the row index lets a later authority that matches this one end up on
                    // the same row.
                    rowOf_[index] = rowOf_[earlier];
                    return true;
                }
    }
    return false;
}

void DocumentCheck::addRow(std::size_t index, const AuthorityResult& result)
{
    Authority& authority = scan_.authorities[index];
    ReportRow row;
    row.asWritten = authority.asWritten;
    row.caseName = result.caseName;
    row.occurrences = authority.occurrences;
    // An unknown citation gets its flag directly and keeps no references or negatives, so it
    // cannot pass for one that was checked and had none.
    if (result.outcome == AuthorityOutcome::NotFound) {
        row.flag = Flag::NotFound;
    } else {
        row.citingReferences = result.tally.citingReferences();
        // The negatives come out in the order of the settings, and codes that did not occur are
        // left out.
        for (const auto& code : settings_.negativeCodes)
            if (int n = result.tally.count(code); n > 0)
                row.negatives.emplace_back(code, n);
        row.flag = flagFor(row.negatives);
        // Brought to the normal form because alreadyChecked compares the texts for equality. They
        // are appended, so the citation at the front stays there.
        for (const auto& parallel : result.tally.parallels())
            authority.citations.push_back(normalCitationText(parallel));
    }
    // Taken before the push: the present size is the index the new row will have.
    rowOf_[index] = report_.rows.size();
    report_.rows.push_back(std::move(row));
}

// Runs the checks one after another and returns how they ended. A cancel or a failure breaks out
// of the loop instead of returning, so the report's ending is set and the client wrapped up in
// those cases too. Only a failed sign-on returns early, before there is a progress window.
int16_t DocumentCheck::checkAll()
{
    const std::size_t count = scan_.authorities.size();
    rowOf_.assign(count, std::string::npos);
    if (!signOn(state_, session()))
        return kCheckNotSignedOn;
    // As for a retrieval, the progress window (and its Cancel) comes once
    // the client is online: a sign-on runs to its end.
    CheckProgress progress(state_);
    progress.headline(1, static_cast<int>(count));
    int16_t result = kCheckDone;
    for (std::size_t i = 0; i < count; ++i) {
        // Dispatched before the flag is read, so a waiting click on Cancel stops the check before
        // the next service starts.
        dispatchPending(session());
        if (state_.call.cancelRequested) {
            result = kCheckCancelled;
            break;
        }
        progress.headline(static_cast<int>(i + 1), static_cast<int>(count));
        // The headline has moved on already, so a repeated authority counts as progress although
        // nothing is run for it.
        if (alreadyChecked(i))
            continue;
        // The first citation stands for the authority in both services, so each authority must
        // have at least one.
        const AuthorityResult checked = checkAuthority(state_, session(), scan_.authorities[i].citations.front(),
                                                       (options_ & kCheckCaseNames) != 0);
        if (checked.outcome == AuthorityOutcome::Cancelled) {
            result = kCheckCancelled;
            break;
        }
        if (checked.outcome == AuthorityOutcome::Failed) {
            result = kCheckFailed;
            break;
        }
        addRow(i, checked);
    }
    // The research client is left as the settings say, also after a cancel.
    report_.ending = result == kCheckCancelled ? Report::Ending::Cancelled
                     : result == kCheckFailed  ? Report::Ending::Failed
                                               : Report::Ending::Complete;
    // The cancel is already kept in result and in the report's ending. Cleared here, the flag no
    // longer stands while the client is wrapped up and the report delivered.
    state_.call.cancelRequested = false;
    session().signOffWhenDone = settings_.signOffWhenDone;
    session().closeClientWhenDone = settings_.closeClientWhenDone;
    wrapUpRetrieval(state_, session());
    return result;
}

int16_t DocumentCheck::deliverReport(const char* reportPath)
{
    using namespace delivery;
    const config::AppType appType = session().appType;
    // Relies on run, which has put Word6 in place of an application without a target.
    const WordProcessorTarget* target = wordProcessorTarget(appType);
    auto item = std::make_unique<DeliveryItem>(resourceText(state_.module, kReportNameString),
                                               newTemporaryPath(state_.delivery));
    if (!item->made() || !item->append(reportDocumentText(report_))) {
        showError(state_.module, state_.monitor, state_.session, caller_, strings::kOutOfMemory);
        return kCheckFailed;
    }
    // Closed before the word processor is handed the document.
    item->closeFile();
    // A path from the caller goes straight in; without one the user chooses, and backing out of
    // that choice ends the delivery as cancelled with neither report written.
    if (reportPath && reportPath[0] != '\0')
        item->setTargetPath(reportPath);
    else if (!chooseTarget(state_.delivery, appType, caller_, *item))
        return kCheckCancelled;
    // Worked out after the target is settled, since it derives from it, and before the item moves
    // into the list, which leaves the pointer empty.
    const std::string htmlPath = reportHtmlPath(item->targetPath());
    DeliveryList list;
    list.add(std::move(item));
    // The delivery says itself why a document could not be written.
    if (deliverToWordProcessor(state_.config, *target, list) != 0)
        return kCheckFailed;
    // Written only once the document has been delivered, so a failed delivery leaves no new HTML
    // report behind.
    if (!writeFile(htmlPath, reportHtml(report_))) {
        char text[kTextBytes];
        char format[kTextBytes];
        LoadString(state_.module, kHtmlUnwritableString, format, sizeof format);
        formatText(text, sizeof text, format, htmlPath.c_str());
        showMessage(state_.module, state_.monitor, state_.session, caller_, text, kErrorBoxCaption,
                    MB_OK | MB_ICONHAND);
        return kCheckFailed;
    }
    return kCheckDone;
}

// Needs at least one authority, as the first citation is used to prepare the session; the exported
// function returns earlier when there is none.
int16_t DocumentCheck::run(const std::string& title, const char* client, const char* reportPath)
{
    if (!prepareSession(state_, caller_, scan_.authorities.front().citations.front().c_str(), client, title.c_str()))
        return kCheckFailed;
    if (!clientAccepted())
        return kCheckNotSignedOn;
    // The check is an operation, as a retrieval the research dialog starts:
    // the periodic look at the research client would otherwise poll it
    // inside the check's own waits.
    state_.call.operationStarted = true;
    const config::ApplicationTable& table = state_.config.applications;
    config::AppType appType =
        research::appTypeFromCallerTitle(title.c_str(), table.rowByType(config::AppType::WordPerfect60) != nullptr);
    // The application is guessed from the caller's title. One that cannot take the report is
    // replaced by Word6, and deliverReport later reads the type from the session.
    if (!delivery::wordProcessorTarget(appType))
        appType = config::AppType::Word6;
    session().appType = appType;

    report_.checkedAt = clockText();
    // found counts the citations in the text and authorities the entries to check, so the first
    // number can be higher when one authority is cited several times.
    report_.citationsFound = static_cast<int>(scan_.found.size());
    report_.authorities = static_cast<int>(scan_.authorities.size());
    report_.unresolved = scan_.unresolved;
    for (const auto& code : settings_.negativeCodes)
        report_.negativeCodes.push_back({code, codeName(state_.module, code)});

    // Stands until run returns, so it covers the sign-on, the checks and the delivery alike.
    Unattended unattended(state_);
    const int16_t checked = checkAll();
    // Without a sign-on nothing was checked, so there is no report to deliver.
    if (checked == kCheckNotSignedOn)
        return checked;
    // What was checked before a failure is delivered too; the answer still
    // says the check failed.
    const int16_t delivered = deliverReport(reportPath);
    // A delivery that went wrong hides the result of the check; a good one passes it on, so a
    // cancelled check with a delivered report still answers kCheckCancelled.
    return delivered == kCheckDone ? checked : delivered;
}

}  // namespace

}  // namespace core::check

using namespace core;
using namespace core::check;

// Entry point for the calling application; the answer is one of the kCheck codes. The text is
// searched before a session call begins, so a refusal or a text without citations returns with
// nothing to end.
extern "C" int16_t QUIRACHECKCITATIONS(HWND callerWindow, const char* documentText, const char* clientText,
                                       int16_t options, const char* reportPath)
{
    LibraryState& state = libraryState();
    if (refusesNewSession(state.call))
        return kCheckRefused;
    const CheckSettings settings = loadCheckSettings(config::kConfigFile);
    // A null text is searched as an empty one and ends in the message about missing citations.
    CitationScan scan = findCitations(documentText ? documentText : "", settings.reporters);
    if (scan.authorities.empty()) {
        char text[kTextBytes];
        LoadString(state.module, kNoCitationsString, text, sizeof text);
        showMessage(state.module, state.monitor, state.session, callerWindow, text, kErrorBoxCaption,
                    MB_OK | MB_ICONASTERISK);
        return kCheckNoCitations;
    }
    const std::string title = callerTitleOf(callerWindow);
    beginSessionCall(state.call, state.link, state.session, title.c_str());
    const int16_t result =
        DocumentCheck(state, callerWindow, options, settings, scan).run(title, clientText, reportPath);
    // Reached whatever run answers, because its failures come back as codes. Each beginSessionCall
    // needs these two calls after it, so a new early return must not come between them.
    finishSessionCall(state.call);
    endSession(state);
    return result;
}
