// The Word stand-in on a machine: started from its program file, typed
// into and pasted into as a person would, driven from another task.
#include "standins/wordproc/wordproc_program.h"
#include "standins/wordproc/word_control.h"
#include "standins/wordproc/word_processor.h"

#include "standins/common/text_file.h"

#include "platform/kernel/dos.h"
#include "platform/kernel/kernel.h"
#include "platform/kernel/machine.h"
#include "platform/user/dialogs/dialog_steps.h"
#include "platform/user/leftovers.h"
#include "platform/user/scripted_user.h"
#include "platform/user/user.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

using namespace standin::wordproc;
using platform::user::ScriptedUser;
using platform::user::WindowQuery;

namespace {

// Gives each test a machine of its own with Word installed but not started. Tests start it through
// control(), and end it with closeWord() so that the check in TearDown finds nothing left.
class WordProgram : public ::testing::Test {
protected:
    WordProgram() { platform::install(m, platform::kernelManifest().append(wordManifest())); }
    void TearDown() override
    {
        // Tasks go first; only then does the list of leftovers tell what was really left behind.
        m.scheduler().terminateAll();
        EXPECT_EQ(platform::user::leftovers(m), "");
    }

    WordControl& control() { return WordControl::of(m); }
    // Reads whichever document is active at that moment, inside Word's task. Line breaks come back
    // as \r\n, even where a test inserted \n. Without a running Word the result is empty.
    std::string documentText()
    {
        std::string text;
        control().inWord([&](WordProcessor& w) { text = w.active().text(); }, "read the document");
        return text;
    }
    std::string windowTitle()
    {
        char title[128] = {};
        GetWindowText(control().window(), title, sizeof title);
        return title;
    }
    // Follows the order the clipboard demands: open, empty, set, close. Emptying also makes the
    // opener the one who may set data.
    void putOnClipboard(const char* text)
    {
        ASSERT_TRUE(OpenClipboard(0));
        EmptyClipboard();
        // One byte more for the terminating zero that CF_TEXT needs.
        HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE, static_cast<DWORD>(std::strlen(text) + 1));
        std::strcpy(static_cast<char*>(GlobalLock(h)), text);
        GlobalUnlock(h);
        // From here on the block belongs to the clipboard, so it is neither freed nor used again.
        // It has to be unlocked before it is handed over.
        SetClipboardData(CF_TEXT, h);
        CloseClipboard();
    }
    // Drops the block that putOnClipboard handed over, which would otherwise stay on the clipboard
    // when the test ends.
    void emptyClipboard()
    {
        ASSERT_TRUE(OpenClipboard(0));
        EmptyClipboard();
        CloseClipboard();
    }
    void closeWord()
    {
        // Word handles the posted message in its own task, so the wait is what makes this call
        // return after Word's end.
        PostMessage(control().window(), WM_CLOSE, 0, 0);
        m.scheduler().wait(platform::TaskState::Event, "Word ends", [&] { return !control().running(); });
    }

    platform::Machine m;
};

}  // namespace

TEST_F(WordProgram, StartsFromItsFileWithItsModuleClassAndTitle)
{
    m.run("main", [&] {
        EXPECT_EQ(control().start(SW_SHOWNORMAL), "");
        ASSERT_TRUE(control().running());
        EXPECT_NE(GetModuleHandle("WINWORD"), 0);
        HWND w = FindWindow("OpusApp", "Microsoft Word - Document1");
        EXPECT_EQ(w, control().window());
        EXPECT_TRUE(IsWindowVisible(w));
        EXPECT_EQ(GetActiveWindow(), w);

        EXPECT_GT(WinExec(kProgramPath, SW_SHOWNORMAL), 31u) << "a second start is a success";
        int windows = 0;
        // Walks the top-level windows and counts by class, because FindWindow would return the
        // first Word window and not reveal a second.
        for (HWND h = GetWindow(GetDesktopWindow(), GW_CHILD); h; h = GetWindow(h, GW_HWNDNEXT)) {
            char cls[32] = {};
            GetClassName(h, cls, sizeof cls);
            windows += std::strcmp(cls, "OpusApp") == 0;
        }
        EXPECT_EQ(windows, 1) << "and leaves the first Word alone";

        closeWord();
        EXPECT_EQ(GetModuleHandle("WINWORD"), 0) << "the module goes with the program";
        // The control gives up its window handle with the program, so a stale handle can't be used
        // by mistake.
        EXPECT_EQ(control().window(), 0);
    });
}

