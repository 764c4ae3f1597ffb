// The research client's status life cycle, as a function of virtual time.
#include "standins/research/research_client.h"

#include <gtest/gtest.h>

using namespace standin::research;

namespace {

// Each call to the client takes the virtual time in milliseconds as its first argument, so the
// tests jump hours ahead without waiting. Each test moves its times forward only. The memory is
// declared before the client because members are built in that order and the client's constructor
// takes it.
class ClientStatus : public ::testing::Test {
protected:
    ServiceMemory memory;
    ResearchClient client{sampleCorpus(), memory};

    // Expects the status at each time, in order.
    void expectTimeline(const std::vector<std::pair<uint64_t, Status>>& rows)
    {
        // Comparing the words instead of the enum values makes a failure readable, and the
        // std::string makes it a comparison of characters.
        for (auto& [t, expected] : rows)
            EXPECT_EQ(statusText(client.status(t)), std::string(statusText(expected))) << "at " << t << " ms";
    }
    // A line the screen does not have gives "(missing)" instead of throwing, so tests can expect
    // it as a value.
    std::string line(uint64_t t, int n) { return client.line(t, n).value_or("(missing)"); }
};

}  // namespace

TEST_F(ClientStatus, SignOnDialsChecksThenIsReady)
{
    ASSERT_TRUE(client.signOn(1000, "QMV100A", "HLC-01").accepted);
    // Each step ends on its exact millisecond: the last moment of dialing is 1000 + kDialMs - 1,
    // and at 1000 + kDialMs the status is already Busy. The rows test both sides of each edge.
    const uint64_t ready = 1000 + kDialMs + kLogonCheckMs;
    expectTimeline({{1000, Status::Dialing},
                    {1000 + kDialMs - 1, Status::Dialing},
                    {1000 + kDialMs, Status::Busy},
                    {ready - 1, Status::Busy},
                    {ready, Status::Ready}});
    EXPECT_EQ(client.client(ready), "HLC-01");
    EXPECT_TRUE(client.signOn(ready + 10, "QMV100A", "OTHER").accepted);
    EXPECT_EQ(client.status(ready + 10), Status::Ready) << "signed on already: nothing happens";
}

TEST_F(ClientStatus, ACommandIsBusyUntilItsAnswerShows)
{
    client.signOn(0, "QMV100A", "HLC-01");
    const uint64_t t = 10000;
    // Kept from before the command, to show below that typing alone changes nothing on the screen.
    std::string before = line(t, 3);
    ASSERT_TRUE(client.type(t, {".cl", "ARDLAW"}).accepted);
    EXPECT_EQ(client.status(t), Status::Busy);
    EXPECT_EQ(line(t + 1, 3), before) << "the old screen stays until the answer";
    // Typed at 10000, the pair is answered at 11000, so 10999 is the last busy millisecond.
    expectTimeline({{t + 999, Status::Busy}, {t + 1000, Status::Ready}});  // two entries of 500 ms
    EXPECT_EQ(line(t + 1000, 3), "FILES - PAGE 1 OF 1");
    // Typed while an answer is coming: the answer comes later.
    client.type(t + 2000, {"CASES"});
    // Typed at 12100, while the answer to CASES is still due, this entry joins the queue. Both are
    // done at 12700, which is 700 ms after the first entry and 600 ms after the second.
    client.type(t + 2100, {".ns"});
    expectTimeline({{t + 2699, Status::Busy}, {t + 2700, Status::Ready}});
}

TEST_F(ClientStatus, AFixedAnswerTimeReplacesEachCommandsOwn)
{
    client.signOn(0, "QMV100A", "HLC-01");
    const uint64_t t = 10000;
    client.setAnswerTime(0);
    ASSERT_TRUE(client.type(t, {".cl", "ARDLAW"}).accepted);
    EXPECT_EQ(client.status(t), Status::Ready) << "answered at once: never BUSY";
    EXPECT_EQ(line(t, 3), "FILES - PAGE 1 OF 1");
    client.setAnswerTime(50);
    client.type(t + 100, {"CASES"});
    expectTimeline({{t + 149, Status::Busy}, {t + 150, Status::Ready}});
    client.setAnswerTime(std::nullopt);
    client.type(t + 200, {".ns"});
    EXPECT_EQ(client.status(t + 250), Status::Busy) << "each command's own time again";
}

