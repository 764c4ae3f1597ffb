// FMT_QRFRM end to end on a machine: fixture downloads against expected
// outputs, the result codes, appending, the copy of line ends and the
// reflow writer's flag that outlives a call.
#include "formatter/line_end_preparation.h"
#include "formatter/result_codes.h"
#include "formatter/tests/formatter_machine.h"
#include "platform/user/user.h"

#include <gtest/gtest.h>

using namespace formatter;
using namespace formatter::testing;

namespace {

struct FixtureRow {
    const char* input;     // in fixtures/, or "sample" for the shipped sample download
    const char* expected;  // in fixtures/
    FormatArgs args;
};

FormatArgs flags(int16_t bodyOnly, int16_t heads, int16_t pages, int16_t idLine, int16_t layout)
{
    FormatArgs a;
    a.bodyOnly = bodyOnly;
    a.dropRunningHeads = heads;
    a.dropPageLines = pages;
    a.documentIdLine = idLine;
    a.layout = layout;
    return a;
}

std::filesystem::path inputFile(const std::string& name)
{
    if (name == "sample")
        return fixtureFolder().parent_path().parent_path() / "samples" / "sample-download.txt";
    return fixtureFolder() / name;
}

// Compares with the expected file; a missing one is written as
// <name>-ACTUAL.txt beside it and the check fails until someone has read it.
void expectOutput(const std::string& expectedName, const std::string& got)
{
    auto path = fixtureFolder() / expectedName;
    if (!std::filesystem::exists(path)) {
        auto actual = path;
        actual.replace_extension();
        actual += "-ACTUAL.txt";
        std::ofstream(actual, std::ios::binary) << got;
        ADD_FAILURE() << "no expected output " << path << "; wrote " << actual;
        return;
    }
    std::string expected = readHostFile(path);
    EXPECT_EQ(expected, got) << expectedName << "\nexpected:\n" << visible(expected) << "\ngot:\n" << visible(got);
}

}  // namespace

TEST(FormatFixtures, DownloadsGiveTheirExpectedOutputs)
{
    const FixtureRow rows[] = {
        // The shipped sample: heads and page lines dropped, in each layout.
        {"sample", "sample.drop.layout1.txt", flags(0, 1, 1, 0, 1)},
        {"sample", "sample.drop.layout2.txt", flags(0, 1, 1, 0, 2)},
        {"sample", "sample.drop.reflow.txt", flags(0, 1, 1, 0, 3)},
        // Everything kept, with the document ID line.
        {"sample", "sample.keep.layout1.txt", flags(0, 0, 0, 1, 1)},
        {"sample", "sample.keep.reflow.txt", flags(0, 0, 0, 0, 0)},
        // Bodies only: the citation block, the lead-ins and the tails go.
        {"sample", "sample.body-only.layout1.txt", flags(1, 1, 1, 0, 1)},
        // A sentence broken by a page boundary runs on only with both drop flags.
        {"page-join.in.txt", "page-join.both.txt", flags(0, 1, 1, 0, 3)},
        {"page-join.in.txt", "page-join.heads-only.txt", flags(0, 1, 0, 0, 3)},
        {"page-join.in.txt", "page-join.pages-only.txt", flags(0, 0, 1, 0, 3)},
        {"page-join.in.txt", "page-join.neither.txt", flags(0, 0, 0, 0, 3)},
        // A body never opened by a heading or a page line.
        {"no-heading.in.txt", "no-heading.all.txt", flags(0, 0, 0, 0, 1)},
        {"no-heading.in.txt", "no-heading.body-only.txt", flags(1, 0, 0, 0, 1)},
        // Which field heading opens the body.
        {"lead-in.in.txt", "lead-in.body-only.txt", flags(1, 0, 0, 0, 1)},
        {"lead-in.in.txt", "lead-in.all.txt", flags(0, 0, 0, 0, 1)},
        // Reflow at 54 and 55 characters; layout 2 at width 61.
        {"reflow.in.txt", "reflow.reflow.txt", flags(0, 0, 0, 0, 3)},
        {"rewrap.in.txt", "rewrap.layout2.txt", flags(0, 0, 0, 0, 2)},
    };
    for (const FixtureRow& row : rows) {
        SCOPED_TRACE(std::string(row.input) + " -> " + row.expected);
        FormatterMachine fm;
        fm.put("C:\\WORK\\IN.TXT", readHostFile(inputFile(row.input)));
        ASSERT_EQ(fm.format(row.args), kSuccess);
        expectOutput(row.expected, fm.get("C:\\WORK\\OUT.TXT"));
        EXPECT_EQ(fm.leftoverCopies("C:\\TEMP"), 0);
    }
}

