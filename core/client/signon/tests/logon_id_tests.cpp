// The logon ID: its rules, the path of the logon ID library, the Logon
// dialog when the client keeps no ID, setting the entered ID into the
// research client and emptying it there again when the session ends.
#include "core/client/signon/logon_id.h"

#include "core/client/client_link.h"
#include "core/client/signon/id_list.h"
#include "core/client/signon/logon_dialog.h"
#include "core/client/signon/sign_on.h"
#include "core/client/signon/tests/online_session.h"
#include "core/session/end_session.h"
#include "core/session/session_entry.h"
#include "core/session/monitor/activity_monitor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace core;
using namespace core::tests;
using platform::user::DialogSteps;
using platform::user::MessageBoxSeen;
using platform::user::ScriptedUser;
using platform::user::WindowQuery;

namespace {

TEST(LogonIdRules, SevenLettersAndDigitsEndingInALetter)
{
    struct Row {
        const char* id;
        bool valid;
    };
    const Row rows[] = {
        {"QMV100A", true},  {"qmv100a", true},  {"ABCDEFG", true},  {"1234567", false},
        {"QMV1001", false}, {"QMV10A", false},  {"QMV-10A", false}, {"QMV100AB", false},
        {"", false},        {"QMV 10A", false}, {nullptr, false},
    };
    for (const auto& row : rows)
        EXPECT_EQ(isValidLogonId(row.id), row.valid) << (row.id ? row.id : "(null)");
}

TEST(IdListPath, IsBuiltFromTheClientsProgramFolder)
{
    struct Row {
        const char* programPath;
        const char* expected;
    };
    // Only what follows the last backslash is replaced. "C:\\" ends in one, so all of it is kept,
    // while "QUIRA.EXE" has none and nothing of it remains.
    const Row rows[] = {
        {"C:\\QUIRA\\QUIRA.EXE", "C:\\QUIRA\\idlist.dll"},
        {"D:\\APPS\\QM\\BIN\\QUIRA.EXE", "D:\\APPS\\QM\\BIN\\idlist.dll"},
        {"QUIRA.EXE", "idlist.dll"},
        {"", "idlist.dll"},
        {"C:\\", "C:\\idlist.dll"},
    };
    for (const auto& row : rows) {
        char path[kIdListPathBytes];
        idListPath(row.programPath, path);
        EXPECT_STREQ(path, row.expected) << row.programPath;
    }
    // The longest program path still leaves room for the name.
    const std::string longPath = std::string(290, 'A') + "\\QUIRA.EXE";
    char path[kIdListPathBytes];
    // The program path has 300 characters and the result 301, because "idlist.dll" is one longer
    // than "QUIRA.EXE". The buffer must hold that and the terminator.
    idListPath(longPath.c_str(), path);
    EXPECT_EQ(std::string(path), std::string(290, 'A') + "\\idlist.dll");
}

class LogonId : public OnlineSession {
protected:
    // A user who types each ID into the Logon dialog and presses OK; every
    // refused one is answered at its message box. The last ID is taken.
    void enterIds(std::vector<std::string> ids, std::vector<MessageBoxSeen>& boxes, std::vector<int>& focusAfterBox,
                  bool cancelAtEnd = false)
    {
        // The IDs are captured by value because the script outlives this call. The two result
        // vectors are captured by reference and must live until finishUsers has returned.
        m.user([ids, &boxes, &focusAfterBox, cancelAtEnd](ScriptedUser& u, DialogSteps& steps) {
            const HWND dialog = u.waitWindow(WindowQuery::parse("[CLASS:#32770; TITLE:Logon]"));
            for (std::size_t i = 0; i < ids.size(); ++i) {
                steps.typeInto(dialog, kLogonIdField, ids[i]);
                steps.click(dialog, IDOK);
                // A box is expected for each ID but the last, so four IDs give three boxes. With
                // cancelAtEnd the last ID is a refused one too, so a single "BAD" gives one box
                // before Cancel.
                if (i + 1 < ids.size() || cancelAtEnd) {
                    boxes.push_back(steps.answerMessageBox("OK"));
                    focusAfterBox.push_back(steps.focusedControl(dialog));
                }
            }
            if (cancelAtEnd)
                steps.click(dialog, IDCANCEL);
            u.waitClose(WindowQuery::byHandle(dialog));
        });
    }
};

TEST_F(LogonId, TheLogonDialogRefusesBadIdsAndAGoodOneIsSetAndEmptiedAtTheSessionsEnd)
{
    // Not in the corpus, so nothing masks it before the client learns it.
    const std::string id = "ZTK402M";
    client().setLogonId("");
    std::vector<MessageBoxSeen> boxes;
    std::vector<int> focus;
    withSession("ACME-1", [&](LibraryState& state, SessionRecord& session) {
        ASSERT_TRUE(checkLink(state, session));
        enterIds({"ZTK4021", "ZTK402", "ZTK-02M", id}, boxes, focus);
        EXPECT_TRUE(obtainLogonId(state, session));
        m.finishUsers();
        EXPECT_STREQ(state.link.logonId, id.c_str());
        EXPECT_TRUE(state.link.logonIdTemporary);
        EXPECT_EQ(client().logonId(), id) << "the entered ID was set into the client";
        EXPECT_EQ(pokes("LogonID"), std::vector<std::string>{"*******"});

        endSession(state);
        EXPECT_FALSE(state.session.exists());
        EXPECT_FALSE(state.link.logonIdTemporary);
        EXPECT_EQ(client().logonId(), "") << "the session's end empties the ID it wrote";
        EXPECT_EQ(pokes("LogonID"), (std::vector<std::string>{"*******", ""}));
    });
    ASSERT_EQ(boxes.size(), 3u);
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        EXPECT_EQ(boxes[i].caption, "QUIRA-MERVA") << i;
        EXPECT_EQ(boxes[i].text, "Invalid logon ID format.  Please reenter.") << i;
        EXPECT_EQ(focus[i], kLogonIdField) << "the ID field has the focus again after box " << i;
    }
    EXPECT_EQ(leaksOf(id), std::vector<std::string>{});
}

