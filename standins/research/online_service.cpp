/*
 * Plays the research service as a state machine over a corpus: an entry moves phase_ on, and the
 * reply is the screen that the new state gives plus a cost in virtual milliseconds. signOn has to
 * come first; it leads through the notice, pricing and client steps to the library and file menus.
 * type then routes an entry to the citation services, the dot commands or the text the current
 * phase expects. Citations and searches build a Display, which the paging commands walk. screen()
 * draws the phase, or the overlay in its place, with message_ on top.
 */
#include "standins/research/online_service.h"

#include "standins/research/case_law.h"
#include "standins/research/citators.h"
#include "standins/research/service_screens.h"

#include "platform/kernel/ansi/charset.h"
#include "platform/kernel/ansi/blanks.h"

#include <algorithm>
#include <cctype>
#include <sstream>

namespace standin::research {

namespace {

using platform::ansi::equalsNoCase;
using platform::ansi::startsWithNoCase;
using platform::ansi::toUpperCopy;

// How long the service takes to answer, in virtual milliseconds.
constexpr uint32_t kMenuMs = 200;
constexpr uint32_t kPageMs = 300;
constexpr uint32_t kLibraryMs = 500;
constexpr uint32_t kCitationMs = 1500;
constexpr uint32_t kSearchMs = 2000;

std::string trim(std::string_view s) { return std::string(platform::ansi::trimmed(s)); }

std::vector<std::string> splitList(const std::string& text, char separator)
{
    std::vector<std::string> out;
    std::stringstream in(text);
    for (std::string piece; std::getline(in, piece, separator);)
        out.push_back(toUpperCopy(trim(piece)));
    // getline yields no piece after a final separator, so it is added by hand: "A," gives A and an
    // empty name, which chooseFiles then refuses.
    if (!text.empty() && text.back() == separator)
        out.push_back({});
    return out;
}

bool isNumberIn(const std::string& text, int low, int high, int& value)
{
    // Three digits at most keep stoi from overflowing. value is written even when the range test
    // fails: 250 against 1 to 99 sets 250 and returns false.
    if (text.empty() || text.size() > 3 ||
        !std::all_of(text.begin(), text.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); }))
        return false;
    value = std::stoi(text);
    return value >= low && value <= high;
}

}  // namespace

// The corpus is shared, but memory is only pointed to and has to outlive this object.
OnlineService::OnlineService(std::shared_ptr<const Corpus> corpus, ServiceMemory& memory)
    : corpus_(std::move(corpus)), memory_(&memory)
{}

// signOn stores the id only once its account is found, and the phases after it use the result
// without a null test.
const Account* OnlineService::account() const { return corpus_->account(logonId_); }

// The screen is taken here, so phase, message and overlay have to be set before this call.
Response OnlineService::answer(uint32_t costMs) { return Response{screen(), costMs}; }

std::string OnlineService::sourceText() const
{
    // Files chosen from the menus win even after =CL. Library LIB with files A and B reads
    // LIB;A,B.
    if (files_.empty())
        return sourcesFromRequest_ ? std::string("named with each request") : std::string();
    std::string text = library_ + ";";
    for (size_t i = 0; i < files_.size(); ++i)
        text += (i ? "," : "") + files_[i];
    return text;
}

