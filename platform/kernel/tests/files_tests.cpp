/*
 * Exercises the DOS file layer from path names up to the Win16 file calls, directory search and
 * text streams. A DOS path is first made full, then mapped without regard to case to a host file
 * under the machine's root, where the tests prepare or inspect files directly. Failures are
 * checked by their DOS error code as well as by the return value, and the count of live files
 * shows whether handles were given back.
 */
#include "platform/kernel/dos.h"
#include "platform/kernel/tests/host_files.h"
#include "platform/kernel/installation.h"
#include "platform/kernel/kernel.h"
#include "platform/kernel/machine.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <sstream>
#include <sys/stat.h>

using namespace platform;
using platform::testing::hostRead;
using platform::testing::hostWrite;

namespace {

// Installs the kernel's files into a fresh machine before each test body, which gives the tests
// the folders they use, such as C:\TEMP.
class Files : public ::testing::Test {
protected:
    Machine m;
    void SetUp() override { install(m, kernelManifest()); }
};

}  // namespace

TEST_F(Files, PathsResolveAgainstTheCurrentDirectoryWithoutRegardToCase)
{
    m.run("main", [&] {
        Dos& dos = m.dos();
        struct Row {
            const char* in;
            const char* full;
        };
        ASSERT_TRUE(dos.setCurrentDirectory("c:\\windows\\system"));
        // Only the drive letter is put in upper case; the rest keeps the spelling typed. A leading
        // backslash starts at the root of the current drive, while "D:X" starts from the directory
        // of drive D, here its root.
        for (Row r : {Row{"x.ini", "C:\\windows\\system\\x.ini"}, Row{"..\\WIN.INI", "C:\\windows\\WIN.INI"},
                      Row{"\\TEMP\\.\\A.TMP", "C:\\TEMP\\A.TMP"}, Row{"c:/temp/b", "C:\\temp\\b"}, Row{"D:X", "D:\\X"}})
            EXPECT_EQ(dos.fullPath(r.in), r.full) << r.in;
        hostWrite(m, "C:\\WINDOWS\\QUIRA-VK.INI", "[x]\r\n");
        // The host spelling wins over the one asked for, since on a host that minds case only the
        // real name opens the file.
        EXPECT_EQ(*dos.hostPath("c:\\Windows\\quira-vk.ini"), m.root() / "c" / "WINDOWS" / "QUIRA-VK.INI");
    });
}

TEST_F(Files, PathMappingFollowsFilesChangedOnTheHost)
{
    // Each step changes C:\TEMP behind the machine's back and asks for the
    // same DOS name at once. With the folder's times set far back first, the
    // listing kept from the step before is one the mapping trusts, so only
    // the change itself can tell it to look again.
    namespace fs = std::filesystem;
    struct Row {
        const char* removeName;  // host file removed first, or null
        const char* makeName;    // host file made then, or null
        const char* expected;    // the host name C:\TEMP\CASE.TXT maps to
    };
    // The rows build on each other: each one removes what an earlier row made. When no file is
    // left, the mapping falls back to the name as the caller spelled it.
    const Row rows[] = {
        {nullptr, "Case.Txt", "Case.Txt"},
        {"Case.Txt", "cASE.txt", "cASE.txt"},  // renamed to another case
        {"cASE.txt", nullptr, "CASE.TXT"},     // gone: the DOS spelling
        {nullptr, "case.txt", "case.txt"},     // made again
    };
    for (bool settled : {false, true}) {
        // Hides the fixture's machine so that both passes start from an empty drive. Nothing is
        // installed on this one, hence the folder is made by hand.
        Machine m;
        m.run("main", [&] {
            const fs::path temp = m.root() / "c" / "TEMP";
            fs::create_directories(temp);
            for (const Row& r : rows) {
                // Has to come before the lookup below and before the change: the removal or
                // creation then gives the folder a new time, a year later than the one the listing
                // was taken with.
                if (settled)
                    fs::last_write_time(temp, fs::file_time_type::clock::now() - std::chrono::hours(24 * 365));
                m.dos().hostPath("C:\\TEMP\\CASE.TXT");  // the listing a stale mapping would keep
                if (r.removeName)
                    fs::remove(temp / r.removeName);
                if (r.makeName)
                    std::ofstream(temp / r.makeName) << "x";
                EXPECT_EQ(*m.dos().hostPath("C:\\TEMP\\CASE.TXT"), temp / r.expected)
                    << (settled ? "settled folder, " : "fresh folder, ") << "after making "
                    << (r.makeName ? r.makeName : "nothing");
            }
        });
    }
}

