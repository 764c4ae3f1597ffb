/*
 * Runs client transactions against a server task on the machine's virtual clock and checks
 * answers, errors, time-outs and clean-up. A test sends through send(), which calls
 * DdeClientTransaction on the shared conversation; the server peer logs what its callback receives
 * and answers through its reply function. The answer comes back as the return value of a
 * synchronous call, or as an XTYP_XACT_COMPLETE entry in the client's log. Most tests pass their
 * body to withConversation, which connects first and tears down afterwards. The last test puts
 * both ends in one task, with a callback of its own.
 */
#include "platform/ddeml/tests/dde_peers.h"

#include "platform/user/user.h"

#include <cstring>

using namespace ddetest;
using platform::Counted;

namespace {

constexpr UINT kText = 1;  // CF_TEXT
// Put into result variables before a call, so that one the library left alone can be told from one
// it wrote.
constexpr DWORD kMarker = 0xDEADBEEF;

// countTick is a plain function and cannot capture a test's variables, so it leaves its times in
// this object, which both sides reach through service<TimerTicks>().
struct TimerTicks {
    explicit TimerTicks(Machine&) {}
    std::vector<uint64_t> at;
};

void countTick(HWND, UINT, UINT, DWORD)
{
    TimerTicks& t = Machine::current().service<TimerTicks>();
    t.at.push_back(Machine::current().clock().elapsed());
}

class DdeTransactions : public DdeFixture {
protected:
    // Set when a run connects, and used by send() until the next run replaces it.
    HCONV conv = 0;

    // Server and client up and connected; the body runs; then everything is
    // released and checked.
    void withConversation(DWORD serverFlags, const std::function<void()>& body)
    {
        // Each run starts from fresh peers, so a test may run several.
        server() = ServerPeer(m);
        client() = ClientPeer(m);
        m.run("client", [&] {
            startServer(serverFlags);
            startClient();
            conv = connectTo("QUIRA", "SYSTEM");
            // A failed ASSERT returns only from the function it stands in. Here that skips the
            // body and the teardown; inside the body it ends just the body, and the steps below
            // still run.
            ASSERT_NE(conv, 0u);
            body();
            // The body's answers may refer to its own variables, which are gone now.
            server().reply = nullptr;
            client().reply = nullptr;
            // The conversation is closed while both instances live, then the client goes and then
            // the server. The leak check has to come last, since these still hold handles until
            // they are released.
            DdeDisconnect(conv);
            DdeUninitialize(client().inst);
            stopServer();
            expectNothingLeft();
        });
    }

    HSZ name(const char* text) { return DdeCreateStringHandle(client().inst, text, CP_WINANSI); }

    // Sends one transaction on conv and returns the library's answer as it is; a data handle in it
    // belongs to the caller. The length includes the terminating zero: "30" goes as 3 bytes and ""
    // as 1, while null data has length 0. A null item becomes handle 0.
    HDDEDATA send(UINT type, const char* item, const char* data, DWORD timeout, DWORD* result = nullptr)
    {
        HSZ hsz = item ? name(item) : 0;
        HDDEDATA r = DdeClientTransaction(reinterpret_cast<const BYTE*>(data),
                                          data ? static_cast<DWORD>(std::strlen(data) + 1) : 0, conv, hsz, kText, type,
                                          timeout, result);
        // The name can go even while an asynchronous transaction is pending, as its completion
        // still reports the item. The tests read the last error after send() returns, so this free
        // must leave it alone.
        if (hsz)
            DdeFreeStringHandle(client().inst, hsz);
        return r;
    }
};

}  // namespace

