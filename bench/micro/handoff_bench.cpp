// The scheduler's hand-over between tasks, and a whole DDE transaction
// between a client and a server task, with the switches each one costs.
#include "platform/ddeml/ddeml.h"
#include "platform/kernel/kernel.h"
#include "platform/kernel/machine.h"
#include "platform/user/user.h"

#include <benchmark/benchmark.h>

#include <cstring>

using platform::Machine;
using platform::TaskState;

namespace {

// The counter divides by the iteration count, so callers pass the total for the whole loop: 2000
// switches over 1000 iterations are reported as 2.
void reportSwitches(benchmark::State& state, uint64_t switches)
{
    state.counters["switches"] = benchmark::Counter(static_cast<double>(switches), benchmark::Counter::kAvgIterations);
}

void BM_TaskHandOff(benchmark::State& state)
{
    // One iteration: the baton goes to a peer task and comes back.
    Machine m;
    m.run("main", [&] {
        bool stop = false;
        m.startTask("peer", [&] {
            while (!stop)
                Yield();
        });
        // Lets the peer start and reach its own loop before the count is read, so that its start
        // is not charged to the iterations.
        Yield();
        const uint64_t before = m.scheduler().switches();
        for (auto _ : state)
            Yield();
        reportSwitches(state, m.scheduler().switches() - before);
        stop = true;
    });
}
BENCHMARK(BM_TaskHandOff);

// The server's state, a service of the machine, where its callback finds it.
struct Server {
    explicit Server(Machine&) {}
    DWORD inst = 0;
    HSZ service = 0;
    // Set once the service name is registered; the client waits for it before connecting.
    bool ready = false;
    // Tested by the server's loop only between messages, so setting it must be followed by a
    // message that wakes GetMessage.
    bool stop = false;
};

// Accepts every connection and answers every request with the same line, whatever the item, so the
// time measured is that of the transaction and not of finding data.
HDDEDATA serverCallback(UINT type, UINT format, HCONV, HSZ, HSZ item, HDDEDATA, DWORD, DWORD)
{
    switch (type) {
    case XTYP_CONNECT: return static_cast<HDDEDATA>(TRUE);
    case XTYP_REQUEST: {
        static const char line[] = "1 BEN 10 Bench v. Sample (a screen line of eighty characters or so)\r\n";
        // sizeof counts the terminating NUL, which CF_TEXT data must carry. With no ownership
        // flag, the handle passes to DDEML when the callback returns it.
        return DdeCreateDataHandle(Machine::current().service<Server>().inst, reinterpret_cast<const BYTE*>(line),
                                   sizeof line, 0, item, format, 0);
    }
    default: return 0;
    }
}

// Has nothing to answer: the client offers no service, and a synchronous transaction hands its
// data back as the return value.
HDDEDATA clientCallback(UINT, UINT, HCONV, HSZ, HSZ, HDDEDATA, DWORD, DWORD) { return 0; }

void BM_DdeRequest(benchmark::State& state)
{
    // One iteration: a synchronous XTYP_REQUEST answered by a server task,
    // as the library reads a screen line.
    Machine m;
    Server& server = m.service<Server>();
    m.run("client", [&] {
        HTASK serverTask = m.startTask("server", [&] {
                                DdeInitialize(&server.inst, &serverCallback, APPCLASS_STANDARD, 0);
                                server.service = DdeCreateStringHandle(server.inst, "BENCH", CP_WINANSI);
                                DdeNameService(server.inst, server.service, 0, DNS_REGISTER);
                                server.ready = true;
                                MSG msg;
                                while (!server.stop && GetMessage(&msg, 0, 0, 0))
                                    DispatchMessage(&msg);
                                DdeUninitialize(server.inst);
                            }).handle();
        m.scheduler().wait(TaskState::Event, "server start", [&] { return server.ready; });
        DWORD inst = 0;
        DdeInitialize(&inst, &clientCallback, APPCMD_CLIENTONLY, 0);
        HSZ service = DdeCreateStringHandle(inst, "BENCH", CP_WINANSI);
        HSZ topic = DdeCreateStringHandle(inst, "SYSTEM", CP_WINANSI);
        HSZ item = DdeCreateStringHandle(inst, "line1", CP_WINANSI);
        HCONV conv = DdeConnect(inst, service, topic, nullptr);
        // The loop below then runs no iterations, but the shutdown after it still ends the server
        // task.
        if (!conv)
            state.SkipWithError("no conversation");
        const uint64_t before = m.scheduler().switches();
        for (auto _ : state) {
            HDDEDATA data = DdeClientTransaction(nullptr, 0, conv, item, CF_TEXT, XTYP_REQUEST, 60000, nullptr);
            if (!data) {
                // Leaves by break and not by return, so that the conversation and the server are
                // still closed down.
                state.SkipWithError("no answer");
                break;
            }
            // The client owns the handle a synchronous request returns; unfreed, one would pile up
            // per iteration.
            DdeFreeDataHandle(data);
        }
        reportSwitches(state, m.scheduler().switches() - before);
        DdeDisconnect(conv);
        DdeUninitialize(inst);
        server.stop = true;
        // The server may be blocked in GetMessage; this empty message makes it return, and the
        // loop then sees stop.
        PostAppMessage(serverTask, WM_NULL, 0, 0);
        // Waits until the server task is gone, and so past its DdeUninitialize, before the
        // client's task ends.
        m.scheduler().wait(TaskState::Event, "server end", [&] { return !m.scheduler().find(serverTask); });
    });
}
BENCHMARK(BM_DdeRequest);

}  // namespace
