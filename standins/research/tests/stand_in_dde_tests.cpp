// The research client stand-in as the system uses it: started with
// WinExec, reached only through DDE.
#include "standins/research/tests/quira_link.h"

#include "standins/research/control.h"
#include "standins/research/research_program.h"

#include "platform/kernel/installation.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <random>

using namespace standin::research;
using platform::Machine;
using platform::TaskState;
using quiratest::QuiraLink;

namespace {

// Tests the research client from outside: a task named "system" starts the program, opens a DDE
// conversation and judges it by its answers. Most tests pass their body to asSystem, which starts
// the program, checks the connection and closes the program afterwards. The control object works
// beside DDE: it scripts answers, changes settings and holds the transcript, and it can be used
// before the program starts and after it ends. Time is virtual and moves with transactions and
// waits, so durations can be compared exactly.
class QuiraStandIn : public ::testing::Test {
protected:
    Machine m;

    void SetUp() override
    {
        platform::Manifest manifest = platform::kernelManifest();
        manifest.append(researchClientManifest());
        platform::install(m, manifest);
    }

    ResearchClientControl& control() { return ResearchClientControl::of(m); }
    // Elapsed virtual milliseconds, the unit of the client's duration constants.
    uint64_t now() { return m.clock().elapsed(); }

    // The body runs as the system: the research client has been started and
    // a conversation opened; afterwards the client is closed.
    void asSystem(const std::function<void(QuiraLink&)>& body)
    {
        m.run("system", [&] {
            // A failed ASSERT returns from the enclosing function only. Here it skips the rest of
            // the run; inside `body` it leaves just the body, and the client is still closed.
            ASSERT_GE(WinExec("C:\\QUIRA\\QUIRA.EXE /d", SW_SHOWMINIMIZED), 32u);
            {
                // The inner scope ends the conversation before the client is told to close.
                QuiraLink link;
                ASSERT_TRUE(link.connected());
                body(link);
            }
            control().close();
            // Closing takes effect in the client's own task. Waiting until the module is gone lets
            // a test check for leftovers after this returns.
            m.scheduler().wait(TaskState::Event, "QUIRA ends", [] { return GetModuleHandle("QUIRA") == 0; });
        });
    }

    static void signOn(QuiraLink& link, const std::string& id, const std::string& client)
    {
        // The acknowledgement only means that the command was accepted; dialling goes on until the
        // status turns to READY. An unknown ID also ends in READY, with the refusal on the screen.
        ASSERT_TRUE(link.execute("[SIGNON(" + id + "," + client + ")]"));
        ASSERT_TRUE(link.waitForReady()) << link.status();
    }

    // The first of screen lines 1-10 holding `text`, or 0.
    static int lineHolding(QuiraLink& link, const std::string& text)
    {
        // Each line is a transaction of its own, so a text that is not there costs ten times the
        // latency.
        for (int n = 1; n <= 10; ++n)
            if (link.line(n).find(text) != std::string::npos)
                return n;
        return 0;
    }

    static std::string trimmed(std::string s)
    {
        // A string of blanks becomes empty: the first erase removes it whole, and in the second
        // npos + 1 wraps to 0, which is allowed for an empty string.
        s.erase(0, s.find_first_not_of(' '));
        s.erase(s.find_last_not_of(' ') + 1);
        return s;
    }
};

}  // namespace