Screen OnlineService::screen() const
{
    Screen s;
    const Account* a = account();
    // An overlay hides the phase's screen without changing the phase, so dropping it brings that
    // screen back.
    if (overlay_) {
        s = *overlay_;
    } else {
        switch (phase_) {
        case Phase::Offline: s = screens::offline(); break;
        case Phase::LogonRefused: s = screens::invalidLogon(refusedId_); break;
        case Phase::DeferredNotice: s = screens::deferredNotice(*a); break;
        case Phase::PricingMenu: s = screens::pricingMenu(*a); break;
        case Phase::ClientPrompt: s = screens::clientPrompt(*a); break;
        case Phase::LibraryMenu: s = screens::libraries(*corpus_, *a, client_); break;
        case Phase::FileMenu:
            if (const Library* l = corpus_->library(library_))
                s = screens::files(*l, client_);
            break;
        case Phase::SearchPrompt: s = screens::searchPrompt(sourceText(), client_); break;
        case Phase::BooleanRequest:
            s = screens::searchPrompt(sourceText(), client_);
            s.put(9, 1, "Type your request with terms and connectors:");
            break;
        case Phase::ProsaDescription:
            s = screens::searchPrompt(sourceText(), client_);
            s.put(9, 1, "Describe in plain English what you are looking for:");
            break;
        case Phase::ProsaOptions:
        case Phase::ProsaMandatory:
        case Phase::ProsaMaximum:
            s = screens::prosaOptions(prosa_.description, prosa_.mandatory, prosa_.date, prosa_.maximum);
            if (phase_ == Phase::ProsaMandatory)
                s.put(12, 1, "Type the terms every document must contain:");
            if (phase_ == Phase::ProsaMaximum)
                s.put(12, 1, "Type the number of documents to retrieve (1 to 99):");
            break;
        case Phase::ProsaDateMenu: s = screens::prosaDateMenu(); break;
        case Phase::ProsaDate:
            s = screens::prosaDateMenu();
            s.put(6, 1, "Type the date restriction:");
            break;
        case Phase::SelectiveDisplay:
        case Phase::Showing:
            if (display_)
                s = display_->current();
            // Blanking the row first keeps the tail of a longer old line from showing after the
            // prompt.
            if (phase_ == Phase::SelectiveDisplay)
                s.put(kMessageLine, 1, repeated(' ', kScreenColumns))
                    .put(kMessageLine, 1, "Type the history and treatment codes, or Any:");
            break;
        }
    }
    // Written last, so a message also shows over an overlay and replaces the prompt for selection
    // codes.
    if (!message_.empty())
        s.put(kMessageLine, 1, repeated(' ', kScreenColumns)).put(kMessageLine, 1, message_);
    return s;
}

// ---- sign-on, client, sign-off ---------------------------------------------

Response OnlineService::signOn(const std::string& logonId, const std::string& client)
{
    drop();
    const Account* a = corpus_->account(trim(logonId));
    if (!a) {
        phase_ = Phase::LogonRefused;
        refusedId_ = trim(logonId);
        return answer(0);
    }
    logonId_ = a->logonId;
    // The steps come in the order notice, pricing, client. A client passed in is used only when
    // neither of the first two is due; otherwise it is dropped and asked for at the client prompt.
    if (!a->deferredDocuments.empty() && !memory_->deliveredAccounts.count(a->logonId))
        phase_ = Phase::DeferredNotice;
    else if (!a->pricingOptions.empty())
        phase_ = Phase::PricingMenu;
    else if (!trim(client).empty()) {
        client_ = trim(client).substr(0, kMaxClientLength);
        phase_ = Phase::LibraryMenu;
    } else
        phase_ = Phase::ClientPrompt;
    return answer(0);
}

void OnlineService::drop()
{
    // Memory is carried over with the corpus, so delivered notices and refused libraries outlast
    // the session while all else returns to its defaults.
    auto corpus = corpus_;
    *this = OnlineService(corpus, *memory_);
}

// Called while phase_ still names the step just finished: the notice leads to pricing if the
// account has options, and pricing leads to the client prompt.
void OnlineService::afterInteractiveStep()
{
    const Account* a = account();
    if (phase_ == Phase::DeferredNotice && a && !a->pricingOptions.empty())
        phase_ = Phase::PricingMenu;
    else
        phase_ = Phase::ClientPrompt;
}