// A result-4 session reused by another QUIRADIALOG that the user cancels:
// the ID typed for the first is emptied when the reused session ends.
TEST_F(LogonId, AnIdTypedForAReusedSessionIsEmptiedWhenALaterDialogEndsIt)
{
    const std::string id = "ZTK402M";
    client().setLogonId("");
    std::vector<MessageBoxSeen> boxes;
    std::vector<int> focus;
    m.run([&](const LoadedLibrary& lib) {
        LibraryState& state = libraryState();
        const HWND caller = makeCallerWindow("Microsoft Word - Brief.doc");
        // What a citation check that ended in result 4 leaves: a session
        // signed on with the ID the user typed.
        ASSERT_TRUE(createSessionRecord(state.session, caller));
        ASSERT_TRUE(initialiseDde(state.link));
        SessionRecord& session = *state.session.record;
        ASSERT_TRUE(checkLink(state, session));
        enterIds({id}, boxes, focus);
        ASSERT_TRUE(obtainLogonId(state, session));
        m.finishUsers();
        ASSERT_EQ(client().logonId(), id);

        m.cancelResearchDialog();
        EXPECT_EQ(lib.dialog(caller, "12 ARD 345", "ACME-1"), kDialogClosed);
        m.finishUsers();
        EXPECT_FALSE(state.session.exists());
        EXPECT_EQ(client().logonId(), "") << "the reused session's end empties the ID it wrote";
        closeClient();
        DestroyWindow(caller);
    });
}

TEST_F(LogonId, TheDialogTakesSevenCharactersAndTrimsBlanks)
{
    client().setLogonId("");
    std::vector<MessageBoxSeen> boxes;
    std::vector<int> focus;
    withSession("ACME-1", [&](LibraryState& state, SessionRecord& session) {
        ASSERT_TRUE(checkLink(state, session));
        // The field holds seven characters: the eighth is never typed in.
        enterIds({" ZTK40", "ZTK402MX"}, boxes, focus);
        EXPECT_TRUE(obtainLogonId(state, session));
        m.finishUsers();
        EXPECT_STREQ(state.link.logonId, "ZTK402M");
    });
    ASSERT_EQ(boxes.size(), 1u) << "\" ZTK40\" is five characters once trimmed";
}

TEST_F(LogonId, CancelInTheDialogFailsWithoutSettingAnything)
{
    client().setLogonId("");
    std::vector<MessageBoxSeen> boxes;
    std::vector<int> focus;
    withSession("ACME-1", [&](LibraryState& state, SessionRecord& session) {
        ASSERT_TRUE(checkLink(state, session));
        enterIds({"BAD"}, boxes, focus, true);
        EXPECT_FALSE(obtainLogonId(state, session));
        m.finishUsers();
        EXPECT_STREQ(state.link.logonId, "");
        EXPECT_FALSE(state.link.logonIdTemporary);
        EXPECT_EQ(pokes("LogonID"), std::vector<std::string>{});
    });
}

