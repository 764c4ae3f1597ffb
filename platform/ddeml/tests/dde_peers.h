// Scripted DDE peers for the DDEML tests: a server task and the client (the
// test's main task), each with a callback that logs what it receives, in
// which task, and answers as the test says. Their state lives in a service
// of the machine, found from the callback through the current task.
#pragma once

#include "platform/ddeml/ddeml.h"
#include "platform/kernel/kernel.h"
#include "platform/kernel/machine.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace ddetest {

using platform::Machine;
using platform::TaskState;

struct Received {
    UINT type = 0;
    HTASK task = 0;
    std::string hsz1;
    std::string hsz2;
    std::string data;  // the data handle's bytes as text, read during the callback
    HDDEDATA handle = 0;
    DWORD data1 = 0;
    DWORD data2 = 0;
};

// The text of a string handle as seen by `inst`.
inline std::string textOf(DWORD inst, HSZ hsz)
{
    char buffer[256] = "";
    DdeQueryString(inst, hsz, buffer, sizeof buffer, CP_WINANSI);
    return buffer;
}

// Reads a data handle as text (up to its first NUL).
inline std::string readText(HDDEDATA h)
{
    DWORD size = DdeGetData(h, nullptr, 0, 0);
    std::string text(size, '\0');
    DdeGetData(h, reinterpret_cast<LPBYTE>(text.data()), size, 0);
    return text.substr(0, text.find('\0'));
}

inline HDDEDATA makeText(DWORD inst, const std::string& text, UINT flags = 0)
{
    return DdeCreateDataHandle(inst, reinterpret_cast<const BYTE*>(text.c_str()), static_cast<DWORD>(text.size() + 1),
                               0, 0, 1, flags);
}

// Waits in the current task for `ms` of virtual time, letting others run.
inline void pause(uint32_t ms)
{
    Machine& m = Machine::current();
    m.scheduler().wait(TaskState::Event, "pause", nullptr, m.clock().elapsed() + ms);
}

struct Peer {
    explicit Peer(Machine&) {}
    DWORD inst = 0;
    std::vector<Received> log;
    // Answers a transaction; the default accepts connects on any topic,
    // answers requests with "answer to <item>" and acknowledges the rest.
    std::function<HDDEDATA(const Received&)> reply;

    std::vector<UINT> types() const
    {
        std::vector<UINT> out;
        for (auto& r : log)
            out.push_back(r.type);
        return out;
    }
    const Received* last(UINT type) const
    {
        for (auto it = log.rbegin(); it != log.rend(); ++it)
            if (it->type == type)
                return &*it;
        return nullptr;
    }
};

template <typename Which>
HDDEDATA peerCallback(UINT type, UINT, HCONV, HSZ hsz1, HSZ hsz2, HDDEDATA data, DWORD data1, DWORD data2)
{
    auto& peer = Machine::current().service<Which>();
    Received r;
    r.type = type;
    r.task = GetCurrentTask();
    r.hsz1 = textOf(peer.inst, hsz1);
    r.hsz2 = textOf(peer.inst, hsz2);
    r.handle = data;
    r.data1 = data1;
    r.data2 = data2;
    if (data && data != TRUE && DdeGetData(data, nullptr, 0, 0) > 0)
        r.data = readText(data);
    peer.log.push_back(r);
    if (peer.reply)
        return peer.reply(r);
    switch (type) {
    case XTYP_CONNECT: return TRUE;
    case XTYP_REQUEST: return makeText(peer.inst, "answer to " + r.hsz2);
    case XTYP_POKE:
    case XTYP_EXECUTE: return DDE_FACK;
    default: return 0;
    }
}

struct ServerPeer : Peer {
    using Peer::Peer;
    DWORD flags = 0;
    bool ready = false;
    bool stop = false;
    HSZ service = 0;
    HTASK task = 0;
};

struct ClientPeer : Peer {
    using Peer::Peer;
};

// A machine with a server task registered as service "QUIRA"; the test
// body runs as the client in the main task, then the server is stopped and
// uninitialises.
class DdeFixture : public ::testing::Test {
protected:
    Machine m;

    ServerPeer& server() { return m.service<ServerPeer>(); }
    ClientPeer& client() { return m.service<ClientPeer>(); }

    void startServer(DWORD flags = 0)
    {
        server().flags = flags;
        platform::Task& t = m.startTask("server", [this] {
            ServerPeer& s = server();
            ASSERT_EQ(DdeInitialize(&s.inst, &peerCallback<ServerPeer>, s.flags, 0), DMLERR_NO_ERROR);
            s.service = DdeCreateStringHandle(s.inst, "QUIRA", CP_WINANSI);
            DdeNameService(s.inst, s.service, 0, DNS_REGISTER);
            s.ready = true;
            m.scheduler().wait(TaskState::Message, "server loop", [&s] { return s.stop; });
            DdeFreeStringHandle(s.inst, s.service);
            DdeUninitialize(s.inst);
        });
        server().task = t.handle();
        m.scheduler().wait(TaskState::Event, "server start", [this] { return server().ready; });
    }

    void stopServer()
    {
        server().stop = true;
        HTASK task = server().task;
        m.scheduler().wait(TaskState::Event, "server end", [this, task] { return !m.scheduler().find(task); });
    }

    DWORD startClient(DWORD flags = APPCMD_CLIENTONLY)
    {
        EXPECT_EQ(DdeInitialize(&client().inst, &peerCallback<ClientPeer>, flags, 0), DMLERR_NO_ERROR);
        return client().inst;
    }

    HCONV connectTo(const char* service, const char* topic)
    {
        DWORD inst = client().inst;
        HSZ s = service ? DdeCreateStringHandle(inst, service, CP_WINANSI) : 0;
        HSZ t = topic ? DdeCreateStringHandle(inst, topic, CP_WINANSI) : 0;
        HCONV conv = DdeConnect(inst, s, t, nullptr);
        if (s)
            DdeFreeStringHandle(inst, s);
        if (t)
            DdeFreeStringHandle(inst, t);
        return conv;
    }

    int live(platform::Counted kind) { return m.accounting().live(kind); }
    void expectNothingLeft()
    {
        using platform::Counted;
        EXPECT_EQ(live(Counted::DdeInstance), 0);
        EXPECT_EQ(live(Counted::StringHandle), 0);
        EXPECT_EQ(live(Counted::Conversation), 0);
        EXPECT_EQ(live(Counted::DataHandle), 0);
    }
};

}  // namespace ddetest
