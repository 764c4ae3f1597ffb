// QUIRADOWNLOADTOAPP when something stands in the way: each failure's
// message and result, and that the session still ends and every temporary
// file goes.
#include "core/delivery/download/delivery_results.h"
#include "core/delivery/download/temporary_names.h"
#include "core/delivery/download/tests/download_session.h"

using namespace core;
using namespace core::tests;

namespace {

// Declared ahead because the row's arrange step takes the fixture by reference, while the
// fixture's own base class needs the complete row type.
class DeliveryFailures;

// One failure to provoke and what the caller and the user see of it. The defaults describe the
// plain course, in which the user saves to FAILED.DOC and Word starts, so a row names only what
// differs. Designated initialisers must follow the order of these members.
struct FailureRow {
    const char* name;
    bool appendFirst = false;
    const char* targetName = "C:\\TEMP\\FAILED.DOC";
    // Runs in the macro's task once QUIRADIALOG has answered 4.
    std::function<void(DeliveryFailures&, const LoadedLibrary&)> arrange = {};
    // Runs in the user's task while the Save As dialog is up.
    std::function<void()> whileChoosing = {};
    int16_t result = 0;
    std::vector<std::string> messages = {};
    // Whether Word is running once the delivery has returned. It stays true where Word starts but
    // the delivery fails at a file or at the conversation.
    bool wordStarted = true;
};

class DeliveryFailures : public DownloadSession, public ::testing::WithParamInterface<FailureRow> {
public:
    // Rebuilds the library's application table without the rows of a type.
    void dropApplication(const LoadedLibrary& lib, int16_t type)
    {
        // A copy, because the table is emptied before the rows that stay are put back.
        auto rows = lib.state().config.applications.rows();
        lib.state().config.applications.clear();
        for (auto& row : rows)
            if (row.type != type)
                lib.state().config.applications.add(row);
    }
    // The rows' lambdas are not members of the fixture and reach its machine through this.
    QuiraVkMachine& machine() { return m; }
};

// GoogleTest accepts only letters, digits and underscores here, and the names must stay distinct
// after the rest is dropped: "the table has no Word" becomes "thetablehasnoWord". The cast keeps
// isalnum away from negative char values, for which it is undefined.
std::string rowName(const ::testing::TestParamInfo<FailureRow>& info)
{
    std::string name;
    for (const char* p = info.param.name; *p; ++p)
        if (std::isalnum(static_cast<unsigned char>(*p)))
            name += *p;
    return name;
}

}  // namespace

TEST_P(DeliveryFailures, ShowsItsMessageReturnsItsResultAndLeavesNothingBehind)
{
    const FailureRow& row = GetParam();
    m.run([&](const LoadedLibrary& lib) {
        // Counted before the caller's window is made, since finish destroys that window before it
        // compares.
        const auto before = m.resources();
        caller = makeCallerWindow("QUIRA-MERVA Office");
        ASSERT_EQ(research(lib, {.appendFirst = row.appendFirst}), 4);
        const std::string directory = delivery::temporaryDirectory();
        if (row.arrange)
            row.arrange(*this, lib);
        std::vector<platform::user::MessageBoxSeen> boxes;
        // Set up before the delivery starts, because the call below returns only after its dialogs
        // and boxes are answered. The lambda fills boxes from the user's task, so they are read
        // only after finishUsers.
        m.user([&](platform::user::ScriptedUser& u, platform::user::DialogSteps& steps) {
            // Choice 1037 appends the document, and an appended document gets no Save As dialog,
            // so waiting for one here would never end.
            if (row.appendFirst)
                pagesStep(u, steps, 1037);
            else
                saveAsStep(u, steps, row.targetName, nullptr, row.whileChoosing);
            for (size_t i = 0; i < row.messages.size(); ++i)
                boxes.push_back(deliveryMessageStep(u, steps));
        });
        EXPECT_EQ(download(lib), row.result);
        m.finishUsers();
        std::vector<std::string> shown;
        for (const auto& box : boxes) {
            shown.push_back(box.text);
            EXPECT_EQ(box.caption, "QUIRA-VK.DLL");
        }
        EXPECT_EQ(shown, row.messages);
        EXPECT_EQ(word().running(), row.wordStarted);
        EXPECT_EQ(word().executes().size(), 0u) << "no file was opened";
        EXPECT_FALSE(lib.state().session.exists()) << "the session ends all the same";
        // The serial starts at 2 and each row makes one item, so this is the only temporary file
        // name to look for.
        EXPECT_FALSE(fileExists(directory + "\\2")) << "the temporary file is gone";
        finish(lib, before);
    });
}