TEST_F(DdeTransactions, SynchronousRequestPokeAndExecute)
{
    withConversation(0, [&] {
        DWORD result = kMarker;
        HDDEDATA data = send(XTYP_REQUEST, "Status", nullptr, 1000, &result);
        ASSERT_NE(data, 0u);
        EXPECT_EQ(readText(data), "answer to Status");
        EXPECT_EQ(result, DDE_FACK);
        EXPECT_EQ(server().last(XTYP_REQUEST)->task, server().task);
        EXPECT_EQ(server().last(XTYP_REQUEST)->hsz1, "SYSTEM") << "topic in hsz1, item in hsz2";
        EXPECT_EQ(live(Counted::DataHandle), 1) << "the caller owns the answer";
        EXPECT_TRUE(DdeFreeDataHandle(data));

        result = kMarker;
        EXPECT_EQ(send(XTYP_POKE, "Timeout", "30", 1000, &result), static_cast<HDDEDATA>(TRUE));
        EXPECT_EQ(result, DDE_FACK);
        EXPECT_EQ(server().last(XTYP_POKE)->data, "30");

        EXPECT_EQ(send(XTYP_EXECUTE, nullptr, "[SIGNOFF()]", 1000), static_cast<HDDEDATA>(TRUE));
        const Received* exec = server().last(XTYP_EXECUTE);
        ASSERT_NE(exec, nullptr);
        EXPECT_EQ(exec->data, "[SIGNOFF()]");
        EXPECT_EQ(DdeGetData(exec->handle, nullptr, 0, 0), 0u)
            << "the server's data handle lived only during its callback";

        auto logged = m.events().ofKind("dde");
        std::vector<std::string> results;
        for (auto& e : logged)
            results.push_back(e.get("type") + ":" + e.get("result"));
        // One event for each step, in order. The indexes below rest on it: 1 is the request and 3
        // the execute.
        EXPECT_EQ(results, (std::vector<std::string>{"connect:connected", "request:data", "poke:ack", "execute:ack"}));
        EXPECT_EQ(logged[1].get("answer"), "answer to Status");
        EXPECT_EQ(logged[3].get("data"), "[SIGNOFF()]");
    });
}

TEST_F(DdeTransactions, RefusedAnswersSetTheDocumentedErrors)
{
    // serverAnswer serves twice: the server's callback returns it, and its flags are then expected
    // in the result. DDE_FBUSY gives an error of its own, while an answer of 0 to a request counts
    // as not processed.
    struct Row {
        const char* what;
        UINT type;
        HDDEDATA serverAnswer;
        UINT expectedError;
    };
    const Row rows[] = {
        {"request answered without data", XTYP_REQUEST, 0, DMLERR_NOTPROCESSED},
        {"poke not processed", XTYP_POKE, DDE_FNOTPROCESSED, DMLERR_NOTPROCESSED},
        {"execute not processed", XTYP_EXECUTE, DDE_FNOTPROCESSED, DMLERR_NOTPROCESSED},
        {"execute busy", XTYP_EXECUTE, DDE_FBUSY, DMLERR_BUSY},
    };
    withConversation(0, [&] {
        for (const Row& row : rows) {
            // Refers to row, which lives for this pass only; the next pass replaces the function
            // and withConversation clears it after the last.
            server().reply = [&row](const Received&) { return row.serverAnswer; };
            DWORD result = kMarker;
            EXPECT_EQ(send(row.type, "item", row.type == XTYP_REQUEST ? nullptr : "x", 1000, &result), 0u) << row.what;
            EXPECT_EQ(DdeGetLastError(client().inst), row.expectedError) << row.what;
            EXPECT_EQ(result, static_cast<DWORD>(row.serverAnswer)) << row.what << ": the answer's flags";
        }
        EXPECT_EQ(live(Counted::DataHandle), 0);
    });
}

TEST_F(DdeTransactions, FailFiltersRefuseWithoutCallingTheServer)
{
    // The allowed kinds are the filtered ones shifted by one, so each kind is tried once refused
    // and once let through.
    struct Row {
        DWORD filter;
        UINT type;
        UINT allowedType;
    };
    const Row rows[] = {
        {CBF_FAIL_REQUESTS, XTYP_REQUEST, XTYP_POKE},
        {CBF_FAIL_POKES, XTYP_POKE, XTYP_EXECUTE},
        {CBF_FAIL_EXECUTES, XTYP_EXECUTE, XTYP_REQUEST},
    };
    for (const Row& row : rows) {
        withConversation(row.filter, [&] {
            // Drops whatever connecting put into the log, so that an empty log below means this
            // transaction did not reach the callback.
            server().log.clear();
            EXPECT_EQ(send(row.type, "item", row.type == XTYP_REQUEST ? nullptr : "x", 1000), 0u);
            EXPECT_EQ(DdeGetLastError(client().inst), DMLERR_NOTPROCESSED);
            EXPECT_TRUE(server().log.empty()) << "filter " << std::hex << row.filter << " still called the server";
            HDDEDATA other = send(row.allowedType, "item", row.allowedType == XTYP_REQUEST ? nullptr : "x", 1000);
            EXPECT_NE(other, 0u) << "only the filtered kind is refused";
            // Only a request returns a data handle to free; the other kinds return TRUE.
            if (row.allowedType == XTYP_REQUEST)
                DdeFreeDataHandle(other);
        });
    }
}

