/*
 * Checks the C runtime's buffered streams by pushing long and awkward texts through them and
 * comparing the outcome with strings built by plain loops. Input is put on the drive, and output
 * taken from it, through the host's own streams, so the code under test does not judge itself.
 * Output is compared only after its stream is closed, because until then part of it may still sit
 * in the buffer.
 */
#include "platform/kernel/dos.h"
#include "platform/kernel/installation.h"
#include "platform/kernel/kernel.h"
#include "platform/kernel/machine.h"
#include "platform/kernel/tests/host_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace platform;
using platform::testing::hostRead;
using platform::testing::hostWrite;

namespace {

// What fgetc reads from the file, one character at a time.
std::string readByChars(const char* path, const char* mode)
{
    crt::UniqueFile f(crt::fopen(path, mode));
    std::string s;
    // The result stays an int so that a byte 0xFF, returned as 255, is not mistaken for the end of
    // the file.
    for (int c; (c = crt::fgetc(f.get())) != crt::CRT_EOF;)
        s += static_cast<char>(c);
    return s;
}

// What fread reads in blocks of `block` bytes.
std::string readByBlocks(const char* path, const char* mode, size_t block)
{
    crt::UniqueFile f(crt::fopen(path, mode));
    std::string s, buf(block, '\0');
    // With items of one byte the count returned is a byte count, so a last block that is only
    // partly filled adds just its n bytes.
    while (size_t n = crt::fread(buf.data(), 1, block, f.get()))
        s.append(buf, 0, n);
    // A count of 0 could also come from a read error; the end flag tells the two apart.
    EXPECT_TRUE(crt::feof(f.get()));
    return s;
}

// Gives each test its own installed machine, so files, environment and armed faults do not carry
// over from one to the next.
class Crt : public ::testing::Test {
protected:
    Machine m;
    void SetUp() override { install(m, kernelManifest()); }
};

}  // namespace

TEST_F(Crt, BlockReadsTranslateExactlyAsCharacterReads)
{
    // Line ends and Ctrl-Z at every position relative to the read-ahead's
    // block edges, in both modes.
    std::string text;
    // The 9000 lines come to 179102 bytes, still 171902 after translation, so even the 150000-byte
    // block is filled once before the short read at the end.
    for (int i = 0; i < 9000; ++i) {
        text += std::string(static_cast<size_t>(i % 37), 'x');
        // The test for 5 comes first: i = 5 and i = 35 end in a lone CR, i = 7 in CR CR LF and i =
        // 1 in CR LF.
        text += (i % 5 == 0) ? "\r" : (i % 7 == 0) ? "\r\r\n" : "\r\n";
    }
    // The literals are separate because a hex escape takes in all hex digits that follow, and the
    // "a" of "after" is one.
    std::string withStop = text + "\x1A" + "after the end";
    m.run("main", [&] {
        hostWrite(m, "C:\\TEMP\\IN.TXT", withStop);
        for (const char* mode : {"r", "rb"})
            for (size_t block : {1u, 7u, 4096u, 32768u, 61440u, 100000u, 150000u}) {
                std::string expected = readByChars("C:\\TEMP\\IN.TXT", mode);
                EXPECT_EQ(readByBlocks("C:\\TEMP\\IN.TXT", mode, block), expected) << mode << " " << block;
            }
        // Ties the character reads to the raw bytes; the comparisons above only show that the two
        // ways of reading agree with each other.
        EXPECT_EQ(readByChars("C:\\TEMP\\IN.TXT", "rb"), withStop);
        {
            // A whole block read past the read-ahead leaves the position
            // where the bytes end, and reading goes on from there.
            crt::UniqueFile f(crt::fopen("C:\\TEMP\\IN.TXT", "rb"));
            std::string block(61440, '\0');
            ASSERT_EQ(crt::fread(block.data(), 1, block.size(), f.get()), block.size());
            EXPECT_EQ(crt::ftell(f.get()), 61440);
            // Offsets count from 0, so after 61440 bytes the next one is withStop[61440]. The cast
            // matches fgetc, which returns bytes as 0 to 255 where a plain char may be negative.
            EXPECT_EQ(crt::fgetc(f.get()), static_cast<unsigned char>(withStop[61440]));
            EXPECT_EQ(block, withStop.substr(0, 61440));
        }
        std::string translated = readByChars("C:\\TEMP\\IN.TXT", "r");
        EXPECT_EQ(translated.find('\x1A'), std::string::npos);
        EXPECT_EQ(translated.find("after"), std::string::npos) << "Ctrl-Z ends the text";
    });
}

