// Word's DDE service: the statements it understands, and files opened
// through it from another program.
#include "standins/wordproc/wordproc_program.h"
#include "standins/wordproc/word_control.h"
#include "standins/wordproc/word_dde.h"
#include "standins/wordproc/word_processor.h"

#include "platform/ddeml/ddeml.h"
#include "platform/kernel/crt.h"
#include "platform/kernel/kernel.h"
#include "platform/kernel/machine.h"
#include "platform/user/leftovers.h"
#include "platform/user/user.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace standin::wordproc;

// The parser is called directly here, with no machine and no running Word. A row passes when the
// return value, the reason, and the commands and file names in their order match the table.
TEST(WordStatements, ReadsBothFormsOfFileOpenAndRefusesBrokenTexts)
{
    // commands and files run in parallel, one entry for each parsed statement, so a statement that
    // names no file still adds an empty string to files. Rows that must fail expect both lists
    // empty, which means parseStatements may not hand back statements from a text it refuses. A
    // parsed row expects an empty reason.
    struct Row {
        const char* text;
        bool parsed;
        std::vector<std::string> commands;
        std::vector<std::string> files;
        const char* why;
    };
    const Row rows[] = {
        {"[FileOpen(\"C:\\NOTES\\MEMO.DOC\",0)]", true, {"FileOpen"}, {"C:\\NOTES\\MEMO.DOC"}, ""},
        {"[FileOpen .Name=\"C:\\A.DOC\"]", true, {"FileOpen"}, {"C:\\A.DOC"}, ""},
        {"[ToolsOptionsGeneral .ConfirmConversions=0][FileOpen(\"X\")]",
         true,
         {"ToolsOptionsGeneral", "FileOpen"},
         {"", "X"},
         ""},
        {"[FileOpen(\"A]B\",0)]", true, {"FileOpen"}, {"A]B"}, ""},
        {"[FileOpen(\"C:\\A.DOC\",0)", false, {}, {}, "a statement is not closed"},
        {"[FileOpen(\"C:\\A.DOC,0)]", false, {}, {}, "a quoted text is not closed"},
        {"FileOpen(\"A\")", false, {}, {}, "text outside brackets"},
        {"  ", false, {}, {}, "no statement"},
    };
    for (const auto& row : rows) {
        // Fresh for each row, so a reason or statement from one text cannot make the next row pass
        // or fail.
        std::vector<WordStatement> statements;
        std::string why;
        EXPECT_EQ(parseStatements(row.text, statements, why), row.parsed) << row.text;
        EXPECT_EQ(why, row.why) << row.text;
        std::vector<std::string> commands, files;
        // Split into two plain string lists so that gtest can compare and print them whole. The
        // row with two statements gives {"ToolsOptionsGeneral", "FileOpen"} and {"", "X"}.
        for (const auto& s : statements) {
            commands.push_back(s.command);
            files.push_back(s.fileName);
        }
        EXPECT_EQ(commands, row.commands) << row.text;
        EXPECT_EQ(files, row.files) << row.text;
    }
}

namespace {

// DdeInitialize wants a callback, but execute() uses synchronous transactions whose result is the
// return value of DdeClientTransaction, so nothing has to be handled here.
HDDEDATA clientCallback(UINT, UINT, HCONV, HSZ, HSZ, HDDEDATA, DWORD, DWORD) { return 0; }

class WordService : public ::testing::Test {
protected:
    // Both Word programs are installed on the one machine, so a test can start either and check
    // which module got loaded.
    WordService() { platform::install(m, platform::kernelManifest().append(wordManifest()).append(word2Manifest())); }
    void TearDown() override
    {
        // Tasks are ended before the leftovers are counted, so that nothing still running can hold
        // or create objects during the check. A test that leaves something behind fails here even
        // if its own expectations held.
        m.scheduler().terminateAll();
        EXPECT_EQ(platform::user::leftovers(m), "");
    }
    WordControl& control() { return WordControl::of(m); }

