// Word's menu bar as a person uses it: the QUIRA-MERVA items and Tools
// Macro run macros of Word's macro folder in Word's task, the Edit items
// work on the selection and are grayed without one, Format switches the
// face, the mouse places the cursor.
#include "standins/common/macro_language.h"
#include "standins/wordproc/macro_dialog.h"
#include "standins/wordproc/wordproc_program.h"
#include "standins/wordproc/quira_menu.h"
#include "standins/wordproc/word_control.h"
#include "standins/wordproc/word_processor.h"

#include "platform/kernel/kernel.h"
#include "platform/kernel/machine.h"
#include "platform/user/dialogs/dialog_steps.h"
#include "platform/user/dialogs/menu_steps.h"
#include "platform/user/controls/scroll_api.h"
#include "platform/user/leftovers.h"
#include "platform/user/scripted_user.h"
#include "platform/user/user.h"

#include <gtest/gtest.h>

#include <cctype>

using namespace standin::wordproc;
using platform::user::ScriptedUser;
using platform::user::WindowQuery;

namespace {

// One call of the macro runner: the arguments it was given and the task that was current during
// the call. Comparing task with the task of Word's window shows where a macro ran.
struct MacroRun {
    std::string name;
    std::string text;
    std::vector<std::string> args;
    HTASK task = 0;
};

class WordMenus : public ::testing::Test {
protected:
    WordMenus()
    {
        // Only two macros exist in the folder. Their contents are mere markers by which a test
        // sees that the right file was read, and the lack of QOPTIONS serves the test of a missing
        // macro.
        platform::install(m, platform::kernelManifest()
                                 .append(wordManifest())
                                 .text("C:\\WINWORD\\MACROS\\QSEARCH.LUA", "-- search")
                                 .text("C:\\WINWORD\\MACROS\\QCITE.LUA", "-- cite"));
        // Replaces the execution of macros by a record of the call. The runner returns an empty
        // string and runs nothing, so a macro started from a menu changes neither Word nor its
        // documents.
        standin::MacroLanguage::of(m).setRunner(
            [this](const std::string& name, const std::string& text, const std::vector<std::string>& args) {
                // The task has to be taken during the call, since afterwards the current task is
                // again the one that looks at the record.
                runs.push_back({name, text, args, platform::Task::current()->handle()});
                return std::string();
            });
    }
    void TearDown() override
    {
        // Ends what still runs first, so the count of leftovers is taken on a machine at rest.
        m.scheduler().terminateAll();
        EXPECT_EQ(platform::user::leftovers(m), "");
    }

    WordControl& control() { return WordControl::of(m); }
    // Runs `steps` as a user and waits until the user has ended.
    void asUser(const std::function<void(ScriptedUser&)>& steps)
    {
        // Because this returns only once the user task has ended, steps may write to the caller's
        // local variables by reference, and the caller may read them right after.
        HTASK user = platform::user::startUser(m, steps).handle();
        platform::user::pumpUntilEnded({user});
    }
    // Callers name T themselves, as in inWord<size_t>(...), because it cannot be deduced from a
    // lambda through std::function. The value is returned as a copy, so it stays usable outside
    // Word's task. The success of control().inWord is not passed on: when no Word runs, the result
    // is a plain T{}.
    template <typename T>
    T inWord(const std::function<T(WordProcessor&)>& fn)
    {
        T value{};
        control().inWord([&](WordProcessor& w) { value = fn(w); }, "look at Word");
        return value;
    }
    // Reading also empties the clipboard, so a second call without a copy in between returns an
    // empty string. An unopened clipboard or one without text gives an empty string as well.
    std::string clipboardText()
    {
        std::string text;
        if (OpenClipboard(0)) {
            if (HANDLE h = GetClipboardData(CF_TEXT)) {
                // The text is copied while the block is locked, as the pointer holds only until
                // GlobalUnlock. The block belongs to the clipboard and must not be freed here;
                // EmptyClipboard below ends its life, so h is not to be used after it.
                text = static_cast<const char*>(GlobalLock(h));
                GlobalUnlock(h);
            }
            EmptyClipboard();
            CloseClipboard();
        }
        return text;
    }
    // Posts the close and then waits, because PostMessage itself doesn't wait for Word to handle
    // it.
    void closeWord()
    {
        PostMessage(control().window(), WM_CLOSE, 0, 0);
        m.scheduler().wait(platform::TaskState::Event, "Word ends", [&] { return !control().running(); });
    }