// In ms from the start of a row: the first call is sent at 0 and given up at 1000, the second is
// sent at 1000 and answered while the server is still inside the first, the slow answer comes at
// 1500, and the last pause ends at 2000.
TEST_F(DdeTransactions, TimeOutOnVirtualTimeAndTheLateAnswerMatchesNothing)
{
    struct Row {
        UINT type;
        UINT expectedError;
    };
    const Row rows[] = {
        {XTYP_REQUEST, DMLERR_DATAACKTIMEOUT},
        {XTYP_POKE, DMLERR_POKEACKTIMEOUT},
        {XTYP_EXECUTE, DMLERR_EXECACKTIMEOUT},
    };
    withConversation(0, [&] {
        int calls = 0;
        // The first answer takes 1500 ms, the next one comes at once (the
        // server takes it while it still works on the first).
        server().reply = [&](const Received& r) -> HDDEDATA {
            // Kept in a local because the second call runs during the pause and raises calls to 2.
            // Reading calls afterwards would make the first answer "fresh" as well.
            bool slow = ++calls == 1;
            if (slow)
                pause(1500);
            if (r.type == XTYP_REQUEST)
                return makeText(server().inst, slow ? "late" : "fresh");
            return DDE_FACK;
        };
        for (const Row& row : rows) {
            // Makes the first call of this row the slow one. The previous row's slow callback has
            // ended by now, as the pause that closes a row outlasts it.
            calls = 0;
            uint64_t start = m.clock().elapsed();
            DWORD result = kMarker;
            const char* data = row.type == XTYP_REQUEST ? nullptr : "x";
            EXPECT_EQ(send(row.type, "item", data, 1000, &result), 0u);
            EXPECT_EQ(DdeGetLastError(client().inst), row.expectedError);
            EXPECT_EQ(m.clock().elapsed() - start, 1000u) << "the wait ends at its deadline";
            EXPECT_EQ(result, kMarker) << "a timed-out call leaves the result alone";

            HDDEDATA second = send(row.type, "item", data, 5000);
            ASSERT_NE(second, 0u);
            if (row.type == XTYP_REQUEST) {
                EXPECT_EQ(readText(second), "fresh") << "the late answer must not pass for the new one";
                DdeFreeDataHandle(second);
            }
            pause(1000);  // the slow answer comes now, to nobody
            EXPECT_EQ(m.events().events().back().get("result"), "late");
        }
        std::vector<std::string> results;
        for (auto& e : m.events().ofKind("dde"))
            results.push_back(e.get("result"));
        EXPECT_EQ(std::count(results.begin(), results.end(), "late"), 3);
        EXPECT_EQ(std::count(results.begin(), results.end(), "timeout"), 3);
        EXPECT_EQ(live(Counted::DataHandle), 0) << "the late answer's data was dropped";
    });
}

TEST_F(DdeTransactions, ASynchronousWaitDispatchesTheCallersMessages)
{
    withConversation(0, [&] {
        server().reply = [&](const Received& r) -> HDDEDATA {
            pause(1000);
            return r.type == XTYP_EXECUTE ? DDE_FACK : 0;
        };
        // Ticks fall at 300, 600 and 900 ms; the answer at 1000 ends the wait before a fourth at
        // 1200.
        UINT timer = SetTimer(0, 0, 300, countTick);
        ASSERT_NE(timer, 0u);
        uint64_t start = m.clock().elapsed();
        EXPECT_EQ(send(XTYP_EXECUTE, nullptr, "[SLOW()]", 5000), static_cast<HDDEDATA>(TRUE));
        KillTimer(0, timer);
        auto& ticks = m.service<TimerTicks>().at;
        ASSERT_EQ(ticks.size(), 3u) << "the caller's timer ran while it waited";
        EXPECT_EQ(ticks[0] - start, 300u);
        EXPECT_EQ(m.clock().elapsed() - start, 1000u) << "and the wait ended with the answer";

        // Already queued when the execute begins to wait. The call gives up with 0, and the exit
        // code 3 must still be in wParam when the message is read below.
        PostQuitMessage(3);
        EXPECT_EQ(send(XTYP_EXECUTE, nullptr, "[SLOW()]", 5000), 0u) << "a quit message ends the wait";
        MSG msg;
        EXPECT_TRUE(PeekMessage(&msg, 0, 0, 0, PM_REMOVE | PM_NOYIELD));
        EXPECT_EQ(msg.message, WM_QUIT) << "and is put back for the program's loop";
        EXPECT_EQ(msg.wParam, 3);
        // Longer than the server's pause of 1000 ms, so its reply function has returned before
        // withConversation clears it.
        pause(1500);  // the slow answer comes to nobody
    });
}