TEST_F(QuiraStandIn, StartsAsModuleQuiraAndAnswersItsItems)
{
    asSystem([&](QuiraLink& link) {
        EXPECT_NE(GetModuleHandle("QUIRA"), 0);
        EXPECT_EQ(link.status(), "OFFLINE");
        EXPECT_FALSE(link.request("QUIRADDE").value_or("").empty()) << "any text proves the conversation";
        EXPECT_EQ(link.request("Timeout"), "30");
        EXPECT_TRUE(link.poke("Timeout", "45"));
        EXPECT_EQ(link.request("Timeout"), "45");
        EXPECT_FALSE(link.poke("Timeout", "soon")) << "not a number: refused";
        EXPECT_EQ(link.request("Timeout"), "45") << "and nothing changed";
        EXPECT_EQ(link.request("client"), "");
        // One past the last line; a line that does not exist gets no data, which differs from an
        // empty answer like the client's above.
        EXPECT_EQ(link.request("line25"), std::nullopt) << "the screen has 24 lines";
        EXPECT_EQ(link.request("NoSuchItem"), std::nullopt);
        // DdeGetLastError also clears the error, so it must follow the failed request directly.
        EXPECT_EQ(link.lastError(), DMLERR_NOTPROCESSED);

        // Topic "System" is the same topic; it answers the download folder.
        DWORD inst = link.instance();
        // QuiraLink knows only the upper-case topic and strips line ends, so this conversation is
        // opened by hand to see the spelling accepted and the raw bytes.
        HSZ service = DdeCreateStringHandle(inst, "QUIRA", CP_WINANSI);
        HSZ topic = DdeCreateStringHandle(inst, "System", CP_WINANSI);
        HCONV conv = DdeConnect(inst, service, topic, nullptr);
        ASSERT_NE(conv, 0u);
        HSZ item = DdeCreateStringHandle(inst, "DownloadDir", CP_WINANSI);
        HDDEDATA data = DdeClientTransaction(nullptr, 0, conv, item, 1, XTYP_REQUEST, 500, nullptr);
        ASSERT_NE(data, 0u);
        char dir[64] = "";
        // One byte less than the buffer is offered, so the zero it was filled with remains as a
        // terminator.
        DdeGetData(data, reinterpret_cast<LPBYTE>(dir), sizeof dir - 1, 0);
        EXPECT_STREQ(dir, "C:\\QUIRA\\DOWNLOAD\r\n");
        DdeFreeDataHandle(data);
        for (HSZ h : {service, topic, item})
            DdeFreeStringHandle(inst, h);
        DdeDisconnect(conv);
    });
    // By now both sides are gone, so these counts cover the client program and the test's own
    // handles.
    EXPECT_EQ(m.accounting().live(platform::Counted::DdeInstance), 0) << "the client released its DDE objects";
    EXPECT_EQ(m.accounting().live(platform::Counted::StringHandle), 0);
    EXPECT_EQ(m.accounting().live(platform::Counted::Conversation), 0);
    EXPECT_EQ(m.accounting().live(platform::Counted::DataHandle), 0);
}

TEST_F(QuiraStandIn, EveryTransactionTakesTheClientsLatency)
{
    asSystem([&](QuiraLink& link) {
        uint64_t start = now();
        link.status();
        EXPECT_EQ(now() - start, kDefaultLatencyMs);
        // A new latency applies from the next transaction on, while the program is running.
        control().setLatency(250);
        start = now();
        link.request("line1");
        EXPECT_EQ(now() - start, 250u);
    });
}

TEST_F(QuiraStandIn, SignOnDialsThenShowsThePricingMenu)
{
    asSystem([&](QuiraLink& link) {
        uint64_t start = now();
        ASSERT_TRUE(link.execute("[SIGNON(QMV200B,ACME-1)]"));
        // The first status request comes one latency after the command, well before dialling can
        // finish.
        EXPECT_EQ(link.status(), "DIALING");
        ASSERT_TRUE(link.waitForReady());
        EXPECT_GE(now() - start, kDialMs + kLogonCheckMs) << "a sign-on takes a few seconds";

        int heading = 0;
        // Stops at the first line that equals the heading once its blanks are cut; a line that
        // only contains it does not count.
        for (int n = 1; n <= 10 && !heading; ++n)
            if (trimmed(link.line(n)) == "PREFERRED PRICING OPTIONS")
                heading = n;
        EXPECT_GT(heading, 0) << "the pricing menu heading within lines 1 to 10";
        std::vector<std::string> options;
        for (int n = 1; n <= 24; ++n) {
            std::string t = trimmed(link.line(n));
            // isdigit is undefined for negative values, which a plain char above 127 may have,
            // hence the cast.
            if (!t.empty() && std::isdigit(static_cast<unsigned char>(t[0])))
                options.push_back(t);
        }
        // A program that reads this menu finds the options by their first digit, so no other line
        // may start with one.
        ASSERT_EQ(options.size(), 3u) << "only the option lines begin with a digit";
        EXPECT_EQ(options[1].substr(0, 1), "2");

        // Choosing an option does not carry on with the client named at sign-on: it has to be
        // typed again before the library menu comes.
        ASSERT_TRUE(link.executeAndWait("[EXECUTE(2)]"));
        EXPECT_NE(lineHolding(link, "client identifier"), 0) << "the service asks for the client again";
        // A semicolon separates the entries in one command. These two must leave the question for
        // the client open.
        ASSERT_TRUE(link.executeAndWait("[EXECUTE(.ss;.es)]"));
        ASSERT_TRUE(link.executeAndWait("[EXECUTE(ACME-1)]"));
        EXPECT_EQ(link.request("client"), "ACME-1");
        EXPECT_NE(lineHolding(link, "LIBRARIES -- PAGE 1"), 0) << "then the library menu";
    });
}

