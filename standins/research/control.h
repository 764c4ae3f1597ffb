// The scripting interface of the research client stand-in, one per
// machine: what tests (C++ now, Lua as `Quira.*` later) use to read and
// steer the client and to script faults. Settings made before the client
// starts apply when it starts, and last as long as the machine.
//
//   Quira.Screen()          screen()
//   Quira.SetScreen(lines)  setScreen(lines)
//   Quira.SetStatus(s)      setStatus(status)     (statusFromText for names)
//   Quira.Handle{...}       handle(handlers)
//   Quira.NoAnswer          RequestReply::noAnswer(), CommandReply::noAnswer()
//   Quira.SetLatency(ms)    setLatency(ms)
//   Quira.SetAnswerTime(ms) setAnswerTime(ms)
//   Quira.RefuseLibrary(n)  refuseLibrary(name)
//   Quira.LoadCorpus(path)  loadCorpus(dosPath)
//   Quira.SetLogonId(id)    setLogonId(id)        (failIdList for a failing idlist.dll)
//   Quira.Transcript()      transcript()
//   Quira.OpenDownloadDialog()  openDownloadDialog()
//
// Handlers run in the research client's task, inside its DDE callback,
// before the built-in behaviour, and may change the screen and the status
// before they return.
#pragma once

#include "standins/research/corpus.h"
#include "standins/research/download_dialog.h"
#include "standins/research/online_service.h"
#include "standins/research/research_client.h"
#include "standins/research/transcript.h"

#include "platform/kernel/types.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {
class Machine;
}

namespace standin::research {

// A request handler's answer.
struct RequestReply {
    enum class Kind { Builtin, Text, NoData, NoAnswer };
    Kind kind = Kind::Builtin;
    std::string text;

    static RequestReply builtin() { return {}; }
    // "" is an answer holding an empty text.
    static RequestReply answer(std::string text) { return {Kind::Text, std::move(text)}; }
    static RequestReply noData() { return {Kind::NoData, {}}; }
    // No answer at all: the caller waits into its time-out.
    static RequestReply noAnswer() { return {Kind::NoAnswer, {}}; }
};

// A poke or execute handler's answer.
struct CommandReply {
    enum class Kind { Builtin, Acknowledge, Refuse, NoAnswer };
    Kind kind = Kind::Builtin;

    static CommandReply builtin() { return {}; }
    static CommandReply acknowledge() { return {Kind::Acknowledge}; }
    static CommandReply refuse() { return {Kind::Refuse}; }
    static CommandReply noAnswer() { return {Kind::NoAnswer}; }
};

struct Handlers {
    std::function<RequestReply(const std::string& item)> request;
    std::function<CommandReply(const std::string& item, const std::string& value)> poke;
    std::function<CommandReply(const std::string& command)> execute;
};

constexpr uint32_t kDefaultLatencyMs = 10;

class ResearchClientControl {
public:
    explicit ResearchClientControl(platform::Machine& machine);
    static ResearchClientControl& of(platform::Machine& machine);

    // The 24 screen lines (without trailing blanks) of the running client,
    // or those it will start with.
    std::vector<std::string> screen();
    // At most 24 lines; fewer leave the lines after them missing (a request
    // for one is answered without data). Returns an error text, or "".
    std::string setScreen(std::vector<std::string> lines);
    Status status();
    void setStatus(Status status);

    void handle(Handlers handlers) { handlers_ = std::move(handlers); }
    // From now on the library is refused to every account: choosing it
    // shows "LIB is not a correct library for this account." on line 1.
    void refuseLibrary(const std::string& name);

    const Handlers& handlers() const { return handlers_; }
    void setLatency(uint32_t ms) { latencyMs_ = ms; }
    uint32_t latency() const { return latencyMs_; }
    // See ResearchClient::setAnswerTime.
    void setAnswerTime(std::optional<uint32_t> ms);

    // Reads a corpus from a DOS path of the machine (or from text); on an
    // error the corpus in use stays and the error text is returned.
    std::string loadCorpus(const std::string& dosPath);
    std::string loadCorpusText(std::string_view text);
    std::shared_ptr<const Corpus> corpus() const { return corpus_; }

    // The logon ID the client keeps: what idlist.dll's GetLogonId hands
    // back and item "LogonID" answers.
    void setLogonId(std::string id);
    // A logon ID the client has seen: masked in its transcript and in the
    // machine's event log from now on.
    void noteLogonId(const std::string& id);
    const std::string& logonId() const { return logonId_; }
    void failIdList(bool fail) { idListFails_ = fail; }
    bool idListFails() const { return idListFails_; }

    unsigned timeoutMinutes() const { return timeoutMinutes_; }
    void setTimeoutMinutes(unsigned minutes);

    const std::deque<TranscriptEntry>& transcript() const { return transcript_.entries(); }
    std::string transcriptText() const { return transcript_.text(); }
    Transcript& transcriptLog() { return transcript_; }

    bool running() const { return running_ != nullptr; }
    // The running client's main window, or 0.
    HWND window() const { return window_; }
    // Posts WM_CLOSE to the running client's main window.
    void close();

    // Makes the running client open its "Download to File" dialog, as its
    // menu command does, without activating it first: the message is posted,
    // so the dialog opens when the client next reads its queue. False when
    // the client is not running.
    bool openDownloadDialog();
    // The downloads confirmed in the "Download to File" dialog, oldest first.
    const std::vector<DownloadRecord>& downloads() const { return downloads_; }
    void noteDownload(DownloadRecord record) { downloads_.push_back(std::move(record)); }

    // Repaints the main window when the screen differs from what it last
    // showed.
    void screenMayHaveChanged();

    // For the program: the client that runs, and its start and end.
    ResearchClient* runningClient() { return running_; }
    void attach(ResearchClient* client, HWND window);
    void detach();
    ServiceMemory& memory() { return memory_; }

private:
    uint64_t now() const;

    platform::Machine& machine_;
    std::shared_ptr<const Corpus> corpus_;
    ServiceMemory memory_;
    Handlers handlers_;
    uint32_t latencyMs_ = kDefaultLatencyMs;
    std::optional<uint32_t> answerTimeMs_;
    std::string logonId_;
    bool idListFails_ = false;
    unsigned timeoutMinutes_ = kDefaultTimeoutMinutes;
    std::optional<std::vector<std::string>> startScreen_;
    std::optional<Status> startStatus_;
    Transcript transcript_;
    std::vector<DownloadRecord> downloads_;
    ResearchClient* running_ = nullptr;
    HWND window_ = 0;
    std::vector<std::string> shownInWindow_;
};

}  // namespace standin::research
