// `tessaline run` on what is no script: refused with the usage exit at once,
// never read as an empty script nor waited on.
#include "host/run_command.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <sys/stat.h>

using namespace host;

// Every row must give the usage exit, a message on `err` and nothing on `out`. The FIFO has no
// writer and /dev/zero has no end, so reading either one would hang the test instead of failing
// it.
TEST(RunCommand, RefusesScriptsAndPreludesThatAreNoRegularFiles)
{
    std::random_device rd;
    auto folder = std::filesystem::temp_directory_path() / ("tessaline-run-test-" + std::to_string(rd()));
    std::filesystem::create_directories(folder);
    auto fifo = folder / "pipe.lua";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    // A valid script for the prelude rows, so that only the prelude can be the cause of the
    // refusal. Its output would also betray a run that started before the preludes were checked.
    auto script = folder / "ok.lua";
    std::ofstream(script) << "Print('ran')\n";
    struct Row {
        const char* what;
        std::string script;
        std::vector<std::string> preludes;
        const char* said;
    };
    // The folder prelude looks for the "the prelude: " prefix, which shows that the message says
    // which of the two files was refused.
    const Row rows[] = {
        {"a folder", folder.string(), {}, "is a folder"},
        {"a FIFO", fifo.string(), {}, "is not a regular file"},
        {"a device", "/dev/zero", {}, "is not a regular file"},
        {"a missing script", (folder / "none.lua").string(), {}, "cannot read"},
        {"a prelude that is a folder", script.string(), {folder.string()}, "the prelude: "},
        {"a prelude that is a FIFO", script.string(), {fifo.string()}, "is not a regular file"},
    };
    for (const Row& row : rows) {
        RunOptions options;
        options.script = row.script;
        options.preludes = row.preludes;
        options.bare = true;
        std::ostringstream out, err;
        EXPECT_EQ(runCommand(options, out, err), kRunUsage) << row.what;
        EXPECT_NE(err.str().find(row.said), std::string::npos) << row.what << ": " << err.str();
        EXPECT_EQ(out.str(), "") << row.what;
    }
    std::filesystem::remove_all(folder);
}