// In the first row QUIRADATA reports an appended document while the list is empty.
// collectRetrieval then makes an item without a name or target, which is why the message has
// nothing between "open" and the full stop. The second row removes file 2 while the Save As dialog
// is up, after newItem made it and before the delivery reads it. The last three rows expect a
// result but no message box.
INSTANTIATE_TEST_SUITE_P(
    Rows, DeliveryFailures,
    ::testing::Values(
        FailureRow{.name = "append gives the first document no file of its own",
                   .appendFirst = true,
                   .result = delivery::kTargetFileFailed,
                   .messages = {"Unable to open .\n"}},
        FailureRow{.name = "the temporary file is gone",
                   .whileChoosing = [] { crt::remove((delivery::temporaryDirectory() + "\\2").c_str()); },
                   .result = delivery::kTemporaryFileFailed,
                   .messages = {"Unable to open temporary file.\n"}},
        FailureRow{.name = "the target cannot be made",
                   .arrange =
                       [](DeliveryFailures& t, const LoadedLibrary&) {
                           // Must be the same path as the row's default targetName, or the fault
                           // would not meet the delivery.
                           t.machine().machine.faults().makeUnwritable("C:\\TEMP\\FAILED.DOC");
                       },
                   .result = delivery::kTargetFileFailed,
                   .messages = {"Unable to open C:\\TEMP\\FAILED.DOC.\n"}},
        FailureRow{.name = "Word's program file is missing",
                   .arrange = [](DeliveryFailures&, const LoadedLibrary&) { crt::remove("C:\\WINWORD\\WINWORD.EXE"); },
                   .result = delivery::kStartFailed,
                   .wordStarted = false},
        FailureRow{.name = "the table has no Word",
                   .arrange = [](DeliveryFailures& t, const LoadedLibrary& lib) { t.dropApplication(lib, 2); },
                   .result = delivery::kNoProgram,
                   .wordStarted = false},
        FailureRow{.name = "no conversation with Word",
                   .arrange =
                       [](DeliveryFailures& t, const LoadedLibrary&) {
                           // The download directory's question and Word's conversation.
                           t.machine().machine.faults().refuseDdeConnects = 2;
                       },
                   .result = delivery::kNoConversation}),
    rowName);

TEST_F(DownloadSession, WithoutASessionTheDeliveryAnswers0AndDoesNothing)
{
    m.run([&](const LoadedLibrary& lib) {
        const auto before = m.resources();
        caller = makeCallerWindow("QUIRA-MERVA Office");
        EXPECT_EQ(download(lib), 0);
        EXPECT_FALSE(word().running());
        // Neither the research client nor Word was started, so the caller's window is all there is
        // to clear away before the counts are compared.
        DestroyWindow(caller);
        EXPECT_EQ(m.resources(), before);
    });
}

TEST_F(DownloadSession, StayingInTheClientOrAnUnknownTargetKeepsTheSessionOpen)
{
    struct Row {
        int16_t appType;
        bool skipDocument;  // the retrieval ends before any document arrived
        int16_t result;
        bool sessionStays;
    };
    // The first two rows end the retrieval with no document and differ in the target type. In the
    // third a document does arrive: type 5 has no filter, so chooseTarget returns false,
    // collectRetrieval answers 0 and the session ends.
    for (const Row row : {Row{5, true, 2, true}, Row{12, true, -1, true}, Row{5, false, 0, false}}) {
        SCOPED_TRACE(row.appType);
        // Type 5 occurs twice, so the type alone would not tell which row failed.
        SCOPED_TRACE(row.skipDocument);
        m.run([&](const LoadedLibrary& lib) {
            const auto before = m.resources();
            caller = makeCallerWindow("QUIRA-MERVA Office");
            // A threshold of 1 brings up the pages dialog for the first document, where the user
            // can end the retrieval. The row with 5 scripts no answer to that dialog.
            WritePrivateProfileString("OPTIONS", "PageThreshhold", row.skipDocument ? "1" : "5", "QUIRA-VK.INI");
            ASSERT_EQ(research(lib, {}), 4);
            // The session's target as a caller that chose it elsewhere left it.
            lib.state().session.record->appType = config::appTypeOf(row.appType);
            const HWND client = FindWindow(client::kWindowClass, nullptr);
            ASSERT_NE(client, 0);
            // Put in its normal size first, so that a maximised window afterwards can only be the
            // delivery's doing.
            ShowWindow(client, SW_SHOWNORMAL);
            if (row.skipDocument)
                answerPages("", 505);
            EXPECT_EQ(download(lib), row.result);
            m.finishUsers();
            EXPECT_EQ(lib.state().session.exists(), row.sessionStays);
            EXPECT_EQ(IsZoomed(client) != 0, row.result == 2) << "the research client comes up maximised";
            EXPECT_TRUE(lib.state().call.ownProgressWindow);
            EXPECT_FALSE(word().running());
            // Called in every row, since ending a session answers 0 even where the delivery has
            // already ended it, as in the third row.
            EXPECT_EQ(lib.endSession(), 0);
            finish(lib, before);
        });
    }
}

TEST_F(DownloadSession, ASessionEndedByAnotherProgramDuringTheFileChoiceDeliversNothing)
{
    m.run([&](const LoadedLibrary& lib) {
        const auto before = m.resources();
        caller = makeCallerWindow("QUIRA-MERVA Office");
        ASSERT_EQ(research(lib, {}), 4);
        const std::string temporary = delivery::temporaryDirectory() + "\\2";
        // Starts at a value other than the expected 0, so the check below fails if the step in the
        // file dialog never ran.
        int16_t ended = -2;
        // Another program's macro ends the session while the file dialog is up.
        answerSaveAs("C:\\TEMP\\LATE.DOC", nullptr, [&] { ended = lib.endSession(); });
        // The user still confirms a name, so chooseTarget succeeds and the item joins the list.
        // With the record gone no progress window is opened, and the next QUIRADATA answers -1,
        // which collectRetrieval passes on. LATE.DOC was only noted as a target path, so no such
        // file exists.
        EXPECT_EQ(download(lib), -1) << "the retrieval cannot go on";
        m.finishUsers();
        EXPECT_EQ(ended, 0);
        EXPECT_FALSE(lib.state().session.exists());
        EXPECT_FALSE(word().running()) << "nothing is delivered";
        EXPECT_FALSE(fileExists("C:\\TEMP\\LATE.DOC"));
        EXPECT_FALSE(fileExists(temporary));
        EXPECT_TRUE(lib.state().call.ownProgressWindow);
        finish(lib, before);
    });
}