TEST_F(DdeTransactions, TimeOutZeroStillReachesTheServerBeforeTheDisconnect)
{
    // Written out without withConversation, because the disconnect is part of what is tested and
    // the log is read right after it.
    m.run("client", [&] {
        startServer();
        startClient();
        conv = connectTo("QUIRA", "SYSTEM");
        server().reply = [&](const Received& r) -> HDDEDATA {
            pause(10);  // a server that takes its time
            return r.type == XTYP_EXECUTE ? DDE_FACK : 0;
        };
        uint64_t start = m.clock().elapsed();
        // The call reports a time-out at once, yet the execute is already on its way to the
        // server.
        EXPECT_EQ(send(XTYP_EXECUTE, nullptr, "[SIGNOFF()]", 0), 0u);
        EXPECT_EQ(DdeGetLastError(client().inst), DMLERR_EXECACKTIMEOUT);
        EXPECT_EQ(m.clock().elapsed(), start) << "a time-out of 0 does not wait";
        // No pause follows: when this returns, the server has taken both the execute and the
        // disconnect, in that order.
        DdeDisconnect(conv);
        auto types = server().types();
        ASSERT_GE(types.size(), 2u);
        EXPECT_EQ(types[types.size() - 2], XTYP_EXECUTE);
        EXPECT_EQ(types.back(), XTYP_DISCONNECT);
        EXPECT_EQ(server().last(XTYP_EXECUTE)->data, "[SIGNOFF()]");
        DdeUninitialize(client().inst);
        stopServer();
        expectNothingLeft();
    });
}

TEST_F(DdeTransactions, AsynchronousCompletesInTheClientCallback)
{
    withConversation(0, [&] {
        DWORD id = kMarker;
        // With TIMEOUT_ASYNC the call returns TRUE without waiting for the answer, and the result
        // receives the transaction's id instead of answer flags.
        HDDEDATA r = send(XTYP_REQUEST, "line1", nullptr, TIMEOUT_ASYNC, &id);
        EXPECT_EQ(r, static_cast<HDDEDATA>(TRUE));
        EXPECT_NE(id, kMarker);
        EXPECT_EQ(client().last(XTYP_XACT_COMPLETE), nullptr) << "nothing before the client waits";
        m.scheduler().wait(TaskState::Message, "GetMessage", [&] { return client().last(XTYP_XACT_COMPLETE); });
        const Received* done = client().last(XTYP_XACT_COMPLETE);
        EXPECT_EQ(done->task, GetCurrentTask());
        EXPECT_EQ(done->data, "answer to line1");
        EXPECT_EQ(done->hsz2, "line1");
        EXPECT_EQ(done->data1, id) << "the transaction id in dwData1";
        EXPECT_EQ(DdeGetData(done->handle, nullptr, 0, 0), 0u) << "the handle lived only during the callback";
        EXPECT_EQ(live(Counted::DataHandle), 0);

        DWORD pokeId = 0;
        send(XTYP_POKE, "LogonID", "", TIMEOUT_ASYNC, &pokeId);
        // The client logs one entry for each completion, so sizes 2 and 3 mean that the poke and
        // the last request are done.
        m.scheduler().wait(TaskState::Message, "GetMessage", [&] { return client().log.size() == 2; });
        EXPECT_EQ(client().log.back().handle, static_cast<HDDEDATA>(TRUE)) << "a poke completes with TRUE";
        EXPECT_EQ(client().log.back().data1, pokeId);

        server().reply = [](const Received&) -> HDDEDATA { return 0; };
        // An asynchronous request without data still completes, with handle 0, where a synchronous
        // one fails with an error.
        send(XTYP_REQUEST, "line99", nullptr, TIMEOUT_ASYNC, &id);
        m.scheduler().wait(TaskState::Message, "GetMessage", [&] { return client().log.size() == 3; });
        EXPECT_EQ(client().log.back().handle, 0u) << "a completion without data";
    });
}