TEST_F(WordProgram, APersonTypesEditsAndPastesIntoTheActiveDocument)
{
    m.run("main", [&] {
        ASSERT_EQ(control().start(SW_SHOWNORMAL), "");
        putOnClipboard("pasted\r\nscreen");
        std::string typed;
        platform::user::startUser(m, [&](ScriptedUser& user) {
            // Keys sent before Word is active would go to another window.
            user.waitActive(WindowQuery::parse("[CLASS:OpusApp]"));
            user.type("Helo\n");
            user.send("{LEFT 2}l{END}{RIGHT}^v");
            // At the start of the document Delete takes the "H", "h" is typed and removed again,
            // and "H" restores "Hello" with the cursor behind it. Shift+Insert then pastes between
            // "H" and "ello".
            user.send("^{HOME}{DELETE}h{BACKSPACE}H+{INSERT}");
        });
        // The test's own task and Word's remain when the user has ended, hence 2.
        m.scheduler().wait(platform::TaskState::Event, "the user", [&] { return m.scheduler().tasks().size() == 2; });
        EXPECT_EQ(documentText(), "Hpasted\r\nscreenello\r\npasted\r\nscreen");
        emptyClipboard();
        closeWord();
    });
}

TEST_F(WordProgram, OtherTasksActOnTheDocumentInsideWordsTask)
{
    m.run("main", [&] {
        ASSERT_EQ(control().start(SW_SHOWNORMAL), "");
        HTASK main = platform::Task::current()->handle();
        HTASK ranIn = 0;
        std::string saveError = "not run", badSave = "not run", pasteError = "not run";
        EXPECT_TRUE(control().inWord(
            [&](WordProcessor& w) {
                // Taken inside the callback: it must be the task that owns Word's window and not
                // the one that called inWord.
                ranIn = platform::Task::current()->handle();
                w.insert("first line\nsecond");
                saveError = w.save("C:\\TEMP\\cite.doc");
                // A failed save returns its reason and leaves the name alone: the title checked
                // below is still that of the file saved before.
                badSave = w.save("Q:\\NOWHERE\\X.DOC");
            },
            "edit"));
        EXPECT_NE(ranIn, main);
        EXPECT_EQ(GetWindowTask(control().window()), ranIn);
        EXPECT_EQ(saveError, "");
        EXPECT_EQ(badSave, "cannot write Q:\\NOWHERE\\X.DOC");
        EXPECT_EQ(windowTitle(), "Microsoft Word - CITE.DOC") << "a saved document takes its file's name";

        // Read in binary mode, so the \r\n that the save writes for the inserted \n is visible in
        // the comparison.
        crt::UniqueFile f(crt::fopen("C:\\TEMP\\CITE.DOC", "rb"));
        ASSERT_TRUE(f);
        char buf[64] = {};
        size_t n = crt::fread(buf, 1, sizeof buf, f.get());
        EXPECT_EQ(std::string(buf, n), "first line\r\nsecond");
        f.reset();

        control().inWord(
            [&](WordProcessor& w) {
                w.newDocument();
                // Nothing has been put on the clipboard in this test, so the paste has to return a
                // reason and leave the new document empty.
                pasteError = w.paste();
            },
            "new");
        EXPECT_EQ(windowTitle(), "Microsoft Word - Document2");
        EXPECT_EQ(pasteError, "the clipboard holds no text");
        EXPECT_EQ(documentText(), "");
        closeWord();
        // inWord returns false when there is no Word to run the callback, so callers can tell that
        // nothing was done.
        EXPECT_FALSE(control().inWord([](WordProcessor&) {}, "after the end")) << "no Word runs now";
    });
}

