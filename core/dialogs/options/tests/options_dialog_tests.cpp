// The Options dialog as a user works it, opened by QUIRACONFIGOPTIONS: what
// each page shows from QUIRA-VK.INI, what OK writes (and gives the running
// session), the checks that keep it open, the arrows, the favourites.
#include "core/dialogs/options/config_options.h"
#include "core/dialogs/options/options_controls.h"
#include "core/dialogs/options/options_dialog.h"
#include "core/session/tests/quira_vk_test_machine.h"
#include "platform/gdi/golden_image.h"
#include "platform/user/paint_api.h"
#include "platform/user/window_query.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <vector>

using namespace core;
using namespace core::tests;
using namespace core::options;
using platform::user::DialogSteps;
using platform::user::ScriptedUser;
using platform::user::WindowQuery;

namespace {

using ConfigOptionsProc = int16_t (*)(const char*, int16_t, int16_t, int16_t, const char*, const char*, const char*,
                                      int16_t, const char*);
using OptionsUser = std::function<void(ScriptedUser&, DialogSteps&, HWND)>;

// A bare name without a path: the profile functions look for it in the Windows directory, so the
// helpers below and the tests work on one and the same file.
constexpr char kIni[] = "QUIRA-VK.INI";

// An absent key comes back as "(missing)", which keeps it apart from a key stored with an empty
// value. Several tests rest on this to show that OK wrote nothing.
std::string option(const char* key)
{
    char value[300] = {};
    GetPrivateProfileString("Options", key, "(missing)", value, sizeof value, kIni);
    return value;
}

void setOption(const char* key, const char* value) { WritePrivateProfileString("Options", key, value, kIni); }

struct OptionsRun {
    // 99 is none of the dialog's answers (1, 2 or -1), so a run in which the export never returned
    // a value cannot pass for a real result.
    int16_t result = 99;
    std::vector<std::string> boxes;  // texts of the message boxes answered
};

// Opens the dialog through the export with the user acting on it;
// `prepare` runs before the library loads (the application table is read
// then).
OptionsRun runOptions(QuiraVkMachine& m, const OptionsUser& act, const std::function<void()>& prepare = {})
{
    OptionsRun run;
    m.run(
        [&](const LoadedLibrary& lib) {
            // The user is set up before the export is called, because the export runs the dialog
            // modal and gives control back only when it has closed.
            m.user([&](ScriptedUser& u, DialogSteps& steps) {
                act(u, steps, u.waitActive(WindowQuery::parse("[DIALOG:104]")));
            });
            // Blocks until the script has closed the dialog, so each `act` has to end with a click
            // on OK or Cancel that the dialog accepts.
            run.result = lib.proc<ConfigOptionsProc>("QUIRACONFIGOPTIONS")(nullptr, 0, 0, 0, nullptr, nullptr, nullptr,
                                                                           0, nullptr);
            m.finishUsers();
        },
        [&](QuiraVkMachine&) {
            // Calling an empty std::function throws, and most callers pass no preparation.
            if (prepare)
                prepare();
        });
    return run;
}

// Answers the next message box with `button` and keeps its text.
void answer(DialogSteps& steps, std::vector<std::string>& boxes, const char* button)
{
    boxes.push_back(steps.answerMessageBox(button).text);
}

}  // namespace

