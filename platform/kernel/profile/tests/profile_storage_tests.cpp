/*
 * Checks how writes replace a profile file on disk and what remains when a step fails. Fault hooks
 * stop a write at a chosen step or record the steps, and the folder listing then shows whether a
 * temporary file stayed behind. Other tests put a folder, a FIFO, a symbolic link or a restricted
 * mode in the way, using real file system objects. The last test reads files directly and checks
 * the three read statuses.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/kernel/profile/profile.h"
#include "platform/kernel/profile/profile_storage.h"
#include "platform/kernel/profile/tests/profile_test_files.h"

namespace platform::profile {
namespace {

using testing::ProfileFileTest;

// Failed writes must leave exactly these bytes, and the value 5 differs from the 15 the tests try
// to write.
const std::string kOriginal = "[Options]\r\nTimeout=5\r\n";

const char* stepName(WriteStep step)
{
    // There is no default case, so a compiler can warn when a new step is not named here. The
    // return after the switch serves values outside the enumerators.
    switch (step) {
    case WriteStep::CreateTemporary: return "create temporary";
    case WriteStep::WriteData: return "write data";
    case WriteStep::Flush: return "flush";
    case WriteStep::Replace: return "replace";
    }
    return "?";
}

class ProfileStorage : public ProfileFileTest {};

TEST_F(ProfileStorage, AFailedStepLeavesTheOldFileAndNoLeftovers)
{
    for (const auto step : {WriteStep::CreateTemporary, WriteStep::WriteData, WriteStep::Flush, WriteStep::Replace}) {
        const auto path = file();
        // Written anew for each step, so one round cannot hide damage done by the round before.
        put(path, kOriginal);
        std::vector<WriteStep> seen;
        // Records each step before deciding, so the failing step is in the list too and must be
        // its last entry.
        const WriteFaultHook failAtStep = [&](WriteStep s) {
            seen.push_back(s);
            return s == step;
        };
        const auto result = write(path, "Options", "Timeout", "15", failAtStep);
        EXPECT_FALSE(result.ok) << stepName(step);
        EXPECT_NE(result.error.find(path.string()), std::string::npos) << stepName(step) << ": " << result.error;
        EXPECT_EQ(seen.back(), step) << "steps went on after the failure at " << stepName(step);
        EXPECT_EQ(contents(path), kOriginal) << stepName(step);
        // The listing puts a blank after each name, so this text means the profile is the only
        // entry in the folder.
        EXPECT_EQ(listing(), "TEST.INI ") << stepName(step);
        EXPECT_EQ(getInt(path, "Options", "Timeout", 0), 5) << stepName(step);
    }
}

TEST_F(ProfileStorage, AFailedFirstWriteCreatesNoFile)
{
    for (const auto step : {WriteStep::CreateTemporary, WriteStep::WriteData, WriteStep::Flush, WriteStep::Replace}) {
        const auto path = file("NEW.INI");
        // No file exists beforehand, so a failure has to leave the folder empty and not a new,
        // partly written profile.
        EXPECT_FALSE(writeString(path, "s", "k", "v", [step](WriteStep s) { return s == step; })) << stepName(step);
        EXPECT_FALSE(std::filesystem::exists(path)) << stepName(step);
        EXPECT_EQ(listing(), "") << stepName(step);
    }
}

TEST_F(ProfileStorage, ASuccessfulWriteRunsEveryStepAndLeavesOnlyTheFile)
{
    const auto path = file();
    put(path, kOriginal);
    std::vector<WriteStep> seen;
    // Returning false lets each step go on, so the hook only records the order.
    ASSERT_TRUE(writeString(path, "Options", "Timeout", "15", [&](WriteStep s) {
        seen.push_back(s);
        return false;
    }));
    EXPECT_EQ(seen, (std::vector<WriteStep>{WriteStep::CreateTemporary, WriteStep::WriteData, WriteStep::Flush,
                                            WriteStep::Replace}));
    EXPECT_EQ(contents(path), "[Options]\r\nTimeout=15\r\n");
    EXPECT_EQ(listing(), "TEST.INI ");
}

TEST_F(ProfileStorage, TheNextWriteRemovesTheCopiesACrashLeftBehind)
{
    const auto path = file();
    put(path, kOriginal);
    // What a write killed before its rename leaves: whole copies beside the file.
    put(file("TEST.INI.new-a1B2c3"), kOriginal);
    // A leftover is known by the file's own name, ".new-" and six characters. "toolong" has seven
    // and the bare ending none, so both stay, as does the copy that belongs to OTHER.INI.
    put(file("TEST.INI.new-ZZZZZZ"), kOriginal);
    // Not ours: another file's copy, and names of another shape.
    put(file("OTHER.INI.new-a1B2c3"), kOriginal);
    put(file("TEST.INI.new-toolong"), kOriginal);
    put(file("TEST.INI.new-"), kOriginal);
    ASSERT_TRUE(writeString(path, "Options", "Timeout", "15"));
    EXPECT_EQ(contents(path), "[Options]\r\nTimeout=15\r\n");
    EXPECT_EQ(listing(), "OTHER.INI.new-a1B2c3 TEST.INI TEST.INI.new- TEST.INI.new-toolong ");
}

TEST_F(ProfileStorage, APathThatCannotBeCreatedFails)
{
    const auto notADirectory = file("PLAIN.TXT");
    put(notADirectory, "just a file");
    // The parent of this path is a plain file, so nothing can be created below it.
    const auto path = notADirectory / "QUIRA-VK.INI";
    const auto result = write(path, "Options", "Timeout", "5");
    EXPECT_FALSE(result.ok);
    EXPECT_FALSE(result.error.empty());
    EXPECT_EQ(contents(notADirectory), "just a file");

    const auto missingFolder = dir() / "NOFOLDER" / "X.INI";
    EXPECT_FALSE(writeString(missingFolder, "s", "k", "v"));
    // A write does not create missing folders on its way to the file.
    EXPECT_FALSE(std::filesystem::exists(missingFolder.parent_path()));
}

TEST_F(ProfileStorage, AFileThatCannotBeReadIsNotReplaced)
{
    // A folder where the file should be: reads give defaults, writes fail and
    // leave what is there.
    const auto path = file("FOLDER.INI");
    // The folder exists but cannot be read as a file, so this is a failed read and not a missing
    // file. Treating it as missing would let the write start from empty contents.
    std::filesystem::create_directory(path);
    put(path / "inside.txt", "keep");

    char buffer[8];
    EXPECT_EQ(getString(path, "s", "k", "dflt", buffer, sizeof buffer), 4);
    EXPECT_STREQ(buffer, "dflt");
    const auto result = write(path, "s", "k", "v");
    EXPECT_FALSE(result.ok);
    EXPECT_FALSE(result.error.empty());
    EXPECT_TRUE(std::filesystem::is_directory(path));
    EXPECT_EQ(contents(path / "inside.txt"), "keep");
    EXPECT_EQ(listing(), "FOLDER.INI ");
}

TEST_F(ProfileStorage, SomethingOtherThanAFileIsNeitherReadNorReplaced)
{
    // A FIFO would block a plain open and could be renamed over, even by root.
    const auto path = file("PIPE.INI");
    ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0);
    char buffer[8];
    EXPECT_EQ(getString(path, "s", "k", "dflt", buffer, sizeof buffer), 4);
    const auto result = write(path, "s", "k", "v");
    EXPECT_FALSE(result.ok);
    // The text of the message matters here: it shows the write was refused for the kind of file
    // and not for some later error.
    EXPECT_NE(result.error.find("not a regular file"), std::string::npos) << result.error;
    EXPECT_TRUE(std::filesystem::is_fifo(path));
    EXPECT_EQ(listing(), "PIPE.INI ");
}

TEST_F(ProfileStorage, ModeOfTheFileIsKept)
{
    const auto path = file();
    put(path, kOriginal);
    // The rename puts a new file in place of the old one, so the mode does not carry over by
    // itself. Without that step a private profile could become readable by others.
    std::filesystem::permissions(path, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    ASSERT_TRUE(writeString(path, "Options", "Timeout", "6"));
    EXPECT_EQ(std::filesystem::status(path).permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

TEST_F(ProfileStorage, ALinkStaysALinkAndItsTargetChanges)
{
    const auto target = file("REAL.INI");
    const auto link = file("LINK.INI");
    put(target, kOriginal);
    // The link holds only a file name, so it has to be resolved against the link's own folder and
    // not the working directory.
    std::filesystem::create_symlink(target.filename(), link);
    ASSERT_TRUE(writeString(link, "Options", "Timeout", "7"));
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(contents(target), "[Options]\r\nTimeout=7\r\n");
}

TEST_F(ProfileStorage, ReadReportsMissingAndFailed)
{
    EXPECT_EQ(readWholeFile(file("NONE.INI")).status, ReadStatus::Missing);
    // A path below a name that does not exist counts as missing too, not as a failure.
    EXPECT_EQ(readWholeFile(file("NONE.INI") / "below").status, ReadStatus::Missing);
    std::filesystem::create_directory(file("DIR.INI"));
    const auto failed = readWholeFile(file("DIR.INI"));
    EXPECT_EQ(failed.status, ReadStatus::Failed);
    EXPECT_FALSE(failed.error.empty());
    // The length is given because the string would otherwise end at the NUL; reading must return
    // all 3 bytes.
    put(file(), std::string("a\0b", 3));
    const auto read = readWholeFile(file());
    EXPECT_EQ(read.status, ReadStatus::Read);
    EXPECT_EQ(read.bytes, std::string("a\0b", 3));
}

}  // namespace
}  // namespace platform::profile
