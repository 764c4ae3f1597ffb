// QUIRADOWNLOADTOAPP into Word: a real research session against the
// research client stand-in, the documents collected into temporary files,
// the targets chosen in the Save As dialog, and Word (started by the
// delivery) opening each target through its DDE service.
#include "core/delivery/download/temporary_names.h"
#include "core/delivery/download/tests/download_session.h"

using namespace core;
using namespace core::tests;

namespace {

// Adds nothing to the session fixture; it gives the Word tests a suite name of their own.
class DownloadToWord : public DownloadSession {};

// Tells the case from the citation history: a file that holds the case begins with this line, and
// the history's file must not contain it anywhere.
constexpr const char kCaseFirstLine[] = "     223 ARD 14, 9 NVR 20\r\n";

// Reads through the live session record, so it can be called only after research() and before
// download() ends the session.
std::string sessionTitle(const LoadedLibrary& lib) { return lib.state().session.record->texts->title; }

}  // namespace

// Follows one document all the way: temporary file, Save As dialog, progress window, target file,
// Word's command and the text Word has open at the end. The other tests in this file check only
// where they differ from this path.
TEST_F(DownloadToWord, EachDocumentGoesIntoTheFileTheUserNamedAndWordOpensIt)
{
    m.run([&](const LoadedLibrary& lib) {
        const auto before = m.resources();
        caller = makeCallerWindow("QUIRA-MERVA Office");
        ASSERT_EQ(research(lib, {}), 4);
        const std::string title = sessionTitle(lib);
        // Built before the download because the file exists only during the call. The same path is
        // looked at twice, once while the user chooses a name and once after the return.
        const std::string temporary = delivery::temporaryDirectory() + "\\2";
        // These three start with values that fail the checks below. If the scripted user never
        // reaches the dialog or the progress window, the test fails instead of passing on
        // untouched defaults.
        std::string dialogTitle, progress = "(no progress window)";
        bool temporaryMade = false;
        bool progressBeforeChoice = true;
        m.user([&](platform::user::ScriptedUser& u, platform::user::DialogSteps& steps) {
            // The callback samples the state while the file is being asked for: the document has
            // already been collected into its temporary file, but the progress window is not up
            // yet.
            saveAsStep(u, steps, "C:\\TEMP\\CASE", &dialogTitle, [&] {
                temporaryMade = fileExists(temporary);
                progressBeforeChoice = u.find(platform::user::WindowQuery::parse("[DIALOG:300]")) != 0;
            });
            // The delivery opens the progress window once the file is chosen.
            const HWND window = u.waitWindow(platform::user::WindowQuery::parse("[DIALOG:300]"));
            // The text has to be read while the window exists, that is during the download. The
            // checks after the call work on this copy.
            progress = steps.text(window, 101);
        });
        // Makes sure that the running Word found further down was started by the delivery and was
        // not there before.
        ASSERT_FALSE(word().running());

        EXPECT_EQ(download(lib), 0);
        m.finishUsers();
        EXPECT_EQ(dialogTitle, "Enter Filename for " + title + " - Document 1");
        EXPECT_TRUE(temporaryMade) << "the first temporary file of the library's life is " << temporary;
        EXPECT_FALSE(progressBeforeChoice) << "no progress window while the file is asked for";
        EXPECT_EQ(progress.rfind(title, 0), 0u) << progress;
        EXPECT_NE(progress.find("Retrieving document 1, page "), std::string::npos) << progress;
        EXPECT_FALSE(fileExists(temporary)) << "and it is gone when the call returns";
        EXPECT_FALSE(lib.state().session.exists()) << "the session has ended";
        EXPECT_TRUE(lib.state().call.ownProgressWindow);

        ASSERT_TRUE(word().running()) << "the delivery started Word";
        EXPECT_TRUE(IsZoomed(word().window())) << "maximised";
        // Word takes its commands as a separate task, so the list is compared only after the
        // expected number has arrived.
        waitForWordExecutes(1);
        EXPECT_EQ(wordCommands(), std::vector<std::string>{"[FileOpen(\"C:\\TEMP\\CASE.DOC\",0)]"})
            << "a name without a dot gets .DOC";
        const std::string delivered = fileText("C:\\TEMP\\CASE.DOC");
        EXPECT_EQ(delivered.rfind(kCaseFirstLine, 0), 0u) << delivered.substr(0, 200);
        // Screen 3 holds only empty lines and arrives as one blank line; the
        // screens follow each other without anything between them.
        EXPECT_NE(delivered.find("Paragraph 36 of the opinion.\r\n \r\nThe judgment is affirmed.\r\n"),
                  std::string::npos)
            << delivered;
        // "Document1" is the empty document Word opens with when it starts. It stays in the list
        // beside the delivered file.
        EXPECT_EQ(wordDocuments(), (std::vector<OpenedDocument>{{"Document1", ""}, {"CASE.DOC", delivered}}));
        finish(lib, before);
    });
}