TEST_F(QuiraStandIn, SignOnShowsTheDeferredDeliveryNotice)
{
    asSystem([&](QuiraLink& link) {
        signOn(link, "QMV300C", "PELL-7");
        // Both ends count, so columns 28 to 53 are the 26 characters of the notice.
        EXPECT_EQ(link.columns(6, 28, 53), "Deferred Document Delivery");
        EXPECT_EQ(link.request("client"), "") << "the notice comes before the client";
        // After "n" the service waits for the client, so the next entry is taken as its name.
        ASSERT_TRUE(link.executeAndWait("[EXECUTE(n)]"));
        EXPECT_NE(link.columns(6, 28, 53), "Deferred Document Delivery");
        ASSERT_TRUE(link.executeAndWait("[EXECUTE(PELL-7)]"));
        EXPECT_EQ(link.request("client"), "PELL-7");
    });
}

TEST_F(QuiraStandIn, UnknownLogonIdDoesNotAppear)
{
    asSystem([&](QuiraLink& link) {
        // The helper's check for READY passes although the ID is refused; the refusal shows only
        // on the screen.
        signOn(link, "QMV999Z", "X");
        std::string line = link.line(22);
        // The search starts at index 1, so a line with a leading blank would not give an empty ID
        // but fail the comparison below.
        size_t blank = line.find(' ', 1);
        ASSERT_NE(blank, std::string::npos);
        EXPECT_EQ(line.substr(0, blank), "QMV999Z") << "line 22 starts with the ID";
        EXPECT_EQ(line.substr(blank + 1, 15), "does not appear");
    });
}

TEST_F(QuiraStandIn, LibraryAndFileRefusals)
{
    struct Row {
        const char* source;
        const char* expected;     // the text within lines 1 to 10, or null when accepted
        const char* notExpected;  // a text that must not be there
    };
    // The order counts: the accepted sources come last, and the search after the loop runs on the
    // one left selected by the final row. The first row tells a refused library from a refused
    // file, as both messages share their beginning.
    const Row rows[] = {
        {"TAXLIB;RULES", "is not a correct", "correct file"},  // not in the account's subscription
        {"NOSUCH;CASES", "LIBRARIES -- PAGE 1", nullptr},
        {"ARDLAW;NOFILE", "is not a correct file", nullptr},
        {"ARDLAW;", "FILES - PAGE 1", nullptr},
        {"ARDLAW;CASES", nullptr, nullptr},
        {"ARDLAW;CASES,CODE", nullptr, nullptr},
    };
    asSystem([&](QuiraLink& link) {
        signOn(link, "QMV100A", "HLC-01");
        for (const Row& row : rows) {
            // These entries bring each row back to the same starting point, whatever screen the
            // row before left.
            ASSERT_TRUE(link.executeAndWait("[EXECUTE(.ss;.es)]"));
            ASSERT_TRUE(link.executeAndWait(std::string("[EXECUTE(.cl;") + row.source + ")]")) << row.source;
            if (row.expected) {
                int n = lineHolding(link, row.expected);
                EXPECT_NE(n, 0) << row.source << ": expected '" << row.expected << "' in lines 1-10";
                if (n && row.notExpected) {
                    // Only the line where the expected text stood is checked, not the rest of the
                    // screen.
                    EXPECT_EQ(link.line(n).find(row.notExpected), std::string::npos) << row.source;
                }
            } else {
                // An accepted source has no text of its own to look for, so it is known by the
                // absence of both refusals and both menus.
                for (const char* refusal : {"is not a correct", "LIBRARIES -- PAGE 1", "FILES - PAGE 1"})
                    EXPECT_EQ(lineHolding(link, refusal), 0) << row.source << " shows '" << refusal << "'";
            }
        }
        // A search on an accepted source finds documents.
        ASSERT_TRUE(link.executeAndWait("[EXECUTE(.ns;.BO;RIPARIAN AND DATE > 1985;.ci)]"));
        EXPECT_NE(lineHolding(link, "has found 2 documents"), 0) << link.line(3);
    });
}

