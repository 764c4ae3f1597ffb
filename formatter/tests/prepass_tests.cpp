// The running-head pre-pass run on the temporary copy while it is made
// against the same pass over the finished copy: the same result, the same
// heads and the same number of lines read (the pumps owed), whatever
// stops the lines and wherever the copy's blocks end.
#include "formatter/line_end_preparation.h"
#include "formatter/line_reader.h"
#include "formatter/prepass_while_copying.h"
#include "formatter/running_head_prepass.h"
#include "formatter/tests/formatter_machine.h"

#include <gtest/gtest.h>

#include <vector>

using namespace formatter;
using namespace formatter::testing;
using namespace std::string_literals;

namespace {

// The rows about block ends rest on this number. If the copy read another amount at once they
// would still pass, but would no longer put their text on a boundary.
constexpr size_t kBlock = 61440;  // what the copy reads of the input at once

std::string pageLine(int n, const std::string& end = "\r\n")
{
    // 63 blanks put PAGE at column 64, beyond the column 60 that a page line has to clear.
    return std::string(63, ' ') + "PAGE   " + std::to_string(n) + end;
}
std::string head(int n, const std::string& end = "\r\n")
{
    // Centred on 80 columns so that it passes as a running head; halving loses at most one, so
    // twice the blanks plus the length is 79 or 80. For n = 4 the text has 35 characters and gets
    // 22 blanks, and its star page is 4 % 7 + 2 = 6.
    std::string text = "HARBOUR v. KETCH " + std::to_string(n) + ", 1994 Q.R. 9, *" + std::to_string(n % 7 + 2);
    return std::string((80 - text.size()) / 2, ' ') + text + end;
}
// Pages of heads and text, every line ended by `end`.
std::string pages(int count, int headsPerPage, const std::string& end, int firstHead = 0)
{
    // The two empty lines at the front end in CR LF whatever `end` is.
    std::string s = "\r\n\r\n" + pageLine(1, end) + "               1ST CASE of Level 1 printed in FULL format." + end;
    for (int page = 2; page < 2 + count; ++page) {
        s += pageLine(page, end);
        // The numbers do not repeat from page to page, so each head is a new one: with two heads a
        // page, page 2 has 4 and 5 and page 3 has 6 and 7. `firstHead` moves a second set of pages
        // clear of the first.
        for (int i = 0; i < headsPerPage; ++i)
            s += head(firstHead + page * headsPerPage + i, end);
        s += end + "the harbour authority inspects every mooring chain" + end + "each spring." + end;
    }
    return s;
}
// `text` padded with ordinary lines so that it starts `offset` bytes before
// the end of the input's first block.
std::string endingBlock(const std::string& text, size_t offset)
{
    std::string s = "\r\n\r\n";
    // Stopping 70 bytes short, with lines of 62, always leaves at least 9 bytes, so the
    // subtraction below cannot wrap around. For offset 0 the loop stops at 61384.
    while (s.size() + 70 < kBlock - offset)
        s += std::string(60, 'w') + "\r\n";
    // This last filler has no line end, so `text` continues the same line. For offset 0 it is 56
    // characters long and `text` begins with the first byte of the second block.
    s += std::string(kBlock - offset - s.size(), 'w');
    return s + text;
}

struct Collected {
    ResultCode code = kSuccess;
    uint64_t lines = 0;
    std::vector<std::string> heads;
};

// Copies the heads into strings, which can be compared after the task has ended and its tables are
// gone.
std::vector<std::string> entries(const RunningHeadTable& table)
{
    std::vector<std::string> all;
    for (int i = 0; i < table.count(); ++i)
        all.emplace_back(table.entry(i));
    return all;
}

}  // namespace

