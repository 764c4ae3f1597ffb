/*
 * Tests copying, reading and seeking through the LZ file calls, on plain and on compressed files.
 * Input is written on the host below the machine's root, the calls run inside a task of the
 * machine, and the output is read back from the host. Where files are opened, the machine's count
 * of live files is also used to show that none stays open, even after a failure.
 */
#include "platform/kernel/installation.h"
#include "platform/kernel/kernel.h"
#include "platform/kernel/machine.h"
#include "platform/shell/lzexpand.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace {

// Bridges host files and the machine's C:\TEMP, which must already exist because the stream
// creates no directories.
class LzExpandTest : public ::testing::Test {
protected:
    LzExpandTest() { platform::install(machine, platform::kernelManifest()); }

    void writeHostFile(const std::string& name, const std::vector<uint8_t>& bytes)
    {
        // Binary mode keeps the host from translating bytes that look like line ends, which would
        // spoil compressed data.
        std::ofstream f(machine.root() / "c" / "TEMP" / name, std::ios::binary);
        f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    std::string readHostFile(const std::string& name)
    {
        std::ifstream f(machine.root() / "c" / "TEMP" / name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(f), {});
    }
    // Opens source and target and copies as a delivery does.
    LONG copy(const char* from, const char* to)
    {
        OFSTRUCT ofFrom{}, ofTo{};
        HFILE src = LZOpenFile(from, &ofFrom, OF_READ);
        // Negative handles are error codes, so the code is passed on as the result of the copy.
        if (src < 0)
            return src;
        HFILE dst = LZOpenFile(to, &ofTo, OF_CREATE);
        if (dst < 0) {
            LZClose(src);
            return LZERROR_BADOUTHANDLE;
        }
        LONG n = LZCopy(src, dst);
        LZClose(src);
        LZClose(dst);
        return n;
    }

    platform::Machine machine;
};

// Builds a valid compressed file without compressing: a 14-byte header, then a flag byte of ones
// before each group of up to eight literals. The 13 letters of "expanded text" make groups of 8
// and 5, 29 bytes in all.
std::vector<uint8_t> compressed(const std::string& text)
{
    std::vector<uint8_t> d = {'S', 'Z', 'D', 'D', 0x88, 0xF0, 0x27, 0x33, 'A', 't'};
    // The expanded size goes lowest byte first, so 13 is stored as 0D 00 00 00.
    for (int i = 0; i < 4; ++i)
        d.push_back(static_cast<uint8_t>(text.size() >> (8 * i)));
    for (size_t i = 0; i < text.size(); i += 8) {
        d.push_back(0xFF);
        for (size_t j = i; j < i + 8 && j < text.size(); ++j)
            d.push_back(static_cast<uint8_t>(text[j]));
    }
    return d;
}

}  // namespace

TEST_F(LzExpandTest, CopiesPlainFilesAsTheyAreAndExpandsCompressedOnes)
{
    writeHostFile("PLAIN.TXT", {'p', 'l', 'a', 'i', 'n'});
    writeHostFile("PACKED.TX_", compressed("expanded text"));
    LONG plain = 0, packed = 0;
    int filesLeft = -1;
    machine.run("main", [&] {
        plain = copy("C:\\TEMP\\PLAIN.TXT", "C:\\TEMP\\OUT1.TXT");
        packed = copy("C:\\TEMP\\PACKED.TX_", "C:\\TEMP\\OUT2.TXT");
        // Counted inside the task, before its end could close files for it.
        filesLeft = machine.accounting().live(platform::Counted::File);
    });
    EXPECT_EQ(plain, 5);
    EXPECT_EQ(packed, 13);
    EXPECT_EQ(readHostFile("OUT1.TXT"), "plain");
    EXPECT_EQ(readHostFile("OUT2.TXT"), "expanded text");
    EXPECT_EQ(filesLeft, 0);
}

TEST_F(LzExpandTest, ReadsAndSeeksInExpandedData)
{
    writeHostFile("PACKED.TX_", compressed("0123456789"));
    std::string got;
    LONG end = 0;
    machine.run("main", [&] {
        OFSTRUCT of{};
        HFILE h = LZOpenFile("C:\\TEMP\\PACKED.TX_", &of, OF_READ);
        // A handle at or above this base marks a file that is read through the expander. On
        // failure ASSERT leaves only the lambda, so the checks after run() still execute.
        ASSERT_GE(h, platform::shell::kLzHandleBase);
        char buf[4] = {};
        // Positions count expanded bytes: from 6, four bytes are "6789". Origin 2 is the end, so
        // the later seek gives 10 and a read there gives 0.
        EXPECT_EQ(LZSeek(h, 6, 0), 6);
        EXPECT_EQ(LZRead(h, buf, 4), 4);
        got.assign(buf, 4);
        end = LZSeek(h, 0, 2);
        EXPECT_EQ(LZRead(h, buf, 4), 0);
        LZClose(h);
    });
    EXPECT_EQ(got, "6789");
    EXPECT_EQ(end, 10);
}

TEST_F(LzExpandTest, BadInputGetsAnErrorCode)
{
    auto broken = compressed("0123456789");
    // Takes off the last group, its flag byte and the literals 8 and 9. Eight bytes remain where
    // the header promises ten, and the open call already reports it.
    broken.resize(broken.size() - 3);
    writeHostFile("BROKEN.TX_", broken);
    HFILE missing = 0, corrupt = 0;
    LONG badOut = 0, badIn = 0;
    int filesLeft = -1;
    machine.run("main", [&] {
        OFSTRUCT of{};
        missing = LZOpenFile("C:\\TEMP\\NONE.TXT", &of, OF_READ);
        corrupt = LZOpenFile("C:\\TEMP\\BROKEN.TX_", &of, OF_READ);
        // The negative handle decides the code: as target it gives the bad-output error, as source
        // the bad-input one.
        badOut = LZCopy(5, -1);
        badIn = LZCopy(-1, 5);
        LZClose(4242);  // an unknown handle is ignored
        filesLeft = machine.accounting().live(platform::Counted::File);
    });
    EXPECT_EQ(missing, HFILE_ERROR);
    EXPECT_EQ(corrupt, LZERROR_READ);
    EXPECT_EQ(badOut, LZERROR_BADOUTHANDLE);
    EXPECT_EQ(badIn, LZERROR_BADINHANDLE);
    EXPECT_EQ(filesLeft, 0) << "a refused compressed file is closed again";
}