namespace {

const std::string kCrLf = "\r\n";
std::string pageLine(int n) { return std::string(63, ' ') + "PAGE   " + std::to_string(n) + kCrLf; }
// A centred head, counted as a running head on any page but the first.
std::string runningHead(const std::string& text) { return std::string((80 - text.size()) / 2, ' ') + text + kCrLf; }
const std::string kFirstPage = pageLine(1) + "               1ST CASE of Level 1 printed in FULL format." + kCrLf +
                               kCrLf + "OPINION: the harbour rules apply." + kCrLf;

struct CodeRow {
    const char* what;
    std::string input;  // written to C:\WORK\IN.TXT unless empty
    FormatArgs args;
    std::function<void(FormatterMachine&)> arrange;  // faults and files before the call
    int16_t expected;
    bool passOpenedOutput = false;  // the failure came after the main pass opened the output
};

}  // namespace

TEST(FormatResultCodes, EachFailureGivesItsCode)
{
    FormatArgs plain;
    FormatArgs heads = plain;
    heads.dropRunningHeads = 1;
    auto with = [](FormatArgs a, auto change) {
        change(a);
        return a;
    };
    std::string fivePerPage = kFirstPage + pageLine(2);
    for (int i = 0; i < 5; ++i)
        fivePerPage += runningHead("HARBOUR v. KETCH, 1994 Q.R. 9, HEAD " + std::to_string(i));
    std::string endsInBlock = kFirstPage + pageLine(2) + runningHead("HARBOUR v. KETCH, 1994 Q.R. 9, *2");
    std::string tableFull = kFirstPage;
    for (int page = 2; page < 2 + 76; ++page) {
        tableFull += pageLine(page);
        for (int i = 0; i < 4; ++i)
            tableFull += runningHead("HARBOUR v. KETCH, 1994 Q.R. 9, HEAD " + std::to_string(page * 4 + i));
        tableFull += kCrLf + "text" + kCrLf;
    }
    std::string noEmptyLine = "OPINION: one line" + kCrLf + "and another" + kCrLf;
    std::string longName = "C:\\WORK\\" + std::string(72, 'A');  // 80 characters

    const CodeRow rows[] = {
        {"empty input name", "x", with(plain, [](FormatArgs& a) { a.input = ""; }), nullptr, kInputNameEmpty},
        {"empty output name", "x", with(plain, [](FormatArgs& a) { a.output = ""; }), nullptr, kOutputNameEmpty},
        {"same name twice", "x", with(plain, [](FormatArgs& a) { a.output = a.input; }), nullptr, kSameName},
        {"two spellings of one file", "x" + kCrLf,
         with(plain, [](FormatArgs& a) { a.output = "c:\\work\\..\\WORK\\IN.TXT"; }), nullptr, kSameName},
        {"a hard link to the input", "x" + kCrLf, with(plain, [](FormatArgs& a) { a.output = "C:\\WORK\\LINK.TXT"; }),
         [](FormatterMachine& fm) { fm.link("C:\\WORK\\IN.TXT", "C:\\WORK\\LINK.TXT", false); }, kSameName},
        {"a symbolic link to the input", "x" + kCrLf,
         with(plain, [](FormatArgs& a) { a.output = "C:\\WORK\\LINK.TXT"; }),
         [](FormatterMachine& fm) { fm.link("C:\\WORK\\IN.TXT", "C:\\WORK\\LINK.TXT", true); }, kSameName},
        {"the input's first read fails", noEmptyLine, plain,
         [](FormatterMachine& fm) { fm.machine.faults().failFileRead(1); }, kCannotOpen},
        {"a read of the input fails in the pass", noEmptyLine, plain,
         [](FormatterMachine& fm) { fm.machine.faults().failFileRead(2); }, kCannotOpen, true},
        {"a read of the input fails while it is copied", kFirstPage, plain,
         [](FormatterMachine& fm) { fm.machine.faults().failFileRead(2); }, kCannotOpen},
        {"missing input", "", plain, nullptr, kCannotOpen},
        {"input name over 79 characters", "x", with(plain, [&](FormatArgs& a) { a.input = longName; }),
         [&](FormatterMachine& fm) { fm.put(longName, "x"); }, kCannotOpen},
        {"output name over 79 characters", "x", with(plain, [&](FormatArgs& a) { a.output = longName; }), nullptr,
         kOutputUnusable},
        {"output directory missing", "x", with(plain, [](FormatArgs& a) { a.output = "C:\\NONE\\OUT.TXT"; }), nullptr,
         kOutputUnusable},
        {"output unwritable", "x", plain,
         [](FormatterMachine& fm) { fm.machine.faults().makeUnwritable("C:\\WORK\\OUT.TXT"); }, kOutputUnusable},
        {"running-head table refused", "x", plain,
         [](FormatterMachine& fm) { fm.machine.faults().failGlobalAllocation(1); }, kOutOfMemory},
        {"paragraph buffer refused", "x", plain,
         [](FormatterMachine& fm) { fm.machine.faults().failGlobalAllocation(2); }, kOutOfMemory, true},
        {"temporary copy cannot be created", kFirstPage, plain,
         [](FormatterMachine& fm) { fm.machine.faults().makeUnwritable("C:\\TEMP\\LF_00001.TMP"); }, kCopyNotCreated},
        {"write to the temporary copy fails", kFirstPage, plain,
         [](FormatterMachine& fm) { fm.machine.faults().failFileWrite(1); }, kCopyWriteFailed},
        {"write to the output fails, no copy", noEmptyLine, plain,
         [](FormatterMachine& fm) { fm.machine.faults().failFileWrite(1); }, kWriteFailed, true},
        {"write to the output fails after the copy", kFirstPage, plain,
         [](FormatterMachine& fm) { fm.machine.faults().failFileWrite(2); }, kWriteFailed, true},
        {"five running heads on a page", fivePerPage, heads, nullptr, kTooManyRunningHeads},
        {"input ends inside running heads", endsInBlock, heads, nullptr, kEndInsideRunningHeads},
        {"running-head table full", tableFull, heads, nullptr, kRunningHeadTableFull},
        {"four heads a page fit",
         kFirstPage + pageLine(2) + runningHead("A v. B, 1 Q.R. 1, ONE") + runningHead("A v. B, 1 Q.R. 1, TWO") +
             runningHead("A v. B, 1 Q.R. 1, THREE") + runningHead("A v. B, 1 Q.R. 1, FOUR") + kCrLf + "text" + kCrLf,
         heads, nullptr, kSuccess},
    };
    for (const CodeRow& row : rows) {
        SCOPED_TRACE(row.what);
        FormatterMachine fm;
        if (!row.input.empty())
            fm.put("C:\\WORK\\IN.TXT", row.input);
        if (row.arrange)
            row.arrange(fm);
        EXPECT_EQ(fm.format(row.args), row.expected);
        EXPECT_EQ(fm.leftoverCopies("C:\\TEMP"), 0) << "the copy goes whatever the result";
        EXPECT_EQ(fm.machine.accounting().live(platform::Counted::File), 0);
        EXPECT_EQ(fm.machine.accounting().live(platform::Counted::Global), 0);
        if (row.expected == kSameName && !row.input.empty()) {
            EXPECT_EQ(fm.get(plain.input), row.input) << "the input is kept";
        }
        if (row.expected != kSuccess && !row.passOpenedOutput && row.args.output == plain.output) {
            EXPECT_FALSE(fm.exists(plain.output)) << "the start check deletes the output it created";
        }
    }
}

// The input named again under another spelling is the same file: the run
// would empty it, so it is refused and the input stays as it was. The
// input has no early empty line, so no copy would protect it.
TEST(FormatResultCodes, AnotherSpellingOfTheInputIsTheSameName)
{
    const std::string input = "OPINION: one line" + kCrLf + "and another" + kCrLf;
    struct Row {
        const char* inputName;
        const char* outputName;
    };
    const Row rows[] = {
        {"C:\\WORK\\IN.TXT", "c:\\work\\in.txt"},
        {"C:\\WORK\\IN.TXT", "C:\\WORK\\.\\IN.TXT"},
        {"C:\\WORK\\IN.TXT", "c:\\work\\..\\WORK\\IN.TXT"},
        {"C:\\WORK\\IN.TXT", "C:/WORK/IN.TXT"},
        {"WORK\\IN.TXT", "C:\\WORK\\IN.TXT"},  // relative to the task's directory, the root
        {"C:\\WORK\\IN.TXT", "\\WORK\\IN.TXT"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.inputName) + " and " + row.outputName);
        FormatterMachine fm;
        fm.put("C:\\WORK\\IN.TXT", input);
        FormatArgs args;
        args.input = row.inputName;
        args.output = row.outputName;
        EXPECT_EQ(fm.format(args), kSameName);
        EXPECT_EQ(fm.get("C:\\WORK\\IN.TXT"), input);
    }
    // Two files whose names differ only in the folder are two files.
    FormatterMachine fm;
    fm.put("C:\\WORK\\IN.TXT", input);
    FormatArgs args;
    args.output = "C:\\WORK\\OUT\\IN.TXT";
    fm.put("C:\\WORK\\OUT\\KEEP.TXT", "");
    EXPECT_EQ(fm.format(args), kSuccess);
}

TEST(FormatResultCodes, AnOutputThatCannotBeOpenedForThePassGives4)
{
    // The pre-pass pumps messages after every line; work waiting for the
    // task makes the output unwritable between the start check and the pass.
    FormatterMachine fm;
    fm.put("C:\\WORK\\IN.TXT", kFirstPage);
    int16_t result = -1;
    bool ran = false;
    fm.withLibrary([&](FormatProc proc) {
        fm.machine.scheduler().post(*platform::Task::current(), [&] {
            ran = true;
            fm.machine.faults().makeUnwritable("C:\\WORK\\OUT.TXT");
        });
        FormatArgs args;
        args.dropRunningHeads = 1;
        result = FormatterMachine::call(proc, args);
    });
    EXPECT_TRUE(ran) << "the message pump ran the waiting work";
    EXPECT_EQ(result, kCannotOpen);
}

TEST(FormatOutput, OpenMode91AppendsAndAnyOtherReplaces)
{
    struct Row {
        int16_t openMode;
        const char* expected;
    };
    for (Row row :
         {Row{91, "old\r\nOPINION: new\r\n\r\n"}, Row{0, "OPINION: new\r\n\r\n"}, Row{90, "OPINION: new\r\n\r\n"}}) {
        SCOPED_TRACE(row.openMode);
        FormatterMachine fm;
        fm.put("C:\\WORK\\IN.TXT", "OPINION: new\r\n");
        fm.put("C:\\WORK\\OUT.TXT", "old\r\n");
        FormatArgs args;
        args.openMode = row.openMode;
        ASSERT_EQ(fm.format(args), kSuccess);
        EXPECT_EQ(fm.get("C:\\WORK\\OUT.TXT"), row.expected);
    }
}

TEST(FormatOutput, AppendingToAMissingOutputCreatesIt)
{
    FormatterMachine fm;
    fm.put("C:\\WORK\\IN.TXT", "OPINION: new\r\n");
    FormatArgs args;
    args.openMode = kOpenModeAppend;
    ASSERT_EQ(fm.format(args), kSuccess);
    EXPECT_EQ(fm.get("C:\\WORK\\OUT.TXT"), "OPINION: new\r\n\r\n");
}

TEST(FormatOutput, TheDocumentIdLineNamesTheOutputInUpperCase)
{
    FormatterMachine fm;
    fm.put("C:\\WORK\\IN.TXT", "OPINION: new\r\n");
    FormatArgs args;
    args.documentIdLine = 1;
    args.output = "c:\\work\\out.txt";
    ASSERT_EQ(fm.format(args), kSuccess);
    EXPECT_EQ(fm.get("C:\\WORK\\OUT.TXT"), "Document ID: C:\\WORK\\OUT.TXT\r\n \r\nOPINION: new\r\n\r\n");
}

// Without a copy, CR LF reads as a line feed, which does not end a line: the
// screen lines run together and are cut before a blank after 199 characters.
TEST(LineEndPreparation, OnlyAnEmptyLineInTheFirst10000CharactersMakesACopy)
{
    const std::string screenLine = "the harbour authority inspects every mooring chain each spring";  // 62
    struct Row {
        size_t secondLineFeed;  // which character it is, counted from 1 as read (CR LF is one)
        bool copied;
    };
    for (Row row : {Row{10000, true}, Row{10001, false}, Row{20000, false}, Row{101, true}}) {
        SCOPED_TRACE(row.secondLineFeed);
        // Filler lines of 62 characters and a line feed, then a last line
        // cut so the two line feeds in a row end at the given character.
        std::string text, read;
        size_t beforeEmptyLine = row.secondLineFeed - 1;
        while (read.size() + 63 <= beforeEmptyLine)
            read += screenLine + "\n", text += screenLine + kCrLf;
        std::string last(beforeEmptyLine - read.size() - 1, 'x');
        text += last + kCrLf + kCrLf + "OPINION: after the empty line." + kCrLf;
        read += last + "\n\n";
        ASSERT_EQ(read.size(), row.secondLineFeed);

        FormatterMachine fm;
        fm.put("C:\\WORK\\IN.TXT", text);
        ASSERT_EQ(fm.format(FormatArgs{}), kSuccess);
        std::string out = fm.get("C:\\WORK\\OUT.TXT");
        // Without the copy a line ends only before a blank once it holds 199
        // characters, so an output line begins with that blank; the line
        // feeds kept inside the lines are written as line ends.
        bool cutBeforeABlank = out.find("\r\n ") != std::string::npos;
        EXPECT_EQ(cutBeforeABlank, !row.copied) << visible(out.substr(0, 400));
        if (!row.copied) {
            size_t cut = out.find("\r\n ");
            size_t lineStart = out.rfind("\r\n", cut - 1);
            lineStart = lineStart == std::string::npos ? 0 : lineStart + 2;
            EXPECT_EQ(out.substr(lineStart, cut - lineStart), "the harbour") << "199 characters read, LF included";
        }
    }
}

// The copy holds the input as the rule says, checked against the rule
// itself: the input read in the runtime's text mode, a carriage return put
// before every line feed that has none, the result written as DOS text.
TEST(LineEndPreparation, TheCopyHoldsEveryLineFeedAsTextModeWritesIt)
{
    auto byTheRule = [](const std::string& dosPath) {
        std::string text, copy;
        crt::UniqueFile in(crt::fopen(dosPath.c_str(), "r"));
        for (int c; (c = crt::fgetc(in.get())) != crt::CRT_EOF;)
            text += static_cast<char>(c);
        char previous = '\0';
        for (char c : text) {
            if (c == '\n')
                copy += previous == '\r' ? "\r\n" : "\r\r\n";
            else
                copy += c;
            previous = c;
        }
        return copy;
    };
    std::string longLines;
    for (int i = 0; i < 900; ++i)  // past the blocks the copy moves at once
        longLines += std::string(70, static_cast<char>('a' + i % 26)) + (i % 3 ? "\r\n" : i % 2 ? "\n" : "\r\r\n");
    std::string everyPlace;  // each kind of line end at each place of a block and of its pieces
    for (int i = 0; everyPlace.size() < 70000; ++i)
        everyPlace += std::string(static_cast<size_t>(i % 67), 'w') + (i % 4 == 0   ? "\n"
                                                                       : i % 4 == 1 ? "\r\n"
                                                                       : i % 4 == 2 ? "\r\r\n"
                                                                                    : "\n\n");
    const std::pair<const char*, std::string> rows[] = {
        {"CR LF", "one\r\n\r\ntwo\r\n"},
        {"a line feed alone", "\none\n\ntwo\n"},
        {"CR CR LF", "one\r\r\n\r\r\ntwo\r\r\n"},
        {"carriage returns alone", "one\r\n\r\ntwo\rthree\r"},
        {"Ctrl-Z ends the text", "one\r\n\r\ntwo\r\x1A\nthree\r\n"},
        {"NULs and form feeds", std::string("one\r\n\r\n\0\f\r\0\n\f\r\n", 15)},
        {"many blocks", "x\r\n\r\n" + longLines},
        {"line ends at every place", everyPlace},
    };
    for (const auto& [what, bytes] : rows) {
        FormatterMachine fm;
        fm.put("C:\\WORK\\IN.TXT", bytes);
        std::string copy, expected;
        fm.machine.run("copier", [&] {
            TemporaryCopy made;
            made.make("C:\\WORK\\IN.TXT", "C:\\WORK\\OUT.TXT");
            copy = fm.get(made.name());
            expected = byTheRule("C:\\WORK\\IN.TXT");
        });
        EXPECT_EQ(visible(copy), visible(expected)) << what;
        EXPECT_EQ(fm.leftoverCopies("C:\\WORK"), 0) << what;
    }
}

TEST(LineEndPreparation, TheCopyGoesToTempOrElseTheOutputsDirectory)
{
    struct Row {
        const char* temp;  // null: unset
        const char* tmp;
        const char* copyDirectory;
    };
    for (Row row : {Row{"C:\\TEMP", nullptr, "C:\\TEMP"}, Row{nullptr, nullptr, "C:\\WORK"},
                    Row{"", nullptr, "C:\\WORK"}, Row{"C:\\WORK", "C:\\SPOOL", "C:\\SPOOL"}}) {
        SCOPED_TRACE(std::string(row.temp ? row.temp : "(unset)") + " / " + (row.tmp ? row.tmp : "(unset)"));
        FormatterMachine fm;
        fm.put("C:\\WORK\\IN.TXT", kFirstPage);
        fm.put("C:\\SPOOL\\KEEP", "");
        auto& dos = fm.machine.dos();
        dos.unsetenv("TMP");
        if (row.temp)
            dos.setenv("TEMP", row.temp);
        else
            dos.unsetenv("TEMP");
        if (row.tmp)
            dos.setenv("TMP", row.tmp);
        // The copy is made in the expected directory: make its first name
        // there unwritable and the call fails with 51.
        fm.machine.faults().makeUnwritable(std::string(row.copyDirectory) + "\\LF_00001.TMP");
        EXPECT_EQ(fm.format(FormatArgs{}), kCopyNotCreated);
    }
}

