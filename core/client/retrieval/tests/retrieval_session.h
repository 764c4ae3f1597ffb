// A citation retrieval against the research client stand-in, reached only
// through the platform, with the session set up as QUIRADIALOG and the
// research dialog leave it when the user presses Search: its request,
// client, services and target chosen, DDE ready. Starting the first
// service starts the research client and signs on with the logon ID its
// idlist.dll keeps.
//
// The research dialog is not run: the fixture starts the retrieval the way
// the dialog's Search does, with a window carrying the dialog's two check
// boxes 1006 and 1014 as the session's dialog, and closes it afterwards.
#pragma once

#include "core/client/client_interface.h"
#include "core/client/client_link.h"
#include "core/client/dde_link.h"
#include "core/client/retrieval/citation_retrieval.h"
#include "core/client/retrieval/tests/retrieval_corpus.h"
#include "core/config/config_files.h"
#include "core/session/tests/quira_vk_test_machine.h"
#include "platform/kernel/global_memory.h"
#include "platform/kernel/installation.h"
#include "platform/user/clipboard_api.h"
#include "platform/user/window_query.h"
#include "standins/research/control.h"
#include "standins/research/research_program.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace core::tests {

struct CitationRequest {
    uint16_t services = kQuirasee;
    const char* citation = "223 ARD 14";
    int16_t appType = 2;  // Microsoft Word 6.0
    bool selectiveDisplay = false;
    bool newShadowFile = true;    // "C&reate New Shadow File" (1006) checked
    bool insertAtCursor = false;  // "&Insert at Cursor" (1014) checked
    bool closeClientWhenDone = false;
    bool signOffWhenDone = false;
    bool riruVivaOutline = true;
    const char* ruzaruvuSelection = "Any";
    uint16_t pageThreshold = 5;
};

// The research dialog's two choices that the retrieval reads.
inline HWND makeResearchDialogStandIn(bool newShadowFile, bool insertAtCursor)
{
    const HWND dialog = makeCallerWindow("QUIRA-MERVA Tessaline");
    const struct {
        int id;
        bool checked;
    } boxes[] = {{1006, newShadowFile}, {1014, insertAtCursor}};
    for (const auto& box : boxes) {
        CreateWindow("BUTTON", "", WS_CHILD | WS_VISIBLE | BS_AUTOCHECKBOX, 10, 10 + box.id % 100, 80, 12, dialog,
                     static_cast<HMENU>(box.id), 0, nullptr);
        CheckDlgButton(dialog, box.id, box.checked ? 1 : 0);
    }
    return dialog;
}

inline std::string clipboardText()
{
    if (!OpenClipboard(0))
        return "(clipboard busy)";
    std::string text = "(no text)";
    if (HGLOBAL block = GetClipboardData(CF_TEXT)) {
        if (const char* p = static_cast<const char*>(GlobalLock(block)))
            text = p;
        GlobalUnlock(block);
    }
    CloseClipboard();
    return text;
}

inline void emptyClipboard()
{
    if (OpenClipboard(0)) {
        EmptyClipboard();
        CloseClipboard();
    }
}

inline uint16_t lowestService(uint16_t mask)
{
    for (uint16_t service : {kRiruViva, kRuzaruvu, kQuirasee, kQuirastat})
        if (mask & service)
            return service;
    return 0;
}

class RetrievalSession : public ::testing::Test {
protected:
    QuiraVkMachine m;
    HWND caller = 0;
    int startResult = 0;
    // A service that finds nothing shows the research client's screen in the
    // message window, which waits for the user (and shows an error box when
    // the screen cannot be read whole): with this set, a user closes every
    // message window and error box with Enter while the retrieval runs, and
    // counts the message windows.
    bool closeMessageWindows = false;
    int messageWindowsClosed = 0;

    void SetUp() override
    {
        platform::install(m.machine, standin::research::researchClientManifest());
        ASSERT_EQ(client().loadCorpusText(retrievalCorpus()), "");
        client().setLogonId("QMV100A");
    }

    standin::research::ResearchClientControl& client()
    {
        return standin::research::ResearchClientControl::of(m.machine);
    }