TEST_F(DownloadToWord, TwoDocumentsTwoFilesAndWordAlreadyRunningIsOnlyBroughtUp)
{
    m.run([&](const LoadedLibrary& lib) {
        // Word is started before the snapshot is taken, so that what it holds counts as already
        // there. In the opposite order the comparison at the end would report Word itself as left
        // over.
        ASSERT_EQ(word().start(SW_SHOWNORMAL), "");
        const auto before = m.resources();
        caller = makeCallerWindow("QUIRA-MERVA Office");
        // Two services are asked, so the delivery holds two documents. The order here is the order
        // of the Save As dialogs, of the commands and of the documents in Word.
        ASSERT_EQ(research(lib, {{research::id::kRiruViva, research::id::kQuirasee}}), 4);
        // The second service's first document shows the pages dialog; the
        // user wants a new document for it.
        m.user([](platform::user::ScriptedUser& u, platform::user::DialogSteps& steps) {
            saveAsStep(u, steps, "C:\\TEMP\\HISTORY.DOC");
            pagesStep(u, steps, 1036);
            saveAsStep(u, steps, "C:\\TEMP\\CASE.DOC");
        });
        EXPECT_EQ(download(lib), 0);
        m.finishUsers();
        waitForWordExecutes(2);
        EXPECT_EQ(wordCommands(), (std::vector<std::string>{"[FileOpen(\"C:\\TEMP\\HISTORY.DOC\",0)]",
                                                            "[FileOpen(\"C:\\TEMP\\CASE.DOC\",0)]"}));
        const std::string history = fileText("C:\\TEMP\\HISTORY.DOC");
        const std::string decision = fileText("C:\\TEMP\\CASE.DOC");
        EXPECT_NE(history.find("Harl Grain Co. v. Minster"), std::string::npos) << history.substr(0, 300);
        // Each document has to land in its own file; the pages dialog was answered with a new
        // document, so nothing is appended to the history.
        EXPECT_EQ(history.find(kCaseFirstLine), std::string::npos) << "the case is not in the history's file";
        EXPECT_EQ(decision.rfind(kCaseFirstLine, 0), 0u) << decision.substr(0, 200);
        EXPECT_EQ(wordDocuments(),
                  (std::vector<OpenedDocument>{{"Document1", ""}, {"HISTORY.DOC", history}, {"CASE.DOC", decision}}));
        EXPECT_TRUE(IsZoomed(word().window()));
        // The steps are written out here because Word is to go on running until the resources have
        // been compared. It belongs to "before", so closing it earlier would make the two
        // snapshots differ.
        m.finishUsers();
        m.closeResearchClient(lib);
        emptyClipboard();
        DestroyWindow(caller);
        EXPECT_EQ(withoutTabLibraryObjects(m.resources(), before), before) << "the running Word keeps only what it had";
        closeWord();
    });
}

// All documents are collected and named before the first one is copied. A cancel at the second
// name therefore also stops the first, whose target was already chosen, and Word is not even
// started. The call still answers 0.
TEST_F(DownloadToWord, CancellingTheSecondFileDeliversNothingAndLeavesNoTemporaryFile)
{
    m.run([&](const LoadedLibrary& lib) {
        const auto before = m.resources();
        caller = makeCallerWindow("QUIRA-MERVA Office");
        ASSERT_EQ(research(lib, {{research::id::kRiruViva, research::id::kQuirasee}}), 4);
        const std::string directory = delivery::temporaryDirectory();
        m.user([](platform::user::ScriptedUser& u, platform::user::DialogSteps& steps) {
            saveAsStep(u, steps, "C:\\TEMP\\HISTORY.DOC");
            pagesStep(u, steps, 1036);
            // The empty name is the script's way of cancelling the dialog.
            saveAsStep(u, steps, "");
        });
        EXPECT_EQ(download(lib), 0);
        m.finishUsers();
        EXPECT_FALSE(word().running()) << "nothing is delivered";
        EXPECT_FALSE(fileExists("C:\\TEMP\\HISTORY.DOC")) << "the first target is never written";
        // The first temporary file of a library's life is named 2, so the search starts there and
        // runs through 4 to cover what two documents could have used.
        for (int serial = 2; serial <= 4; ++serial)
            EXPECT_FALSE(fileExists(directory + "\\" + std::to_string(serial))) << serial;
        EXPECT_FALSE(lib.state().session.exists());
        finish(lib, before);
    });
}

// With its only document skipped the delivery list is empty. The program is still started and
// connected to, the loop over the items does nothing, and the call answers 0.
TEST_F(DownloadToWord, ASkippedOnlyDocumentStillBringsWordUpWithNothingToOpen)
{
    m.run([&](const LoadedLibrary& lib) {
        const auto before = m.resources();
        // A threshold of 1 brings up the pages dialog even for this single short document; without
        // it there would be no dialog in which to skip it. The key has to keep this spelling,
        // because a profile key is found by its exact letters.
        WritePrivateProfileString("OPTIONS", "PageThreshhold", "1", "QUIRA-VK.INI");
        caller = makeCallerWindow("QUIRA-MERVA Office");
        ASSERT_EQ(research(lib, {}), 4);
        answerPages("", 505);
        EXPECT_EQ(download(lib), 0);
        m.finishUsers();
        ASSERT_TRUE(word().running()) << "Word is started even with nothing to open";
        EXPECT_EQ(wordCommands(), std::vector<std::string>{});
        finish(lib, before);
    });
}

