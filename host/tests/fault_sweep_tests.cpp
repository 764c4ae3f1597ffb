// The allocation-failure sweep: the citation and search roads walked once
// for every global allocation they make, that allocation failing
// (tests/fault_sweep/road.lua judges each outcome).
#include "host/run_command.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <regex>
#include <sstream>

using namespace host;

namespace {

struct RoadRun {
    int exit = 0;
    std::string said;
};

RoadRun walk(const std::string& road, long failing)
{
    const char* source = std::getenv("TESSALINE_SOURCE_DIR");
    RunOptions options;
    options.script = std::string(source ? source : ".") + "/host/tests/fault_sweep/road.lua";
    options.output = std::filesystem::temp_directory_path().string();
    options.args = {road, std::to_string(failing)};
    std::ostringstream out, err;
    RoadRun run;
    run.exit = runCommand(options, out, err);
    run.said = out.str() + err.str();
    return run;
}

}  // namespace

// One road a test, so the two sweeps run side by side (host_tests is sharded).
class FaultSweep : public ::testing::TestWithParam<const char*> {};

TEST_P(FaultSweep, EveryAllocationOfTheRoadEndsAsTheRoadPrescribes)
{
    const std::string road = GetParam();
    RoadRun clean = walk(road, 0);
    ASSERT_EQ(clean.exit, kRunOk) << road << ":\n" << clean.said;
    std::smatch found;
    ASSERT_TRUE(std::regex_search(clean.said, found, std::regex("allocations: ([0-9]+)"))) << clean.said;
    long points = std::stol(found[1]);
    EXPECT_GT(points, 10) << road << ": the road allocates";
    for (long n = 1; n <= points; ++n) {
        RoadRun run = walk(road, n);
        EXPECT_EQ(run.exit, kRunOk) << road << ", allocation " << n << " failing:\n" << run.said;
    }
}

INSTANTIATE_TEST_SUITE_P(CitationAndSearch, FaultSweep, ::testing::Values("citation", "search"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });
