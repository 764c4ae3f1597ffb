// The line reader and the three layout writers on the machine's files.
#include "formatter/layout_writers.h"
#include "formatter/line_reader.h"
#include "formatter/tests/formatter_machine.h"

#include <gtest/gtest.h>

#include <vector>

using namespace formatter;
using namespace formatter::testing;

namespace {

// The comparison covers the text and the form feed flag, so a line with the right text but a wrong
// flag fails.
struct ReadLine {
    std::string text;
    bool formFeed = false;
    bool operator==(const ReadLine&) const = default;
};

// Found by the test library when it prints a mismatch; control characters are spelled out because
// they would otherwise be invisible there.
std::ostream& operator<<(std::ostream& os, const ReadLine& l)
{
    return os << "\"" << visible(l.text) << "\"" << (l.formFeed ? " (form feed)" : "");
}

// Every line the reader hands over for a file holding `bytes`, opened in
// `mode` (binary by default, so the bytes are the characters the reader sees)
// and read as `reading` says.
std::vector<ReadLine> readAll(const std::string& bytes, const char* mode = "rb",
                              LineReader::Reading reading = LineReader::Reading::AsGiven)
{
    FormatterMachine fm;
    fm.put("C:\\WORK\\IN.TXT", bytes);
    std::vector<ReadLine> lines;
    fm.machine.run("reader", [&] {
        crt::UniqueFile in(crt::fopen("C:\\WORK\\IN.TXT", mode));
        LineReader reader(in.get(), reading);
        Line line;
        while (reader.read(line))
            lines.push_back({std::string(line.view()), line.formFeed});
        // Once a read has failed the reader must report the end and go on refusing, so a caller
        // may ask again without getting a stale line.
        EXPECT_TRUE(reader.atEnd());
        EXPECT_FALSE(reader.read(line)) << "nothing after the end";
    });
    return lines;
}

// What a writer puts in a file for a buffer of `entries`.
std::string written(const std::vector<std::string>& entries,
                    const std::function<void(const ParagraphBuffer&, Output&)>& write)
{
    FormatterMachine fm;
    fm.machine.run("writer", [&] {
        ParagraphBuffer buffer;
        // The first entry goes in through start and the others through add. An empty list
        // therefore gives the same buffer as a list with one empty string.
        buffer.start(entries.empty() ? std::string() : entries[0]);
        for (size_t i = 1; i < entries.size(); ++i)
            buffer.add(entries[i]);
        // Opened in binary so that a line feed reaches the file as one byte and the expected texts
        // can be written with a plain "\n".
        crt::UniqueFile out(crt::fopen("C:\\WORK\\OUT.TXT", "wb"));
        Output output(out.get());
        write(buffer, output);
    });
    // Read only after the task, when the lambda's end has closed the file.
    return fm.get("C:\\WORK\\OUT.TXT");
}

std::string repeat(char c, size_t n) { return std::string(n, c); }

}  // namespace

TEST(LineReader, SplitsCleansAndCutsLines)
{
    // Both lines are longer than the reader keeps whole: 240 characters split into 229 and 11. In
    // `words` the blank at column 199 comes too early, with only 198 characters before it, so the
    // line runs on to the blank at 202. That blank is not dropped but opens the next line.
    std::string long229 = repeat('w', 240);
    std::string words = repeat('a', 198) + " bb cc";
    struct Row {
        const char* what;
        std::string bytes;
        std::vector<ReadLine> expected;
        const char* mode = "rb";
    };
    // The mode matters for line ends: text mode turns CR LF into a line feed, which alone ends no
    // line, while CR CR LF becomes CR LF and does. The text with a NUL is given its length, since
    // it would otherwise stop at the NUL, and the literal with byte 255 is split so that the b is
    // not read as a further hex digit.
    const Row rows[] = {
        {"CR LF ends a line", "one\r\ntwo\r\n", {{"one"}, {"two"}}},
        {"an empty line arrives as one", "one\r\n\r\ntwo", {{"one"}, {""}, {"two"}}},
        {"a line feed alone does not end a line", "one\ntwo\r\n", {{"one\ntwo"}}},
        {"runs of CR and form feed, then of line feeds, are skipped", "one\r\r\f\n\n\ntwo", {{"one", true}, {"two"}}},
        {"a form feed before CR LF marks the line", "page end\f\r\nnext\r\n", {{"page end", true}, {"next"}}},
        {"a form feed at a line's start is an empty line", "one\r\n\fPAGE\r\n", {{"one"}, {"", true}, {"PAGE"}}},
        {"blanks only become empty", "    \r\nx\r\n", {{""}, {"x"}}},
        {"trailing controls, 127 and high bytes go", "text \t\x7f\xe9\r\n\xe9 kept\r\n", {{"text"}, {"\xe9 kept"}}},
        {"at 199 a line ends before a blank", words + "\r\n", {{repeat('a', 198) + " bb"}, {" cc"}}},
        {"at 229 a line ends", long229 + "\r\n", {{repeat('w', 229)}, {repeat('w', 11)}}},
        {"a NUL is passed over", std::string("a\0b\r\n", 5), {{"ab"}}},
        {"a byte 255 is a character",
         "a\xff"
         "b\r\n\xff\xff\r\n",
         {{"a\xff"
           "b"},
          {""}}},
        {"the copy's CR CR LF reads back as one line end", "one\r\r\ntwo\r\r\n", {{"one"}, {"two"}}, "r"},
        {"in text mode CR LF is a line feed alone", "one\r\ntwo\r\n", {{"one\ntwo"}}, "r"},
        {"Ctrl-Z ends the text", "one\r\r\ntwo\x1Athree\r\n", {{"one"}, {"two"}}, "r"},
        {"a missing final line end", "one\r\ntwo", {{"one"}, {"two"}}},
        {"an empty file has no lines", "", {}},
    };
    for (const Row& row : rows)
        EXPECT_EQ(readAll(row.bytes, row.mode), row.expected) << row.what;
}