TEST_F(DdeTransactions, AbandonedOrUnansweredTransactionsNeverComplete)
{
    withConversation(0, [&] {
        DWORD id = 0;
        server().reply = [](const Received&) -> HDDEDATA {
            pause(100);
            return 0;
        };
        send(XTYP_REQUEST, "Status", nullptr, TIMEOUT_ASYNC, &id);
        // The server takes 100 ms to answer, so the transaction is still pending and can be
        // abandoned. The id + 100 tried next belongs to no transaction.
        EXPECT_TRUE(DdeAbandonTransaction(client().inst, conv, id));
        EXPECT_FALSE(DdeAbandonTransaction(client().inst, conv, id + 100));
        EXPECT_EQ(DdeGetLastError(client().inst), DMLERR_UNFOUND_QUEUE_ID);
        pause(500);
        EXPECT_EQ(client().last(XTYP_XACT_COMPLETE), nullptr);

        // CBR_BLOCK: no answer at all; the next transaction is answered.
        int calls = 0;
        // [X()] is call 1 and is blocked; [Y()] and both [Z()] get DDE_FACK. The first [Z()]
        // therefore fails through the injected drop alone.
        server().reply = [&](const Received&) -> HDDEDATA { return ++calls == 1 ? CBR_BLOCK : DDE_FACK; };
        EXPECT_EQ(send(XTYP_EXECUTE, nullptr, "[X()]", 2000), 0u);
        EXPECT_EQ(DdeGetLastError(client().inst), DMLERR_EXECACKTIMEOUT);
        EXPECT_EQ(send(XTYP_EXECUTE, nullptr, "[Y()]", 2000), static_cast<HDDEDATA>(TRUE));

        // A dropped answer (injected) is a time-out too.
        m.faults().dropDdeAnswers = 1;
        EXPECT_EQ(send(XTYP_EXECUTE, nullptr, "[Z()]", 2000), 0u);
        EXPECT_EQ(DdeGetLastError(client().inst), DMLERR_EXECACKTIMEOUT);
        EXPECT_EQ(send(XTYP_EXECUTE, nullptr, "[Z()]", 2000), static_cast<HDDEDATA>(TRUE));
    });
}

TEST_F(DdeTransactions, ASynchronousCallInsideASynchronousWaitIsReentrancy)
{
    withConversation(0, [&] {
        DWORD id = 0;
        // Stays 0 unless the nested call runs and fails, so the check at the end also proves that
        // the completion arrived.
        UINT nestedError = 0;
        client().reply = [&](const Received& r) -> HDDEDATA {
            if (r.type == XTYP_XACT_COMPLETE && send(XTYP_EXECUTE, nullptr, "[NESTED()]", 1000) == 0)
                nestedError = DdeGetLastError(client().inst);
            return 0;
        };
        // The async answer arrives while the client waits on the next one.
        send(XTYP_REQUEST, "Status", nullptr, TIMEOUT_ASYNC, &id);
        // The 50 ms keep the outer execute waiting while the request's answer comes in. Its
        // completion runs the client's reply inside that wait, and the nested execute there is
        // refused.
        server().reply = [&](const Received& r) -> HDDEDATA {
            if (r.type == XTYP_EXECUTE)
                pause(50);
            return r.type == XTYP_REQUEST ? makeText(server().inst, "READY") : DDE_FACK;
        };
        EXPECT_EQ(send(XTYP_EXECUTE, nullptr, "[OUTER()]", 1000), static_cast<HDDEDATA>(TRUE));
        EXPECT_EQ(nestedError, DMLERR_REENTRANCY);
    });
}

TEST_F(DdeTransactions, BadArgumentsChangeNothing)
{
    withConversation(0, [&] {
        DWORD result = kMarker;
        EXPECT_EQ(send(XTYP_ADVSTART, "Status", nullptr, 1000, &result), 0u);
        EXPECT_EQ(DdeGetLastError(client().inst), DMLERR_INVALIDPARAMETER) << "advise loops are not offered";
        EXPECT_EQ(DdeClientTransaction(nullptr, 0, conv, 0, kText, XTYP_REQUEST, 1000, &result), 0u);
        EXPECT_EQ(DdeGetLastError(client().inst), DMLERR_INVALIDPARAMETER) << "a request needs an item";
        EXPECT_EQ(DdeClientTransaction(nullptr, 0, 0x12345678, 0, kText, XTYP_EXECUTE, 1000, &result), 0u);
        EXPECT_EQ(DdeGetLastError(client().inst), DMLERR_INVALIDPARAMETER) << "no such conversation";
        EXPECT_EQ(result, kMarker);
        EXPECT_TRUE(server().last(XTYP_REQUEST) == nullptr && server().last(XTYP_EXECUTE) == nullptr);

        // A data handle given with the transaction is the library's afterwards.
        HDDEDATA given = makeText(client().inst, "[SIGNOFF()]");
        // A length of 0xFFFFFFFF says that the pointer argument carries a data handle instead of
        // an address. The cast through uintptr_t brings the number to pointer size first. The test
        // does not free the handle; the count of 0 below shows that the library did.
        EXPECT_EQ(DdeClientTransaction(reinterpret_cast<const BYTE*>(static_cast<uintptr_t>(given)), 0xFFFFFFFF, conv,
                                       0, kText, XTYP_EXECUTE, 1000, nullptr),
                  static_cast<HDDEDATA>(TRUE));
        EXPECT_EQ(server().last(XTYP_EXECUTE)->data, "[SIGNOFF()]");
        EXPECT_EQ(live(Counted::DataHandle), 0);
    });
}

