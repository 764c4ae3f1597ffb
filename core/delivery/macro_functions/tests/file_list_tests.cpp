// DGETFILES and DGETFILENAMES as a macro calls them: the listed directory,
// the names in the order found, the list's memory and its failures.
#include "core/delivery/macro_functions/tests/macro_library.h"

#include "platform/kernel/dos.h"
#include "platform/kernel/kernel.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

using namespace core::tests;
using namespace core::macro::tests;

namespace {

// A failed create is reported but ends only this helper, because a fatal assertion returns from
// the function it stands in; the calling test goes on.
void writeFile(const std::string& path, const char* text = "x")
{
    const HFILE file = _lcreat(path.c_str(), 0);
    ASSERT_NE(file, HFILE_ERROR) << path;
    _lwrite(file, text, static_cast<UINT>(std::strlen(text)));
    _lclose(file);
}

// C:\DOCS with A.TXT, B.TXT, C.DOC and the sub-directory SUB with D.TXT.
void makeDocuments()
{
    crt::_mkdir("C:\\DOCS");
    crt::_mkdir("C:\\DOCS\\SUB");
    // B.TXT is created before A.TXT, so a listing that merely followed the order of creation would
    // fail the tests that expect A.TXT as file 1.
    for (const char* name : {"C:\\DOCS\\B.TXT", "C:\\DOCS\\A.TXT", "C:\\DOCS\\C.DOC", "C:\\DOCS\\SUB\\D.TXT"})
        writeFile(name);
}

// Tests compare this with a reading they took earlier and not with a fixed number, so blocks that
// belong to something else do not disturb them.
int liveBlocks(QuiraVkMachine& m) { return m.machine.accounting().live(platform::Counted::Global); }

}  // namespace

TEST(FileList, ListsTheOrdinaryFilesOfThePatternsDirectory)
{
    struct Row {
        const char* currentDirectory;
        const char* pattern;
        int16_t count;
        std::vector<std::string> paths;
    };
    const Row rows[] = {
        {"C:\\", "C:\\DOCS\\*.TXT", 2, {"C:\\DOCS\\A.TXT", "C:\\DOCS\\B.TXT"}},
        {"C:\\", "C:\\DOCS\\*.*", 3, {"C:\\DOCS\\A.TXT", "C:\\DOCS\\B.TXT", "C:\\DOCS\\C.DOC"}},
        {"C:\\", "c:\\docs\\a.txt", 1, {"c:\\docs\\A.TXT"}},
        {"C:\\WINDOWS", "\\DOCS\\*.DOC", 1, {"C:\\DOCS\\C.DOC"}},
        {"C:\\DOCS", "*.TXT", 2, {"C:\\DOCS\\A.TXT", "C:\\DOCS\\B.TXT"}},
        {"C:\\DOCS", "SUB\\*.*", 1, {"C:\\DOCS\\SUB\\D.TXT"}},
        {"C:\\DOCS\\SUB", "..\\*.DOC", 1, {"C:\\DOCS\\SUB\\..\\C.DOC"}},
        {"C:\\DOCS", "C:*.DOC", 1, {"C:\\DOCS\\C.DOC"}},
        {"C:\\DOCS", "D:*.TXT", 1, {"D:\\X.TXT"}},
        {"C:\\DOCS", "d:\\*.TXT", 1, {"d:\\X.TXT"}},
        {"C:\\", "C:\\DOCS\\*.XYZ", 0, {}},
        {"C:\\", "C:\\NOWHERE\\*.*", 0, {}},
        {"C:\\DOCS", "", 0, {}},
        {"C:\\DOCS", nullptr, 0, {}},
    };
    QuiraVkMachine m;
    m.run([&](const LoadedLibrary& lib) {
        MacroLibrary macro{lib};
        makeDocuments();
        // The drive must be mapped before X.TXT can be written to it. No row changes the current
        // directory of D:, so D:*.TXT is looked for in its root.
        m.machine.dos().mapDrive('D', m.machine.root() / "d");
        writeFile("D:\\X.TXT");
        for (const auto& row : rows) {
            crt::_chdir(row.currentDirectory);
            const std::string what = std::string("pattern \"") + textOf(row.pattern) + "\" in " + row.currentDirectory;
            EXPECT_EQ(macro.getFiles(row.pattern), row.count) << what;
            for (size_t i = 0; i < row.paths.size(); ++i)
                EXPECT_EQ(macro.fileName(static_cast<int16_t>(i + 1)), row.paths[i]) << what << ", file " << i + 1;
            // For a row without files this asks for file 1, so it also shows that the list of an
            // earlier row is gone.
            EXPECT_EQ(macro.fileName(static_cast<int16_t>(row.paths.size() + 1)), "") << what << ": one past the end";
            EXPECT_EQ(lib.state().delivery.macroFunctions.fileList.exists(), row.count > 0) << what;
        }
        macro.fileName(-1);
    });
}