TEST_F(Crt, BlockWritesTranslateLineFeedsAndReportAFullDisk)
{
    // Lines of 0 to 10 characters, 119991 bytes in all and 139991 once translated. The empty lines
    // put line feeds side by side.
    std::string text;
    for (int i = 0; i < 20000; ++i)
        text += std::string(static_cast<size_t>(i % 11), 'y') + "\n";
    std::string expected;
    for (char c : text)
        expected += c == '\n' ? std::string("\r\n") : std::string(1, c);
    m.run("main", [&] {
        crt::UniqueFile out(crt::fopen("C:\\TEMP\\OUT.TXT", "w"));
        // The count is of the caller's bytes: the 20000 carriage returns added on the way out are
        // not in it.
        EXPECT_EQ(crt::fwrite(text.data(), 1, text.size(), out.get()), text.size());
        out.reset();
        EXPECT_EQ(hostRead(m, "C:\\TEMP\\OUT.TXT"), expected);

        out.reset(crt::fopen("C:\\TEMP\\OUT.TXT", "wb"));
        EXPECT_EQ(crt::fputs(text.c_str(), out.get()), 0);
        out.reset();
        EXPECT_EQ(hostRead(m, "C:\\TEMP\\OUT.TXT"), text);

        // Counting starts here, so the fault is armed after the earlier writes and before the
        // stream that is to meet it.
        m.faults().failFileWrite(2);
        out.reset(crt::fopen("C:\\TEMP\\OUT.TXT", "w"));
        EXPECT_LT(crt::fwrite(text.data(), 1, text.size(), out.get()), text.size()) << "the second flush fails";
        EXPECT_TRUE(crt::ferror(out.get()));
        EXPECT_EQ(crt::fputs("more\n", out.get()), 0) << "the next write starts a fresh buffer";
        // release() gives up ownership so that the stream is not closed a second time by
        // UniqueFile. The close succeeds although the error flag was set, as what was left in the
        // buffer could be written.
        EXPECT_EQ(crt::fclose(out.release()), 0);
    });
}

// Binary writes of every size, large ones of several blocks among them,
// reach the file as they are, appended or not; a full disk at any write
// shortens the write it happens in and loses nothing written before it.
TEST_F(Crt, BinaryWritesOfSeveralBlocksReachTheFileAndReportAFullDisk)
{
    // The six characters are shifted by 0 to 6, so the pattern repeats only after 42 bytes and a
    // lost or doubled piece shows. Line feeds and carriage returns turn up often: i = 2 gives LF,
    // i = 5 gives CR, and i = 20 gives LF + 3, which is CR again.
    std::string bytes;
    for (int i = 0; i < 400000; ++i)
        bytes += static_cast<char>("ab\ncd\r"[i % 6] + (i / 6) % 7);
    // The sizes add up to 376986, less than the 400000 bytes to write, so the list starts over: 1,
    // 7, and then the 23006 bytes that remain.
    const std::vector<size_t> pieces = {1, 7, 150000, 4096, 61439, 61440, 3, 100000};
    m.run("main", [&] {
        for (bool appending : {false, true}) {
            SCOPED_TRACE(appending ? "appending" : "replacing");
            // 0 arms no fault; the other numbers choose which write to the file fails.
            for (int failing : {0, 1, 2, 3, 5}) {
                SCOPED_TRACE(failing);
                hostWrite(m, "C:\\TEMP\\OUT.BIN", "old");
                m.faults().failFileWrite(failing);
                crt::UniqueFile out(crt::fopen("C:\\TEMP\\OUT.BIN", appending ? "ab" : "wb"));
                size_t at = 0;
                bool shortened = false;
                // Stops at the first short write. Going on would put later bytes after a gap, and
                // the file would no longer be a beginning of the expected contents.
                for (size_t i = 0; at < bytes.size() && !shortened; ++i) {
                    size_t n = std::min(pieces[i % pieces.size()], bytes.size() - at);
                    shortened = crt::fwrite(bytes.data() + at, 1, n, out.get()) < n;
                    at += n;
                }
                EXPECT_EQ(shortened, failing != 0);
                EXPECT_EQ(crt::ferror(out.get()) != 0, failing != 0);
                EXPECT_EQ(crt::fclose(out.release()), 0);
                m.faults().failFileWrite(0);
                std::string expected = (appending ? "old" : "") + bytes;
                std::string got = hostRead(m, "C:\\TEMP\\OUT.BIN");
                if (failing == 0) {
                    // Comparing with == inside EXPECT_TRUE reports just the sizes on a mismatch,
                    // not two strings of 400000 bytes.
                    EXPECT_TRUE(got == expected) << "got " << got.size() << " bytes of " << expected.size();
                } else {
                    EXPECT_LT(got.size(), expected.size());
                    EXPECT_TRUE(expected.starts_with(got)) << "the bytes before the failed write are kept";
                }
            }
        }
    });
}

