// `tessaline format` on host files: drive mapping and result codes.
#include "formatter/result_codes.h"
#include "host/format_command.h"

#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <sstream>

using namespace host;

namespace {

// A scratch folder for one test, removed when the object goes out of scope, which includes a test
// left early by a failed ASSERT.
class HostFolder {
public:
    HostFolder()
    {
        // The random number in the name keeps test runs at the same time out of each other's
        // folders.
        std::random_device rd;
        path_ = std::filesystem::temp_directory_path() / ("tessaline-host-test-" + std::to_string(rd()));
        std::filesystem::create_directories(path_);
    }
    ~HostFolder()
    {
        // The overload with an error code does not throw on a failed removal, as a destructor must
        // not.
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// Binary mode keeps each "\r\n" as it is for the comparison. A file that cannot be opened reads as
// an empty string, so a missing output shows up as a plain mismatch.
std::string readFile(const std::filesystem::path& p)
{
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

}  // namespace

TEST(FormatCommand, LongHostPathsFitThroughDriveLetters)
{
    HostFolder folder;
    // The two folder names and the slash between them make 121 characters, so the path is past 79
    // wherever the temporary folder lies.
    auto deep = folder.path() / std::string(60, 'd') / std::string(60, 'e');
    std::filesystem::create_directories(deep);
    // The unnamed stream closes at the end of the statement, so the file is complete before the
    // formatter reads it.
    std::ofstream(deep / "download.txt", std::ios::binary) << "OPINION: the chain held.\r\n";
    auto elsewhere = folder.path() / std::string(70, 'o');
    std::filesystem::create_directories(elsewhere);
    FormatRequest request;
    request.layout = 1;
    request.documentIdLine = true;
    request.input = (deep / "download.txt").string();
    request.output = (elsewhere / "out.txt").string();
    // Checks the test's own premise: with a shorter path the success below would prove nothing
    // about long ones.
    ASSERT_GT(request.input.size(), 79u);
    EXPECT_EQ(formatHostFile(request), formatter::kSuccess);
    EXPECT_EQ(readFile(elsewhere / "out.txt"),
              "Document ID: E:\\OUT.TXT\r\n \r\nOPINION: the chain held.\r\n\r\n")
        << "the output's folder is drive E: when it differs from the input's";
}

TEST(FormatCommand, ResultCodesComeBackAsTheyAre)
{
    HostFolder folder;
    auto input = folder.path() / "in.txt";
    std::ofstream(input, std::ios::binary) << "OPINION: x\r\n";
    struct Row {
        const char* what;
        std::string input;
        std::string output;
        int16_t expected;
    };
    // Each row fails before any output is made, which lets all rows share one folder and one
    // output name. The "." in the second spelling gives a path that differs as text but names the
    // same file.
    const Row rows[] = {
        {"missing input", (folder.path() / "none.txt").string(), (folder.path() / "out.txt").string(),
         formatter::kCannotOpen},
        {"missing input folder", (folder.path() / "nodir" / "in.txt").string(), (folder.path() / "out.txt").string(),
         formatter::kCannotOpen},
        {"missing output folder", input.string(), (folder.path() / "nodir" / "out.txt").string(),
         formatter::kOutputUnusable},
        {"the same file", input.string(), input.string(), formatter::kSameName},
        {"the same file by another spelling", input.string(), (folder.path() / "." / "in.txt").string(),
         formatter::kSameName},
        {"empty input name", "", (folder.path() / "out.txt").string(), formatter::kInputNameEmpty},
    };
    for (const Row& row : rows) {
        FormatRequest request;
        request.input = row.input;
        request.output = row.output;
        // EXPECT lets the remaining rows run after a mismatch, and `what` tells which row it was.
        EXPECT_EQ(formatHostFile(request), row.expected) << row.what;
    }
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "nodir")) << "a missing folder is not made";
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "out.txt")) << "failed start checks leave no output";
}