    // The body runs once startCitationRetrieval has answered (startResult);
    // afterwards the caller ends the session and the client is closed, and
    // the machine holds what it held before.
    void withCitation(const CitationRequest& request, const std::function<void(const LoadedLibrary&)>& body)
    {
        m.run([&](const LoadedLibrary& lib) {
            const auto before = m.resources();
            caller = makeCallerWindow("Microsoft Word - Brief.doc");
            bool retrievalOver = false;
            if (closeMessageWindows)
                startMessageWindowCloser(retrievalOver);
            ASSERT_TRUE(prepareSession(lib, request));
            SessionRecord& session = *lib.state().session.record;
            const HWND dialog = makeResearchDialogStandIn(request.newShadowFile, request.insertAtCursor);
            session.dialogWindow = dialog;
            lib.state().call.busy = true;
            startResult = startCitationRetrieval(lib.state(), session);
            lib.state().call.busy = false;
            session.dialogWindow = 0;
            DestroyWindow(dialog);

            body(lib);

            retrievalOver = true;
            m.finishUsers();
            EXPECT_EQ(lib.endSession(), 0);
            EXPECT_FALSE(lib.state().session.exists()) << "the session ends";
            m.closeResearchClient(lib);
            emptyClipboard();
            DestroyWindow(caller);
            EXPECT_EQ(m.resources(), before) << "something of the retrieval was left behind";
        });
    }

    // The commands the client received from entry `from` on.
    std::vector<std::string> commandsFrom(size_t from)
    {
        std::vector<std::string> commands;
        const auto& entries = client().transcript();
        for (size_t i = from; i < entries.size(); ++i)
            if (entries[i].kind == "execute")
                commands.push_back(entries[i].data);
        return commands;
    }
    size_t transcriptMark() { return client().transcript().size(); }
    int countOf(const std::vector<std::string>& commands, const std::string& command)
    {
        int n = 0;
        for (const auto& c : commands)
            n += c == command;
        return n;
    }

    // The user answers the next pages dialog: types `number` (nothing when
    // empty) and presses `button` (IDOK, IDCANCEL, 505), keeping what the
    // dialog showed.
    struct PagesSeen {
        std::string title, document, screens, number, target, create, append;
        int appendChecked = -1;
    };
    void answerPages(const std::string& number, int button, PagesSeen* seen = nullptr)
    {
        m.user([=, this](platform::user::ScriptedUser& u, platform::user::DialogSteps& steps) {
            platform::user::WindowQuery query;
            query.dialog = 500;
            const HWND d = u.waitWindow(query);
            if (seen) {
                seen->title = steps.text(d, 501);
                seen->document = steps.text(d, 502);
                seen->screens = steps.text(d, 503);
                seen->number = steps.text(d, 504);
                seen->target = steps.text(d, 1004);
                seen->create = steps.text(d, 1036);
                seen->append = steps.text(d, 1037);
                seen->appendChecked = steps.checkState(d, 1037);
            }
            if (!number.empty())
                steps.typeInto(d, 504, number);
            steps.click(d, button);
            u.waitClose(platform::user::WindowQuery::byHandle(d));
        });
    }

private:
    void startMessageWindowCloser(const bool& retrievalOver)
    {
        m.user([&, this](platform::user::ScriptedUser& u, platform::user::DialogSteps& steps) {
            const auto messageWindow = platform::user::WindowQuery::byClass("QuiraMsg");
            platform::user::WindowQuery errorBox = platform::user::WindowQuery::byClass("#32770");
            errorBox.title = "QUIRA-MERVA";
            errorBox.control = IDOK;  // not the progress window, whose title begins the same
            while (!retrievalOver) {
                // The error box comes first: it is modal to the message window.
                const HWND box = u.find(errorBox);
                const HWND w = box ? box : u.find(messageWindow);
                if (w) {
                    // Both have OK as button 1; a click needs no focus, so
                    // it cannot go to a window that is still being closed.
                    steps.click(w, IDOK);
                    u.waitClose(platform::user::WindowQuery::byHandle(w));
                    messageWindowsClosed += w != box;
                }
                u.sleep(100);
            }
        });
    }

    bool prepareSession(const LoadedLibrary& lib, const CitationRequest& request)
    {
        LibraryState& state = lib.state();
        if (!createSessionRecord(state.session, caller) || !createSessionTexts(*state.session.record))
            return false;
        SessionRecord& session = *state.session.record;
        if (!replaceSessionText(session, SessionText::Request, request.citation) ||
            !replaceSessionText(session, SessionText::Client, "BRIEF-1") ||
            !replaceSessionText(session, SessionText::CallerTitle, "Microsoft Word"))
            return false;
        state.config.file = config::kConfigFile;
        config::loadSessionSettings(state.config.settings, state.module, state.config.file);
        state.config.settings.riruVivaOutline = request.riruVivaOutline;
        state.config.settings.ruzaruvuSelection = request.ruzaruvuSelection;
        state.config.settings.pageThreshold = request.pageThreshold;
        if (!initialiseDde(state.link))
            return false;
        session.serviceMask = request.services;
        session.functionCode = static_cast<int16_t>(lowestService(request.services));
        session.appType = config::appTypeOf(request.appType);
        session.selectiveDisplay = request.selectiveDisplay;
        session.closeClientWhenDone = request.closeClientWhenDone;
        session.signOffWhenDone = request.signOffWhenDone;
        return true;
    }
};

}  // namespace core::tests
