// The WordPerfect and Ami Pro stand-ins: their commands, and files opened
// through their DDE services from another program.
#include "standins/wordproc/macro_processors.h"
#include "standins/wordproc/processor_windows.h"

#include "platform/ddeml/ddeml.h"
#include "platform/kernel/crt.h"
#include "platform/kernel/kernel.h"
#include "platform/kernel/machine.h"
#include "platform/user/leftovers.h"
#include "platform/user/scripted_user.h"
#include "platform/user/user.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace standin::wordproc;

TEST(MacroStatements, ReadTheFileOfEachFormAndRefuseBrokenTexts)
{
    struct Row {
        CommandForm form;
        const char* text;
        bool parsed;
        std::string command, file, why;
    };
    // The second row has a semicolon inside the quotes, which must stay in the file name and not
    // end the parameter. The last row is a statement without its brackets, which the bracketed
    // form refuses.
    const Row rows[] = {
        {CommandForm::WordPerfect, "FileOpen(Filename:\"C:\\A.WPD\";Format:ANSIText_Windows!)", true, "FileOpen",
         "C:\\A.WPD", ""},
        {CommandForm::WordPerfect, "FileOpen(Filename:\"C:\\A;B.WPD\";AutoDetect:Yes!)", true, "FileOpen",
         "C:\\A;B.WPD", ""},
        {CommandForm::WordPerfect, "FileOpen(Filename:\"C:\\A.WPD)", false, "", "", "a quoted text is not closed"},
        {CommandForm::WordPerfect, "FileOpen", false, "", "", "a command without parameters"},
        {CommandForm::WordPerfect, " ", false, "", "", "no command"},
        {CommandForm::Bracketed, "[FileOpen(\"C:\\A.SAM\",5,\"ASCII\")]", true, "FileOpen", "C:\\A.SAM", ""},
        {CommandForm::Bracketed, "FileOpen(\"C:\\A.SAM\")", false, "", "", "text outside brackets"},
    };
    for (const auto& row : rows) {
        std::vector<MacroStatement> statements;
        std::string why;
        EXPECT_EQ(parseMacroStatements(row.form, row.text, statements, why), row.parsed) << row.text;
        EXPECT_EQ(why, row.why) << row.text;
        // A refused text must leave either no statement or one with empty fields, as the failing
        // rows expect "" for both.
        EXPECT_EQ(statements.empty() ? "" : statements[0].command, row.command) << row.text;
        EXPECT_EQ(statements.empty() ? "" : statements[0].fileName, row.file) << row.text;
    }
}

namespace {

// DdeInitialize wants a callback, but the transactions here are synchronous and give their results
// directly.
HDDEDATA clientCallback(UINT, UINT, HCONV, HSZ, HSZ, HDDEDATA, DWORD, DWORD) { return 0; }

class MacroProcessorPrograms : public ::testing::Test {
protected:
    // The programs' files must be on the machine's drive before a test starts them by path.
    MacroProcessorPrograms() { platform::install(m, platform::kernelManifest().append(macroProcessorsManifest())); }
    void TearDown() override
    {
        // Tasks end first, so the check sees only what stays behind after them.
        m.scheduler().terminateAll();
        EXPECT_EQ(platform::user::leftovers(m), "");
    }
    MacroProcessors& record() { return MacroProcessors::of(m); }