TEST_F(QuiraStandIn, AScriptedRefusalRefusesALibraryToEveryAccount)
{
    // Given in lower case and before the program starts; it must still match ARDLAW later.
    control().refuseLibrary("ardlaw");
    asSystem([&](QuiraLink& link) {
        signOn(link, "QMV100A", "HLC-01");  // its subscription holds ARDLAW
        ASSERT_TRUE(link.executeAndWait("[EXECUTE(.cl;ARDLAW;CASES)]"));
        EXPECT_EQ(trimmed(link.line(1)), "ARDLAW is not a correct library for this account.");
        ASSERT_TRUE(link.executeAndWait("[EXECUTE(.ss;.es)]"));
        // A second library shows that the refusal is tied to the name and does not block the whole
        // menu.
        ASSERT_TRUE(link.executeAndWait("[EXECUTE(.cl;NEWS;WIRE)]"));
        EXPECT_EQ(lineHolding(link, "is not a correct"), 0) << "other libraries are taken";
    });
}

TEST_F(QuiraStandIn, SignOffPassesThroughBusy)
{
    asSystem([&](QuiraLink& link) {
        signOn(link, "QMV100A", "HLC-01");
        uint64_t start = now();
        ASSERT_TRUE(link.execute("[SIGNOFF()]"));
        EXPECT_EQ(link.status(), "BUSY");
        std::string s;
        // Each request uses up some latency, so the loop itself moves the clock until the sign-off
        // is over.
        while ((s = link.status()) == "BUSY") {}
        EXPECT_EQ(s, "OFFLINE");
        EXPECT_GE(now() - start, kSignOffMs);
        EXPECT_TRUE(link.execute("[SIGNOFF()]")) << "signing off again is harmless";
        // EXECUTE needs a session, unlike SIGNOFF, which is accepted without one.
        EXPECT_FALSE(link.execute("[EXECUTE(.cl)]")) << "offline, nothing can be typed to the service";
    });
}

TEST_F(QuiraStandIn, AutomaticLogoffAfterTheIdleMinutes)
{
    asSystem([&](QuiraLink& link) {
        // The limit is set before the sign-on and counts in minutes: 2 stands for 120000 ms.
        ASSERT_TRUE(link.poke("Timeout", "2"));
        signOn(link, "QMV100A", "HLC-01");
        uint64_t ready = now();
        // Status polls, as the system's periodic timer makes them, are not activity.
        std::vector<std::string> seen;
        // Runs for the two idle minutes, the time to hang up and 5 seconds to spare, so that the
        // last change is surely seen.
        while (now() - ready < 2 * 60000 + kHangUpMs + 5000) {
            std::string s = link.status();
            // Only changes are recorded, so the many equal answers shrink to the sequence of
            // states.
            if (seen.empty() || seen.back() != s)
                seen.push_back(s);
            // With no condition to meet, the wait ends at its deadline: a pause of one virtual
            // second.
            m.scheduler().wait(TaskState::Event, "pause", nullptr, now() + 1000);
        }
        EXPECT_EQ(seen, (std::vector<std::string>{"READY", "TIMEOUT", "OFFLINE"}));
        EXPECT_NE(lineHolding(link, "QUIRA-MERVA"), 0);
    });
}