// Stored values outside their ranges are corrected only in what the page shows. The script visits
// each page, notes what it sees and cancels, so the odd values must still be in the file
// afterwards.
TEST(OptionsDialog, EachPageShowsItsPreferencesAsStored)
{
    QuiraVkMachine m;
    // Each note carries a label, and the notes are compared as one list at the end, so their order
    // here must follow `expected` exactly.
    std::vector<std::string> seen;
    const auto run = runOptions(
        m,
        [&](ScriptedUser& u, DialogSteps& steps, HWND d) {
            auto note = [&](const std::string& what) { seen.push_back(what); };
            // DefaultOptTab 7 counts as the Sources page.
            note("sources shown " + std::to_string(steps.isVisible(d, id::kFavourites)));
            // Read before any key is sent: this and the note above show which page DefaultOptTab
            // opened, and the first Alt+letter would spoil that.
            note("general hidden " + std::to_string(!steps.isVisible(d, id::kMask)));
            note("favourites " + std::to_string(steps.entries(d, id::kFavourites).size()));
            // "%" stands for Alt in the key notation, so this is Alt+G, which turns to the General
            // page; %c, %s and %d turn to the other three.
            u.send("%g");
            // The search type buttons follow DefaultTab by number: the stored 2 checks 1029, and
            // in the next test a click on 1030 writes 3.
            note("search type " + std::to_string(steps.checkState(d, 1029)));
            note("mask " + steps.text(d, id::kMask));
            note("timeout " + steps.text(d, id::kTimeout));
            note("toolbar " + std::to_string(steps.checkState(d, id::kShowToolbar)));
            u.send("%c");
            note("threshold " + steps.text(d, id::kPageThreshold));
            note("paragraph " + std::to_string(steps.checkState(d, id::kParagraph)));
            note("display " + steps.text(d, id::kSelectiveDisplay));
            note("last used " + std::to_string(steps.checkState(d, id::kUseLastSetting)));
            u.send("%d");
            note("save ask " + std::to_string(steps.checkState(d, id::kSaveAsk)));
            note("app " + steps.selection(d, id::kDownloadApp));
            note("apps " + std::to_string(steps.entries(d, id::kDownloadApp).size()));
            steps.click(d, IDCANCEL);
        },
        [] {
            setOption("DefaultOptTab", "7");
            // DefaultTab is the page of the research dialog, not of this one; DefaultOptTab above
            // is the page this dialog opens on.
            setOption("DefaultTab", "2");
            setOption("ClientIDMask", "AAA-###");
            setOption("Timeout", "16");  // outside 5-15: shown as 15
            // A stored 3 shows the box checked, so the value is not compared with 1 alone; OK
            // writes 0 for an unchecked box.
            setOption("ShowPallet", "3");
            setOption("PageThreshhold", "0");  // shown as 5
            // The short form "para" is understood on reading, while OK writes the full word
            // PARAGRAPH, as the next test shows.
            setOption("RiruVivaFormat", "para");
            // Upper case is read as well, although OK itself writes "yes" in lower case.
            setOption("RuzaruvuUseLast", "YES");
            setOption("SaveSearchMode", "9");  // shown as ask each time
            setOption("DefDLoadApp", "3");
        });
    EXPECT_EQ(run.result, kOptionsCancelled);
    const std::vector<std::string> expected = {
        "sources shown 1", "general hidden 1", "favourites 5", "search type 1", "mask AAA-###", "timeout 15",
        "toolbar 1", "threshold 5", "paragraph 1", "display Any", "last used 1", "save ask 1",
        // Type 5 (stay in the research client) is no target; position 3 of the rest.
        "app Ami Pro 3.0", "apps 8"};
    EXPECT_EQ(seen, expected);
    // A second run on the same machine finds the file as the first left it. The 16 is still there
    // and not the 15 the page showed, so the correction stayed on the screen.
    m.run([&](const LoadedLibrary&) { EXPECT_EQ(option("Timeout"), "16"); });  // Cancel writes nothing
}