TEST(PrepassWhileCopying, CollectsWhatAPassOverTheFinishedCopyCollects)
{
    struct Row {
        const char* what;
        std::string input;
        ResultCode expected = kSuccess;
    };
    // 10 + 150 + 7 + 60 = 227 characters, just under the 229 at which the reader cuts, and with no
    // blank after the 199th, where it would cut earlier.
    std::string longHead = std::string(10, ' ') + std::string(150, 'H') + " LEVEL " + std::string(60, 'H');
    const Row rows[] = {
        {"CR LF line ends", pages(30, 2, "\r\n")},
        {"lone line feeds", pages(30, 2, "\n")},
        {"CR CR LF kept as it is", pages(30, 2, "\r\r\n")},
        {"a carriage return before CR CR LF", pages(10, 1, "\r\r\r\n")},
        {"lone carriage returns", pages(30, 2, "\r") + pages(3, 1, "\r\n")},
        {"form feeds before the line ends", pages(30, 2, "\f\r\n")},
        {"NUL before the line feed", pages(10, 2, "\x00\n"s) + pages(3, 2, "\r\x00\n"s)},
        {"tabs and trailing bytes above 127", pages(10, 2, "\t\xff\r\n")},
        {"lines of 199 to 230 characters and a line cut before a blank",
         pages(2, 1, "\r\n") + std::string(199, 'a') + "\r\n" + std::string(200, 'b') + "\r\n" + std::string(199, 'g') +
             " \r\n" + std::string(229, 'c') + "\r\n" + std::string(150, 'd') + std::string(80, ' ') + "x\r\n" +
             pageLine(9) + longHead + "\r\n\r\ntext\r\n"},
        {"heads in a line cut before a blank",
         pages(2, 1, "\r\n") + std::string(199, 'e') + pageLine(5) + head(3) + "\r\ntext\r\n"},
        {"five heads on a page", pages(3, 5, "\r\n"), kTooManyRunningHeads},
        {"the input ends inside the heads", pages(3, 2, "\r\n") + pageLine(9) + head(1, ""), kEndInsideRunningHeads},
        {"the table fills", pages(80, 4, "\n"), kRunningHeadTableFull},
        {"Ctrl-Z ends the text", pages(5, 2, "\r\n") + "\x1A" + pages(5, 2, "\r\n", 500)},
        {"no line feed for more than a block",
         pages(2, 1, "\r\n") + std::string(70000, 'f') + "\r\n" + pages(3, 1, "\r\n")},
        {"CR CR at one block's end, LF at the next one's start", endingBlock(pageLine(4) + head(8) + "\r\r\n", 0)},
        {"the line feed the first byte of a block",
         endingBlock(pageLine(4) + head(8, "\r") + "\n" + pages(2, 1, "\n"), 0)},
        {"a page line across two blocks", endingBlock(pageLine(4) + head(8) + pages(2, 1, "\r\n"), 40)},
        {"a head across two blocks", endingBlock(head(8) + pages(2, 1, "\r\n"), 20)},
        {"the copy's CR CR LF across two blocks", endingBlock("x\n" + pages(2, 1, "\r\n"), 1)},
        {"an empty input after the early empty line", "\r\n\r\n"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        FormatterMachine fm;
        fm.put("C:\\WORK\\IN.TXT", row.input);
        Collected whileCopying, overCopy;
        fm.machine.run("prepass", [&] {
            TemporaryCopy copy;
            copy.start("C:\\WORK\\IN.TXT", "C:\\WORK\\OUT.TXT");
            RunningHeadTable table;
            // This call also makes the copy, so it has to return before the reference pass opens
            // the file.
            PrepassResult result = collectRunningHeadsWhileCopying(copy, table);
            whileCopying = {result.code, result.linesRead, entries(table)};

            crt::UniqueFile in(crt::fopen(copy.name().c_str(), "rb"));
            // A failed ASSERT leaves only this lambda; the checks after the run still happen and
            // then see an empty reference.
            ASSERT_NE(in, nullptr);
            LineReader reader(in.get(), LineReader::Reading::DosText);
            RunningHeadTable reference;
            RunningHeadCollector collector(reference);
            Line line;
            while (reader.read(line)) {
                // Counted before the collector sees the line, so the line that stops the pass is
                // included.
                ++overCopy.lines;
                if (!collector.take(line.view()))
                    break;
            }
            overCopy.code = collector.result();
            overCopy.heads = entries(reference);
        });
        // The reference is held to the expected code first; otherwise two passes wrong in the same
        // way would agree and pass.
        EXPECT_EQ(overCopy.code, row.expected);
        EXPECT_EQ(whileCopying.code, overCopy.code);
        EXPECT_EQ(whileCopying.lines, overCopy.lines);
        EXPECT_EQ(whileCopying.heads, overCopy.heads);
        // Guards against a row in which both passes read nothing and so agree trivially.
        EXPECT_GT(overCopy.lines, 0u);
    }
}