TEST_F(QuiraStandIn, AHandlerLeavesARequestUnanswered)
{
    // The handler refers to this counter on each status request, so it is declared outside the run
    // and outlives the program.
    int statusRequests = 0;
    // The first of three handlers sees item requests; the other two are null and leave pokes and
    // commands to the built-in answers. Only the first status request stays unanswered, and later
    // ones get a fixed BUSY.
    control().handle({[&](const std::string& item) {
                          if (item != "Status")
                              return RequestReply::builtin();
                          return ++statusRequests == 1 ? RequestReply::noAnswer() : RequestReply::answer("BUSY");
                      },
                      nullptr, nullptr});
    asSystem([&](QuiraLink& link) {
        uint64_t start = now();
        // A time-out given here replaces the usual 10 seconds. The wait must last exactly that
        // long, as nothing else ends it.
        EXPECT_EQ(link.request("Status", 60000), std::nullopt);
        EXPECT_EQ(link.lastError(), DMLERR_DATAACKTIMEOUT);
        EXPECT_EQ(now() - start, 60000u) << "the wait ran into its time-out";
        EXPECT_EQ(link.request("Status"), "BUSY") << "later requests are answered";
        EXPECT_TRUE(link.request("line1").has_value()) << "other items keep their built-in answers";
    });
    auto& t = control().transcript();
    ASSERT_GE(t.size(), 2u);
    // The status request is the first transaction of the run, yet it is the second entry, so index
    // 1 is meant.
    EXPECT_EQ(t[1].outcome, "noanswer");
    EXPECT_TRUE(t[1].scripted);
}

TEST_F(QuiraStandIn, HandlersSetTheScreenAndTheStatus)
{
    // The handler gets the command with its brackets. It compares the whole text and passes other
    // commands on to the built-in handling.
    control().handle({nullptr, nullptr, [&](const std::string& command) {
                          if (command != "[EXECUTE(.cl)]")
                              return CommandReply::builtin();
                          control().setScreen({"LINE ONE", "", "FILES - PAGE 1"});
                          // Without this the status would still be OFFLINE, and executeAndWait
                          // would return false.
                          control().setStatus(Status::Ready);
                          return CommandReply::acknowledge();
                      }});
    asSystem([&](QuiraLink& link) {
        ASSERT_TRUE(link.executeAndWait("[EXECUTE(.cl)]")) << "the handler answers even offline";
        EXPECT_EQ(link.line(1), "LINE ONE");
        EXPECT_EQ(link.line(3), "FILES - PAGE 1");
        EXPECT_EQ(link.request("line4"), std::nullopt) << "a shorter screen leaves the later lines missing";
        // The screen keeps the three lines it was given and is not filled up to 24.
        EXPECT_EQ(control().screen().size(), 3u);
    });
}

TEST_F(QuiraStandIn, BadCommandsAreRefusedAndChangeNothing)
{
    const std::string longEntry(600, 'x');
    // The list covers an unknown command, missing brackets, too few or unwanted arguments, an ID,
    // client and entry that are too long, two commands in one, a control character, and empty
    // text. The hex escape ends before the l, which is no hex digit.
    const std::vector<std::string> bad = {
        "[FOO()]",
        "SIGNOFF()",
        "[SIGNOFF",
        "[SIGNON(QMV100A)]",
        "[SIGNON(QMV100A123,C)]",
        "[SIGNOFF(now)]",
        "[CLIENT(" + std::string(40, 'c') + ")]",
        "[EXECUTE(" + longEntry + ")]",
        "[EXECUTE(.cl)][SIGNOFF()]",
        std::string("[EXECUTE(.c\x07l)]"),
        "",
        "[]",
    };
    asSystem([&](QuiraLink& link) {
        signOn(link, "QMV100A", "HLC-01");
        std::vector<std::string> before;
        for (int n = 1; n <= 24; ++n)
            before.push_back(link.line(n));
        // Taken after the lines are read, since requests are recorded too; the next entry is then
        // the first bad command.
        size_t transcriptBefore = control().transcript().size();
        for (auto& command : bad) {
            EXPECT_FALSE(link.execute(command)) << "accepted: " << command.substr(0, 40);
            // The error is read before the status, as the next transaction would replace it.
            EXPECT_EQ(link.lastError(), DMLERR_NOTPROCESSED) << command.substr(0, 40);
            EXPECT_EQ(link.status(), "READY") << command.substr(0, 40);
        }
        for (int n = 1; n <= 24; ++n)
            EXPECT_EQ(link.line(n), before[static_cast<size_t>(n - 1)]) << "line " << n << " changed";
        // The name is unchanged, so the SIGNON and CLIENT commands in the list left no partial
        // effect.
        EXPECT_EQ(link.request("client"), "HLC-01");
        // Each refusal is in the transcript with its reason.
        auto& t = control().transcript();
        ASSERT_GT(t.size(), transcriptBefore);
        // This entry belongs to "[FOO()]"; it stays right only while that is the first in the
        // list.
        EXPECT_EQ(t[transcriptBefore].outcome, "refused");
        EXPECT_EQ(t[transcriptBefore].answer, "unknown command FOO");
    });
}