Response OnlineService::enterClient(const std::string& clientIn)
{
    message_.clear();
    overlay_.reset();
    std::string client = trim(clientIn).substr(0, kMaxClientLength);
    if (phase_ == Phase::LogonRefused) {
        message_ = "Please sign on again with a valid user ID.";
        return answer(kMenuMs);
    }
    // An empty client is a way back to the prompt; it forgets the old client but keeps the chosen
    // library and files.
    if (client.empty()) {
        client_.clear();
        phase_ = Phase::ClientPrompt;
        return answer(kMenuMs);
    }
    client_ = client;
    if (phase_ == Phase::ClientPrompt)
        phase_ = Phase::LibraryMenu;
    return answer(kMenuMs);
}

// ---- typed entries ---------------------------------------------------------

Response OnlineService::type(const std::string& entry)
{
    message_.clear();
    std::optional<Screen> previous = std::move(overlay_);
    // Moving from an optional leaves it engaged, so it is emptied here; previous keeps the old
    // overlay in case a failed name needs it back below.
    overlay_.reset();
    std::string t = trim(entry);
    uint32_t cost = kMenuMs;
    // Up to the client prompt, these phases take each entry themselves and return, so dot commands
    // and searches can't be reached early.
    switch (phase_) {
    case Phase::Offline: return answer(0);
    case Phase::LogonRefused: message_ = "Please sign off and sign on again with a valid user ID."; return answer(cost);
    case Phase::DeferredNotice:
        if (equalsNoCase(t, "Y")) {
            // Remembered beyond this session, so the notice isn't shown at the next sign-on; N
            // leaves it due again.
            memory_->deliveredAccounts.insert(logonId_);
            afterInteractiveStep();
            message_ = "Your deferred documents are being delivered.";
        } else if (equalsNoCase(t, "N")) {
            afterInteractiveStep();
        } else {
            message_ = "Please type Y or N and press the ENTER key.";
        }
        return answer(cost);
    case Phase::PricingMenu: {
        int count = static_cast<int>(account()->pricingOptions.size());
        int chosen = 0;
        if (isNumberIn(t, 1, count, chosen))
            afterInteractiveStep();
        else
            message_ = "Please type a number from 1 to " + std::to_string(count) + ".";
        return answer(cost);
    }
    case Phase::ClientPrompt:
        if (t.empty() || equalsNoCase(t, ".ss") || equalsNoCase(t, ".es"))
            return answer(cost);
        if (t[0] == '.' || t[0] == '=')
            message_ = "Please type your client identifier first.";
        else if (t.size() > kMaxClientLength)
            message_ = "A client identifier has at most 32 characters.";
        else {
            client_ = t;
            phase_ = Phase::LibraryMenu;
        }
        return answer(cost);
    default: break;
    }

    // In these two menus = picks an option, and =CL passes through to its own branch below. =1
    // means something only at the date menu, so at the options screen it gets the same message as
    // =4.
    bool prosaMenu = phase_ == Phase::ProsaOptions || phase_ == Phase::ProsaDateMenu;
    if (prosaMenu && !t.empty() && t[0] == '=' && !equalsNoCase(t, "=CL")) {
        if (t == "=2")
            phase_ = Phase::ProsaMandatory;
        else if (t == "=3")
            phase_ = Phase::ProsaDateMenu;
        else if (t == "=5")
            phase_ = Phase::ProsaMaximum;
        else if (t == "=1" && phase_ == Phase::ProsaDateMenu)
            phase_ = Phase::ProsaDate;
        else
            message_ = t + " is not a PROSA option.";
        return answer(cost);
    }
    // This comes before the phase's own text, so a dot command also works halfway through a PROSA
    // form, and an entry starting with a dot never reaches typeText.
    if (!t.empty() && t[0] == '.') {
        if (!typeCitationService(t, cost))
            typeDotCommand(t, cost);
        return answer(cost);
    }
    if (equalsNoCase(t, "=CL")) {
        display_.reset();
        sourcesFromRequest_ = true;
        phase_ = Phase::SearchPrompt;
        return answer(cost);
    }
    if (equalsNoCase(t, "P") && phase_ == Phase::Showing && display_) {
        display_->showPageCount();
        return answer(kPageMs);
    }
    // A blank entry asks a search result for its options screen.
    if (phase_ == Phase::Showing && haveResults_ && !entry.empty() && t.empty()) {
        // An entry with no characters at all doesn't count as blank; it falls through and leaves
        // the screen alone.
        showResults(" ");
        return answer(kPageMs);
    }
    // A name that fails at a menu where a refusal shows leaves that
    // refusal on the screen (".cl;LIB;FILE" with a refused LIB).
    Phase before = phase_;
    typeText(t, cost);
    // After LIB is refused, FILE is tried as a library name and fails with only message_ set, so
    // the refusal comes back under the message. An accepted name changes the phase, and a new
    // refusal brings its own overlay; both let the old one go.
    if ((before == Phase::LibraryMenu || before == Phase::FileMenu) && phase_ == before && !overlay_)
        overlay_ = std::move(previous);
    return answer(cost);
}

