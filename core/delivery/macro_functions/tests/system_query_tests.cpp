// DWINDIR, DDLLVERSION and DGETAPPFILE as a macro calls them.
#include "core/delivery/macro_functions/tests/macro_library.h"

#include "platform/kernel/dos.h"
#include "platform/kernel/kernel.h"

#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <string>

using namespace core::tests;
using namespace core::macro::tests;

namespace {

bool fileExists(const char* path)
{
    // OF_EXIST opens the file and closes it again at once, so this probe leaves no handle behind
    // and does not disturb the count of live files checked below.
    OFSTRUCT of{};
    return OpenFile(path, &of, OF_EXIST) != HFILE_ERROR;
}

std::string fileText(const char* path)
{
    // A file that is not there reads as "(missing)", so a comparison can tell it from an empty
    // one.
    const HFILE file = _lopen(path, READ);
    if (file == HFILE_ERROR)
        return "(missing)";
    // The buffer is zero-filled and its last byte is never read into, so the text is terminated
    // after at most 63 characters.
    char buffer[64] = {};
    _lread(file, buffer, sizeof buffer - 1);
    _lclose(file);
    return buffer;
}

}  // namespace

TEST(WindowsDirectories, AnswerTheWindowsAndSystemDirectoriesInUpperCase)
{
    struct Row {
        int16_t kind;
        const char* directory;
    };
    // Kind 2 has its own test because its answer depends on TEMP and on the disk. Kinds without a
    // directory answer an empty text, at both ends of the range too.
    const Row rows[] = {{1, "C:\\WINDOWS"}, {3, "C:\\WINDOWS\\SYSTEM"}, {0, ""}, {4, ""}, {-1, ""}, {32767, ""}};
    QuiraVkMachine m;
    m.run([&](const LoadedLibrary& lib) {
        MacroLibrary macro{lib};
        for (const auto& row : rows)
            EXPECT_EQ(macro.winDir(row.kind), row.directory) << "kind " << row.kind;
    });
}

TEST(WindowsDirectories, FindTheTemporaryDirectoryByMakingAFileThere)
{
    struct Row {
        const char* name;
        std::optional<std::string> temp;  // nullopt: no TEMP variable
        const char* unwritable;           // a path that refuses new files, or null
        const char* directory;
    };
    // The last row names a directory that exists but refuses the trial file itself, so only making
    // the file can reveal it. Both that and a missing directory fall back to the root of drive C.
    const Row rows[] = {
        {"TEMP names a directory", "C:\\TEMP", nullptr, "C:\\TEMP"},
        {"in lower case", "c:\\work\\tmp", nullptr, "C:\\WORK\\TMP"},
        {"a drive's root", "C:\\", nullptr, "C:\\"},
        {"a missing directory", "C:\\NOWHERE", nullptr, "C:\\"},
        {"no TEMP", std::nullopt, nullptr, "C:\\"},
        {"a directory without room", "C:\\WORK\\TMP", "C:\\WORK\\TMP\\~SJS0001.TMP", "C:\\"},
    };
    QuiraVkMachine m;
    m.run([&](const LoadedLibrary& lib) {
        MacroLibrary macro{lib};
        // One call makes one level, so C:\WORK has to come first. C:\NOWHERE is deliberately not
        // made.
        crt::_mkdir("C:\\WORK");
        crt::_mkdir("C:\\WORK\\TMP");
        for (const auto& row : rows) {
            // The environment outlives a row, so each row either sets TEMP or removes what the row
            // before it left.
            if (row.temp)
                m.machine.dos().setenv("TEMP", *row.temp);
            else
                m.machine.dos().unsetenv("TEMP");
            // The fault covers just the call under test and is lifted right after it.
            if (row.unwritable)
                m.machine.faults().makeUnwritable(row.unwritable);
            EXPECT_EQ(macro.winDir(2), row.directory) << row.name;
            if (row.unwritable)
                m.machine.faults().makeWritable(row.unwritable);
            // A backslash is put in only where the directory does not end with one: "C:\" gives
            // "C:\~SJS0001.TMP" and "C:\TEMP" gives "C:\TEMP\~SJS0001.TMP". No row expects an
            // empty directory, so the index of the last character is valid.
            const std::string left = std::string(row.directory) +
                                     (row.directory[std::strlen(row.directory) - 1] == '\\' ? "" : "\\") +
                                     "~SJS0001.TMP";
            EXPECT_FALSE(fileExists(left.c_str())) << row.name << ": the trial file stays behind";
        }
        // A handle leaked by any row would still be counted here.
        EXPECT_EQ(m.machine.accounting().live(platform::Counted::File), 0) << "a file was left open";
    });
}

TEST(WindowsDirectories, LeaveAFileThatAlreadyHasTheTrialName)
{
    QuiraVkMachine m;
    m.run([&](const LoadedLibrary& lib) {
        MacroLibrary macro{lib};
        // The name is taken before the search, in the directory that TEMP names on a fresh
        // machine. The search has to accept the directory and keep its hands off the file.
        const HFILE file = _lcreat("C:\\TEMP\\~SJS0001.TMP", 0);
        ASSERT_NE(file, HFILE_ERROR);
        // Nine bytes are the text without its terminator.
        _lwrite(file, "someone's", 9);
        _lclose(file);
        EXPECT_EQ(macro.winDir(2), "C:\\TEMP");
        EXPECT_EQ(fileText("C:\\TEMP\\~SJS0001.TMP"), "someone's");
    });
}

TEST(LibraryVersion, AnswersInTheBufferItSharesWithTheSessionInfo)
{
    QuiraVkMachine m;
    m.run([&](const LoadedLibrary& lib) {
        MacroLibrary macro{lib};
        auto version = macro.proc<const char* (*)()>("DDLLVERSION");
        const char* answer = version();
        EXPECT_STREQ(answer, "QUIRA-MERVA Tessaline Version 4.0");
        // The next check compares addresses, not characters. The one after it reads through the
        // first pointer and sees the second answer, so a caller has to copy a text before it calls
        // again.
        const char* info = lib.proc<InfoProc>("QUIRAINFO")(0, 12);
        EXPECT_EQ(info, answer) << "one buffer serves both";
        EXPECT_STREQ(answer, "4.0") << "so QUIRAINFO's answer overwrote it";
        EXPECT_STREQ(version(), "QUIRA-MERVA Tessaline Version 4.0");
    });
}

TEST(ApplicationFile, AnswersTheFileOfALoadedModule)
{
    struct Row {
        const char* module;
        const char* path;
    };
    // Case does not matter, but the whole name does: "QUIRA" finds nothing although QUIRA-VK is
    // loaded. Null, empty and unknown names all answer an empty text.
    const Row rows[] = {
        {"QUIRA-VK", "C:\\WINDOWS\\SYSTEM\\QUIRA-VK.DLL"},
        {"tabsheet", "C:\\WINDOWS\\SYSTEM\\TABSHEET.DLL"},
        {"QUIRA", ""},
        {"NOSUCH", ""},
        {"", ""},
        {nullptr, ""},
    };
    QuiraVkMachine m;
    m.run([&](const LoadedLibrary& lib) {
        MacroLibrary macro{lib};
        for (const auto& row : rows)
            EXPECT_EQ(macro.appFile(row.module), row.path) << "module \"" << textOf(row.module) << "\"";
    });
}