TEST_F(QuiraStandIn, NoTextMakesItFail)
{
    // A fixed seed gives the same sequence of random numbers in each run, so a failure can be
    // repeated.
    std::mt19937 random(20240611);
    auto junk = [&](size_t most) {
        // The length runs from 0 to most - 1, and the bytes from 1 to 255. Zero is left out
        // because it would end the text early.
        std::string s(random() % most, '\0');
        for (char& c : s)
            c = static_cast<char>(random() % 255 + 1);
        return s;
    };
    asSystem([&](QuiraLink& link) {
        signOn(link, "QMV100A", "HLC-01");
        // With no latency the many transactions below use up no virtual time of their own.
        control().setLatency(0);
        for (int i = 0; i < 300; ++i) {
            link.execute(junk(700));
            link.execute("[EXECUTE(" + junk(60) + ";" + junk(30) + ")]");
            link.execute("[SIGNON(" + junk(8) + "," + junk(20) + ")]");
            // Alternates between two items that check their values: odd rounds poke the ID, even
            // ones the time-out.
            link.poke(i % 2 ? "LogonID" : "Timeout", junk(40));
            std::string item = junk(30);
            if (!item.empty())
                link.request(item);
        }
        // Typed entries the service knows, in any order.
        const char* entries[] = {".np",
                                 ".nd",
                                 "P",
                                 ".fp",
                                 ".se",
                                 "a,zz",
                                 ".fr",
                                 "=2",
                                 "=3",
                                 "=1",
                                 "",
                                 "=5",
                                 "0",
                                 ".bo",
                                 "(((",
                                 ".ci",
                                 ".kw",
                                 ".quirasee 230 ARD 55",
                                 ".ruz 214 ARD 771",
                                 ".cl",
                                 "ARDLAW",
                                 "CASES",
                                 "QUIRACITE(",
                                 "DATE >",
                                 "W/5",
                                 "n",
                                 "N",
                                 "9"};
        // The table's size is taken from the table, so an entry added to it is used without a
        // change here.
        for (int i = 0; i < 400; ++i)
            link.execute(std::string("[EXECUTE(") + entries[random() % std::size(entries)] + ")]");
        control().setLatency(kDefaultLatencyMs);  // so the wait below sees time pass
        // The result is ignored on purpose: after random input the session may be in several
        // states, and the test asks only that the client still answers.
        link.waitForReady();
        EXPECT_NE(link.status(), "(no answer)") << "still answering";
        EXPECT_TRUE(link.request("line1").has_value());
    });
}

TEST_F(QuiraStandIn, TheTranscriptMasksTheLogonId)
{
    asSystem([&](QuiraLink& link) {
        EXPECT_TRUE(link.poke("LogonID", "QMV100A"));
        EXPECT_EQ(link.request("LogonID"), "QMV100A");
        signOn(link, "QMV100A", "HLC-01");
        // The status stays READY, so the helper passes although the command changes nothing. The
        // ID must still be masked in the record of the command.
        signOn(link, "QMV777X", "HLC-01");  // already signed on: nothing happens
        EXPECT_TRUE(link.execute("[SIGNOFF()]"));
        // The sign-off must be over first, or the next sign-on would again find a session and do
        // nothing.
        while (link.status() == "BUSY") {}
        signOn(link, "QMV777X", "HLC-01");
        link.line(22);
        EXPECT_TRUE(link.poke("LogonID", "")) << "an empty poke clears it";
        EXPECT_EQ(link.request("LogonID"), "");
    });
    std::string text = control().transcriptText();
    EXPECT_EQ(text.find("QMV100A"), std::string::npos) << text;
    EXPECT_EQ(text.find("QMV777X"), std::string::npos) << text;
    // The mask covers the seven characters of the ID and leaves the client readable.
    EXPECT_NE(text.find("[SIGNON(*******,HLC-01)]"), std::string::npos) << text;
    EXPECT_NE(text.find("******* does not appear"), std::string::npos) << text;
    // Nor does the machine's event log hold them in the clear.
    for (auto& e : m.events().events())
        for (auto& [name, value] : e.fields) {
            EXPECT_EQ(value.find("QMV100A"), std::string::npos) << e.kind << " " << name << ": " << value;
            EXPECT_EQ(value.find("QMV777X"), std::string::npos) << e.kind << " " << name << ": " << value;
        }
}

