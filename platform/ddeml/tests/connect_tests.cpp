/*
 * Exercises how DDE conversations are opened, refused and ended between a client in the main task
 * and a server in a task of its own. startServer returns once the service is registered, so
 * connectTo can follow at once, and a scripted reply has to be in place before that call. The
 * callbacks append what they receive to the peers' logs, which the tests then read along with the
 * counts of live objects. expectNothingLeft holds only after both instances are uninitialised, so
 * it comes last.
 */
#include "platform/ddeml/tests/dde_peers.h"

#include <cstring>

using namespace ddetest;
using platform::Counted;

using DdeConnect_ = DdeFixture;

// The client asks for "quira" and the callback still sees "QUIRA": both spellings share one
// handle, which keeps the text the server created first.
TEST_F(DdeConnect_, ServerAcceptsInItsOwnTaskThenConfirms)
{
    m.run("client", [&] {
        startServer();
        startClient();
        HCONV conv = connectTo("quira", "SYSTEM");
        ASSERT_NE(conv, 0u);
        // The pointer leads into the peer's log, so use it before another callback appends an
        // entry and moves the vector's storage.
        const Received* connect = server().last(XTYP_CONNECT);
        ASSERT_NE(connect, nullptr);
        EXPECT_EQ(connect->task, server().task) << "callbacks run in the server's task";
        EXPECT_EQ(connect->hsz1, "SYSTEM") << "topic in hsz1";
        EXPECT_EQ(connect->hsz2, "QUIRA") << "service in hsz2, as the server registered it";
        EXPECT_EQ(server().types(), (std::vector<UINT>{XTYP_CONNECT, XTYP_CONNECT_CONFIRM}));
        EXPECT_EQ(live(Counted::Conversation), 1);

        EXPECT_TRUE(DdeDisconnect(conv));
        EXPECT_EQ(server().types().back(), XTYP_DISCONNECT) << "the partner hears of it before DdeDisconnect returns";
        EXPECT_EQ(server().last(XTYP_DISCONNECT)->task, server().task);
        EXPECT_FALSE(DdeDisconnect(conv)) << "the handle is dead";
        EXPECT_EQ(live(Counted::Conversation), 0);
        DdeUninitialize(client().inst);
        stopServer();
        expectNothingLeft();
    });
}

TEST_F(DdeConnect_, RefusalsGiveNoConversation)
{
    struct Row {
        const char* what;
        DWORD serverFlags;
        const char* service;
        const char* topic;
        bool serverSaysNo;
        // Tells a refusal by the server's own callback from one the library makes without asking
        // it.
        bool callbackCalled;
    };
    const Row rows[] = {
        {"no such service", 0, "WINWORD", "SYSTEM", false, false},
        {"server refuses the topic", 0, "QUIRA", "Other", true, true},
        {"server fails every connect", CBF_FAIL_CONNECTIONS, "QUIRA", "SYSTEM", false, false},
    };
    // Each row starts a server of its own and says how it answers.
    m.run("client", [&] {
        for (const Row& row : rows) {
            // A fresh peer clears ready and stop. Left true from the previous row, they would let
            // startServer return before the service is registered and end the new server's loop at
            // once.
            server() = ServerPeer(m);
            startServer(row.serverFlags);
            startClient();
            server().reply = [&row](const Received& r) -> HDDEDATA {
                if (r.type == XTYP_CONNECT)
                    return row.serverSaysNo ? 0 : TRUE;
                return 0;
            };
            EXPECT_EQ(connectTo(row.service, row.topic), 0u) << row.what;
            EXPECT_EQ(DdeGetLastError(client().inst), DMLERR_NO_CONV_ESTABLISHED) << row.what;
            // Compares two booleans: a connect was logged, and the row expects one. Only the row
            // where the server itself refuses the topic expects true.
            EXPECT_EQ(server().last(XTYP_CONNECT) != nullptr, row.callbackCalled) << row.what;
            EXPECT_EQ(live(Counted::Conversation), 0) << row.what;
            DdeUninitialize(client().inst);
            // Puts inst back to 0, since DdeInitialize takes a new instance only from an id preset
            // to 0.
            client() = ClientPeer(m);
            stopServer();
            expectNothingLeft();
        }
    });
}

