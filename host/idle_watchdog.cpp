#include "host/idle_watchdog.h"

#include "standins/research/control.h"

#include "platform/user/user_system.h"

#include <functional>

namespace host {

namespace {

// How often the signature is taken: often enough to judge 10 minutes, rarely
// enough that a long run does not pay for it at every tick.
constexpr uint64_t kLookEveryMs = 5000;

void mix(uint64_t& h, uint64_t v) { h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2); }
void mix(uint64_t& h, const std::string& s) { mix(h, std::hash<std::string>{}(s)); }

}  // namespace

IdleWatchdog::IdleWatchdog(platform::Machine& machine, std::function<bool()> usersDone,
                           std::function<std::string()> lastFailedStep)
    : machine_(machine), usersDone_(std::move(usersDone)), lastFailedStep_(std::move(lastFailedStep))
{
    machine_.scheduler().idleCheck = [this](uint64_t target) { return check(target); };
}

IdleWatchdog::~IdleWatchdog() { machine_.scheduler().idleCheck = nullptr; }

uint64_t IdleWatchdog::signature() const
{
    uint64_t h = 0;
    auto& user = platform::user::UserSystem::of(machine_);
    mix(h, user.inputSignature());
    // Which windows there are and their state, not their texts: a clock a
    // timer updates in a label is no progress.
    const auto& windows = user.windows();
    for (HWND w : windows.all()) {
        mix(h, static_cast<uint64_t>(w));
        mix(h, static_cast<uint64_t>(windows.isVisible(w)) << 1 | static_cast<uint64_t>(windows.isEnabled(w)));
    }
    mix(h, static_cast<uint64_t>(user.active()));
    mix(h, static_cast<uint64_t>(user.focus()));
    for (platform::Task* t : machine_.scheduler().tasks()) {
        mix(h, t->name());
        mix(h, static_cast<uint64_t>(t->state()));
        mix(h, t->waitingFor());
    }
    mix(h, machine_.events().recorded());
    mix(h, standin::research::ResearchClientControl::of(machine_).transcriptLog().recorded());
    return h;
}

bool IdleWatchdog::someTaskWaitsForTime() const
{
    for (platform::Task* t : machine_.scheduler().tasks())
        if (!t->finished() && t->waitDeadline())
            return true;
    return false;
}

std::string IdleWatchdog::waitingWindow() const
{
    auto& user = platform::user::UserSystem::of(machine_);
    auto& windows = user.windows();
    auto name = [&](HWND h) {
        const auto* w = windows.find(h);
        return "\"" + machine_.events().masked(w->text) + "\" (" + (w->cls ? w->cls->name : std::string("?")) + ")";
    };
    // The topmost visible, enabled dialog is the modal one waiting for an answer.
    for (HWND h : windows.topLevel()) {
        const auto* w = windows.find(h);
        if (w && windows.isVisible(h) && windows.isEnabled(h) && w->cls && w->cls->name == "#32770")
            return "the modal dialog " + name(h) + " waits for input";
    }
    if (HWND active = user.active(); active && windows.find(active))
        return "the active window " + name(active) + " waits for input";
    return "no window is active";
}

std::string IdleWatchdog::check(uint64_t target)
{
    uint64_t now = machine_.clock().elapsed();
    if (now < nextLook_ && target < nextLook_)
        return {};
    nextLook_ = now + kLookEveryMs;
    uint64_t sig = signature();
    if (sig != lastSignature_ || !usersDone_() || someTaskWaitsForTime()) {
        lastSignature_ = sig;
        unchangedSince_ = now;
        return {};
    }
    if (target < unchangedSince_ + kIdleLimitMs)
        return {};
    // One line: the scheduler's report adds the time, the tasks and the
    // windows (which a failed wait's reason lists after its first line).
    std::string failed = lastFailedStep_();
    // A report leaves the machine: no logon ID in clear (a step may name what it typed).
    failed = machine_.events().masked(failed.substr(0, failed.find('\n')));
    return "idle for 10 virtual minutes with no user left: " + waitingWindow() +
           "; the last failed step: " + (failed.empty() ? "none" : failed) + ";";
}

}  // namespace host
