// `tessaline format` on host files: drive mapping and result codes.
#include "formatter/result_codes.h"
#include "host/format_command.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iostream>
#include <sys/stat.h>
#include <random>
#include <sstream>

using namespace host;

namespace {

// Scratch folder that lives as long as the object. A test that stops at a failed ASSERT still
// cleans up, because the macro returns from the test body and the destructor runs.
class HostFolder {
public:
    HostFolder()
    {
        // create_directories accepts a folder that already exists, so keeping tests apart rests on
        // the random number in the name.
        std::random_device rd;
        path_ = std::filesystem::temp_directory_path() / ("tessaline-host-test-" + std::to_string(rd()));
        std::filesystem::create_directories(path_);
    }
    ~HostFolder()
    {
        // The error_code overload reports a failed removal instead of throwing; an exception
        // leaving a destructor would end the whole test program.
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// Reads in binary so that CR LF pairs compare byte for byte. A file that cannot be opened reads as
// an empty string, so a missing output shows up as a text mismatch.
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
    // The two folder names alone give 120 characters, so the input path is over the asserted 79
    // wherever the temporary folder lies.
    auto deep = folder.path() / std::string(60, 'd') / std::string(60, 'e');
    std::filesystem::create_directories(deep);
    // The unnamed stream closes at the end of the statement, so the text is on disk before
    // formatHostFile opens the file.
    std::ofstream(deep / "download.txt", std::ios::binary) << "OPINION: the chain held.\r\n";
    auto elsewhere = folder.path() / std::string(70, 'o');
    std::filesystem::create_directories(elsewhere);
    FormatRequest request;
    request.layout = 1;
    request.documentIdLine = true;
    request.input = (deep / "download.txt").string();
    request.output = (elsewhere / "out.txt").string();
    ASSERT_GT(request.input.size(), 79u);
    EXPECT_EQ(formatHostFile(request), formatter::kSuccess);
    // The ID line shows the drive path the formatter was given, in upper case, and not the long
    // host path.
    EXPECT_EQ(readFile(elsewhere / "out.txt"), "Document ID: E:\\OUT.TXT\r\n \r\nOPINION: the chain held.\r\n\r\n")
        << "the output's folder is drive E: when it differs from the input's";
}

// Each row breaks one start condition and expects its own code back. Only in.txt exists
// beforehand, so every other name in the table is missing or, with the dot, a second spelling of
// it.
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
    // Joining "." keeps the dot in the path, so that row's two strings differ while naming one
    // file; comparing the strings would let it through.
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
        EXPECT_EQ(formatHostFile(request), row.expected) << row.what;
    }
    // Checked once after all rows, because the rows share these two names: something left behind
    // by any of them fails here.
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "nodir")) << "a missing folder is not made";
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "out.txt")) << "failed start checks leave no output";
}

namespace {

// `tessaline format` as the command line runs it: its exit status and what
// it said on standard error.
int formatCommand(const std::vector<std::string>& words, std::string& said)
{
    CLI::App app;
    int exitStatus = -1;
    addFormatCommand(app, exitStatus);
    // CLI11 takes its argument vector back to front. The words {in, out} become {out, in, format},
    // and the subcommand name, pushed last, is read first.
    std::vector<std::string> reversed(words.rbegin(), words.rend());
    reversed.push_back("format");
    std::stringstream captured;
    // While the command runs, std::cerr writes into `captured`, which is how its message reaches
    // the caller through `said`.
    std::streambuf* old = std::cerr.rdbuf(captured.rdbuf());
    app.parse(reversed);
    std::cerr.rdbuf(old);
    said = captured.str();
    return exitStatus;
}

}  // namespace

// Goes through the command line to check both the status and the wording: a FIFO and a folder as
// input share kCannotOpen, and only the message tells them apart.
TEST(FormatCommand, RefusesOutputsThatAreTheInputAndInputsThatAreNoFiles)
{
    HostFolder folder;
    const std::string text = "OPINION: the ferry rule.\r\n";
    auto input = folder.path() / "in.txt";
    std::ofstream(input, std::ios::binary) << text;
    // The links reach the input in different ways. A symbolic link resolves to the input's path,
    // but a hard link is an equal name with nothing to resolve, so comparing resolved paths would
    // miss it. The link in `other` has a different parent folder as well.
    std::filesystem::create_symlink(input, folder.path() / "soft.txt");
    std::filesystem::create_hard_link(input, folder.path() / "hard.txt");
    std::filesystem::create_directories(folder.path() / "other");
    std::filesystem::create_symlink(input, folder.path() / "other" / "far.txt");
    auto fifo = folder.path() / "pipe";
    // Nothing opens the other end of this FIFO, so a plain blocking open of it would wait forever.
    // The refusal has to come before the open, or the test hangs.
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    struct Row {
        const char* what;
        std::string input;
        std::string output;
        int expected;
        const char* said;
    };
    // /dev/zero never reaches an end of file, so a command that began to read it as a document
    // would not finish.
    const Row rows[] = {
        {"a symbolic link to the input", input.string(), (folder.path() / "soft.txt").string(), formatter::kSameName,
         "same file"},
        {"a hard link to the input", input.string(), (folder.path() / "hard.txt").string(), formatter::kSameName,
         "same file"},
        {"a link in another folder", input.string(), (folder.path() / "other" / "far.txt").string(),
         formatter::kSameName, "same file"},
        {"a FIFO as input", fifo.string(), (folder.path() / "out.txt").string(), formatter::kCannotOpen,
         "is not a regular file"},
        {"/dev/zero as input", "/dev/zero", (folder.path() / "out.txt").string(), formatter::kCannotOpen,
         "is not a regular file"},
        {"a folder as input", folder.path().string(), (folder.path() / "out.txt").string(), formatter::kCannotOpen,
         "is a folder"},
        {"a FIFO as output", input.string(), fifo.string(), formatter::kOutputUnusable, "is not a regular file"},
        {"/dev/null as output", input.string(), "/dev/null", formatter::kOutputUnusable, "is not a regular file"},
    };
    for (const Row& row : rows) {
        std::string said;
        EXPECT_EQ(formatCommand({row.input, row.output}, said), row.expected) << row.what;
        EXPECT_NE(said.find(row.said), std::string::npos) << row.what << ": " << said;
        // Read again after every row, since opening one of the links for writing would truncate
        // the input itself.
        EXPECT_EQ(readFile(input), text) << row.what << ": the input is kept";
    }
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "out.txt"));
}