TEST_F(QuiraStandIn, IdListHandsBackTheStoredLogonId)
{
    m.run("system", [&] {
        HINSTANCE lib = LoadLibrary("C:\\QUIRA\\idlist.dll");
        // As with WinExec, values below 32 mean that loading failed.
        ASSERT_GE(lib, 32);
        auto getLogonId = reinterpret_cast<int16_t (*)(HWND, char*)>(GetProcAddress(lib, "GetLogonId"));
        ASSERT_NE(getLogonId, nullptr);
        // Seven characters and the terminator fill the buffer exactly, which is the room an ID
        // such as QMV100A needs.
        char buffer[8] = "#######";
        // A missing ID is not a failure: the call reports success and writes an empty string over
        // the marks.
        EXPECT_NE(getLogonId(0, buffer), 0);
        EXPECT_STREQ(buffer, "") << "nothing stored yet";
        // The stored ID is set and read without QUIRA.EXE running.
        control().setLogonId("QMV100A");
        EXPECT_NE(getLogonId(0, buffer), 0);
        EXPECT_STREQ(buffer, "QMV100A");
        control().failIdList(true);
        // A known text goes in first, so that an untouched buffer can be told from one that was
        // cleared.
        std::strcpy(buffer, "marker");
        EXPECT_EQ(getLogonId(0, buffer), 0);
        EXPECT_STREQ(buffer, "marker") << "a failure leaves the buffer alone";
        FreeLibrary(lib);
    });
}

TEST_F(QuiraStandIn, CloseEndsItAndItsModuleGoes)
{
    m.run("system", [&] {
        ASSERT_GE(WinExec("C:\\QUIRA\\QUIRA.EXE /d", SW_SHOWMINIMIZED), 32u);
        EXPECT_TRUE(control().running());
        UINT second = WinExec("C:\\QUIRA\\QUIRA.EXE /d", SW_SHOWMINIMIZED);
        EXPECT_GE(second, 32u) << "a second start succeeds and leaves the first running";
        // Gives the second start its turn, so that the next check sees the state after it has run.
        m.scheduler().yield();
        EXPECT_TRUE(control().running());
        control().close();
        m.scheduler().wait(TaskState::Event, "QUIRA ends", [] { return GetModuleHandle("QUIRA") == 0; });
        EXPECT_FALSE(control().running());
        // Opened only after the module has gone, so the failed connection shows that the service
        // name went with it.
        QuiraLink link;
        EXPECT_FALSE(link.connected()) << "no service once it ended";
    });
}

TEST_F(QuiraStandIn, SettingsBeforeTheStartApplyWhenItStarts)
{
    // setScreen returns an empty string on success and otherwise the reason for the refusal.
    ASSERT_EQ(control().setScreen({"PRESET"}), "");
    control().setStatus(Status::Busy);
    // The refused screen comes after the accepted one, so PRESET appearing below also shows that a
    // refusal keeps the earlier setting.
    EXPECT_NE(control().setScreen(std::vector<std::string>(25, "x")), "") << "25 lines are refused";
    // The error names the line of the text it found fault with, counted from 1.
    EXPECT_EQ(control().loadCorpusText("[case]\nname: x\n").substr(0, 7), "line 1:");
    EXPECT_NE(control().corpus()->account("QMV100A"), nullptr) << "a bad corpus leaves the old one";
    // The program starts only now and must take over the screen and status set before, in place of
    // its own OFFLINE start.
    asSystem([&](QuiraLink& link) {
        EXPECT_EQ(link.line(1), "PRESET");
        EXPECT_EQ(link.status(), "BUSY");
    });
}