// The reader's own DOS text rules on a binary stream give the lines the C
// runtime's text mode gives, also where a line end or Ctrl-Z meets the end
// of a block the reader reads at once.
TEST(LineReader, DosTextOnABinaryStreamReadsAsTextMode)
{
    const size_t block = 61440;
    std::string filler = repeat('w', 150) + "\r\n";
    std::string upToBlock;
    // The strict comparison keeps at least one byte free, so the subtraction below cannot wrap
    // around.
    while (upToBlock.size() + filler.size() < block)
        upToBlock += filler;
    // 404 filler lines of 152 bytes make 61408, and 31 more characters bring it to 61439. In the
    // CR LF row the CR is then the last byte of the first block and the line feed the first byte
    // of the second.
    upToBlock += repeat('v', block - 1 - upToBlock.size());  // the block's last byte is the next one
    struct Row {
        const char* what;
        std::string bytes;
    };
    const Row rows[] = {
        {"CR LF is a line feed", "one\r\ntwo\r\n"},
        {"the copy's CR CR LF", "one\r\r\ntwo\r\r\n\r\r\nthree"},
        {"a CR alone and a line feed alone", "one\rtwo\nthree\r"},
        {"a NUL between CR and line feed", std::string("one\r\0\ntwo", 10)},
        {"Ctrl-Z ends the text", "one\r\r\ntwo\x1Athree\r\n"},
        {"Ctrl-Z right after a CR", "one\r\x1A\ntwo"},
        {"Ctrl-Z first", "\x1Aone\r\n"},
        {"form feeds and blanks", "a\f\r\n   \r\n\f\fb \xff\r\r\n"},
        {"CR LF across the block end", upToBlock + "\r\nnext\r\n"},
        {"CR CR LF across the block end", upToBlock + "\r\r\nnext\r\r\n"},
        {"Ctrl-Z at the block end", upToBlock + "\r\x1Amore\r\n"},
        {"Ctrl-Z starting a block", upToBlock + "x\x1Amore\r\n"},
    };
    // No expected lines are listed: the runtime's text mode supplies them, and only the opening
    // mode and the reading rule differ between the two sides.
    for (const Row& row : rows)
        EXPECT_EQ(readAll(row.bytes, "rb", LineReader::Reading::DosText), readAll(row.bytes, "r")) << row.what;
}

TEST(LayoutWriters, OneLinePerLineWritesEachEntry)
{
    auto layout1 = [](const ParagraphBuffer& b, Output& o) { writeOneLinePerLine(b, o); };
    // Each entry is followed by one line feed, with leading blanks kept and an empty entry giving
    // an empty line.
    EXPECT_EQ(written({"one", "", "  two"}, layout1), "one\n\n  two\n");
}