// Works the library directly instead of through runOptions, because the settings of the running
// session have to be read after OK while the library is still loaded.
TEST(OptionsDialog, OkWritesEveryPreferenceAndTheRunningSessionSeesThem)
{
    QuiraVkMachine m;
    config::ConfigSnapshot running;
    std::map<std::string, std::string> written;
    m.run([&](const LoadedLibrary& lib) {
        m.user([&](ScriptedUser& u, DialogSteps& steps) {
            const HWND d = u.waitActive(WindowQuery::parse("[DIALOG:104]"));
            u.send("%g");
            steps.click(d, 1030);  // PROSA
            // The mask, time-out and threshold typed here are valid on purpose: a single refused
            // value would keep the dialog open and leave the modal call below waiting.
            steps.typeInto(d, id::kMask, "AA-NN");
            steps.typeInto(d, id::kTimeout, "7");
            steps.check(d, id::kShowToolbar, false);
            u.send("%c");
            steps.typeInto(d, id::kPageThreshold, "12");
            steps.click(d, id::kParagraph);
            steps.click(d, id::kUseLastSetting);
            u.send("%d");
            steps.click(d, id::kSaveNever);
            // Chosen by the start of its name. It is written as position 3, the same position that
            // selected "Ami Pro 3.0" in the test before.
            steps.chooseEntry(d, id::kDownloadApp, "Ami Pro");
            steps.click(d, IDOK);
        });
        const int16_t result =
            lib.proc<ConfigOptionsProc>("QUIRACONFIGOPTIONS")(nullptr, 0, 0, 0, nullptr, nullptr, nullptr, 0, nullptr);
        m.finishUsers();
        EXPECT_EQ(result, kOptionsSaved);
        // Copied here, inside the run, so that the checks after it do not depend on the library
        // still being loaded.
        running = lib.state().config.settings;
        for (const char* key :
             {"DefaultTab", "ClientIDMask", "Timeout", "ShowPallet", "PageThreshhold", "RiruVivaFormat",
              "RuzaruvuOptions", "RuzaruvuUseLast", "SaveSearchMode", "DefDLoadApp", "DefaultOptTab"})
            written[key] = option(key);
    });
    // Two of these were never touched by the script: RuzaruvuOptions is written with the "Any" it
    // showed, and DefaultOptTab becomes 3 because Save/Download, the last page turned to, was open
    // at OK.
    const std::map<std::string, std::string> expected = {
        {"DefaultTab", "3"},        {"ClientIDMask", "AA-NN"},  {"Timeout", "7"},
        {"ShowPallet", "0"},        {"PageThreshhold", "12"},   {"RiruVivaFormat", "PARAGRAPH"},
        {"RuzaruvuOptions", "Any"}, {"RuzaruvuUseLast", "yes"}, {"SaveSearchMode", "2"},
        {"DefDLoadApp", "3"},       {"DefaultOptTab", "3"}};
    EXPECT_EQ(written, expected);
    EXPECT_EQ(running.clientIdMask, "AA-NN");
    EXPECT_EQ(running.timeoutMinutes, 7);
    EXPECT_EQ(running.pageThreshold, 12);
    // The session keeps the format as a flag for the outline form, so choosing the paragraph form
    // has to turn it off.
    EXPECT_FALSE(running.riruVivaOutline);
}

// Two rounds in one dialog: first the time-out is wrong, then only the page threshold. Each time
// another page is open at OK, so the dialog has to turn back to the page of the wrong number by
// itself.
TEST(OptionsDialog, ANumberOutOfRangeKeepsTheDialogOpenOnItsPage)
{
    QuiraVkMachine m;
    std::vector<std::string> seen;
    const auto run = runOptions(m, [&](ScriptedUser& u, DialogSteps& steps, HWND d) {
        u.send("%g");
        // One above the highest value, 15. The later 15 is accepted, since the second OK gets past
        // the time-out and complains about the threshold instead.
        steps.typeInto(d, id::kTimeout, "16");
        u.send("%s");
        steps.click(d, IDOK);
        // The box is modal to the dialog, so it has to be answered before the page and the focus
        // can be looked at.
        seen.push_back(steps.answerMessageBox("OK").text);
        seen.push_back("general " + std::to_string(steps.isVisible(d, id::kTimeout)));
        seen.push_back("focus " + std::to_string(steps.focusedControl(d)));
        steps.typeInto(d, id::kTimeout, "15");
        u.send("%c");
        // One above the highest threshold, 25.
        steps.typeInto(d, id::kPageThreshold, "26");
        u.send("%d");
        steps.click(d, IDOK);
        seen.push_back(steps.answerMessageBox("OK").text);
        seen.push_back("citations " + std::to_string(steps.isVisible(d, id::kPageThreshold)));
        seen.push_back("focus " + std::to_string(steps.focusedControl(d)));
        steps.click(d, IDCANCEL);
    });
    EXPECT_EQ(run.result, kOptionsCancelled);
    const std::vector<std::string> expected = {kOutOfRange, "general 1",   "focus 1004",
                                               kOutOfRange, "citations 1", "focus 1306"};
    EXPECT_EQ(seen, expected);
    // The time-out was a valid 15 at the second OK and still did not reach the file: one wrong
    // number holds back every preference, not just its own.
    m.run([&](const LoadedLibrary&) { EXPECT_EQ(option("Timeout"), "(missing)"); });
}

TEST(OptionsDialog, ABrokenMaskShowsItsRuleAndKeepsTheFocusOnTheMask)
{
    QuiraVkMachine m;
    std::string box;
    // Starts at 0, which is not the mask's number, so the check fails if the focus is never read.
    int focus = 0;
    const auto run = runOptions(m, [&](ScriptedUser& u, DialogSteps& steps, HWND d) {
        u.send("%g");
        steps.typeInto(d, id::kMask, "AZ");
        steps.click(d, IDOK);
        box = steps.answerMessageBox("OK").text;
        focus = steps.focusedControl(d);
        steps.click(d, IDCANCEL);
    });
    EXPECT_EQ(run.result, kOptionsCancelled);
    // Only that there is a message is checked, not its words, so the rule's text can be changed
    // without touching this test.
    EXPECT_FALSE(box.empty());
    EXPECT_EQ(focus, id::kMask);
}

