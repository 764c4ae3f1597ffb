/*
 * Keeps the program's status and screen as a queue of timed steps. The session behind it moves
 * ahead at once, while its answers wait in steps_ and reach status_ and shown_ only when time gets
 * there. Each public method given `now` first calls catchUp, so it works on the state of that
 * moment; what has taken effect is not undone for an earlier `now`. Commands queue their answer
 * through answerLater, whereas sign-on, sign-off and a scripted status empty the queue first.
 */
#include "standins/research/research_client.h"

#include "standins/research/service_screens.h"

#include "platform/kernel/ansi/charset.h"

#include <algorithm>

namespace standin::research {

namespace {
// 64 bits wide so that the product with the unsigned minute count is too; in 32 bits it would wrap
// from 71,583 minutes on.
constexpr uint64_t kMsPerMinute = 60000;
}

const char* statusText(Status status)
{
    switch (status) {
    case Status::Offline: return "OFFLINE";
    case Status::Dialing: return "DIALING";
    case Status::Busy: return "BUSY";
    case Status::Ready: return "READY";
    case Status::Timeout: return "TIMEOUT";
    }
    return "OFFLINE";
}

// Compares with statusText's own words, ignoring case, so the two directions cannot disagree;
// other text gives nothing.
std::optional<Status> statusFromText(std::string_view text)
{
    for (Status s : {Status::Offline, Status::Dialing, Status::Busy, Status::Ready, Status::Timeout})
        if (platform::ansi::equalsNoCase(text, statusText(s)))
            return s;
    return std::nullopt;
}

ResearchClient::ResearchClient(std::shared_ptr<const Corpus> corpus, ServiceMemory& memory)
    : service_(std::move(corpus), memory)
{
    show(screens::offline());
}

// Applies what has fallen due, one event per round, at the event's own time rather than at `now`,
// so rare and frequent polls end alike. Signed on at 0 with the 30-minute limit, READY comes at
// 5,500 ms, TIMEOUT at 1,805,500 and OFFLINE at 1,808,500, even if the first poll is an hour
// later.
void ResearchClient::catchUp(uint64_t now)
{
    for (;;) {
        if (!steps_.empty() && steps_.front().at <= now) {
            Step step = std::move(steps_.front());
            steps_.pop_front();
            status_ = step.status;
            if (step.screen)
                shown_ = std::move(*step.screen);
            // The idle time starts anew when an answer arrives, so a slow answer does not use up
            // the user's minutes.
            idleSince_ = std::max(idleSince_, step.at);
            continue;
        }
        // No logoff while steps are queued, and a limit of 0 minutes turns it off.
        if (steps_.empty() && status_ == Status::Ready && service_.signedOn() && timeoutMinutes_ > 0) {
            uint64_t due = idleSince_ + timeoutMinutes_ * kMsPerMinute;
            if (due <= now) {
                status_ = Status::Timeout;
                show(screens::timedOut(timeoutMinutes_));
                service_.drop();
                steps_.push_back({due + kHangUpMs, Status::Offline, screens::offline().lines()});
                idleSince_ = due;
                continue;
            }
        }
        return;
    }
}

// Also true while the line drops after an automatic logoff, so a sign-on is refused then too.
bool ResearchClient::signingOff() const
{
    return !service_.connected() && !steps_.empty() && steps_.back().status == Status::Offline;
}

Status ResearchClient::status(uint64_t now)
{
    catchUp(now);
    return status_;
}

const std::vector<std::string>& ResearchClient::screen(uint64_t now)
{
    catchUp(now);
    return shown_;
}

std::optional<std::string> ResearchClient::line(uint64_t now, int n)
{
    catchUp(now);
    if (n < 1 || n > kScreenLines || static_cast<size_t>(n) > shown_.size())
        return std::nullopt;
    return shown_[static_cast<size_t>(n - 1)];
}

std::string ResearchClient::client(uint64_t now)
{
    catchUp(now);
    return service_.client();
}

// Catching up first judges the time already passed by the old limit. A shorter limit still counts
// from idleSince_, so it may expire at the next call.
void ResearchClient::setTimeoutMinutes(uint64_t now, unsigned minutes)
{
    catchUp(now);
    timeoutMinutes_ = minutes;
}

void ResearchClient::answerLater(uint64_t now, Response response)
{
    if (answerTimeMs_)
        response.costMs = *answerTimeMs_;
    // Commands typed while an answer is still coming extend that answer.
    if (!steps_.empty() && steps_.back().status == Status::Ready) {
        // An answer due at 5,500 ms plus a command costing 800 is due at 6,300, and only the newer
        // screen is ever shown.
        steps_.back().at += response.costMs;
        steps_.back().screen = response.screen.lines();
        return;
    }
    uint64_t start = steps_.empty() ? now : std::max(now, steps_.back().at);
    if (steps_.empty())
        status_ = Status::Busy;
    steps_.push_back({start + response.costMs, Status::Ready, response.screen.lines()});
}

// The service answers here already, but its screen waits 5.5 s in the last step. A refused logon
// does not count as signed on, so another attempt may follow and replaces the queued steps.
Outcome ResearchClient::signOn(uint64_t now, const std::string& logonId, const std::string& client)
{
    catchUp(now);
    if (service_.signedOn())
        return {true, "already signed on"};
    if (signingOff())
        return {false, "still logging off"};
    steps_.clear();
    Response answer = service_.signOn(logonId, client);
    status_ = Status::Dialing;
    show(screens::dialing());
    steps_.push_back({now + kDialMs, Status::Busy, screens::checkingLogon().lines()});
    steps_.push_back({now + kDialMs + kLogonCheckMs, Status::Ready, answer.screen.lines()});
    idleSince_ = now;
    return {true, "dialing"};
}

Outcome ResearchClient::signOff(uint64_t now)
{
    catchUp(now);
    if (!service_.connected() && (status_ == Status::Offline || signingOff()))
        return {true, "not signed on"};
    service_.drop();
    steps_.clear();
    status_ = Status::Busy;
    show(screens::signingOff());
    steps_.push_back({now + kSignOffMs, Status::Offline, screens::offline().lines()});
    return {true, "logging off"};
}

Outcome ResearchClient::enterClient(uint64_t now, const std::string& client)
{
    catchUp(now);
    if (!service_.connected())
        return {false, "not signed on"};
    idleSince_ = now;
    answerLater(now, service_.enterClient(client));
    return {true, {}};
}

Outcome ResearchClient::type(uint64_t now, const std::vector<std::string>& entries)
{
    catchUp(now);
    if (signingOff())
        return {true, "typed while logging off: no effect"};
    if (!service_.connected())
        return {false, "not signed on"};
    idleSince_ = now;
    // Starting from the current screen lets an empty list of entries answer with it at no cost;
    // otherwise the costs add up and the last screen wins.
    Response last{service_.screen(), 0};
    for (auto& entry : entries) {
        Response r = service_.type(entry);
        last.screen = r.screen;
        last.costMs += r.costMs;
    }
    answerLater(now, last);
    return {true, {}};
}

void ResearchClient::setScreen(uint64_t now, std::vector<std::string> lines)
{
    catchUp(now);
    if (lines.size() > static_cast<size_t>(kScreenLines))
        lines.resize(static_cast<size_t>(kScreenLines));
    shown_ = std::move(lines);
    // Queued steps still change the status but lose their screens, which would otherwise overwrite
    // this one.
    for (auto& step : steps_)
        step.screen.reset();
}

void ResearchClient::setStatus(uint64_t now, Status status)
{
    catchUp(now);
    steps_.clear();
    status_ = status;
    if (status == Status::Offline || status == Status::Timeout)
        service_.drop();
    idleSince_ = now;
}

}  // namespace standin::research