    // The ASSERT leaves only this helper, not the calling test. The file is closed when f goes out
    // of scope, so it is complete on disk before Word is asked to open it.
    void writeFile(const char* path, const char* text)
    {
        // Binary mode keeps the \r\n pairs exactly as the test wrote them, which the later
        // comparison with the document's text relies on.
        crt::UniqueFile f(crt::fopen(path, "wb"));
        ASSERT_TRUE(f);
        crt::fwrite(text, 1, std::strlen(text), f.get());
    }
    // Sends each text as an execute over a conversation without a topic;
    // the transaction results.
    std::vector<bool> execute(const std::vector<std::string>& texts)
    {
        std::vector<bool> results;
        // Must be 0 on entry: DdeInitialize takes a nonzero value as an existing instance to be
        // changed.
        DWORD instance = 0;
        EXPECT_EQ(DdeInitialize(&instance, clientCallback, APPCMD_CLIENTONLY, 0), DMLERR_NO_ERROR);
        HSZ service = DdeCreateStringHandle(instance, "WinWord", CP_WINANSI);
        HCONV conv = DdeConnect(instance, service, 0, nullptr);
        EXPECT_NE(conv, 0u) << "Word's service takes a conversation without a topic";
        // Each text is sent with its terminating zero, hence size() + 1, and waits up to 5000 ms
        // for the answer. A refused text yields false and the loop goes on over the same
        // conversation, so results keeps one entry per text in the order sent.
        for (const auto& t : texts)
            results.push_back(DdeClientTransaction(reinterpret_cast<const BYTE*>(t.c_str()),
                                                   static_cast<DWORD>(t.size() + 1), conv, 0, 1, XTYP_EXECUTE, 5000,
                                                   nullptr) != 0);
        // The order matters: the conversation and the string handle belong to the instance, so
        // both are given up before DdeUninitialize ends it.
        DdeDisconnect(conv);
        DdeFreeStringHandle(instance, service);
        DdeUninitialize(instance);
        return results;
    }
    // The message is posted, so the call returns before Word has acted on it. The wait then lets
    // Word's task run until control() reports the end, and later checks don't meet a half-closed
    // program.
    void closeWord()
    {
        PostMessage(control().window(), WM_CLOSE, 0, 0);
        m.scheduler().wait(platform::TaskState::Event, "Word ends", [&] { return !control().running(); });
    }

    platform::Machine m;
};

}  // namespace

TEST_F(WordService, OpensFilesAsNewActiveDocumentsAndRecordsEveryExecute)
{
    m.run("main", [&] {
        writeFile("C:\\TEMP\\CITE.DOC", "first\r\nsecond\r\n");
        writeFile("C:\\TEMP\\OTHER", "other");
        ASSERT_EQ(control().start(SW_SHOWNORMAL), "");
        // Two texts that work frame two that fail, which shows that a refusal spoils neither the
        // conversation nor Word. The last text holds two statements but is one transaction, so it
        // gives a single result.
        const auto results = execute({
            "[FileOpen(\"C:\\TEMP\\CITE.DOC\",0)]",
            "[FileOpen(\"C:\\TEMP\\MISSING.DOC\",0)]",
            "[EditGoTo \"x\"]",
            "[ToolsOptionsGeneral .ConfirmConversions=0][FileOpen .Name=\"C:\\TEMP\\OTHER\"]",
        });
        EXPECT_EQ(results, (std::vector<bool>{true, false, false, true}));
        std::vector<std::string> names, texts, paths;
        // The documents belong to Word's task, so they are read there and copied into strings that
        // the test can compare afterwards.
        control().inWord(
            [&](WordProcessor& w) {
                for (const auto& d : w.documents()) {
                    names.push_back(d->name());
                    texts.push_back(d->text());
                    paths.push_back(d->path());
                }
            },
            "look");
        // Word's own empty Document1 stays when a file is opened, and the missing file adds no
        // document: one plus two successful opens makes three.
        EXPECT_EQ(names, (std::vector<std::string>{"Document1", "CITE.DOC", "OTHER"}));
        EXPECT_EQ(texts, (std::vector<std::string>{"", "first\r\nsecond\r\n", "other"}));
        EXPECT_EQ(paths[1], "C:\\TEMP\\CITE.DOC");
        char title[128] = {};
        GetWindowText(control().window(), title, sizeof title);
        EXPECT_STREQ(title, "Microsoft Word - OTHER") << "the last file opened is the active document";

        const auto& seen = control().executes();
        // An ASSERT because the lines below index up to seen[3]. Refused texts are recorded too,
        // with the reason as outcome, while a success has an empty one.
        ASSERT_EQ(seen.size(), 4u);
        EXPECT_EQ(seen[0].outcome, "");
        EXPECT_EQ(seen[1].outcome, "cannot open C:\\TEMP\\MISSING.DOC");
        EXPECT_EQ(seen[2].outcome, "unknown command EditGoTo");
        EXPECT_EQ(seen[3].text, "[ToolsOptionsGeneral .ConfirmConversions=0][FileOpen .Name=\"C:\\TEMP\\OTHER\"]");
        closeWord();
    });
}

TEST_F(WordService, Word2RunsAsItsOwnModuleWithTheSameService)
{
    m.run("main", [&] {
        writeFile("C:\\TEMP\\W2.DOC", "two");
        // WinExec reports failure with values up to 31, so a start counts as successful only above
        // that.
        ASSERT_GT(WinExec(kWord2ProgramPath, SW_SHOWNORMAL), 31u);
        EXPECT_NE(GetModuleHandle("MSWORD"), 0);
        EXPECT_EQ(GetModuleHandle("WINWORD"), 0);
        // The window class is the same as the other Word's, so only the module name tells the two
        // programs apart.
        EXPECT_NE(FindWindow("OpusApp", nullptr), 0);
        // execute() connects to the service name "WinWord", which Word 2 therefore has to answer
        // as well.
        EXPECT_EQ(execute({"[FileOpen .Name=\"C:\\TEMP\\W2.DOC\"]"}), std::vector<bool>{true});
        std::string text;
        control().inWord([&](WordProcessor& w) { text = w.active().text(); }, "look");
        EXPECT_EQ(text, "two");
        closeWord();
    });
}