TEST_F(LogonId, AStoredIdIsUsedAsItIsAndAFailingLibraryFails)
{
    withSession("ACME-1", [&](LibraryState& state, SessionRecord& session) {
        ASSERT_TRUE(checkLink(state, session));
        client().setLogonId("QMV100A");
        EXPECT_TRUE(obtainLogonId(state, session));
        EXPECT_STREQ(state.link.logonId, "QMV100A");
        EXPECT_FALSE(state.link.logonIdTemporary) << "the client already keeps it";
        client().setLogonId("QMV200B");
        EXPECT_TRUE(obtainLogonId(state, session));
        EXPECT_STREQ(state.link.logonId, "QMV100A") << "the session keeps the ID it has";

        state.link.logonId[0] = '\0';
        client().failIdList(true);
        EXPECT_FALSE(obtainLogonId(state, session));
        EXPECT_STREQ(state.link.logonId, "");
        EXPECT_EQ(pokes("LogonID"), std::vector<std::string>{});
        EXPECT_TRUE(m.machine.events().ofKind("msgbox").empty()) << "the library's refusal is not reported here";
        client().failIdList(false);
    });
}

TEST_F(LogonId, AnIdTheClientRefusesIsReportedAndNotKept)
{
    client().setLogonId("");
    std::vector<MessageBoxSeen> boxes;
    withSession("ACME-1", [&](LibraryState& state, SessionRecord& session) {
        ASSERT_TRUE(checkLink(state, session));
        standin::research::Handlers handlers;
        handlers.poke = [](const std::string&, const std::string&) {
            return standin::research::CommandReply::refuse();
        };
        client().handle(handlers);
        m.user([&boxes](ScriptedUser& u, DialogSteps& steps) {
            const HWND dialog = u.waitWindow(WindowQuery::parse("[CLASS:#32770; TITLE:Logon]"));
            steps.typeInto(dialog, kLogonIdField, "ZTK402M");
            steps.click(dialog, IDOK);
            u.waitClose(WindowQuery::byHandle(dialog));
            boxes.push_back(steps.answerMessageBox("OK"));
        });
        EXPECT_FALSE(obtainLogonId(state, session));
        m.finishUsers();
        client().handle({});
        EXPECT_STREQ(state.link.logonId, "");
        EXPECT_TRUE(state.link.logonIdTemporary) << "the client may hold part of it: the session's end clears it";
    });
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Error setting QUIRA logon ID.");
}

TEST_F(LogonId, TheInputHooksAreOffWhileTheUserTypesAndBackAfterwards)
{
    client().setLogonId("");
    withSession("ACME-1", [&](LibraryState& state, SessionRecord& session) {
        ASSERT_TRUE(checkLink(state, session));
        // The research dialog's place: its task is the one the hooks block.
        const HWND researchDialog = makeCallerWindow("QUIRA-MERVA Tessaline");
        session.dialogWindow = researchDialog;
        installInputHooks(state.module, state.monitor, session);
        ASSERT_TRUE(inputHooksInstalled(state.monitor));
        bool hookedWhileOpen = true;
        m.user([&state, &hookedWhileOpen](ScriptedUser& u, DialogSteps& steps) {
            const HWND dialog = u.waitWindow(WindowQuery::parse("[CLASS:#32770; TITLE:Logon]"));
            hookedWhileOpen = inputHooksInstalled(state.monitor);
            steps.typeInto(dialog, kLogonIdField, "ZTK402M");
            steps.click(dialog, IDOK);
            u.waitClose(WindowQuery::byHandle(dialog));
        });
        EXPECT_TRUE(obtainLogonId(state, session)) << "the user's typing reached the dialog";
        m.finishUsers();
        EXPECT_FALSE(hookedWhileOpen);
        EXPECT_TRUE(inputHooksInstalled(state.monitor)) << "the research dialog's task is blocked again";
        removeInputHooks(state.monitor);
        session.dialogWindow = 0;
        DestroyWindow(researchDialog);
    });
}

TEST_F(LogonId, ClearingWithoutAConversationOnlyForgetsTheMark)
{
    withSession("ACME-1", [&](LibraryState& state, SessionRecord& session) {
        state.link.logonIdTemporary = true;
        clearLogonId(state, session);
        EXPECT_FALSE(state.link.logonIdTemporary);
        EXPECT_EQ(GetModuleHandle(client::kModuleName), 0);
    });
}

}  // namespace