TEST(FileList, AnswersNamesUntilANegativeNumberFreesTheList)
{
    QuiraVkMachine m;
    m.run([&](const LoadedLibrary& lib) {
        MacroLibrary macro{lib};
        makeDocuments();
        EXPECT_EQ(macro.fileName(1), "") << "no list yet";
        const int before = liveBlocks(m);
        ASSERT_EQ(macro.getFiles("C:\\DOCS\\*.*"), 3);
        EXPECT_EQ(liveBlocks(m), before + 1) << "one block holds the list";
        ASSERT_EQ(macro.getFiles("C:\\DOCS\\*.TXT"), 2);
        EXPECT_EQ(liveBlocks(m), before + 1) << "a new list replaces the old one";
        struct Row {
            int16_t n;
            const char* path;
        };
        // The list holds two names by now: 3 is one past the end, 0 lies below the first number
        // and 32767 is the largest an int16_t can carry.
        const Row rows[] = {{2, "C:\\DOCS\\B.TXT"}, {1, "C:\\DOCS\\A.TXT"}, {3, ""}, {0, ""}, {32767, ""}};
        for (const auto& row : rows)
            EXPECT_EQ(macro.fileName(row.n), row.path) << "file " << row.n;
        EXPECT_EQ(macro.fileName(-1), "");
        EXPECT_EQ(liveBlocks(m), before) << "a negative number frees the list";
        EXPECT_EQ(macro.fileName(1), "") << "and the names are gone";
        EXPECT_EQ(macro.fileName(-5), "") << "freeing no list is harmless";
        ASSERT_EQ(macro.getFiles("C:\\DOCS\\*.TXT"), 2);
        EXPECT_EQ(macro.getFiles("C:\\DOCS\\*.XYZ"), 0);
        EXPECT_EQ(liveBlocks(m), before) << "a search that finds nothing frees the old list and keeps none";
    });
}

TEST(FileList, KeepsCountDirectoryAndNamesInOneShareableMovableBlock)
{
    QuiraVkMachine m;
    m.run([&](const LoadedLibrary& lib) {
        MacroLibrary macro{lib};
        makeDocuments();
        ASSERT_EQ(macro.getFiles("C:\\DOCS\\*.*"), 3);
        const HGLOBAL block = lib.state().delivery.macroFunctions.fileList.handle();
        ASSERT_NE(block, 0);
        // GlobalFlags carries the lock count in its low byte, so equality with GMEM_SHARE alone
        // also proves a count of zero.
        EXPECT_EQ(GlobalFlags(block), GMEM_SHARE) << "shareable and unlocked between calls";
        // The layout is a two-byte count, low byte first, then the directory with its final
        // backslash, then the names, each text ending in a null. The literal is split after \x00
        // because the C of the drive is a hexadecimal digit and would be read into the escape.
        // With the literal's own closing null, which ends C.DOC, the size is 2 + 9 + 3 * 6 = 29
        // bytes.
        const char expected[] = "\x03\x00"
                                "C:\\DOCS\\\0A.TXT\0B.TXT\0C.DOC";
        ASSERT_EQ(GlobalSize(block), sizeof expected);
        const char* bytes = static_cast<const char*>(GlobalLock(block));
        EXPECT_EQ(std::string(bytes, sizeof expected), std::string(expected, sizeof expected));
        GlobalUnlock(block);
        macro.fileName(-1);
    });
}

