// Bad input never crashes or loops: each file below gives a result code
// and, when that is success, a well-formed DOS text output; with every drop
// flag off no printable character of the text is lost.
#include "formatter/result_codes.h"
#include "formatter/tests/formatter_machine.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>

using namespace formatter;
using namespace formatter::testing;

namespace {

// `bytes` is a std::string rather than a C string because several inputs hold NULs.
struct BadInput {
    const char* what;
    std::string bytes;
};

// Deterministic bytes of every value.
std::string garbage(size_t size, uint32_t seed, bool withCtrlZ)
{
    std::string s(size, '\0');
    for (char& c : s) {
        // Unsigned 32-bit arithmetic wraps, so a seed gives the same bytes on every run and a
        // failure can be repeated.
        seed = seed * 1664525u + 1013904223u;
        // The top eight bits are taken because the low bits of such a generator repeat after short
        // cycles.
        c = static_cast<char>(seed >> 24);
        // A Ctrl-Z ends a DOS text, so one early in the data would leave the rest of it unread.
        if (!withCtrlZ && c == 0x1A)
            c = 'z';
    }
    return s;
}

// Grows by whole 14-character pieces, so the result can pass `size` by up to 13: 300000 gives
// 300006.
std::string words(size_t size)
{
    std::string s;
    while (s.size() < size)
        s += "mooring chain ";
    return s;
}

// The printable characters of a text as DOS reads it: up to a Ctrl-Z.
std::string printable(const std::string& bytes, bool stopAtCtrlZ)
{
    std::string out;
    for (unsigned char c : bytes) {
        if (stopAtCtrlZ && c == 0x1A)
            break;
        // Blanks, line ends and control characters are left out because a layout may move or add
        // them; what remains, codes 33 to 126, must come through in order.
        if (c > 32 && c < 127)
            out += static_cast<char>(c);
    }
    return out;
}

// A failed ASSERT here leaves only this helper, not the test that called it. Checking both
// directions means CR CR LF fails too, at its first CR.
void expectWellFormed(const std::string& out)
{
    for (size_t i = 0; i < out.size(); ++i) {
        if (out[i] == '\n') {
            ASSERT_TRUE(i > 0 && out[i - 1] == '\r') << "a line feed without its CR at " << i;
        }
        if (out[i] == '\r') {
            ASSERT_TRUE(i + 1 < out.size() && out[i + 1] == '\n') << "a CR without its line feed at " << i;
        }
        ASSERT_NE(out[i], '\0') << "a NUL in the output at " << i;
    }
}

std::vector<BadInput> badInputs()
{
    std::string pageLine = std::string(63, ' ') + "PAGE   2\r\n";
    // The NUL row passes its length, 34, because a constructor without one would stop at the first
    // NUL. Its literal is split after \xff since the "c" that follows would be read as another hex
    // digit.
    return {
        {"binary garbage", garbage(200000, 7, false)},
        {"binary garbage with Ctrl-Z", garbage(50000, 11, true)},
        {"NUL and 255 bytes", std::string("OPINION: a\0b\xff"
                                          "c\r\n\xff\xff\xff\r\n\0\0\0\r\n\r\nend\xff\r\n",
                                          34)},
        {"no line ends", words(300000)},
        {"one enormous word", std::string(1 << 20, 'x')},
        {"an enormous line in a download", "OPINION: x\r\n\r\n" + words(500000) + "\r\n"},
        {"a missing final line end", "OPINION: first\r\n\r\nlast words"},
        {"only carriage returns", std::string(5000, '\r')},
        {"only form feeds", std::string(5000, '\f')},
        {"only line feeds", std::string(5000, '\n')},
        {"a page line at the very end", "OPINION: x\r\n\r\n" + pageLine},
        {"a page line and running heads at the end",
         std::string(63, ' ') + "PAGE   1\r\n" + "               1ST CASE of Level 1 printed in FULL format.\r\n\r\n" +
             "OPINION: x\r\n" + pageLine + std::string(12, ' ') + std::string(56, 'H') + "\r\n"},
        {"a date line and no citation end",
         std::string(63, ' ') + "PAGE   1\r\n          DATE: TODAY\r\n" + "        CLIENT: X\r\n"},
        {"separators everywhere", std::string(20, '*') + "****----\r\n\r\n****----\f\r\n****----"},
        {"an empty file", ""},
    };
}

}  // namespace

TEST(BadInput, KeepsEveryPrintableCharacterWithAllFlagsOff)
{
    for (const BadInput& input : badInputs()) {
        for (int16_t layout : {1, 2, 3}) {
            SCOPED_TRACE(std::string(input.what) + ", layout " + std::to_string(layout));
            // A new machine for each case keeps an earlier output from being mistaken for this
            // one's.
            FormatterMachine fm;
            fm.put("C:\\WORK\\IN.TXT", input.bytes);
            FormatArgs args;
            args.layout = layout;
            ASSERT_EQ(fm.format(args), kSuccess);
            std::string out = fm.get("C:\\WORK\\OUT.TXT");
            expectWellFormed(out);
            // The input counts only up to its Ctrl-Z, but the output is compared whole, so text
            // written from beyond that point would fail.
            EXPECT_EQ(printable(out, false), printable(input.bytes, true));
        }
    }
}

TEST(BadInput, GivesAResultCodeWithEveryFlagSet)
{
    // Besides success, only the codes the running-head pre-pass can return are accepted. No fault
    // is injected here, so a code for a failed open, write or allocation is an error.
    const std::set<int16_t> allowed{kSuccess, kTooManyRunningHeads, kEndInsideRunningHeads, kRunningHeadTableFull};
    for (const BadInput& input : badInputs()) {
        for (int16_t layout : {1, 2, 3}) {
            // Layout 2 holds at most width - 1 characters a line, so 1 leaves no room at all and
            // -5 gives a negative limit.
            for (int16_t width : {61, 1, -5, 32767}) {
                SCOPED_TRACE(std::string(input.what) + ", layout " + std::to_string(layout) + ", width " +
                             std::to_string(width));
                FormatterMachine fm;
                fm.put("C:\\WORK\\IN.TXT", input.bytes);
                FormatArgs args{1, 1, 1, 1, layout, width};
                int16_t code = fm.format(args);
                EXPECT_TRUE(allowed.count(code)) << code;
                // Text is not compared, as the drop flags remove some of it; only the form of a
                // successful output is checked.
                if (code == kSuccess)
                    expectWellFormed(fm.get("C:\\WORK\\OUT.TXT"));
                // Checked for failures as well, since the temporary copy must go whatever the
                // result.
                EXPECT_EQ(fm.leftoverCopies("C:\\TEMP"), 0);
            }
        }
    }
}
