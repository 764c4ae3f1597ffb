// A research session as a caller outside a word processor runs it: the
// user picks the citation services and the target in the research dialog
// and presses Retrieve, QUIRADIALOG answers 4, and QUIRADOWNLOADTOAPP
// collects the documents and hands them to the target, with the user
// answering the file dialogs while it runs.
#pragma once

#include "core/client/retrieval/tests/retrieval_session.h"
#include "core/dialogs/research/research_controls.h"
#include "core/dialogs/research/tests/research_dialog_test_support.h"
#include "dlgtrap/dlgtrap.h"
#include "platform/kernel/crt.h"
#include "platform/kernel/profile_api.h"
#include "standins/wordproc/macro_processors.h"
#include "standins/wordproc/wordproc_program.h"
#include "standins/wordproc/word_control.h"
#include "standins/wordproc/word_processor.h"

#include <string>
#include <vector>

namespace core::tests {

using DownloadProc = int16_t (*)(HWND);

struct ResearchChoice {
    std::vector<int> services = {research::id::kQuirasee};
    const char* target = "Microsoft Word 6.0";
    // The pages dialog is shown for the first document too (where the user
    // may choose to append it).
    bool appendFirst = false;
    const char* citation = "223 ard 14";
};

// What a word processor stand-in holds: its documents' names and texts.
struct OpenedDocument {
    std::string name;
    std::string text;
    bool operator==(const OpenedDocument&) const = default;
};

inline std::string fileText(const std::string& path)
{
    crt::UniqueFile f(crt::fopen(path.c_str(), "rb"));
    if (!f)
        return "(no file " + path + ")";
    std::string text;
    char buffer[512];
    for (size_t n; (n = crt::fread(buffer, 1, sizeof buffer, f.get())) > 0;)
        text.append(buffer, n);
    return text;
}

inline bool fileExists(const std::string& path) { return crt::_access(path.c_str(), 0) == 0; }

class DownloadSession : public RetrievalSession {
protected:
    void SetUp() override
    {
        RetrievalSession::SetUp();
        platform::install(m.machine, standin::wordproc::wordManifest());
        platform::install(m.machine, standin::wordproc::word2Manifest());
        platform::install(m.machine, dlgtrap::dlgtrapManifest());
        platform::install(m.machine, standin::wordproc::macroProcessorsManifest());
    }

    standin::wordproc::WordControl& word() { return standin::wordproc::WordControl::of(m.machine); }

    // Runs the research dialog to its Retrieve; QUIRADIALOG's answer.
    int16_t research(const LoadedLibrary& lib, const ResearchChoice& choice)
    {
        WritePrivateProfileString("OPTIONS", "SaveSearchMode", "2", "QUIRA-VK.INI");
        if (choice.appendFirst)
            WritePrivateProfileString("OPTIONS", "PageThreshhold", "1", "QUIRA-VK.INI");
        m.user([choice](platform::user::ScriptedUser& u, platform::user::DialogSteps& steps) {
            const HWND dialog = research::tests::waitForResearchDialog(u);
            for (int service : choice.services)
                steps.check(dialog, service, true);
            steps.chooseEntry(dialog, research::id::kTargetApplication, choice.target);
            steps.click(dialog, research::id::kRetrieve);
        });
        const int16_t result = lib.dialog(caller, choice.citation, "BRIEF-1", "QUIRA-MERVA Office", 1);
        m.finishUsers();
        return result;
    }

    void answerPagesWith(int choice)
    {
        m.user([choice](platform::user::ScriptedUser& u, platform::user::DialogSteps& steps) {
            pagesStep(u, steps, choice);
        });
    }

    // The user answers the next Save As dialog with `name` (Cancel when
    // empty), keeping its title; `first` runs before.
    void answerSaveAs(const std::string& name, std::string* title = nullptr, std::function<void()> first = {})
    {
        m.user([=](platform::user::ScriptedUser& u, platform::user::DialogSteps& steps) {
            saveAsStep(u, steps, name, title, first);
        });
    }

    static void saveAsStep(platform::user::ScriptedUser& u, platform::user::DialogSteps& steps, const std::string& name,
                           std::string* title = nullptr, const std::function<void()>& first = {})
    {
        platform::user::WindowQuery query;
        query.className = "#32770";
        query.control = 1152;
        const HWND dialog = u.waitWindow(query);
        if (title) {
            char text[256] = {};
            GetWindowText(dialog, text, sizeof text);
            *title = text;
        }
        if (first)
            first();
        if (name.empty())
            steps.click(dialog, IDCANCEL);
        else
            steps.enterFileName(name);
        u.waitClose(platform::user::WindowQuery::byHandle(dialog));
    }

    // The pages dialog answered with one of its two choices (1036 a new
    // document, 1037 append) and OK.
    // The next message box captioned with the library's file name, answered
    // with OK.
    static platform::user::MessageBoxSeen deliveryMessageStep(platform::user::ScriptedUser& u,
                                                              platform::user::DialogSteps& steps)
    {
        u.waitWindow(platform::user::WindowQuery::parse("[CLASS:#32770; TITLE:QUIRA-VK.DLL]"));
        return steps.answerMessageBox("OK");
    }

    static void pagesStep(platform::user::ScriptedUser& u, platform::user::DialogSteps& steps, int choice)
    {
        platform::user::WindowQuery pages;
        pages.dialog = 500;
        const HWND d = u.waitWindow(pages);
        steps.click(d, choice);
        steps.click(d, IDOK);
        u.waitClose(platform::user::WindowQuery::byHandle(d));
    }

    int16_t download(const LoadedLibrary& lib) { return lib.proc<DownloadProc>("QUIRADOWNLOADTOAPP")(caller); }

    // Waits until Word has handled `count` executes (they are sent without
    // waiting for Word).
    void waitForWordExecutes(size_t count)
    {
        m.machine.scheduler().wait(platform::TaskState::Event, "Word takes the commands",
                                   [&] { return word().executes().size() >= count; });
    }

    std::vector<OpenedDocument> wordDocuments()
    {
        std::vector<OpenedDocument> docs;
        word().inWord(
            [&](standin::wordproc::WordProcessor& w) {
                for (const auto& d : w.documents())
                    docs.push_back({d->name(), d->text()});
            },
            "read Word's documents");
        return docs;
    }

    std::vector<std::string> wordCommands()
    {
        std::vector<std::string> commands;
        for (const auto& e : word().executes())
            commands.push_back(e.text + (e.outcome.empty() ? "" : " -> " + e.outcome));
        return commands;
    }

    void closeWord()
    {
        if (!word().running())
            return;
        PostMessage(word().window(), WM_CLOSE, 0, 0);
        m.machine.scheduler().wait(platform::TaskState::Event, "Word ends", [&] { return !word().running(); });
    }

    // The machine's leftovers once the session is over and the programs
    // the test started are closed.
    void finish(const LoadedLibrary& lib, const std::map<std::string, int>& before)
    {
        m.finishUsers();
        closeWord();
        m.closeResearchClient(lib);
        emptyClipboard();
        DestroyWindow(caller);
        EXPECT_EQ(withoutTabLibraryObjects(m.resources(), before), before)
            << "something of the download was left behind";
    }
};

}  // namespace core::tests