// True means the keyword was one of these services, even if no citation followed; false leaves the
// entry to typeDotCommand.
bool OnlineService::typeCitationService(const std::string& entry, uint32_t& cost)
{
    // ".ruz 214 ARD 771" splits into .RUZ and 214 ARD 771; without a blank the whole entry is the
    // keyword and the citation is empty.
    size_t blank = entry.find(' ');
    std::string keyword = toUpperCopy(entry.substr(0, blank));
    std::string citation = blank == std::string::npos ? std::string() : trim(entry.substr(blank + 1));
    bool known = keyword == ".ACO" || keyword == ".ACP" || keyword == ".RUZ" || keyword == ".QUIRASEE" ||
                 keyword == ".QUIRASTAT";
    if (!known)
        return false;
    if (citation.empty()) {
        message_ = "Please type a citation after " + keyword.substr(1) + ", for example " + keyword + " 214 ARD 771.";
        return true;
    }
    cost = kCitationMs;
    if (keyword == ".ACO" || keyword == ".ACP")
        display_ = riruVivaDisplay(*corpus_, citation, keyword == ".ACO");
    else if (keyword == ".RUZ") {
        // Kept so that a selection typed after .se can rebuild the display for the same citation.
        ruzaruvuCitation_ = citation;
        selection_ = "Any";
        display_ = ruzaruvuDisplay(*corpus_, citation, selection_);
    } else if (keyword == ".QUIRASEE")
        display_ = quiraseeDisplay(*corpus_, citation, linksOn_);
    else
        display_ = quirastatDisplay(*corpus_, citation);
    // The former search is let go, so .ci and its kin can't bring it back over this citation.
    haveResults_ = false;
    phase_ = Phase::Showing;
    return true;
}

