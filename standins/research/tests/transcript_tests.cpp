#include "standins/research/transcript.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using standin::research::Transcript;
using standin::research::TranscriptEntry;

TranscriptEntry request(uint64_t at, const std::string& item, const std::string& answer)
{
    return {at, "request", "System", item, {}, "data", answer, false};
}

TEST(Transcript, FoldsARepeatedPollWithTheSameAnswerIntoOneLineWithACount)
{
    Transcript t;
    std::string file;
    t.setSink([&](const std::string& line) { file += line; });
    t.add(request(10, "Status", "DIALING"));
    t.add(request(20, "Status", "DIALING"));
    t.add(request(30, "Status", "DIALING"));
    t.add(request(40, "Status", "READY"));
    t.add(request(50, "line1", "ARDLAW"));
    t.flush();

    ASSERT_EQ(t.entries().size(), 3u);
    EXPECT_EQ(t.entries()[0].count, 3u);
    EXPECT_EQ(t.entries()[0].lastTimeMs, 30u);
    EXPECT_EQ(t.entries()[1].count, 1u) << "another answer is another line";
    EXPECT_EQ(t.recorded(), 3u);
    EXPECT_EQ(file, "10 ms  request System Status -> data \"DIALING\" (3 times, the last at 30 ms)\n"
                    "40 ms  request System Status -> data \"READY\"\n"
                    "50 ms  request System line1 -> data \"ARDLAW\"\n");
    EXPECT_EQ(file, t.text());
}

TEST(Transcript, KeepsABoundedWindowAndTheSinkGetsEveryLine)
{
    Transcript t;
    size_t lines = 0;
    t.setSink([&](const std::string&) { ++lines; });
    const size_t total = Transcript::kCapacity + 10;
    for (size_t i = 0; i < total; ++i)
        t.add(request(i, "line" + std::to_string(i % 24 + 1), "screen " + std::to_string(i)));
    t.flush();

    EXPECT_EQ(t.entries().size(), Transcript::kCapacity);
    EXPECT_EQ(t.dropped(), 10u);
    EXPECT_EQ(t.entries().front().answer, "screen 10");
    EXPECT_EQ(lines, total);
    EXPECT_EQ(t.text().rfind("(10 earlier entries dropped", 0), 0u) << "the text says what it lacks";
}

TEST(Transcript, AClearStillHandsTheFoldedLineToTheSink)
{
    Transcript t;
    std::string file;
    t.setSink([&](const std::string& line) { file += line; });
    t.add(request(10, "Status", "BUSY"));
    t.add(request(20, "Status", "BUSY"));
    t.clear();
    t.add(request(30, "Status", "BUSY"));
    t.flush();
    EXPECT_EQ(file, "10 ms  request System Status -> data \"BUSY\" (2 times, the last at 20 ms)\n"
                    "30 ms  request System Status -> data \"BUSY\"\n");
}

}  // namespace

TEST(Transcript, ACommandSentTwiceStaysTwoEntries)
{
    Transcript t;
    t.add({10, "execute", "System", {}, "[EXECUTE(.np)]", "ack", {}, false});
    t.add({20, "execute", "System", {}, "[EXECUTE(.np)]", "ack", {}, false});
    ASSERT_EQ(t.entries().size(), 2u);
    EXPECT_EQ(t.entries()[1].count, 1u);
}