// A stored mask longer than the edit takes is shown whole; OK refuses it by
// the length rule, which has no message, and writes nothing.
TEST(OptionsDialog, AStoredMaskTooLongIsRefusedWithoutAMessage)
{
    QuiraVkMachine m;
    // Stored in the file rather than typed, since the edit would not take 40 characters from the
    // keyboard.
    const std::string tooLong(40, 'A');
    std::string shown;
    int focus = 0;
    bool openAfterOk = false;
    const auto run = runOptions(
        m,
        [&](ScriptedUser& u, DialogSteps& steps, HWND d) {
            shown = steps.text(d, id::kMask);
            steps.click(d, IDOK);
            // No message box is expected, so there is nothing to wait for; the second gives a
            // wrongly shown box or a closing dialog time to appear before the state is read.
            u.sleep(1000);
            // IsWindow comes first because the handle is dead if OK closed the dialog after all.
            openAfterOk = IsWindow(d) && IsWindowVisible(d);
            focus = steps.focusedControl(d);
            steps.click(d, IDCANCEL);
        },
        [&] { setOption("ClientIDMask", tooLong.c_str()); });
    EXPECT_EQ(run.result, kOptionsCancelled);
    EXPECT_EQ(shown, tooLong);
    EXPECT_TRUE(openAfterOk);
    EXPECT_EQ(focus, id::kMask);
    // The event log covers the whole run, so a box that came and went unseen by the script would
    // be found too.
    EXPECT_TRUE(m.machine.events().ofKind("msgbox").empty());
    m.run([&](const LoadedLibrary&) {
        EXPECT_EQ(option("ClientIDMask"), tooLong);
        // This is the check that tells: writing the mask again would leave the same 40 letters,
        // but a written time-out would no longer be "(missing)".
        EXPECT_EQ(option("Timeout"), "(missing)") << "OK wrote the preferences";
    });
}

// Each row types a start value, clicks one arrow once and reads the edit. The result is the value
// one step on, brought back into 5-15 for the time-out or 1-25 for the threshold.
TEST(OptionsDialog, TheArrowsStepTheNumbersWithinTheirRanges)
{
    struct Row {
        int edit;
        int bar;
        const char* start;
        bool up;
        const char* after;
    };
    // Rows at a limit stay there (15 up gives 15). A start outside the range lands on the nearest
    // limit: 40 down would be 39 and becomes 15, while 0 up is simply 1.
    const Row rows[] = {
        {id::kTimeout, id::kTimeoutArrows, "15", true, "15"},
        {id::kTimeout, id::kTimeoutArrows, "5", false, "5"},
        {id::kTimeout, id::kTimeoutArrows, "9", true, "10"},
        {id::kTimeout, id::kTimeoutArrows, "9", false, "8"},
        {id::kTimeout, id::kTimeoutArrows, "40", false, "15"},
        {id::kPageThreshold, id::kPageThresholdArrows, "25", true, "25"},
        {id::kPageThreshold, id::kPageThresholdArrows, "1", false, "1"},
        {id::kPageThreshold, id::kPageThresholdArrows, "0", true, "1"},
    };
    for (const Row& r : rows) {
        // A fresh machine for each row, so no value or page carries over from the row before.
        QuiraVkMachine m;
        std::string after;
        runOptions(m, [&](ScriptedUser& u, DialogSteps& steps, HWND d) {
            // The page has to be in front first, or the click would not reach its arrows.
            u.send(r.edit == id::kTimeout ? "%g" : "%c");
            steps.typeInto(d, r.edit, r.start);
            const HWND bar = GetDlgItem(d, r.bar);
            RECT box{};
            GetClientRect(bar, &box);
            // Half the width across, one pixel below the top edge for the up arrow or just above
            // the bottom edge for the down arrow, so the hit does not depend on the bar's size.
            u.click(bar, box.right / 2, r.up ? 1 : box.bottom - 2);
            after = steps.text(d, r.edit);
            steps.click(d, IDCANCEL);
        });
        EXPECT_EQ(after, r.after) << r.edit << " from " << r.start << (r.up ? " up" : " down");
    }
}

