// Session start: from a caller's QUIRADIALOG to the research dialog shown
// (created, painted, and its modal loop waiting for the person), the first
// time in a fresh machine and each time after.
#include "host/default_installation.h"
#include "platform/kernel/installation.h"
#include "platform/kernel/kernel.h"
#include "platform/kernel/machine.h"
#include "platform/user/scripted_user.h"
#include "platform/user/user.h"
#include "platform/user/window_query.h"

#include <benchmark/benchmark.h>

#include <chrono>

using platform::Machine;
using platform::user::ScriptedUser;
using platform::user::WindowQuery;
using Clock = std::chrono::steady_clock;

namespace {

using DialogProc = int16_t (*)(HWND, const char*, const char*, const char*, const char*, int16_t, int16_t, int16_t);
constexpr int kCancelButton = 2;

// One session: the user waits for the research dialog and cancels it; the
// seconds from the call to the dialog shown.
double timeOneSession(Machine& m, DialogProc dialog, HWND caller)
{
    Clock::time_point shown{};
    HTASK user = platform::user::startUser(m, [&](ScriptedUser& u) {
                     HWND d = u.waitWindow(WindowQuery::parse("[TITLE:QUIRA-MERVA Tessaline]"));
                     shown = Clock::now();
                     u.clickControl(d, kCancelButton);
                 }).handle();
    const Clock::time_point start = Clock::now();
    dialog(caller, "1 BEN 1", "ACME-1", "Microsoft Word", "6.0", 0, 0, 0);
    m.scheduler().wait(platform::TaskState::Event, "the user ends", [&] { return !m.scheduler().find(user); });
    return std::chrono::duration<double>(shown - start).count();
}

// Runs `body` in a machine holding everything `tessaline run` installs,
// with QUIRADIALOG and a caller window at hand.
template <typename F>
void inSessionMachine(benchmark::State& state, F body)
{
    Machine m;
    platform::install(m, host::defaultManifest());
    m.run("caller", [&] {
        HINSTANCE library = LoadLibrary("C:\\WINDOWS\\SYSTEM\\QUIRA-VK.DLL");
        auto dialog = reinterpret_cast<DialogProc>(GetProcAddress(library, "QUIRADIALOG"));
        if (library < 32 || !dialog) {
            state.SkipWithError("QUIRA-VK cannot be loaded");
            return;
        }
        HWND caller =
            CreateWindow("STATIC", "Bench caller", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 400, 300, 0, 0, 0, nullptr);
        body(m, dialog, caller);
        DestroyWindow(caller);
        FreeLibrary(library);
    });
}

void BM_FirstSessionStart(benchmark::State& state)
{
    for (auto _ : state)
        inSessionMachine(state, [&](Machine& m, DialogProc dialog, HWND caller) {
            state.SetIterationTime(timeOneSession(m, dialog, caller));
        });
}
BENCHMARK(BM_FirstSessionStart)->UseManualTime()->Iterations(30)->Unit(benchmark::kMicrosecond);

void BM_NextSessionStart(benchmark::State& state)
{
    inSessionMachine(state, [&](Machine& m, DialogProc dialog, HWND caller) {
        timeOneSession(m, dialog, caller);
        for (auto _ : state)
            state.SetIterationTime(timeOneSession(m, dialog, caller));
    });
}
BENCHMARK(BM_NextSessionStart)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