// Writes of every length up to a few blocks of sixteen, with a line feed at
// places all through them, each followed by a line end written alone: every
// line feed reaches the file as CR LF.
TEST_F(Crt, WritesOfEveryLengthTranslateEachLineFeed)
{
    // Makes 212 writes. Length 10 gets a line feed at 0 and then at 7; length 14 gets one at 0,
    // one at 7 and then, as 14 is past its last character, a write with none.
    std::vector<std::string> writes;
    for (size_t length = 0; length <= 50; ++length)
        for (size_t lineFeed = 0; lineFeed <= length; lineFeed += 7) {
            std::string w(length, 'z');
            if (lineFeed < length)
                w[lineFeed] = '\n';
            writes.push_back(w);
        }
    std::string expected;
    for (const std::string& w : writes)
        for (char c : w + "\n")
            expected += c == '\n' ? std::string("\r\n") : std::string(1, c);
    m.run("main", [&] {
        crt::UniqueFile out(crt::fopen("C:\\TEMP\\OUT.TXT", "w"));
        for (const std::string& w : writes) {
            EXPECT_EQ(crt::fwrite(w.data(), 1, w.size(), out.get()), w.size());
            // fputc returns the character it was given, not the carriage return that goes out
            // before it.
            EXPECT_EQ(crt::fputc('\n', out.get()), '\n');
        }
        out.reset();
        EXPECT_EQ(hostRead(m, "C:\\TEMP\\OUT.TXT"), expected);
    });
}

TEST_F(Crt, TempnamUsesTmpThenTheGivenDirectoryThenTheCurrentOne)
{
    m.run("main", [&] {
        crt::_mkdir("C:\\TMPDIR");
        crt::_mkdir("C:\\MINE");
        struct Row {
            const char* tmp;  // null: unset
            const char* dir;
            const char* prefix;
            const char* expected;
        };
        // Numbers run on from row to row whatever the directory. The prefix is cut to five
        // characters and the number is padded to fill eight: ABCDEFG with 3 gives ABCDE003, an
        // empty prefix with 4 gives 00000004.
        for (Row r :
             {Row{"C:\\TMPDIR", "C:\\MINE", "LF_", "C:\\TMPDIR\\LF_00001.TMP"},
              Row{"C:\\MISSING", "C:\\MINE", "LF_", "C:\\MINE\\LF_00002.TMP"},
              Row{nullptr, "c:\\mine\\", "ABCDEFG", "C:\\mine\\ABCDE003.TMP"},
              Row{nullptr, "C:\\MISSING", "", "C:\\00000004.TMP"}, Row{nullptr, nullptr, "LF_", "C:\\LF_00005.TMP"}}) {
            // The variable outlives its row, so a row without TMP has to remove what the row
            // before it set.
            if (r.tmp)
                m.dos().setenv("TMP", r.tmp);
            else
                m.dos().unsetenv("TMP");
            const char* name = crt::_tempnam(r.dir, r.prefix);
            ASSERT_NE(name, nullptr);
            EXPECT_STREQ(name, r.expected);
        }
        // A name already taken is passed over.
        hostWrite(m, "C:\\MINE\\LF_00006.TMP", "taken");
        // Five names were given out above, so 6 comes next and is skipped. TMP is still unset from
        // the last row, which lets the given directory count.
        EXPECT_STREQ(crt::_tempnam("C:\\MINE", "LF_"), "C:\\MINE\\LF_00007.TMP");
    });
}