TEST_F(DdeConnect_, NullTopicConnectsToATopicTheServerOffers)
{
    m.run("client", [&] {
        startServer();
        startClient();
        HSZ offeredTopic = 0;
        server().reply = [&](const Received& r) -> HDDEDATA {
            // A plain connect would be answered with 0 here, so the conversation can only come
            // from the wildcard answer.
            if (r.type != XTYP_WILDCONNECT)
                return 0;
            offeredTopic = DdeCreateStringHandle(server().inst, "SYSTEM", CP_WINANSI);
            // The list of service and topic pairs ends with a pair of zeros, so one offer needs
            // two entries.
            HSZPAIR pairs[2] = {{server().service, offeredTopic}, {0, 0}};
            return DdeCreateDataHandle(server().inst, reinterpret_cast<const BYTE*>(pairs), sizeof pairs, 0, 0, 0, 0);
        };
        HCONV conv = connectTo("QUIRA", nullptr);
        ASSERT_NE(conv, 0u);
        const Received* wild = server().last(XTYP_WILDCONNECT);
        ASSERT_NE(wild, nullptr);
        EXPECT_EQ(wild->hsz1, "") << "no topic asked for";
        EXPECT_EQ(wild->hsz2, "QUIRA");
        ASSERT_NE(server().last(XTYP_CONNECT_CONFIRM), nullptr);
        EXPECT_EQ(server().last(XTYP_CONNECT_CONFIRM)->hsz1, "SYSTEM") << "the conversation is on the offered topic";
        EXPECT_EQ(live(Counted::DataHandle), 0) << "the library frees the pairs it was given";
        DdeDisconnect(conv);
        // The callback created this reference for the server's instance, so it is given back
        // through that instance while the server still runs.
        DdeFreeStringHandle(server().inst, offeredTopic);
        DdeUninitialize(client().inst);
        stopServer();
        expectNothingLeft();
    });
}

TEST_F(DdeConnect_, SkipFlagsKeepNotificationsAway)
{
    m.run("client", [&] {
        startServer(CBF_SKIP_CONNECT_CONFIRMS | CBF_SKIP_DISCONNECTS);
        startClient();
        HCONV conv = connectTo("QUIRA", "System");
        ASSERT_NE(conv, 0u);
        DdeDisconnect(conv);
        // Neither the confirm nor the disconnect was logged, although the conversation was both
        // opened and closed.
        EXPECT_EQ(server().types(), (std::vector<UINT>{XTYP_CONNECT}));
        DdeUninitialize(client().inst);
        stopServer();
    });
}

TEST_F(DdeConnect_, ServerEndingTheConversationTellsTheClient)
{
    m.run("client", [&] {
        startServer();
        startClient(APPCMD_CLIENTONLY);
        server().reply = [&](const Received& r) -> HDDEDATA { return r.type == XTYP_CONNECT ? TRUE : 0; };
        HCONV conv = connectTo("QUIRA", "SYSTEM");
        ASSERT_NE(conv, 0u);
        stopServer();  // the server uninitialises: its conversation ends
        // No extra yield is needed: stopServer waits until the server's task is gone, and the
        // client has its notice by then.
        ASSERT_NE(client().last(XTYP_DISCONNECT), nullptr);
        EXPECT_EQ(client().last(XTYP_DISCONNECT)->task, GetCurrentTask());
        HSZ item = DdeCreateStringHandle(client().inst, "Status", CP_WINANSI);
        // The item is a live handle, so the dead conversation is what makes the call fail.
        EXPECT_EQ(DdeClientTransaction(nullptr, 0, conv, item, 1, XTYP_REQUEST, 1000, nullptr), 0u);
        EXPECT_EQ(DdeGetLastError(client().inst), DMLERR_INVALIDPARAMETER) << "the client's handle is gone too";
        DdeFreeStringHandle(client().inst, item);
        DdeUninitialize(client().inst);
        expectNothingLeft();
    });
}