TEST_F(Files, OpenFileFollowsItsStyles)
{
    m.run("main", [&] {
        OFSTRUCT of;
        // Filled with a pattern so that the error codes and the path checked below must have been
        // written by the calls.
        std::memset(&of, 0x55, sizeof of);
        EXPECT_EQ(OpenFile("C:\\TEMP\\NONE.TXT", &of, OF_EXIST), HFILE_ERROR);
        EXPECT_EQ(of.nErrCode, kDosFileNotFound);
        // The folder itself is missing here, which has a different code from a missing file in a
        // folder that exists.
        EXPECT_EQ(OpenFile("C:\\NODIR\\NONE.TXT", &of, OF_CREATE), HFILE_ERROR);
        EXPECT_EQ(of.nErrCode, kDosPathNotFound);

        // OF_PARSE only fills in the full path and returns 0; the file need not exist and no
        // handle is opened.
        EXPECT_EQ(OpenFile("temp\\parse.txt", &of, OF_PARSE), 0);
        EXPECT_STREQ(of.szPathName, "C:\\temp\\parse.txt");

        HFILE h = OpenFile("C:\\TEMP\\DATA.TXT", &of, OF_CREATE | OF_WRITE);
        ASSERT_NE(h, HFILE_ERROR);
        EXPECT_EQ(_lwrite(h, "hello", 5), 5);
        _lclose(h);
        // The value returned says that the file exists but is no longer an open handle, so it must
        // not be used or closed.
        EXPECT_NE(OpenFile("C:\\TEMP\\DATA.TXT", &of, OF_EXIST), HFILE_ERROR);
        EXPECT_EQ(m.accounting().live(Counted::File), 0) << "OF_EXIST closes again";

        h = _lopen("C:\\TEMP\\DATA.TXT", OF_READ);
        char buf[16] = {};
        // Asks for 16 bytes and gets the 5 there are. The buffer was zeroed, which ends the string
        // for the comparison.
        EXPECT_EQ(_lread(h, buf, sizeof buf), 5);
        EXPECT_STREQ(buf, "hello");
        // Origin 0 counts from the start, so the next two bytes of "hello" are "el".
        EXPECT_EQ(_llseek(h, 1, 0), 1);
        EXPECT_EQ(_lread(h, buf, 2), 2);
        EXPECT_EQ(std::string(buf, 2), "el");
        _lclose(h);
        // The first close ended the handle, and a second one is reported as an error.
        EXPECT_EQ(_lclose(h), HFILE_ERROR);

        EXPECT_EQ(OpenFile("C:\\TEMP\\DATA.TXT", &of, OF_DELETE), 1);
        EXPECT_EQ(OpenFile("C:\\TEMP\\DATA.TXT", &of, OF_DELETE), HFILE_ERROR);
    });
}