void OnlineService::typeDotCommand(const std::string& command, uint32_t& cost)
{
    std::string c = toUpperCopy(command);
    // On failure this has already moved to the library menu and set the message, so callers just
    // do nothing.
    auto needSource = [&] {
        if (sourceChosen())
            return true;
        display_.reset();
        phase_ = Phase::LibraryMenu;
        message_ = "Please choose a library and file before you search.";
        return false;
    };
    if (c == ".SS") {
        display_.reset();
        haveResults_ = false;
        phase_ = sourceChosen() ? Phase::SearchPrompt : Phase::LibraryMenu;
    } else if (c == ".ES" || c == ".CL") {
        display_.reset();
        haveResults_ = false;
        library_.clear();
        files_.clear();
        sourcesFromRequest_ = false;
        phase_ = Phase::LibraryMenu;
        cost = c == ".CL" ? kLibraryMs : kMenuMs;
    } else if (c == ".NS") {
        if (needSource()) {
            display_.reset();
            haveResults_ = false;
            phase_ = Phase::SearchPrompt;
        }
    } else if (c == ".BO") {
        // Display and results stay, so .ci can still go back to the last search from the request
        // screen.
        if (needSource())
            phase_ = Phase::BooleanRequest;
    } else if (c == ".FR") {
        if (needSource()) {
            // A fresh request, so terms, date and maximum from an earlier one don't carry over.
            prosa_ = ProsaRequest{};
            phase_ = Phase::ProsaDescription;
        }
    } else if (c == ".SE") {
        if (phase_ == Phase::Showing && display_ && display_->kind() == DisplayKind::Ruzaruvu)
            phase_ = Phase::SelectiveDisplay;
        else
            message_ = "Selective display (.se) works on a RUZARUV'U display.";
    } else if (c == ".FP" || c == ".NP" || c == ".PP" || c == ".ND") {
        if (phase_ != Phase::Showing || !display_) {
            message_ = "There is no document on display.";
            return;
        }
        cost = kPageMs;
        if (c == ".FP")
            display_->firstPage();
        else if (c == ".NP")
            display_->nextPage();
        else if (c == ".PP")
            display_->previousPage();
        else
            display_->nextDocument();
    } else if (c == ".CI" || c == ".FU" || c == ".KW" || c == ".SK" || c == ".WHERE" || c == ".WHY") {
        if (!haveResults_)
            message_ = "There is no search result to display.";
        else {
            // Passes the command as typed as the view, and returns to the results from whatever
            // phase it was given in.
            showResults(command);
            cost = kPageMs;
        }
    } else if (c == ".LINKOFF" || c == ".LINKON") {
        // Takes effect with the next .quirasee; the one on display isn't rebuilt.
        linksOn_ = c == ".LINKON";
    } else if (c == ".H" || c == ".HELP") {
        overlay_ = screens::help();
    } else {
        message_ = "'" + command.substr(0, 20) + "' is not a QUIRA-MERVA command.";
    }
}

void OnlineService::typeText(const std::string& text, uint32_t& cost)
{
    switch (phase_) {
    case Phase::LibraryMenu:
        cost = kLibraryMs;
        chooseLibrary(text);
        return;
    case Phase::FileMenu:
        cost = kLibraryMs;
        chooseFiles(text);
        return;
    case Phase::SearchPrompt:
    case Phase::BooleanRequest:
        if (text.empty())
            return;
        cost = kSearchMs;
        runBoolean(text);
        return;
    case Phase::ProsaDescription:
        if (text.empty()) {
            message_ = "Please describe what you are looking for.";
            return;
        }
        prosa_.description = text;
        phase_ = Phase::ProsaOptions;
        return;
    case Phase::ProsaOptions:
        if (text.empty()) {
            cost = kSearchMs;
            runProsa();
        } else {
            message_ = "Type =n for an option, or press ENTER alone to search.";
        }
        return;
    case Phase::ProsaMandatory:
        prosa_.mandatory = text;
        phase_ = Phase::ProsaOptions;
        return;
    case Phase::ProsaDateMenu:
        if (text.empty())
            phase_ = Phase::ProsaOptions;
        else
            message_ = "Type =1 to restrict by date, or press ENTER to go back.";
        return;
    case Phase::ProsaDate:
        prosa_.date = text;
        phase_ = Phase::ProsaDateMenu;
        return;
    case Phase::ProsaMaximum: {
        int value = 0;
        if (isNumberIn(text, 1, 99, value)) {
            prosa_.maximum = value;
            phase_ = Phase::ProsaOptions;
        } else {
            message_ = "Please type a number from 1 to 99.";
        }
        return;
    }
    case Phase::SelectiveDisplay: {
        std::string bad = unknownSelectionCode(text);
        // Set before the check, so a wrong code ends the selection with the old display still up.
        phase_ = Phase::Showing;
        if (!bad.empty()) {
            message_ = bad + " is not a history or treatment code.";
            return;
        }
        cost = kCitationMs;
        selection_ = text.empty() ? std::string("Any") : text;
        display_ = ruzaruvuDisplay(*corpus_, ruzaruvuCitation_, selection_);
        return;
    }
    case Phase::Showing:
        if (!text.empty())
            message_ = "Type .np for the next page, or .es to end.";
        return;
    default: return;
    }
}