    platform::Machine m;
    // In the order of the calls; the runner set in the constructor appends to it.
    std::vector<MacroRun> runs;
};

}  // namespace

// Three ways to a macro are tried in turn: a QUIRA-MERVA item, the list of the Macro dialog, and
// an item whose macro is not in the folder. The first two must reach the runner and the third must
// end in a message box.
TEST_F(WordMenus, QuiraMervaItemsAndToolsMacroRunMacrosOfWordsFolderInWordsTask)
{
    m.run("main", [&] {
        ASSERT_EQ(control().start(SW_SHOWNORMAL), "");
        HWND word = control().window();
        HTASK wordTask = GetWindowTask(word);
        std::vector<std::string> listed;
        std::string missing;
        asUser([&](ScriptedUser& user) {
            platform::user::chooseMenuItem(user, word, {"QUIRA-&MERVA", "&Boolean Search..."});
            platform::user::chooseMenuItem(user, word, {"&Tools", "Macro..."});
            HWND dialog = user.waitWindow(WindowQuery::parse("[CLASS:#32770; TITLE:Macro]"));
            platform::user::DialogSteps steps(user);
            listed = steps.entries(dialog, kMacroList);
            steps.chooseEntry(dialog, kMacroList, "QSEARCH");
            steps.click(dialog, IDOK);
            user.waitClose(WindowQuery::parse("[CLASS:#32770; TITLE:Macro]"));
            // A macro the template names but the folder lacks is reported.
            platform::user::chooseMenuItem(user, word, {"QUIRA-&MERVA", "&Options..."});
            missing = steps.answerMessageBox(IDOK).text;
        });
        // The list shows names without the extension and in alphabetical order: QSEARCH was
        // installed first, yet QCITE comes first.
        EXPECT_EQ(listed, (std::vector<std::string>{"QCITE", "QSEARCH"}));
        // The missing QOPTIONS adds no third run, since it is reported before the runner is
        // reached. The ASSERT guards the indexes below.
        ASSERT_EQ(runs.size(), 2u);
        EXPECT_EQ(runs[0].name, "QSEARCH");
        EXPECT_EQ(runs[0].text, "-- search");
        EXPECT_EQ(runs[0].args, (std::vector<std::string>{"2"})) << "Boolean is the research dialog's mode 2";
        EXPECT_EQ(runs[0].task, wordTask);
        EXPECT_EQ(runs[1].name, "QSEARCH");
        // The same macro chosen in the Macro dialog gets no arguments; the mode comes from the
        // menu item alone.
        EXPECT_TRUE(runs[1].args.empty());
        EXPECT_EQ(missing,
                  "The macro QOPTIONS stopped: there is no macro QOPTIONS (C:\\WINWORD\\MACROS\\QOPTIONS.LUA)");
        closeWord();
    });
}

