/*
 * Exercises the global heap calls from inside a task of a fresh Machine, comparing handles,
 * contents and the machine's live count of blocks after each step. The last test needs no machine:
 * it feeds an EventLog directly and reads the stored fields back.
 */
#include "platform/kernel/kernel.h"
#include "platform/kernel/machine.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>

using namespace platform;

TEST(GlobalMemory, BlocksAreCountedAndKeepTheirDataAcrossReAlloc)
{
    Machine m;
    m.run("main", [&] {
        // With 301 bytes, p[300] below is the last byte of the block, so it shows that zeroing
        // reaches the end.
        HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT | GMEM_SHARE, 301);
        ASSERT_NE(h, 0);
        EXPECT_EQ(m.accounting().live(Counted::Global), 1);
        auto* p = static_cast<char*>(GlobalLock(h));
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p[300], 0);
        std::strcpy(p, "status");
        EXPECT_EQ(GlobalHandle(p + 3), h);
        EXPECT_EQ(GlobalUnlock(h), FALSE);  // lock count back to zero
        // The handle is taken anew from the result and the block locked again, because neither the
        // old handle nor p may be relied on after a resize.
        h = GlobalReAlloc(h, 1000, GMEM_MOVEABLE);
        ASSERT_NE(h, 0);
        EXPECT_EQ(GlobalSize(h), 1000u);
        EXPECT_STREQ(static_cast<char*>(GlobalLock(h)), "status");
        GlobalUnlock(h);
        EXPECT_EQ(GlobalFree(h), 0);
        // GlobalFree answers 0 on success and the handle itself on refusal.
        EXPECT_EQ(GlobalFree(h), h) << "a stale handle is refused";
        EXPECT_EQ(GlobalLock(h), nullptr);
        EXPECT_EQ(m.accounting().live(Counted::Global), 0);
    });
}

TEST(GlobalMemory, TheNthAllocationFailsWhenAsked)
{
    Machine m;
    m.run("main", [&] {
        // The fault hits the third allocation only: a and b succeed, c is 0, d succeeds again,
        // which leaves three live blocks.
        m.faults().failGlobalAllocation(3);
        HGLOBAL a = GlobalAlloc(GHND, 10), b = GlobalAlloc(GHND, 10), c = GlobalAlloc(GHND, 10),
                d = GlobalAlloc(GHND, 10);
        EXPECT_NE(a, 0);
        EXPECT_NE(b, 0);
        EXPECT_EQ(c, 0);
        EXPECT_NE(d, 0);
        EXPECT_EQ(m.accounting().live(Counted::Global), 3);
        for (HGLOBAL h : {a, b, d})
            GlobalFree(h);
    });
}

TEST(GlobalMemory, FreedHandleNumbersComeBackOnlyLate)
{
    Machine m;
    m.run("main", [&] {
        HGLOBAL first = GlobalAlloc(GHND, 4);
        GlobalFree(first);
        std::set<HGLOBAL> seen;
        for (int i = 0; i < 20; ++i) {
            HGLOBAL h = GlobalAlloc(GHND, 4);
            seen.insert(h);
            GlobalFree(h);
        }
        EXPECT_EQ(seen.count(first), 0u);
    });
}

TEST(GlobalMemory, ATasksOwnBlocksGoWithItButSharedOnesStay)
{
    Machine m;
    m.run("main", [&] {
        bool done = false;
        m.startTask("program", [&] {
            GlobalAlloc(GHND, 10);
            GlobalAlloc(GHND | GMEM_SHARE, 10);
            done = true;
        });
        // The wait ends once done is set, and the Yield gives the task's end a turn before
        // counting. Of its two blocks only the GMEM_SHARE one remains.
        m.scheduler().wait(TaskState::Message, "program", [&] { return done; });
        Yield();
        EXPECT_EQ(m.accounting().live(Counted::Global), 1);
    });
}

TEST(EventLog, SecretsAreStoredMasked)
{
    EventLog log;
    log.record({"dde", {{"data", "[SIGNON(ABCD1234,client)]"}}});
    // Registered in lower case yet masked in upper-case text below, so matching ignores case.
    log.addSecret("abcd1234");
    log.addSecret("ab");  // too short to be told from ordinary text
    log.record({"dde", {{"data", "[SIGNON(ABCD1234,client)]"}, {"item", "LogonID"}, {"answer", "abcd1234"}}});
    EXPECT_EQ(log.events()[0].get("data"), "[SIGNON(ABCD1234,client)]") << "earlier events are as recorded";
    EXPECT_EQ(log.events()[1].get("data"), "[SIGNON(********,client)]");
    EXPECT_EQ(log.events()[1].get("answer"), "********");
    EXPECT_EQ(log.events()[1].get("item"), "LogonID");
}