    // The executes' results over one conversation; false results for a
    // conversation that could not be made.
    std::vector<bool> execute(const char* service, const char* topic, const std::vector<std::string>& texts)
    {
        std::vector<bool> results;
        DWORD instance = 0;
        EXPECT_EQ(DdeInitialize(&instance, clientCallback, APPCMD_CLIENTONLY, 0), DMLERR_NO_ERROR);
        HSZ s = DdeCreateStringHandle(instance, service, CP_WINANSI);
        HSZ t = DdeCreateStringHandle(instance, topic, CP_WINANSI);
        HCONV conv = DdeConnect(instance, s, t, nullptr);
        // Without a conversation the && stops before sending, and each text still adds one false.
        // The length includes the closing NUL, and each transaction waits up to 5000 ms.
        for (const auto& text : texts)
            results.push_back(conv && DdeClientTransaction(reinterpret_cast<const BYTE*>(text.c_str()),
                                                           static_cast<DWORD>(text.size() + 1), conv, 0, 1,
                                                           XTYP_EXECUTE, 5000, nullptr) != 0);
        if (conv)
            DdeDisconnect(conv);
        DdeFreeStringHandle(instance, s);
        DdeFreeStringHandle(instance, t);
        DdeUninitialize(instance);
        return results;
    }
    void close(const MacroProcessorKind& kind)
    {
        // Posting returns before the program has acted, so the wait below lasts until its module
        // is gone. A later start then cannot meet the old window.
        PostMessage(FindWindow(kind.windowClass, nullptr), WM_CLOSE, 0, 0);
        m.scheduler().wait(platform::TaskState::Event, "the program ends",
                           [&] { return GetModuleHandle(kind.moduleName) == 0; });
    }

    platform::Machine m;
};

}  // namespace

TEST_F(MacroProcessorPrograms, EachRunsUnderItsModuleAndOpensFilesThroughItsService)
{
    struct Row {
        const MacroProcessorKind& kind;
        const char* command;
    };
    const Row rows[] = {
        {wordPerfect60(), "FileOpen(Filename:\"C:\\TEMP\\IN.WPD\";Format:ANSIText_Windows!)"},
        {wordPerfect61(), "FileOpen(Filename:\"C:\\TEMP\\IN.WPD\";Format:ANSIText_Windows!)"},
        {wordPerfect52(), "FileOpen(Filename:\"C:\\TEMP\\IN.WPD\";AutoDetect:Yes!)"},
        {amiPro(), "[FileOpen(\"C:\\TEMP\\IN.WPD\",5,\"ASCII\")]"},
    };
    m.run("main", [&] {
        {
            // The inner block closes the file before a program opens it, and "wb" writes the line
            // break without translation.
            crt::UniqueFile f(crt::fopen("C:\\TEMP\\IN.WPD", "wb"));
            crt::fputs("delivered text\r\n", f.get());
        }
        for (const auto& row : rows) {
            SCOPED_TRACE(row.kind.moduleName);
            // WinExec reports success with a value above 31; lower values are error codes. No wait
            // follows, so the checks rely on the main window existing once it returns.
            ASSERT_GT(WinExec(row.kind.programPath, SW_SHOWMAXIMIZED), 31u);
            EXPECT_NE(GetModuleHandle(row.kind.moduleName), 0);
            const HWND window = FindWindow(row.kind.windowClass, nullptr);
            ASSERT_NE(window, 0);
            EXPECT_TRUE(IsZoomed(window));
            // The four programs share one list of executes, so each row counts from the length
            // found here.
            const size_t before = record().executes().size();
            // The second text fails in both forms: WordPerfect reads a statement whose file was
            // never made, and Ami Pro gets text outside brackets. It is recorded all the same,
            // with a reason as its outcome.
            EXPECT_EQ(execute(row.kind.service, row.kind.topic, {row.command, "FileOpen(Filename:\"C:\\NONE\")"}),
                      (std::vector<bool>{true, false}));
            ASSERT_EQ(record().executes().size(), before + 2);
            EXPECT_EQ(record().executes()[before].text, row.command);
            EXPECT_EQ(record().executes()[before].outcome, "");
            EXPECT_NE(record().executes()[before + 1].outcome, "");
            // The record is read while the program still runs. One document means that the refused
            // command added none.
            const MacroProcessorRun* run = record().lastRun(row.kind.moduleName);
            ASSERT_NE(run, nullptr);
            ASSERT_EQ(run->documents.size(), 1u);
            EXPECT_EQ(run->documents[0].name(), "IN.WPD");
            EXPECT_EQ(run->documents[0].text(), "delivered text\r\n");
            // The service is right but the topic is not, so no conversation comes about and the
            // helper returns false without sending.
            EXPECT_EQ(execute(row.kind.service, "Other", {row.command}), std::vector<bool>{false})
                << "only its own topic";
            close(row.kind);
            // The run's record outlives the program, which is why it can be asked for after the
            // close.
            EXPECT_FALSE(record().lastRun(row.kind.moduleName)->running);
        }
    });
}