namespace {

// A server and a client instance in one task, as a macro running inside a
// program talks to that program's own service.
struct SameTaskServer {
    explicit SameTaskServer(Machine&) {}
    DWORD inst = 0;
    std::vector<std::string> seen;
};

HDDEDATA sameTaskCallback(UINT type, UINT, HCONV, HSZ, HSZ, HDDEDATA data, DWORD, DWORD)
{
    // A DDE callback gets no pointer to the test's data, so it finds the server through the
    // machine, as the same object the test uses.
    SameTaskServer& s = Machine::current().service<SameTaskServer>();
    switch (type) {
    case XTYP_CONNECT: return TRUE;
    // The text is copied here, as the data handle is valid only during the callback.
    case XTYP_EXECUTE: s.seen.push_back("execute " + readText(data)); return DDE_FACK;
    case XTYP_DISCONNECT: s.seen.push_back("disconnect"); return 0;
    default: return 0;
    }
}

HDDEDATA quietCallback(UINT, UINT, HCONV, HSZ, HSZ, HDDEDATA, DWORD, DWORD) { return 0; }

}  // namespace

TEST(DdeSameTask, AnExecuteWithoutWaitingReachesTheServerOfTheSameTaskBeforeTheDisconnect)
{
    Machine m;
    m.run("program", [&] {
        SameTaskServer& server = m.service<SameTaskServer>();
        ASSERT_EQ(DdeInitialize(&server.inst, sameTaskCallback, 0, 0), DMLERR_NO_ERROR);
        HSZ service = DdeCreateStringHandle(server.inst, "WINWORD", CP_WINANSI);
        HSZ topic = DdeCreateStringHandle(server.inst, "System", CP_WINANSI);
        ASSERT_NE(DdeNameService(server.inst, service, 0, DNS_REGISTER), 0u);

        DWORD client = 0;
        ASSERT_EQ(DdeInitialize(&client, quietCallback, APPCMD_CLIENTONLY, 0), DMLERR_NO_ERROR);
        HSZ clientService = DdeCreateStringHandle(client, "WINWORD", CP_WINANSI);
        HSZ clientTopic = DdeCreateStringHandle(client, "System", CP_WINANSI);
        HCONV conv = DdeConnect(client, clientService, clientTopic, nullptr);
        ASSERT_NE(conv, 0u);
        const char command[] = "[FileOpen(\"C:\\A.DOC\",0)]";
        // The time-out of 0 means that the execute is not waited for, so it has to survive the
        // disconnect and the end of the client instance below. sizeof counts the terminating zero,
        // as send() does.
        DdeClientTransaction(reinterpret_cast<const BYTE*>(command), sizeof command, conv, 0, 1, XTYP_EXECUTE, 0,
                             nullptr);
        DdeDisconnect(conv);
        // The client is gone before the task waits again.
        DdeFreeStringHandle(client, clientService);
        DdeFreeStringHandle(client, clientTopic);
        DdeUninitialize(client);
        pause(10);
        EXPECT_EQ(server.seen, (std::vector<std::string>{"execute [FileOpen(\"C:\\A.DOC\",0)]", "disconnect"}));

        DdeNameService(server.inst, 0, 0, DNS_UNREGISTER);
        DdeFreeStringHandle(server.inst, service);
        DdeFreeStringHandle(server.inst, topic);
        DdeUninitialize(server.inst);
        const auto live = m.accounting().snapshot();
        // A kind without an entry in the snapshot counts as 0, so at() is called only for kinds
        // that are present.
        for (const char* kind : {"ddeinst", "hsz", "hconv", "hdata"})
            EXPECT_EQ(live.count(kind) ? live.at(kind) : 0, 0) << kind;
    });
}