// The steps build on each other: the copy checks the selection by keys, the cut removes the first
// line's text, and the paste puts it where the mouse has set the cursor.
TEST_F(WordMenus, EditItemsWorkOnTheSelectionAndAreGrayedWithoutOne)
{
    m.run("main", [&] {
        ASSERT_EQ(control().start(SW_SHOWNORMAL), "");
        HWND word = control().window();
        control().inWord([](WordProcessor& w) { w.insert("first\nsecond line"); }, "type");
        std::string grayed;
        std::string copied;
        asUser([&](ScriptedUser& user) {
            // Nothing is selected after the insert, so choosing Cut has to throw. It is caught
            // inside the user's steps so that the remaining steps still run.
            try {
                platform::user::chooseMenuItem(user, word, {"&Edit", "Cu&t"});
            } catch (const platform::user::UserStepError& e) {
                grayed = e.what();
            }
            // The cursor stands behind "second line", so four steps left with Shift select "line".
            user.send("+{LEFT 4}^c");
            // Also clears the clipboard, so the "first" found at the end can only come from the
            // later Cut.
            copied = clipboardText();
            // The first line has just 5 characters, fewer than the column the cursor comes from,
            // so UP lands at its end and Shift+Home selects "first" whole.
            user.send("{UP}+{HOME}");
            // The item is found without its ampersand too: "Cut" here and "Cu&t" above name the
            // same one.
            platform::user::chooseMenuItem(user, word, {"&Edit", "Cut"});
            // Below the last line, left of the margin: the last line's start.
            user.click(word, 2, 300);
            platform::user::chooseMenuItem(user, word, {"&Edit", "&Paste"});
        });
        EXPECT_NE(grayed.find("\"Cu&t\" is grayed"), std::string::npos) << grayed;
        EXPECT_EQ(copied, "line");
        // The cut leaves an empty first line, "\r\nsecond line". The click sets the cursor before
        // "second", and the paste there gives "\r\nfirstsecond line".
        EXPECT_EQ(inWord<std::string>([](WordProcessor& w) { return w.active().text(); }), "\r\nfirstsecond line");
        // A paste doesn't use up the clipboard. This call also empties it before Word is closed.
        EXPECT_EQ(clipboardText(), "first");
        closeWord();
    });
}

TEST_F(WordMenus, FormatSwitchesToTheFixedPitchFaceAndChecksItsItem)
{
    m.run("main", [&] {
        ASSERT_EQ(control().start(SW_SHOWNORMAL), "");
        HWND word = control().window();
        asUser([&](ScriptedUser& user) {
            platform::user::chooseMenuItem(user, word, {"F&ormat", "&Fixed-Pitch Font (Courier)"});
        });
        EXPECT_EQ(inWord<Face>([](WordProcessor& w) { return w.view().face(); }), Face::FixedPitch);
        // Positions count from 0, so this is the third menu of the bar.
        HMENU format = GetSubMenu(GetMenu(word), 2);
        // Stands in for opening the menu, which is when a program brings its check marks up to
        // date. The last parameter is the menu's position, with a zero high word because it is not
        // the system menu.
        SendMessage(word, WM_INITMENUPOPUP, format, 2);
        EXPECT_TRUE(GetMenuState(format, 0, MF_BYPOSITION) & MF_CHECKED);
        closeWord();
    });
}

// Mouse messages are sent straight to the window, so positions are client coordinates and each
// message has been handled when SendMessage returns.
TEST_F(WordMenus, AMouseDragSelectsAndTheScrollBarFollowsTheCursor)
{
    m.run("main", [&] {
        ASSERT_EQ(control().start(SW_SHOWNORMAL), "");
        HWND word = control().window();
        control().inWord(
            [](WordProcessor& w) {
                w.insert("first line\nsecond line");
                // The insert leaves the cursor at the end of the text; moving it to the start
                // keeps it from having a part in the selection checked below.
                w.active().moveDocumentStart();
            },
            "type");
        // A press left of the first line's text, a drag past its end, a release.
        SendMessage(word, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(1, 10));
        SendMessage(word, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(400, 10));
        SendMessage(word, WM_LBUTTONUP, 0, MAKELPARAM(400, 10));
        // This point lies on the second line and no button is held. Were the drag still going on,
        // the selection would no longer be just "first line".
        SendMessage(word, WM_MOUSEMOVE, 0, MAKELPARAM(1, 30));
        EXPECT_EQ(inWord<std::string>([](WordProcessor& w) { return w.active().selectedText(); }), "first line")
            << "a move after the release selects nothing more";

        std::string many;
        for (int i = 1; i <= 100; ++i)
            many += "line " + std::to_string(i) + "\n";
        control().inWord([&](WordProcessor& w) { w.insert(many); }, "type");
        HWND bar = GetWindow(word, GW_CHILD);
        size_t top = inWord<size_t>([](WordProcessor& w) { return w.view().topLine(); });
        // Only a lower bound, as the exact top line depends on how many lines fit into the window.
        EXPECT_GT(top, 50u) << "the view follows the cursor down to the 101st line";
        // SB_CTL, because the bar is a child window with a position of its own and not part of
        // Word's frame. View and bar are compared after the scroll messages as well, since either
        // could move without the other.
        EXPECT_EQ(GetScrollPos(bar, SB_CTL), static_cast<int16_t>(top));
        // For a scroll bar control the high word of the last parameter carries its window handle;
        // the low word is a position, which SB_TOP and SB_LINEDOWN don't use.
        SendMessage(word, WM_VSCROLL, SB_TOP, MAKELPARAM(0, bar));
        EXPECT_EQ(inWord<size_t>([](WordProcessor& w) { return w.view().topLine(); }), 0u);
        EXPECT_EQ(GetScrollPos(bar, SB_CTL), 0);
        SendMessage(word, WM_VSCROLL, SB_LINEDOWN, MAKELPARAM(0, bar));
        EXPECT_EQ(inWord<size_t>([](WordProcessor& w) { return w.view().topLine(); }), 1u);
        closeWord();
    });
}