TEST_F(MacroProcessorPrograms, APersonTypesAndPastesIntoTheDocumentWindowAndAnOpenedFileShows)
{
    m.run("main", [&] {
        {
            crt::UniqueFile f(crt::fopen("C:\\TEMP\\IN.TXT", "wb"));
            crt::fputs("opened\r\n", f.get());
        }
        for (const MacroProcessorKind* kind : {&wordPerfect60(), &wordPerfect61(), &wordPerfect52(), &amiPro()}) {
            SCOPED_TRACE(kind->moduleName);
            // Each round fills the clipboard anew before the program starts, and closes it so that
            // another task can open it for the paste.
            ASSERT_TRUE(OpenClipboard(0));
            EmptyClipboard();
            // Eight bytes hold the six letters and their NUL.
            HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE, 8);
            std::strcpy(static_cast<char*>(GlobalLock(h)), "pasted");
            GlobalUnlock(h);
            // The clipboard owns the memory from here on, so the test must not free it.
            SetClipboardData(CF_TEXT, h);
            CloseClipboard();
            ASSERT_GT(WinExec(kind->programPath, SW_SHOWNORMAL), 31u);
            HWND frame = FindWindow(kind->windowClass, nullptr);
            // The scripted user is a task of its own; it waits for the program's window to be
            // active, or its keys could go elsewhere.
            HTASK user =
                platform::user::startUser(m, [&](platform::user::ScriptedUser& u) {
                    u.waitActive(platform::user::WindowQuery::parse(std::string("[CLASS:") + kind->windowClass + "]"));
                    // After "ab" and Enter the cursor is on the empty second line. Left crosses
                    // the mark to the end of "ab", Shift+Left selects "b", and Ctrl+V puts
                    // "pasted" in its place: "apasted" and the mark.
                    u.type("ab\n");
                    u.send("{LEFT}+{LEFT}^v");
                }).handle();
            // Keeps this task's messages moving until the user's last key is sent; reading earlier
            // could find the text half typed.
            platform::user::pumpUntilEnded({user});
            std::string typed, shown;
            // The read runs in the program's own task, where its windows live. The assertion
            // catches a call that never ran and would leave the string empty.
            ASSERT_TRUE(record().inProgram(
                kind->moduleName, [&](ProcessorWindows& w) { typed = w.active().text(); }, "read"));
            EXPECT_EQ(typed, "apasted\r\n") << "the selected b gave way to the paste";
            // The focus must be on a child of the frame, as the frame itself does not take typed
            // text.
            EXPECT_EQ(GetParent(GetFocus()), frame) << "the keys reach the document window";

            std::string command = kind->form == CommandForm::WordPerfect
                                      ? "FileOpen(Filename:\"C:\\TEMP\\IN.TXT\";AutoDetect:Yes!)"
                                      : "[FileOpen(\"C:\\TEMP\\IN.TXT\",5,\"ASCII\")]";
            EXPECT_EQ(execute(kind->service, kind->topic, {command}), std::vector<bool>{true});
            // The typed text stays in the starting document, while the opened file becomes the
            // run's last and so the active one.
            record().inProgram(
                kind->moduleName, [&](ProcessorWindows& w) { shown = w.active().text(); }, "read");
            EXPECT_EQ(shown, "opened\r\n") << "the opened file is the document shown";
            close(*kind);
        }
        // Gives up the last round's text, so the clipboard no longer holds it when TearDown looks
        // for leftovers.
        ASSERT_TRUE(OpenClipboard(0));
        EmptyClipboard();
        CloseClipboard();
    });
}