TEST(FileList, RunningOutOfMemoryAnswersMinusTwoAndKeepsNoList)
{
    struct Row {
        int failingAllocation;  // 1: the block with the first name; 3: growing it for the third
        int16_t result;
    };
    // The three files of *.* take one allocation each, so failures 1 to 3 hit the listing and a
    // failure set for the fourth is not reached.
    const Row rows[] = {{1, -2}, {2, -2}, {3, -2}, {4, 3}};
    QuiraVkMachine m;
    m.run([&](const LoadedLibrary& lib) {
        MacroLibrary macro{lib};
        makeDocuments();
        for (const auto& row : rows) {
            ASSERT_EQ(macro.getFiles("C:\\DOCS\\*.TXT"), 2) << "an old list to replace";
            // Leaves out the old list, which must be gone whether the new listing succeeds or
            // fails.
            const int before = liveBlocks(m) - 1;
            m.machine.faults().failGlobalAllocation(row.failingAllocation);
            EXPECT_EQ(macro.getFiles("C:\\DOCS\\*.*"), row.result) << "allocation " << row.failingAllocation;
            // Withdraws the fault, which the row for allocation 4 has not used up, before anything
            // else allocates.
            m.machine.faults().failGlobalAllocation(0);
            const bool listed = row.result > 0;
            EXPECT_EQ(lib.state().delivery.macroFunctions.fileList.exists(), listed)
                << "allocation " << row.failingAllocation;
            EXPECT_EQ(liveBlocks(m), before + (listed ? 1 : 0)) << "allocation " << row.failingAllocation;
            EXPECT_EQ(macro.fileName(1), listed ? "C:\\DOCS\\A.TXT" : "") << "allocation " << row.failingAllocation;
        }
        EXPECT_EQ(macro.getFiles("C:\\DOCS\\*.*"), 3) << "the next listing has its memory";
        macro.fileName(-1);
    });
}

TEST(FileList, CutsLongDirectoriesAndPathsWithoutOverrunning)
{
    // Five directories of 57 characters each below C:\ (292 characters with
    // the drive), the last of which holds one file.
    QuiraVkMachine m;
    m.run([&](const LoadedLibrary& lib) {
        MacroLibrary macro{lib};
        std::string deep = "C:";
        for (char c : std::string("PQRST")) {
            // Each round adds a backslash and 57 characters, so the path grows to 60, 118, 176,
            // 234 and 292.
            deep += "\\" + std::string(57, c);
            ASSERT_EQ(crt::_mkdir(deep.c_str()), 0) << deep.size();
        }
        writeFile(deep + "\\LONGNAME.TXT");
        ASSERT_EQ(macro.getFiles((deep + "\\*").c_str()), 1);
        const std::string path = macro.fileName(1);
        // The whole path has 292 + 13 = 305 characters, so the answer ends in \LONGNAM.
        EXPECT_EQ(path, (deep + "\\LONGNAME.TXT").substr(0, 300)) << "the full path is cut to 300 characters";

        // From inside the deep directory, a relative pattern of 290
        // characters makes a directory longer than any buffer would hold.
        ASSERT_EQ(crt::_chdir(deep.c_str()), 0);
        // 286 + 4 = 290 characters keep the pattern itself under 300, while the directory would
        // come to 292 + 1 + 286 = 579.
        const std::string relative = std::string(286, 'X') + "\\*.*";
        EXPECT_EQ(macro.getFiles(relative.c_str()), 0);
        EXPECT_EQ(macro.getFiles(std::string(400, '*').c_str()), 1) << "a pattern is used up to 300 characters";
        EXPECT_EQ(macro.fileName(1).substr(0, deep.size()), deep);
        EXPECT_EQ(macro.fileName(1).size(), 300u);
        macro.fileName(-1);
        crt::_chdir("C:\\");
    });
}

TEST(FileList, GoesWithTheLibrary)
{
    QuiraVkMachine m;
    // Runs on the machine directly instead of through m.run, because the test has to load and free
    // the library itself.
    m.machine.run("macro", [&] {
        makeDocuments();
        const int before = liveBlocks(m);
        const HINSTANCE library = LoadLibrary("QUIRA-VK.DLL");
        ASSERT_GE(library, 32);
        auto getFiles = reinterpret_cast<int16_t (*)(const char*)>(GetProcAddress(library, "DGETFILES"));
        ASSERT_NE(getFiles, nullptr);
        // No negative number follows, so the list still exists when the library goes.
        EXPECT_EQ(getFiles("C:\\DOCS\\*.*"), 3);
        FreeLibrary(library);
        EXPECT_EQ(liveBlocks(m), before) << "the library's exit frees its file list";
    });
}