// A save that fails part-way (a full disk) or cannot replace the file
// keeps the version saved before, whole, and leaves no other file beside it.
TEST_F(WordProgram, AFailedSaveKeepsTheFileSavedBefore)
{
    const std::string path = "C:\\TEMP\\BRIEF.DOC";
    // Returns the reason when the file can't be read, so a lost file shows up as a failed
    // comparison with a readable text.
    auto onDisk = [&] {
        std::string text;
        std::string failure = standin::readTextFile(path, text);
        return failure.empty() ? text : failure;
    };
    // Lists the host directory behind C:\TEMP, so a temporary file that a save leaves there is
    // seen under any name. Sorted, because directory_iterator promises no order.
    auto filesInTemp = [&] {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(*m.dos().hostPath("C:\\TEMP")))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    };
    m.run("main", [&] {
        ASSERT_EQ(control().start(SW_SHOWNORMAL), "");
        control().inWord(
            [&](WordProcessor& w) {
                w.insert("first version");
                EXPECT_EQ(w.save(path), "");
                // Taken after the first good save, so it includes BRIEF.DOC; each later save must
                // leave exactly this list.
                const auto files = filesInTemp();
                w.insert(", and a second");

                // Set right before the save it is to break. It is never taken back, so that save
                // has to use it up for the last one to succeed.
                m.faults().failFileWrite(1);
                EXPECT_EQ(w.save(path), "cannot write " + path) << "a full disk";
                EXPECT_EQ(onDisk(), "first version");
                EXPECT_EQ(filesInTemp(), files);

                // The fault is registered under the machine's own key for the full path, not under
                // the path as the test spells it.
                const std::string key = platform::Dos::key(m.dos().fullPath(path));
                m.faults().makeUnwritable(key);
                EXPECT_EQ(w.save(path), "cannot write " + path) << "a file that cannot be replaced";
                EXPECT_EQ(onDisk(), "first version");
                EXPECT_EQ(filesInTemp(), files);

                m.faults().makeWritable(key);
                EXPECT_EQ(w.save(path), "");
                // The text added before the two failures is still in the document, so the first
                // save that works writes it in full.
                EXPECT_EQ(onDisk(), "first version, and a second");
                EXPECT_EQ(filesInTemp(), files);
            },
            "save");
        closeWord();
    });
}

TEST_F(WordProgram, F12AsksForTheNameInTheSaveAsDialog)
{
    m.run("main", [&] {
        ASSERT_EQ(control().start(SW_SHOWNORMAL), "");
        control().inWord([](WordProcessor& w) { w.insert("kept by hand"); }, "type");
        bool wordDisabled = false;
        platform::user::startUser(m, [&](ScriptedUser& user) {
            user.waitActive(WindowQuery::parse("[CLASS:OpusApp]"));
            user.send("{F12}");
            user.waitWindow(WindowQuery::parse("[CLASS:#32770; TITLE:Save As]"));
            // Has to be read while the dialog is open, since Word is enabled again when it closes.
            wordDisabled = !IsWindowEnabled(control().window());
            platform::user::DialogSteps(user).enterFileName("C:\\TEMP\\BYHAND");
        });
        // Waits until only the test and Word are left, so the dialog has been answered before the
        // title and the file are looked at.
        m.scheduler().wait(platform::TaskState::Event, "the user", [&] { return m.scheduler().tasks().size() == 2; });
        EXPECT_TRUE(wordDisabled) << "the dialog is modal to Word";
        EXPECT_EQ(windowTitle(), "Microsoft Word - BYHAND.DOC") << "the default extension was added";
        crt::UniqueFile f(crt::fopen("C:\\TEMP\\BYHAND.DOC", "rb"));
        ASSERT_TRUE(f);
        char buf[32] = {};
        EXPECT_EQ(std::string(buf, crt::fread(buf, 1, sizeof buf, f.get())), "kept by hand");
        f.reset();

        std::string outcome = "not run";
        // Started before saveAs is called: saveAs doesn't return until the dialog is closed, so
        // the user who cancels it must already be waiting for it.
        platform::user::startUser(m, [&](ScriptedUser& user) {
            HWND dialog = user.waitWindow(WindowQuery::parse("[CLASS:#32770; TITLE:Save As]"));
            platform::user::DialogSteps(user).click(dialog, IDCANCEL);
        });
        control().inWord([&](WordProcessor& w) { outcome = w.saveAs(); }, "save as");
        // Cancelling has a result of its own, different from the empty string of a successful
        // save.
        EXPECT_EQ(outcome, kCancelled);
        closeWord();
    });
}
