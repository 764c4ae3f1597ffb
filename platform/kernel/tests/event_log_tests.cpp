/*
 * Covers a log that keeps a bounded number of recent events while a sink receives each one as it
 * is recorded. The tests turn events into lines inside the sink, so they see the stream and the
 * kept list side by side.
 */
#include "platform/kernel/event_log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using platform::EventLog;
using platform::LoggedEvent;

LoggedEvent numbered(size_t i) { return {"dde", {{"n", std::to_string(i)}}}; }

TEST(EventLog, KeepsTheLatestEventsCountsTheDroppedAndStreamsThemAll)
{
    EventLog log;
    std::vector<std::string> streamed;
    log.setSink([&](const LoggedEvent& e) { streamed.push_back(platform::eventLine(e)); });
    // With 25 events too many, numbers 0 to 24 are pushed out and 25 becomes the oldest one kept.
    const size_t total = EventLog::kCapacity + 25;
    for (size_t i = 0; i < total; ++i)
        log.record(numbered(i));

    EXPECT_EQ(log.events().size(), EventLog::kCapacity);
    EXPECT_EQ(log.dropped(), 25u);
    EXPECT_EQ(log.recorded(), total);
    EXPECT_EQ(log.events().front().get("n"), "25") << "the oldest go first";
    EXPECT_EQ(log.events().back().get("n"), std::to_string(total - 1));
    ASSERT_EQ(streamed.size(), total) << "the sink has every event, dropped or not";
    EXPECT_EQ(streamed.front(), "dde n=\"0\"");

    log.clear();
    EXPECT_TRUE(log.events().empty());
    EXPECT_EQ(log.dropped(), 25u) << "a clear is not a drop";
}

TEST(EventLog, AStreamedLineMasksSecretsAndKeepsToOneLine)
{
    EventLog log;
    std::string line;
    log.setSink([&](const LoggedEvent& e) { line = platform::eventLine(e); });
    // The secret is registered before the event is recorded; its six characters come out as six
    // asterisks.
    log.addSecret("KV4471");
    log.record({"dde", {{"item", "LogonID KV4471"}, {"answer", "a \"quoted\" line\r\n"}}});
    EXPECT_EQ(line, "dde item=\"LogonID ******\" answer=\"a \\\"quoted\\\" line\\r\\n\"") << "one event, one line";
}

}  // namespace