void OnlineService::chooseLibrary(const std::string& typed)
{
    std::string name = toUpperCopy(typed);
    const Account* a = account();
    const Library* l = corpus_->library(name);
    if (name.empty()) {
        message_ = "Please type the name of a library.";
        return;
    }
    if (!l) {
        message_ = name.substr(0, 20) + " is not the name of a library. Please choose one from the list.";
        return;
    }
    // An account with no list may use every library; the refused set applies on top of either.
    bool allowed =
        a->libraries.empty() || std::find(a->libraries.begin(), a->libraries.end(), l->name) != a->libraries.end();
    if (!allowed || memory_->refusedLibraries.count(l->name)) {
        // Refusals are whole screens in overlay_, while unknown names only set message_; type
        // relies on that difference.
        overlay_ = screens::libraries(*corpus_, *a, client_, l->name + " is not a correct library for this account.");
        return;
    }
    library_ = l->name;
    files_.clear();
    phase_ = Phase::FileMenu;
}

void OnlineService::chooseFiles(const std::string& typed)
{
    const Library* l = corpus_->library(library_);
    std::vector<std::string> names = splitList(typed, ',');
    // One empty name refuses the lot, so "A,,B" and "A," choose nothing.
    if (names.empty() || std::any_of(names.begin(), names.end(), [](const std::string& n) { return n.empty(); })) {
        message_ = "Please type the name of a file.";
        return;
    }
    // files_ is set only after each name is found, so one wrong name never leaves half a choice.
    for (auto& n : names)
        if (!l->file(n)) {
            overlay_ = screens::files(*l, client_,
                                      n.substr(0, 20) + " is not a correct file name in the " + l->name + " library.");
            return;
        }
    files_ = names;
    phase_ = Phase::SearchPrompt;
}

void OnlineService::runBoolean(const std::string& requestIn)
{
    std::string request = requestIn;
    std::vector<Source> sources;
    std::string sourceShown = sourceText();
    // With =CU:LIB:A,B:tax the colons in the rest stand at 3 and 7, giving LIB, then A,B, then
    // tax. Later colons belong to the request. Unless =CL is in force, the prefix isn't split off
    // and stays part of the text.
    if (sourcesFromRequest_ && startsWithNoCase(request, "=CU:")) {
        // =CU:library:files:request names the source with the request.
        std::string rest = request.substr(4);
        size_t c1 = rest.find(':');
        size_t c2 = c1 == std::string::npos ? c1 : rest.find(':', c1 + 1);
        if (c2 == std::string::npos) {
            message_ = "Please write the source as =CU:library:files:request.";
            return;
        }
        std::string lib = toUpperCopy(trim(rest.substr(0, c1)));
        for (auto& f : splitList(rest.substr(c1 + 1, c2 - c1 - 1), ','))
            sources.push_back({lib, f});
        sourceShown = lib + ";" + rest.substr(c1 + 1, c2 - c1 - 1);
        request = rest.substr(c2 + 1);
    } else if (!files_.empty()) {
        for (auto& f : files_)
            sources.push_back({library_, f});
    } else {
        message_ = "Please name the source: =CU:library:files:request.";
        return;
    }
    // Results, request and source are kept together, so the other views can be drawn later without
    // searching again.
    results_ = booleanSearch(documentsIn(*corpus_, sources), request);
    resultsRequest_ = request;
    resultsSource_ = sourceShown;
    haveResults_ = true;
    showResults(".ci");
}

void OnlineService::runProsa()
{
    std::vector<Source> sources;
    for (auto& f : files_)
        sources.push_back({library_, f});
    // Mandatory terms, date and maximum go along in prosa_, but only the description is kept as
    // the request shown.
    results_ = prosaSearch(documentsIn(*corpus_, sources), prosa_);
    resultsRequest_ = prosa_.description;
    resultsSource_ = sourceText();
    haveResults_ = true;
    showResults(".ci");
}

void OnlineService::showResults(const std::string& view)
{
    display_ = searchDisplay(results_, resultsRequest_, resultsSource_, view);
    phase_ = Phase::Showing;
}

}  // namespace standin::research
