// The online research service as the research client reaches it: one
// session from sign-on to sign-off, driven by what the user types (one
// entry at a time, as the research client's EXECUTE command types them),
// answering with a new screen and the time the answer takes.
//
// After a sign-on the service may first show the deferred delivery notice
// (answered with Y or N) and the preferred pricing menu (answered with the
// option's number); when it did, it asks for the client again, since the
// one given with the sign-on belonged to the skipped step.
#pragma once

#include "standins/research/corpus.h"
#include "standins/research/display.h"
#include "standins/research/screen.h"
#include "standins/research/search.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>

namespace standin::research {

// What outlives one session on the machine: deferred deliveries taken.
struct ServiceMemory {
    std::set<std::string> deliveredAccounts;
    // Libraries (upper case) refused to every account, as if no
    // subscription held them: a scripted fault.
    std::set<std::string> refusedLibraries;
};

struct Response {
    Screen screen;
    uint32_t costMs = 0;  // how long the service takes to answer
};

class OnlineService {
public:
    OnlineService(std::shared_ptr<const Corpus> corpus, ServiceMemory& memory);

    void setCorpus(std::shared_ptr<const Corpus> corpus) { corpus_ = std::move(corpus); }

    Response signOn(const std::string& logonId, const std::string& client);
    // The connection is gone (signed off, timed out): the session ends.
    void drop();
    Response type(const std::string& entry);
    Response enterClient(const std::string& client);

    bool connected() const { return phase_ != Phase::Offline; }
    // Signed on with a known logon ID (the automatic logoff watches these).
    bool signedOn() const { return connected() && phase_ != Phase::LogonRefused; }
    const std::string& client() const { return client_; }
    Screen screen() const;

    static constexpr size_t kMaxClientLength = 32;

private:
    enum class Phase {
        Offline,
        LogonRefused,
        DeferredNotice,
        PricingMenu,
        ClientPrompt,
        LibraryMenu,
        FileMenu,
        SearchPrompt,
        BooleanRequest,
        ProsaDescription,
        ProsaOptions,
        ProsaMandatory,
        ProsaDateMenu,
        ProsaDate,
        ProsaMaximum,
        SelectiveDisplay,
        Showing,
    };

    Response answer(uint32_t costMs);
    const Account* account() const;
    void afterInteractiveStep();
    bool typeCitationService(const std::string& entry, uint32_t& cost);
    void typeDotCommand(const std::string& command, uint32_t& cost);
    void typeText(const std::string& text, uint32_t& cost);
    void chooseLibrary(const std::string& name);
    void chooseFiles(const std::string& names);
    void runBoolean(const std::string& request);
    void runProsa();
    void showResults(const std::string& view);
    bool sourceChosen() const { return !files_.empty() || sourcesFromRequest_; }
    std::string sourceText() const;

    std::shared_ptr<const Corpus> corpus_;
    ServiceMemory* memory_;
    Phase phase_ = Phase::Offline;
    std::string logonId_;
    std::string refusedId_;
    std::string client_;
    std::string library_;
    std::vector<std::string> files_;
    bool sourcesFromRequest_ = false;  // "=CL": the request names its library and files
    std::optional<Display> display_;
    std::string ruzaruvuCitation_;
    std::string selection_ = "Any";
    bool linksOn_ = true;
    // Shown instead of the phase's screen until the next entry (a refused
    // library or file, the help screen).
    std::optional<Screen> overlay_;
    std::string message_;  // shown on line 24 until the next entry
    // The search on display and how it was asked for.
    SearchOutcome results_;
    std::string resultsRequest_;
    std::string resultsSource_;
    bool haveResults_ = false;
    ProsaRequest prosa_;
};

}  // namespace standin::research
