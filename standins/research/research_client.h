// The research client program's own state: its status life cycle
// (OFFLINE, DIALING, BUSY, READY, TIMEOUT) on virtual time, the screen it
// shows, and the online service session behind it.
//
// Everything takes the virtual time `now` (Clock::elapsed() terms), so the
// life cycle is a plain function of time and can be tested without a
// machine. Timed steps (the end of dialing, the answer to a command) are
// queued and take effect when time reaches them; the automatic logoff
// comes after `timeoutMinutes` without a command while signed on (requests
// such as status polls are not activity).
//
// A sign-on dials for 4 s, checks the logon for 1.5 s (BUSY), then shows
// the service's answer (READY). A sign-off passes through BUSY for 2 s. The
// automatic logoff shows TIMEOUT for 3 s while the line drops, then
// OFFLINE. A command's answer keeps the status BUSY for as long as the
// service takes, then READY with the new screen.
#pragma once

#include "standins/research/corpus.h"
#include "standins/research/online_service.h"

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace standin::research {

enum class Status { Offline, Dialing, Busy, Ready, Timeout };
const char* statusText(Status status);
std::optional<Status> statusFromText(std::string_view text);

constexpr uint32_t kDialMs = 4000;
constexpr uint32_t kLogonCheckMs = 1500;
constexpr uint32_t kSignOffMs = 2000;
constexpr uint32_t kHangUpMs = 3000;
constexpr unsigned kDefaultTimeoutMinutes = 30;

struct Outcome {
    bool accepted = true;
    std::string note;  // why it was refused, or what it did
};

class ResearchClient {
public:
    ResearchClient(std::shared_ptr<const Corpus> corpus, ServiceMemory& memory);

    Status status(uint64_t now);
    // The lines as displayed: 24 of them, or fewer when a script set a
    // shorter screen (the lines after it are missing).
    const std::vector<std::string>& screen(uint64_t now);
    // Line n (1-24), or nothing when the screen has no such line.
    std::optional<std::string> line(uint64_t now, int n);
    std::string client(uint64_t now);

    unsigned timeoutMinutes() const { return timeoutMinutes_; }
    void setTimeoutMinutes(uint64_t now, unsigned minutes);
    // How long the service takes over every command's answer from now on,
    // instead of each command's own time; 0 answers at once, so a command
    // leaves the client READY. Nothing: each command's own time again.
    void setAnswerTime(std::optional<uint32_t> ms) { answerTimeMs_ = ms; }

    Outcome signOn(uint64_t now, const std::string& logonId, const std::string& client);
    Outcome signOff(uint64_t now);
    Outcome enterClient(uint64_t now, const std::string& client);
    Outcome type(uint64_t now, const std::vector<std::string>& entries);

    // Scripted changes: a screen set now stays until the next command's
    // answer; a status set now cancels every queued step.
    void setScreen(uint64_t now, std::vector<std::string> lines);
    void setStatus(uint64_t now, Status status);
    void setCorpus(std::shared_ptr<const Corpus> corpus) { service_.setCorpus(std::move(corpus)); }

private:
    struct Step {
        uint64_t at = 0;
        Status status = Status::Ready;
        std::optional<std::vector<std::string>> screen;
    };
    void catchUp(uint64_t now);
    void answerLater(uint64_t now, Response response);
    void show(const Screen& screen) { shown_ = screen.lines(); }
    bool signingOff() const;

    OnlineService service_;
    Status status_ = Status::Offline;
    std::vector<std::string> shown_;
    std::deque<Step> steps_;
    uint64_t idleSince_ = 0;
    unsigned timeoutMinutes_ = kDefaultTimeoutMinutes;
    std::optional<uint32_t> answerTimeMs_;
};

}  // namespace standin::research