TEST_F(DdeConnect_, InjectedRefusalAndClientOnlyServers)
{
    m.run("client", [&] {
        startServer();
        startClient();
        // A count of 1 uses itself up on the next connect, which is why the same call succeeds a
        // few lines below.
        m.faults().refuseDdeConnects = 1;
        EXPECT_EQ(connectTo("QUIRA", "SYSTEM"), 0u);
        EXPECT_EQ(DdeGetLastError(client().inst), DMLERR_NO_CONV_ESTABLISHED);
        EXPECT_EQ(server().last(XTYP_CONNECT), nullptr) << "refused before the server hears of it";
        HCONV conv = connectTo("QUIRA", "SYSTEM");
        EXPECT_NE(conv, 0u) << "only the next connect was refused";
        DdeDisconnect(conv);

        HSZ name = DdeCreateStringHandle(client().inst, "CLIENTSVC", CP_WINANSI);
        EXPECT_EQ(DdeNameService(client().inst, name, 0, DNS_REGISTER), 0u);
        EXPECT_EQ(DdeGetLastError(client().inst), DMLERR_DLL_USAGE) << "a client-only instance serves nothing";
        DdeFreeStringHandle(client().inst, name);

        auto refused = m.events().ofKind("dde");
        ASSERT_FALSE(refused.empty());
        // The injected refusal was the first DDE event of this machine, so it stands at the front,
        // ahead of the connect that succeeded.
        EXPECT_EQ(refused.front().get("type"), "connect");
        EXPECT_EQ(refused.front().get("result"), "refused");
        DdeUninitialize(client().inst);
        stopServer();
        expectNothingLeft();
    });
}

TEST_F(DdeConnect_, RegistrationsReachOtherInstances)
{
    m.run("client", [&] {
        // Started before the server and without the client-only flag, so that this instance exists
        // when the service name is registered.
        startClient(0);
        startServer();
        // Gives the registration notice a turn to reach the client's callback.
        m.scheduler().yield();
        const Received* reg = client().last(XTYP_REGISTER);
        ASSERT_NE(reg, nullptr);
        EXPECT_EQ(reg->hsz1, "QUIRA");
        stopServer();
        ASSERT_NE(client().last(XTYP_UNREGISTER), nullptr);
        EXPECT_EQ(client().last(XTYP_UNREGISTER)->hsz1, "QUIRA");
        DdeUninitialize(client().inst);
        expectNothingLeft();
    });
}

TEST_F(DdeConnect_, ATaskThatEndsReleasesItsInstances)
{
    m.run("client", [&] {
        startServer();
        startClient();
        HCONV conv = connectTo("QUIRA", "SYSTEM");
        ASSERT_NE(conv, 0u);
        // A program that forgets to clean up: it ends holding an instance,
        // a name, a data handle and a conversation.
        platform::Task& careless = m.startTask("careless", [] {
            DWORD inst = 0;
            // The id stays in a local variable, so the shared ClientPeer keeps naming the main
            // client's instance.
            DdeInitialize(&inst, &peerCallback<ClientPeer>, APPCMD_CLIENTONLY, 0);
            HSZ s = DdeCreateStringHandle(inst, "QUIRA", CP_WINANSI);
            HSZ t = DdeCreateStringHandle(inst, "SYSTEM", CP_WINANSI);
            DdeConnect(inst, s, t, nullptr);
            makeText(inst, "left behind");
        });
        // The wait looks the task up by its handle, because the scheduler no longer knows the task
        // once the condition is met.
        HTASK gone = careless.handle();
        m.scheduler().wait(TaskState::Event, "careless ends", [&] { return !m.scheduler().find(gone); });
        m.scheduler().yield();  // the server hears of the lost conversation
        // The server's and the main client's instances remain; the third went with its task.
        EXPECT_EQ(live(Counted::DdeInstance), 2);
        EXPECT_EQ(live(Counted::Conversation), 1) << "only ours is left";
        DdeDisconnect(conv);
        DdeUninitialize(client().inst);
        stopServer();
        expectNothingLeft();
    });
}