TEST_F(Files, AnExclusiveOpenRefusesOtherTasks)
{
    m.run("main", [&] {
        OFSTRUCT of;
        HFILE mine = OpenFile("C:\\TEMP\\LOCK.TXT", &of, OF_CREATE | OF_READWRITE | OF_SHARE_EXCLUSIVE);
        ASSERT_NE(mine, HFILE_ERROR);
        // Starts as a value other than HFILE_ERROR, so the refusal has to come from the other
        // task's call.
        HFILE theirs = 0;
        UINT theirError = 0;
        bool done = false;
        m.startTask("other", [&] {
            OFSTRUCT o;
            theirs = OpenFile("C:\\TEMP\\LOCK.TXT", &o, OF_READ);
            theirError = o.nErrCode;
            done = true;
        });
        // Gives the other task its turn while the file is still held. Waiting for done also keeps
        // the locals it writes to alive.
        m.scheduler().wait(TaskState::Message, "other", [&] { return done; });
        EXPECT_EQ(theirs, HFILE_ERROR);
        EXPECT_EQ(theirError, kDosSharingViolation);
        _lclose(mine);
    });
}

TEST_F(Files, AnUnwritableFileRefusesWritesAndKeepsItsContents)
{
    m.run("main", [&] {
        hostWrite(m, "C:\\TEMP\\KEEP.TXT", "old");
        // Faults are filed under the form Dos::key gives a path, so the name must go through it.
        m.faults().makeUnwritable(Dos::key("C:\\TEMP\\KEEP.TXT"));
        OFSTRUCT of;
        // OF_CREATE would empty an existing file, as would mode "w" below; both have to be refused
        // before the contents are touched.
        EXPECT_EQ(OpenFile("C:\\TEMP\\KEEP.TXT", &of, OF_CREATE), HFILE_ERROR);
        EXPECT_EQ(crt::fopen("C:\\TEMP\\KEEP.TXT", "w"), nullptr);
        EXPECT_EQ(crt::remove("C:\\TEMP\\KEEP.TXT"), -1);
        EXPECT_EQ(hostRead(m, "C:\\TEMP\\KEEP.TXT"), "old");
    });
}

TEST_F(Files, TempFileNamesHaveTheWin16Form)
{
    m.run("main", [&] {
        char name[144];
        int n = GetTempFileName(0, "QRV", 0, name);
        ASSERT_NE(n, 0);
        char expected[64];
        // The number returned is the one in the name, as four hex digits: with the tilde and a
        // prefix of three that fills the eight characters.
        std::snprintf(expected, sizeof expected, "C:\\TEMP\\~QRV%04X.TMP", n);
        EXPECT_STREQ(name, expected);
        EXPECT_TRUE(std::filesystem::exists(*m.dos().hostPath(name))) << "unique 0 creates the file";
        // The first call left its file behind, so its number is taken and another must be found.
        int again = GetTempFileName(0, "QRV", 0, name);
        EXPECT_NE(again, n);
        EXPECT_EQ(GetTempFileName(0, "ABCDEF", 0x1F, name), 0x1F);
        EXPECT_STREQ(name, "C:\\TEMP\\~ABC001F.TMP");
        EXPECT_FALSE(std::filesystem::exists(*m.dos().hostPath(name))) << "a given number only names";
    });
}

TEST_F(Files, TextModeStreamsTranslateLineEndsAndStopAtCtrlZ)
{
    m.run("main", [&] {
        // Split after the escape, because the "a" of "after" would otherwise be read as one more
        // hex digit.
        hostWrite(m, "C:\\TEMP\\IN.TXT",
                  std::string("one\r\ntwo\rx\n\x1A"
                              "after"));
        crt::UniqueFile in(crt::fopen("C:\\TEMP\\IN.TXT", "r"));
        ASSERT_TRUE(in);
        char line[32];
        std::vector<std::string> lines;
        while (crt::fgets(line, sizeof line, in.get()))
            lines.push_back(line);
        // CR LF becomes LF, while a CR with no LF after it stays in the line. Nothing after Ctrl-Z
        // arrives.
        EXPECT_EQ(lines, (std::vector<std::string>{"one\n", "two\rx\n"}));
        EXPECT_TRUE(crt::feof(in.get()));
        in.reset();

        crt::UniqueFile out(crt::fopen("C:\\TEMP\\OUT.TXT", "w"));
        crt::fputs("a\nb\n", out.get());
        out.reset();
        EXPECT_EQ(hostRead(m, "C:\\TEMP\\OUT.TXT"), "a\r\nb\r\n");
        crt::UniqueFile app(crt::fopen("C:\\TEMP\\OUT.TXT", "ab"));
        crt::fputs("c\n", app.get());
        app.reset();
        // The file now has both kinds of line end: the part written with "w" was translated, the
        // part appended with "ab" was not.
        EXPECT_EQ(hostRead(m, "C:\\TEMP\\OUT.TXT"), "a\r\nb\r\nc\n");
        EXPECT_EQ(m.accounting().live(Counted::File), 0);
    });
}

