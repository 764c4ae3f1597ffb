// Host paths a script may write: inside the output folder only.
#include "host/lua/output_folder.h"

#include <gtest/gtest.h>

#include <random>

TEST(OutputFolder, PathsThatLeadOutAreRefused)
{
    // The random suffix keeps runs at the same time out of each other's folders.
    std::random_device rd;
    auto top = std::filesystem::temp_directory_path() / ("tessaline-out-test-" + std::to_string(rd()));
    auto folder = top / "out";
    std::filesystem::create_directories(folder / "sub");
    std::filesystem::create_directories(top / "elsewhere");
    std::filesystem::create_directory_symlink(top / "elsewhere", folder / "link-out");
    // The target is not created, so this link dangles; it must be refused even though nothing
    // exists behind it.
    std::filesystem::create_symlink(top / "victim.txt", folder / "file-link.png");
    std::filesystem::create_directory_symlink(folder / "sub", folder / "link-in");
    struct Row {
        std::string path;
        bool taken;
    };
    // What counts is where a path ends up, not how it is spelled: "sub/../shot.png" stays inside,
    // while "sub/../../shot.png" climbs to the parent. A link is judged by its target, so link-in
    // passes and link-out does not.
    const Row rows[] = {
        {"shot.png", true},
        {"sub/shot.png", true},
        {(folder / "shot.png").string(), true},
        {"link-in/shot.png", true},
        {"sub/../shot.png", true},
        {"../shot.png", false},
        {"sub/../../shot.png", false},
        {(top / "shot.png").string(), false},
        {"/etc/passwd", false},
        {"link-out/shot.png", false},
        {"file-link.png", false},
        {".", false},
        {"", false},
    };
    for (const Row& row : rows) {
        std::string why;
        auto path = host::pathInOutputFolder(folder, row.path, why);
        EXPECT_EQ(path.has_value(), row.taken) << row.path << ": " << why;
        if (!row.taken) {
            // A refusal has to come with a reason.
            EXPECT_FALSE(why.empty()) << row.path;
        }
    }
    std::filesystem::remove_all(top);
}