TEST_F(ClientStatus, SignOffPassesThroughBusy)
{
    client.signOn(0, "QMV100A", "HLC-01");
    ASSERT_TRUE(client.signOff(6000).accepted);
    expectTimeline({{6000, Status::Busy}, {6400, Status::Busy}});
    EXPECT_TRUE(client.type(6500, {"N"}).accepted) << "typing while it logs off is taken and ignored";
    // The end is still counted from the sign-off at 6000; the entry typed at 6500 does not put it
    // off.
    expectTimeline({{6000 + kSignOffMs - 1, Status::Busy}, {6000 + kSignOffMs, Status::Offline}});
    EXPECT_FALSE(client.type(9000, {".cl"}).accepted) << "offline: refused";
    EXPECT_FALSE(client.enterClient(9000, "X").accepted);
}

TEST_F(ClientStatus, AutomaticLogoffAfterIdleMinutes)
{
    // The first argument is the time of the call, the second the idle limit in minutes.
    client.setTimeoutMinutes(0, 1);
    client.signOn(0, "QMV100A", "HLC-01");
    const uint64_t ready = kDialMs + kLogonCheckMs;
    // Looking at the status is no activity; typing is.
    for (uint64_t t = ready; t < ready + 50000; t += 5000)
        client.status(t);
    client.type(ready + 50000, {".cl"});
    // Idle time runs from the moment the answer shows, not from the typing. The one-minute limit
    // therefore ends at ready + 110500, and the timeout status then lasts kHangUpMs before the
    // client is offline.
    const uint64_t idle = ready + 50000 + 500;  // the answer came after 500 ms
    expectTimeline({{idle + 59999, Status::Ready},
                    {idle + 60000, Status::Timeout},
                    {idle + 60000 + kHangUpMs - 1, Status::Timeout},
                    {idle + 60000 + kHangUpMs, Status::Offline}});
    EXPECT_FALSE(client.type(idle + 70000, {".cl"}).accepted) << "the session ended";
    EXPECT_TRUE(client.signOn(idle + 70000, "QMV100A", "HLC-01").accepted);
}

TEST_F(ClientStatus, NoLogoffWithTimeoutZeroOrWithoutAValidLogon)
{
    client.setTimeoutMinutes(0, 0);
    client.signOn(0, "QMV100A", "HLC-01");
    // A full day, 86,400,000 ms, without any input: a limit of zero turns the logoff off.
    EXPECT_EQ(client.status(24ull * 3600 * 1000), Status::Ready);
    // A second client with a one-minute limit and a logon the corpus does not accept. An hour
    // later it is still Ready, since the idle limit counts only for somebody signed on.
    ResearchClient refused(sampleCorpus(), memory);
    refused.setTimeoutMinutes(0, 1);
    refused.signOn(0, "QMV999Z", "");
    EXPECT_EQ(refused.status(3600 * 1000), Status::Ready) << "at the refusal screen nobody is signed on";
}

TEST_F(ClientStatus, ScriptedStatusAndScreen)
{
    client.signOn(0, "QMV100A", "HLC-01");
    // Without the cancelling, the sign-on's own steps would have made the client Ready well before
    // 60000.
    client.setStatus(100, Status::Busy);
    EXPECT_EQ(client.status(60000), Status::Busy) << "a scripted status cancels the queued steps";
    client.setStatus(60000, Status::Ready);
    // The scripted screen has two lines, and lines are counted from 1, so both 0 and 3 are outside
    // it.
    client.setScreen(60000, {"ONE", "TWO"});
    EXPECT_EQ(line(60000, 2), "TWO");
    EXPECT_EQ(line(60000, 3), "(missing)");
    EXPECT_EQ(line(60000, 0), "(missing)");
    client.setStatus(60001, Status::Offline);
    EXPECT_FALSE(client.type(60002, {".cl"}).accepted) << "scripted OFFLINE ends the session";
}