TEST(ReflowWriter, ItsAtLineStartFlagOutlivesACallUntilTheLibraryIsFreed)
{
    // A six-blank entry starts with " " and a line end unless the output
    // stands at the start of a line; a short entry leaves it there.
    const std::string table = "TABLE:      Hull repairs\r\n";
    const std::string shortLine = "NOTE: short\r\n";
    const std::string tableAtLineStart = "TABLE:      Hull repairs\r\n";
    const std::string tableAfterJoin = " \r\n" + tableAtLineStart;
    FormatterMachine fm;
    fm.put("C:\\WORK\\TABLE.TXT", table);
    fm.put("C:\\WORK\\SHORT.TXT", shortLine);
    FormatArgs args;
    args.layout = 3;
    auto formatFile = [&](FormatProc proc, const char* input) {
        args.input = input;
        EXPECT_EQ(FormatterMachine::call(proc, args), kSuccess);
        return fm.get("C:\\WORK\\OUT.TXT");
    };
    fm.withLibrary([&](FormatProc proc) {
        EXPECT_EQ(formatFile(proc, "C:\\WORK\\TABLE.TXT"), tableAfterJoin) << "fresh: not at line start";
        EXPECT_EQ(formatFile(proc, "C:\\WORK\\SHORT.TXT"), "NOTE: short \r\n\r\n");
        EXPECT_EQ(formatFile(proc, "C:\\WORK\\TABLE.TXT"), tableAtLineStart) << "kept from the last call";
        EXPECT_EQ(formatFile(proc, "C:\\WORK\\SHORT.TXT"), "NOTE: short \r\n\r\n");
    });
    fm.withLibrary([&](FormatProc proc) {
        EXPECT_EQ(formatFile(proc, "C:\\WORK\\TABLE.TXT"), tableAfterJoin) << "loaded again: fresh";
    });
}

TEST(MessagePump, ALongFormatCostsNoVirtualTime)
{
    // Every line pumps messages; with nothing pending and nobody watching
    // the clock a poll moves no time (one tick at most after a look at it).
    std::string download;
    for (int page = 1; page <= 200; ++page) {
        download += pageLine(page);
        for (int line = 0; line < 20; ++line)
            download += "OPINION: the chain was inspected every spring" + kCrLf;
    }
    FormatterMachine fm;
    fm.put("C:\\WORK\\IN.TXT", download);
    DWORD before = 0, after = 0;
    int16_t result = -1;
    fm.withLibrary([&](FormatProc proc) {
        before = GetTickCount();
        result = FormatterMachine::call(proc, FormatArgs{});
        after = GetTickCount();
    });
    EXPECT_EQ(result, kSuccess);
    EXPECT_LE(after - before, 55u);
}

namespace {

constexpr UINT kHostMessage = WM_USER + 1;

// The host's window counts the messages it is sent through its first extra
// long, which points at the counter.
LRESULT countingWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == kHostMessage) {
        ++*reinterpret_cast<int*>(GetWindowLong(hwnd, 0));
        return 0;
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}

}  // namespace

TEST(MessagePump, TheHostsMessagesAreDispatchedDuringTheCallAndItsQuitIsKept)
{
    // Dropping running heads, the pre-pass's pumps run in a row once the
    // copy is made; they still reach what the host posted.
    for (int16_t dropRunningHeads : {0, 1}) {
        SCOPED_TRACE(dropRunningHeads);
        FormatterMachine fm;
        fm.put("C:\\WORK\\IN.TXT", kFirstPage);
        int dispatched = 0;
        bool quitKept = false;
        fm.withLibrary([&](FormatProc proc) {
            WNDCLASS wc{};
            wc.lpfnWndProc = countingWindowProc;
            wc.cbWndExtra = sizeof(LONG_PTR);
            wc.lpszClassName = "FormatHost";
            ASSERT_NE(RegisterClass(&wc), 0);
            HWND host = CreateWindow("FormatHost", "host", 0, 0, 0, 10, 10, 0, 0, 0, nullptr);
            ASSERT_NE(host, 0);
            SetWindowLong(host, 0, reinterpret_cast<LONG_PTR>(&dispatched));
            for (int i = 0; i < 3; ++i)
                PostMessage(host, kHostMessage, 0, 0);
            PostQuitMessage(4);
            FormatArgs args;
            args.dropRunningHeads = dropRunningHeads;
            EXPECT_EQ(FormatterMachine::call(proc, args), kSuccess);
            MSG msg;
            quitKept = PeekMessage(&msg, 0, 0, 0, PM_REMOVE) && msg.message == WM_QUIT && msg.wParam == 4;
            DestroyWindow(host);
            UnregisterClass("FormatHost", 0);
        });
        EXPECT_EQ(dispatched, 3) << "the formatter's pump dispatched the host's messages";
        EXPECT_TRUE(quitKept) << "the host's quit is still waiting for its own loop";
    }
}