TEST_F(WordMenus, FileCloseAsksBeforeItDropsAChangedDocument)
{
    m.run("main", [&] {
        ASSERT_EQ(control().start(SW_SHOWNORMAL), "");
        HWND word = control().window();
        control().inWord([](WordProcessor& w) { w.insert("draft"); }, "type");
        std::string asked;
        asUser([&](ScriptedUser& user) {
            platform::user::DialogSteps steps(user);
            // Makes Document2 the active document, with the changed Document1 behind it. The first
            // Close below takes Document2 without a question and so brings Document1 to the front.
            platform::user::chooseMenuItem(user, word, {"&File", "&New"});
            platform::user::chooseMenuItem(user, word, {"&File", "&Close"});  // the new one: unchanged
            platform::user::chooseMenuItem(user, word, {"&File", "&Close"});
            // Cancel must keep the document, which is why the next Close asks once more and needs
            // the answer "No" to go through.
            asked = steps.answerMessageBox("Cancel").text;
            platform::user::chooseMenuItem(user, word, {"&File", "&Close"});
            steps.answerMessageBox("No");
        });
        EXPECT_EQ(asked, "Do you want to save changes to Document1?");
        EXPECT_EQ(inWord<size_t>([](WordProcessor& w) { return w.documents().size(); }), 1u);
        // Numbers are not used again: Document1 and Document2 are closed, so the replacement is
        // Document3.
        EXPECT_EQ(inWord<std::string>([](WordProcessor& w) { return w.active().name() + "|" + w.active().text(); }),
                  "Document3|")
            << "the last document closed leaves a new empty one";
        closeWord();
    });
}

TEST(QuiraMenu, EveryItemHasAMnemonicOfItsOwnAndAMacroWithADosName)
{
    // The upper-case mnemonics met so far, so that "&b" and "&B" count as the same key.
    std::string mnemonics;
    for (const QuiraMenuItem& item : quiraMenuItems()) {
        // An item without a macro is left out of both checks, the mnemonic and the name.
        if (!item.macro)
            continue;
        std::string text = item.text;
        size_t amp = text.find('&');
        // Must stop the test: npos + 1 wraps to 0, and the first letter of the text would then be
        // taken for the mnemonic.
        ASSERT_NE(amp, std::string::npos) << item.text;
        // toupper is undefined for negative values, which a plain char can have for letters beyond
        // ASCII; hence the cast.
        char m = static_cast<char>(std::toupper(static_cast<unsigned char>(text[amp + 1])));
        EXPECT_EQ(mnemonics.find(m), std::string::npos) << item.text << ": a person's Alt+" << m << " would be taken";
        mnemonics += m;
        // Eight characters is the longest base name DOS allows, and the macro's name is the name
        // of its file.
        EXPECT_LE(std::string(item.macro).size(), 8u) << "a DOS file name: " << item.macro;
    }
}