TEST(OptionsDialog, DeletingAFavouriteAsksAndSelectsTheEntryNowThere)
{
    QuiraVkMachine m;
    std::vector<std::string> boxes;
    std::vector<std::string> seen;
    const auto run = runOptions(m, [&](ScriptedUser&, DialogSteps& steps, HWND d) {
        const auto entries = steps.entries(d, id::kFavourites);
        // The last entry is the case at the edge: once index 4 of five is gone, that index no
        // longer exists and the selection has to fall back to the new last entry.
        steps.chooseIndex(d, id::kFavourites, static_cast<int>(entries.size()) - 1);
        steps.click(d, id::kDelete);
        answer(steps, boxes, "No");
        seen.push_back("kept " + std::to_string(steps.entries(d, id::kFavourites).size()));
        // Nothing is selected anew, so answering No must have left the same entry selected.
        steps.click(d, id::kDelete);
        answer(steps, boxes, "Yes");
        seen.push_back("left " + std::to_string(steps.entries(d, id::kFavourites).size()));
        seen.push_back("selected " + steps.selection(d, id::kFavourites));
        seen.push_back("focus " + std::to_string(steps.focusedControl(d)));
        // OK and not Cancel, because the file is read below to see the favourite gone.
        steps.click(d, IDOK);
    });
    EXPECT_EQ(run.result, kOptionsSaved);
    // Stops the test here if a box is missing, since boxes[0] is read next.
    ASSERT_EQ(boxes.size(), 2u);
    // The list keeps itself sorted; the last entry is NVRLAW;CASES with its description.
    EXPECT_EQ(boxes[0], "Are you sure you want to delete NVRLAW;CASES?");
    const std::vector<std::string> expected = {"kept 5", "left 4", "selected NEWS;WIRE", "focus 1218"};
    ASSERT_EQ(seen.size(), expected.size());
    EXPECT_EQ(seen[0], expected[0]);
    EXPECT_EQ(seen[1], expected[1]);
    // Only the start is compared: the entry shows its description after the name.
    EXPECT_EQ(seen[2].substr(0, expected[2].size()), expected[2]);
    EXPECT_EQ(seen[3], expected[3]);
    m.run([&](const LoadedLibrary&) {
        char keys[1024] = {};
        // With a null key the call returns the names of all keys in the section, each ended by a
        // null and the list by one more, which is what the loop below walks.
        GetPrivateProfileString("LIBRARY/FILES", nullptr, "", keys, sizeof keys, kIni);
        std::string all;
        for (const char* k = keys; *k; k += std::strlen(k) + 1)
            all += std::string(k) + "|";
        EXPECT_EQ(all.find("NVRLAW;CASES"), std::string::npos) << all;
        // Another favourite must still be stored, or a section emptied by mistake would pass the
        // check above.
        EXPECT_NE(all.find("ARDLAW;CODE"), std::string::npos) << all;
    });
}

TEST(OptionsDialog, DeletingTheOnlyFavouriteLeavesNoSelection)
{
    QuiraVkMachine m;
    // -1 and "?" cannot be taken for the expected 0 and empty text if the script does not get that
    // far.
    int count = -1;
    std::string selected = "?";
    runOptions(
        m,
        [&](ScriptedUser&, DialogSteps& steps, HWND d) {
            steps.chooseIndex(d, id::kFavourites, 0);
            steps.click(d, id::kDelete);
            steps.answerMessageBox("Yes");
            count = static_cast<int>(steps.entries(d, id::kFavourites).size());
            selected = steps.selection(d, id::kFavourites);
            steps.click(d, IDCANCEL);
        },
        [] {
            // A null key removes the whole section, so the line after it leaves exactly one
            // favourite, with an empty description.
            WritePrivateProfileString("LIBRARY/FILES", nullptr, nullptr, kIni);
            WritePrivateProfileString("LIBRARY/FILES", "ARDLAW;CASES", "", kIni);
        });
    EXPECT_EQ(count, 0);
    EXPECT_EQ(selected, "");
}