TEST_F(Files, TmpnamPrefersTmpOverTemp)
{
    m.run("main", [&] {
        crt::_mkdir("C:\\TMPDIR");
        m.dos().setenv("TMP", "C:\\TMPDIR");
        char name[crt::kTmpNameSize];
        ASSERT_NE(crt::tmpnam(name), nullptr);
        // rfind with position 0 can match only at the start, which makes it a test for the prefix.
        EXPECT_EQ(std::string(name).rfind("C:\\TMPDIR\\", 0), 0u) << name;
        // A TMP that names a missing directory is passed over, and TEMP is used instead.
        m.dos().setenv("TMP", "C:\\MISSING");
        ASSERT_NE(crt::tmpnam(name), nullptr);
        EXPECT_EQ(std::string(name).rfind("C:\\TEMP\\", 0), 0u) << name;
    });
}

TEST_F(Files, DirectorySearchListsMatchingFiles)
{
    m.run("main", [&] {
        for (const char* f : {"C:\\TEMP\\A.TXT", "C:\\TEMP\\B.TXT", "C:\\TEMP\\C.DOC"})
            hostWrite(m, f, "x");
        _find_t found;
        std::vector<std::string> names;
        // Both calls return 0 for a match. The search goes on from what the first call left in
        // found, so the same structure is passed back.
        for (unsigned r = _dos_findfirst("C:\\TEMP\\*.TXT", _A_NORMAL, &found); r == 0; r = _dos_findnext(&found))
            names.push_back(found.name);
        EXPECT_EQ(names, (std::vector<std::string>{"A.TXT", "B.TXT"}));
        EXPECT_NE(_dos_findfirst("C:\\TEMP\\*.XYZ", _A_NORMAL, &found), 0u);
        // A missing directory has its own code, unlike a pattern that matches nothing.
        EXPECT_EQ(_dos_findfirst("C:\\NONE\\*.*", _A_NORMAL, &found), static_cast<unsigned>(kDosPathNotFound));
    });
}

TEST_F(Files, OnlyRegularFilesOpenSoAFifoOrDeviceCannotHoldTheMachine)
{
    auto fifo = m.root() / "c" / "TEMP" / "PIPE";
    // Opening a FIFO for reading normally blocks until a writer comes, and there is none here; an
    // attempt to open it would hang the test instead of failing it.
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    // Makes the host's devices reachable as DOS files, so D:\ZERO stands for /dev/zero.
    m.dos().mapDrive('D', "/dev");
    m.run("main", [&] {
        for (const char* path : {"C:\\TEMP\\PIPE", "D:\\ZERO", "D:\\NULL"}) {
            OFSTRUCT of{};
            EXPECT_EQ(OpenFile(path, &of, OF_READ), HFILE_ERROR) << path;
            EXPECT_EQ(of.nErrCode, kDosAccessDenied) << path;
            EXPECT_EQ(OpenFile(path, &of, OF_WRITE), HFILE_ERROR) << path;
            EXPECT_EQ(_lopen(path, READ), HFILE_ERROR) << path;
        }
    });
    EXPECT_EQ(m.accounting().live(Counted::File), 0);
}