TEST(LayoutWriters, ReflowJoinsLinesLongerThan54)
{
    // The two lengths sit on either side of the limit of 54, and `table` holds a run of six
    // blanks, which marks a line as a table row.
    std::string l55 = repeat('a', 55), l54 = repeat('b', 54), table = "Hull      $14,200";
    struct Row {
        const char* what;
        std::vector<std::string> entries;
        bool atLineStart;
        std::string expected;
        bool atLineStartAfter;
    };
    // Each finished entry is followed by a blank, then by a line feed unless it is longer than 54
    // and another entry follows. A table row is written without either and left open, and whatever
    // comes next closes it with " \n". So a row, a 55-character line and "x" give the row on its
    // own line and the other two joined on the next.
    const Row rows[] = {
        {"55 characters run on with one blank", {l55, "next"}, true, l55 + " next \n", true},
        {"54 characters end the output line", {l54, "next"}, true, l54 + " \nnext \n", true},
        {"the last entry always ends its line", {l55}, true, l55 + " \n", true},
        {"an empty entry at line start is one blank line", {""}, true, " \n", true},
        {"an empty entry elsewhere ends the line first", {""}, false, " \n \n", true},
        {"six blanks start a line and leave it open", {table}, false, " \n" + table, false},
        {"six blanks at line start", {table}, true, table, false},
        {"a table row after another", {table, table}, true, table + " \n" + table, false},
        {"a line after a table row starts a line of its own",
         {"Hull      DEFENDANT", "next line"},
         true,
         "Hull      DEFENDANT \nnext line \n",
         true},
        {"a long line after a table row", {table, l55, "x"}, true, table + " \n" + l55 + " x \n", true},
        {"an empty entry after a table row", {table, ""}, true, table + " \n \n", true},
    };
    for (const Row& row : rows) {
        // The writer changes this flag, so each row works on its own copy.
        bool atLineStart = row.atLineStart;
        // Captured by reference, so the state the writer leaves is still visible after the file
        // has been written and closed.
        auto reflow = [&](const ParagraphBuffer& b, Output& o) { writeReflow(b, atLineStart, o); };
        EXPECT_EQ(written(row.entries, reflow), row.expected) << row.what;
        // The flag carries over to the next buffer. It is false only after a closing table row,
        // whose line is still open and must be ended before other text follows.
        EXPECT_EQ(atLineStart, row.atLineStartAfter) << row.what;
    }
}

TEST(LayoutWriters, RewrappedBreaksAtTheLastBlankThatFits)
{
    std::string word70 = repeat('Q', 70);
    // Width 61 leaves 60 characters to an output line, so a break may use a blank up to column 60.
    // That blank is dropped: the line ends after 59 characters and "tail" starts the next.
    std::string blankAt60 = repeat('x', 59) + " " + "tail";  // blank at column 60
    // The first 60 characters hold no blank, so the text is cut there and the blank survives at
    // the start of the next line.
    std::string blankAt61 = repeat('y', 60) + " " + "tail";  // blank at column 61: no use
    std::string blankAt1 = " " + repeat('z', 65);            // a blank at column 1 is no use either
    struct Row {
        const char* what;
        std::vector<std::string> entries;
        int width;
        std::string expected;
    };
    // What is left over after a break is the carry, and it is joined to the next entry with one
    // blank: 50 a's, a blank and 20 b's break at column 51, and the b's go on with "c d". An empty
    // entry or a table row ends the carry's line instead. A text that needed no break leaves no
    // carry, so the next entry starts its own line. At width 0 each line still takes one
    // character, which keeps the loop moving.
    const Row rows[] = {
        {"a 70-character word is cut into 60 and 10", {word70}, 61, repeat('Q', 60) + "\n" + repeat('Q', 10) + "\n"},
        {"a blank at column 60 breaks", {blankAt60}, 61, repeat('x', 59) + "\ntail\n"},
        {"a blank at column 61 does not", {blankAt61}, 61, repeat('y', 60) + "\n tail\n"},
        {"a blank at column 1 does not", {blankAt1}, 61, " " + repeat('z', 59) + "\n" + repeat('z', 6) + "\n"},
        {"a carry runs on into the next entry",
         {repeat('a', 50) + " " + repeat('b', 20), "c d"},
         61,
         repeat('a', 50) + "\n" + repeat('b', 20) + " c d\n"},
        {"a text that fits is written as it is", {"short", "other"}, 61, "short\nother\n"},
        {"an empty entry after a carry ends the paragraph",
         {repeat('a', 58) + " bbbbb", "", "next"},
         61,
         repeat('a', 58) + "\nbbbbb\n\nnext\n"},
        {"an empty entry without a carry is one empty line", {"short", "", "next"}, 61, "short\n\nnext\n"},
        {"an empty buffer is one empty line", {""}, 61, "\n"},
        {"a table's carry is not run on",
         {"Hull      repairs " + repeat('r', 50), "next"},
         61,
         "Hull      repairs\n" + repeat('r', 50) + "\nnext\n"},
        {"a width below 2 still ends", {"abc"}, 0, "a\nb\nc\n"},
    };
    for (const Row& row : rows) {
        auto layout2 = [&](const ParagraphBuffer& b, Output& o) { writeRewrapped(b, row.width, o); };
        EXPECT_EQ(written(row.entries, layout2), row.expected) << row.what;
    }
}