// Word 2 gets two commands where Word 6 gets one: the conversion setting goes once, ahead of all
// files, and FileOpen names its argument with .Name.
TEST_F(DownloadToWord, Word2TakesItsOwnFormOfTheCommandsAfterTheConversionSetting)
{
    m.run([&](const LoadedLibrary& lib) {
        const auto before = m.resources();
        caller = makeCallerWindow("QUIRA-MERVA Office");
        ASSERT_EQ(research(lib, {.target = "Microsoft Word 2.0"}), 4);
        std::string dialogTitle;
        answerSaveAs("C:\\MY.DIR\\MEMO", &dialogTitle);
        // Creating a file does not create its directory, so this has to exist before download()
        // writes the target.
        crt::_mkdir("C:\\MY.DIR");
        EXPECT_EQ(download(lib), 0);
        m.finishUsers();
        ASSERT_TRUE(word().running());
        EXPECT_NE(GetModuleHandle("MSWORD"), 0) << "Word 2.0's program was started";
        waitForWordExecutes(2);
        // The dot is in the directory, not in the file name, and still keeps .DOC from being
        // added: "C:\MY.DIR\MEMO" is written and opened as it was typed.
        EXPECT_EQ(wordCommands(), (std::vector<std::string>{"[ToolsOptionsGeneral .ConfirmConversions=0]",
                                                            "[FileOpen .Name=\"C:\\MY.DIR\\MEMO\"]"}))
            << "a name with a dot anywhere keeps its name";
        EXPECT_EQ(fileText("C:\\MY.DIR\\MEMO").rfind(kCaseFirstLine, 0), 0u);
        finish(lib, before);
    });
}

// A Word name typed without a dot is delivered with ".DOC": when that file
// exists, the user is asked before it is replaced; No offers the Save As
// dialog again and leaves the file as it was.
TEST_F(DownloadToWord, TheFileThatWillReallyBeWrittenIsConfirmedBeforeItIsReplaced)
{
    struct Row {
        const char* answer;
        const char* delivered;  // the file that receives the document
    };
    // Each answer gets a complete run with its own session, so nothing chosen in the first can
    // carry over into the second. SCOPED_TRACE names the answer in a failure message.
    for (const Row& row : {Row{"No", "C:\\TEMP\\NEW.DOC"}, Row{"Yes", "C:\\TEMP\\OLD.DOC"}}) {
        SCOPED_TRACE(row.answer);
        std::string question;
        m.run([&](const LoadedLibrary& lib) {
            const auto before = m.resources();
            caller = makeCallerWindow("QUIRA-MERVA Office");
            ASSERT_EQ(research(lib, {}), 4);
            {
                // The inner block closes the file before the download starts. Its four bytes would
                // otherwise possibly still sit in the buffer, and the open handle could get in the
                // way of the replacement.
                crt::UniqueFile old(crt::fopen("C:\\TEMP\\OLD.DOC", "wb"));
                crt::fwrite("kept", 1, 4, old.get());
            }
            const std::string answer = row.answer;
            // The dialog is worked by hand here and not through saveAsStep, because the question
            // appears between typing the name and the end of the dialog. The user types OLD, yet
            // the question has to name OLD.DOC.
            m.user([&, answer](platform::user::ScriptedUser& u, platform::user::DialogSteps& steps) {
                platform::user::WindowQuery query;
                // "#32770" is the class Windows gives to every standard dialog, so the control
                // number is needed to pick out the right one.
                query.className = "#32770";
                query.control = 1152;
                u.waitWindow(query);
                steps.enterFileName("C:\\TEMP\\OLD");
                question = steps.answerMessageBox(answer).text;
                // After No the Save As dialog is up again and waits for another name; without this
                // second step the download would never return. After Yes there is nothing more to
                // answer.
                if (answer == "No")
                    saveAsStep(u, steps, "C:\\TEMP\\NEW");
            });
            EXPECT_EQ(download(lib), 0);
            m.finishUsers();
            ASSERT_TRUE(word().running());
            waitForWordExecutes(1);
            ASSERT_FALSE(wordCommands().empty());
            EXPECT_EQ(wordCommands().back(), "[FileOpen(\"" + std::string(row.delivered) + "\",0)]");
            EXPECT_EQ(fileText(row.delivered).rfind(kCaseFirstLine, 0), 0u);
            // Only No promises that the old file survives. After Yes it holds the delivered
            // document, which the check above has already confirmed.
            if (answer == "No") {
                EXPECT_EQ(fileText("C:\\TEMP\\OLD.DOC"), "kept");
            }
            // The No run leaves both files behind and the Yes run only OLD.DOC. Removing both lets
            // the next run start clean, and a remove of a file that is not there does no harm.
            crt::remove("C:\\TEMP\\OLD.DOC");
            crt::remove("C:\\TEMP\\NEW.DOC");
            finish(lib, before);
        });
        EXPECT_EQ(question, "C:\\TEMP\\OLD.DOC already exists.\nDo you want to replace it?");
    }
}
