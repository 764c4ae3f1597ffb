#include "host/desktop/wall_pacer.h"

#include <gtest/gtest.h>

#include <vector>

using host::WallPacer;
using namespace std::chrono_literals;

namespace {

// A wall clock that moves only when the pacer sleeps, or when the test
// says the machine spent time computing.
struct FakeWall {
    WallPacer::Clock::time_point now{};
    std::vector<WallPacer::Clock::duration> sleeps;
    WallPacer make(double speed, uint64_t start)
    {
        return WallPacer(
            speed, start, [this] { return now; },
            [this](WallPacer::Clock::time_point until) {
                sleeps.push_back(until - now);
                now = until;
            });
    }
};

}  // namespace

TEST(WallPacer, VirtualTimeWaitsForTheWallClockAtItsSpeed)
{
    struct Row {
        double speed;
        uint64_t target;
        std::chrono::milliseconds slept;
    };
    const Row rows[] = {{1, 1500, 500ms}, {4, 3000, 500ms}, {0.5, 1100, 200ms}};
    for (const Row& r : rows) {
        FakeWall wall;
        WallPacer pacer = wall.make(r.speed, 1000);
        pacer.paceTo(r.target);
        ASSERT_EQ(wall.sleeps.size(), 1u) << r.speed;
        EXPECT_EQ(wall.sleeps[0], r.slept) << "speed " << r.speed;
        pacer.paceTo(r.target);
        EXPECT_EQ(wall.sleeps.size(), 1u) << "a moment already reached costs no sleep";
    }
}

TEST(WallPacer, AMachineThatFellBehindStartsAfreshInsteadOfRushing)
{
    FakeWall wall;
    WallPacer pacer = wall.make(1, 0);
    wall.now += 5s;  // a long computation that moved no virtual time
    pacer.paceTo(100);
    EXPECT_TRUE(wall.sleeps.empty());
    pacer.paceTo(400);
    ASSERT_EQ(wall.sleeps.size(), 1u);
    EXPECT_EQ(wall.sleeps[0], 300ms) << "paced from the late moment on";

    FakeWall near;
    WallPacer slightly = near.make(1, 0);
    near.now += 100ms;  // behind, but within what a frame may lag
    slightly.paceTo(50);
    slightly.paceTo(300);
    ASSERT_EQ(near.sleeps.size(), 1u);
    EXPECT_EQ(near.sleeps[0], 200ms) << "the original start still holds";
}