TEST(OptionsDialog, OnlyStayInTheClientRowsGiveNoApplicationsAndNoPosition)
{
    QuiraVkMachine m;
    size_t apps = 99;
    const auto run = runOptions(
        m,
        [&](ScriptedUser& u, DialogSteps& steps, HWND d) {
            u.send("%d");
            apps = steps.entries(d, id::kDownloadApp).size();
            steps.click(d, IDOK);
        },
        [] {
            WritePrivateProfileString("Applications", nullptr, nullptr, kIni);
            // The leading 5 is the type that stays in the research client. Such rows are no
            // download target, so the list on the page comes out empty.
            WritePrivateProfileString("Applications", "Quira", "5,None - Stay in QUIRA,C:\\QUIRA\\QUIRA.EXE,1", kIni);
        });
    EXPECT_EQ(run.result, kOptionsSaved);
    EXPECT_EQ(apps, 0u);
    // OK saved the rest, but without a selected application there is no position to write, so the
    // key is not created at all.
    m.run([&](const LoadedLibrary&) { EXPECT_EQ(option("DefDLoadApp"), "(missing)"); });
}

TEST(OptionsDialog, ASecondCallWhileItIsOpenAnswersTwoAtOnce)
{
    QuiraVkMachine m;
    int16_t second = 99;
    const auto run = runOptions(m, [&](ScriptedUser&, DialogSteps& steps, HWND d) {
        // Called from the user's script while the first call is still inside its modal loop. It
        // has to return at once, or the script would never reach the Cancel below.
        second = QUIRACONFIGOPTIONS(nullptr, 0, 0, 0, nullptr, nullptr, nullptr, 0, nullptr);
        steps.click(d, IDCANCEL);
    });
    EXPECT_EQ(run.result, kOptionsCancelled);
    // This 2 is also the answer for Cancel, so a caller cannot tell the two cases apart by the
    // number.
    EXPECT_EQ(second, kOptionsAlreadyOpen);
}

TEST(OptionsDialog, TheFrameCannotCloseOrMoveIt)
{
    QuiraVkMachine m;
    RECT before{}, after{};
    bool open = false;
    runOptions(m, [&](ScriptedUser& u, DialogSteps& steps, HWND d) {
        GetWindowRect(d, &before);
        u.clickFrame(d, 20, 5, true);  // a double click on the caption
        // Alt+F4 reaches the dialog as the system's close command, which it ignores as it does
        // every system command but Alt+letter.
        u.send("%{F4}");
        GetWindowRect(d, &after);
        open = IsWindow(d) && IsWindowVisible(d);
        steps.click(d, IDCANCEL);
    });
    EXPECT_TRUE(open);
    // The top left corner is enough here: a dialog that was moved or maximised by the double click
    // would have it elsewhere.
    EXPECT_EQ(before.left, after.left);
    EXPECT_EQ(before.top, after.top);
}

TEST(OptionsDialog, HelpShowsThePagesContext)
{
    QuiraVkMachine m;
    runOptions(m, [&](ScriptedUser& u, DialogSteps& steps, HWND d) {
        for (const char* page : {"%g", "%c", "%s", "%d"}) {
            u.send(page);
            steps.click(d, id::kHelp);
        }
        steps.click(d, IDCANCEL);
    });
    std::vector<std::string> contexts;
    for (const auto& e : m.machine.events().ofKind("help"))
        contexts.push_back(e.get("context"));
    // The contexts rise by 100 from page to page, and the log keeps the order of the clicks, so
    // the list also shows that each page asked for its own.
    EXPECT_EQ(contexts, (std::vector<std::string>{"2100", "2200", "2300", "2400"}));
}

TEST(OptionsDialogLooks, EveryPage)
{
    struct Row {
        const char* keys;
        const char* name;
    };
    const Row rows[] = {
        {"%g", "general.png"}, {"%c", "citations.png"}, {"%s", "sources.png"}, {"%d", "save-download.png"}};
    QuiraVkMachine m;
    // Differences are gathered instead of ending the loop, so all four pages are compared even
    // when an early one is off.
    std::vector<std::string> mismatches;
    runOptions(m, [&](ScriptedUser& u, DialogSteps& steps, HWND d) {
        for (const Row& row : rows) {
            u.send(row.keys);
            auto shot = platform::user::snapshotWindow(d);
            ASSERT_TRUE(shot != nullptr);
            auto result = platform::gdi::compareWithGolden(
                *shot, platform::gdi::sourceTreePath(std::string("core/dialogs/options/tests/golden/") + row.name));
            if (!result.matches)
                mismatches.push_back(std::string(row.name) + ": " + result.message);
        }
        steps.click(d, IDCANCEL);
    });
    // front() would be invalid on an empty list, but the message is only built when the check
    // fails, and then there is at least one entry.
    EXPECT_TRUE(mismatches.empty()) << mismatches.front();
}
