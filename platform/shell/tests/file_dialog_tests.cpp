// The Open and Save As dialogs, answered by the scripted user.
#include "platform/kernel/dos.h"
#include "platform/kernel/installation.h"
#include "platform/kernel/kernel.h"
#include "platform/kernel/machine.h"
#include "platform/shell/commdlg.h"
#include "platform/shell/file_filter.h"
#include "platform/user/dialogs/dialog_steps.h"
#include "platform/user/leftovers.h"
#include "platform/user/user.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <cstring>
#include <fstream>

using platform::user::DialogSteps;
using platform::user::MessageBoxSeen;
using platform::user::ScriptedUser;
using platform::user::WindowQuery;

namespace {

class FileDialogTest : public ::testing::Test {
protected:
    FileDialogTest()
    {
        platform::install(machine, platform::kernelManifest());
        // One call makes both DOCS and OLD. The files are written on the host below the machine's
        // root, where directory "c" is what the dialogs see as drive C:.
        std::filesystem::create_directories(machine.root() / "c" / "DOCS" / "OLD");
        for (const char* name : {"CASE.DOC", "BRIEF.DOC", "NOTES.TXT"})
            std::ofstream(machine.root() / "c" / "DOCS" / name) << "text";
    }
    // Googletest calls this before it destroys the fixture, so the machine still exists when it is
    // examined.
    void TearDown() override { EXPECT_EQ(platform::user::leftovers(machine), ""); }

    // Runs `call` in the main task while `act` plays the user; waits for the user to finish.
    void run(const std::function<void()>& call, std::function<void(ScriptedUser&, DialogSteps&)> act)
    {
        machine.run("main", [&] {
            HTASK user = platform::user::startUser(machine, [act](ScriptedUser& u) {
                             DialogSteps steps(u);
                             act(u, steps);
                         }).handle();
            call();
            while (IsTask(user)) {
                MSG msg;
                if (PeekMessage(&msg, 0, 0, 0, PM_REMOVE))
                    DispatchMessage(&msg);
            }
        });
    }

    // The structure holds pointers to the fixture's `filter` and `file`, so it is valid while the
    // fixture lives and the chosen path turns up in `file`. nFilterIndex counts from 1, so 1
    // selects the *.doc pair.
    OPENFILENAME request(DWORD flags)
    {
        // Zeroing leaves the hook, template, default extension and title pointers null. A test
        // sets just the fields it is about.
        OPENFILENAME o{};
        o.lStructSize = sizeof o;
        o.lpstrFilter = filter.c_str();
        o.nFilterIndex = 1;
        o.lpstrFile = file;
        o.nMaxFile = sizeof file;
        o.lpstrInitialDir = "C:\\DOCS";
        o.Flags = flags;
        return o;
    }

    platform::Machine machine;
    // The string contains NUL characters between its parts, so c_str() gives the whole list and
    // not just the first description.
    std::string filter = platform::shell::filterFromBars("Word 6 Documents (*.doc)|*.doc|All Files (*.*)|*.*||");
    // Serves both ways: the name proposed to the dialog, here none, and the full path it gives
    // back.
    char file[256] = {};
};

}  // namespace

TEST_F(FileDialogTest, SaveAsIsAnsweredWhileTheCallWaitsAndAsksBeforeReplacingAFile)
{
    BOOL ok = FALSE;
    OPENFILENAME o = request(OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY | OFN_NOCHANGEDIR);
    MessageBoxSeen prompt;
    std::vector<std::string> listed;
    bool readOnlyShown = true;
    std::string directoryAfter;
    DWORD error = 99;
    run(
        [&] {
            ok = GetSaveFileName(&o);
            directoryAfter = machine.dos().currentDirectory();
            error = CommDlgExtendedError();
        },
        [&](ScriptedUser& u, DialogSteps& steps) {
            HWND d = u.waitWindow(WindowQuery::parse("[CLASS:#32770; TITLE:Save As]"));
            listed = steps.entries(d, kFileList);
            readOnlyShown = steps.isVisible(d, kReadOnlyBox);
            steps.enterFileName("case.doc");
            prompt = steps.answerMessageBox("No");
            steps.enterFileName("new.doc");
        });
    EXPECT_TRUE(ok);
    EXPECT_STREQ(file, "C:\\DOCS\\new.doc");
    EXPECT_EQ(o.nFileOffset, 8u);
    EXPECT_EQ(o.nFileExtension, 12u);
    EXPECT_EQ(o.nFilterIndex, 1u);
    EXPECT_EQ(prompt.caption, "Save As");
    EXPECT_EQ(prompt.text, "C:\\DOCS\\case.doc already exists.\nDo you want to replace it?");
    EXPECT_EQ(listed, (std::vector<std::string>{"brief.doc", "case.doc"})) << "the first filter's files, in lower case";
    EXPECT_FALSE(readOnlyShown) << "OFN_HIDEREADONLY";
    EXPECT_EQ(directoryAfter, "C:\\") << "OFN_NOCHANGEDIR keeps the current directory";
    EXPECT_EQ(error, 0u);
}

TEST_F(FileDialogTest, OpenChecksThatThePathAndTheFileExist)
{
    BOOL ok = FALSE;
    OPENFILENAME o = request(OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST | OFN_HIDEREADONLY);
    std::vector<std::string> messages;
    std::string directoryAfter;
    run(
        [&] {
            ok = GetOpenFileName(&o);
            directoryAfter = machine.dos().currentDirectory();
        },
        [&](ScriptedUser&, DialogSteps& steps) {
            steps.enterFileName("C:\\NOWHERE\\x.doc");
            messages.push_back(steps.answerMessageBox("OK").text);
            steps.enterFileName("missing.doc");
            messages.push_back(steps.answerMessageBox("OK").text);
            steps.enterFileName("a|b.doc");
            messages.push_back(steps.answerMessageBox("OK").text);
            steps.enterFileName("brief.doc");
        });
    EXPECT_TRUE(ok);
    EXPECT_STREQ(file, "C:\\DOCS\\brief.doc");
    EXPECT_EQ(messages, (std::vector<std::string>{
                            "C:\\NOWHERE\nPath not found.\nPlease verify the correct path was given.",
                            "C:\\DOCS\\missing.doc\nFile not found.\nPlease verify the correct filename was given.",
                            "a|b.doc\nThe filename is not valid."}));
    EXPECT_EQ(directoryAfter, "C:\\DOCS") << "without OFN_NOCHANGEDIR the chosen file's directory becomes current";
}

// Follows one open dialog through four changes of its list: second filter, typed pattern, first
// filter, other directory. OFN_FILEMUSTEXIST is not set, so the final name may be that of a file
// that does not exist.
TEST_F(FileDialogTest, PatternsFiltersAndDirectoriesChangeWhatTheListShows)
{
    BOOL ok = FALSE;
    OPENFILENAME o = request(OFN_HIDEREADONLY);
    // Counted from 1, this is the *.* pair, so the first list must include notes.txt as well.
    o.nFilterIndex = 2;
    // Given without a dot; the dialog puts the dot in when it turns "draft" into "draft.doc".
    o.lpstrDefExt = "doc";
    std::vector<std::vector<std::string>> lists;
    std::vector<std::string> directories;
    run([&] { ok = GetOpenFileName(&o); },
        [&](ScriptedUser& u, DialogSteps& steps) {
            HWND d = u.waitWindow(WindowQuery::parse("[CLASS:#32770; TITLE:Open]"));
            lists.push_back(steps.entries(d, kFileList));  // all files (the second filter)
            directories = steps.entries(d, kDirectoryList);
            // A name with wildcards does not close the dialog but becomes the pattern of the list.
            steps.enterFileName("*.txt");
            lists.push_back(steps.entries(d, kFileList));
            // The combo box counts from 0 and nFilterIndex from 1, so choosing entry 0 here must
            // come back as 1 in the request.
            steps.chooseIndex(d, kFileTypeCombo, 0);
            lists.push_back(steps.entries(d, kFileList));
            steps.enterFileName("old");  // a directory: entered
            lists.push_back(steps.entries(d, kFileList));
            // Resolved against the directory just entered, not against lpstrInitialDir, hence
            // "old" in the resulting path.
            steps.enterFileName("draft");
        });
    EXPECT_TRUE(ok);
    EXPECT_STREQ(file, "C:\\DOCS\\old\\draft.doc") << "the default extension is added";
    EXPECT_EQ(o.nFilterIndex, 1u);
    // The flag reports an extension other than lpstrDefExt. The added "doc" is the same, so it
    // stays clear.
    EXPECT_EQ(o.Flags & OFN_EXTENSIONDIFFERENT, 0u);
    // An ASSERT, because the checks below index the four lists and must not run on a shorter
    // vector.
    ASSERT_EQ(lists.size(), 4u);
    EXPECT_EQ(lists[0], (std::vector<std::string>{"brief.doc", "case.doc", "notes.txt"}));
    EXPECT_EQ(lists[1], (std::vector<std::string>{"notes.txt"}));
    EXPECT_EQ(lists[2], (std::vector<std::string>{"brief.doc", "case.doc"}));
    EXPECT_TRUE(lists[3].empty());
    EXPECT_EQ(directories, (std::vector<std::string>{"[..]", "[old]"}));
}

// OFN_HIDEREADONLY is left out here, so the read-only box can be checked and its state must return
// in Flags.
TEST_F(FileDialogTest, ChoosingFromTheListPutsTheNameInTheField)
{
    BOOL ok = FALSE;
    OPENFILENAME o = request(OFN_FILEMUSTEXIST);
    char title[16] = {};
    o.lpstrFileTitle = title;
    o.nMaxFileTitle = sizeof title;
    std::string field;
    run([&] { ok = GetOpenFileName(&o); },
        [&](ScriptedUser& u, DialogSteps& steps) {
            HWND d = u.waitWindow(WindowQuery::parse("[CLASS:#32770; TITLE:Open]"));
            steps.check(d, kReadOnlyBox, true);
            steps.chooseEntry(d, kFileList, "case");
            // Read between the choice and OK, so it shows that selecting an entry alone fills the
            // field.
            field = steps.text(d, kFileNameEdit);
            steps.click(d, IDOK);
        });
    EXPECT_TRUE(ok);
    EXPECT_EQ(field, "case.doc");
    EXPECT_STREQ(file, "C:\\DOCS\\case.doc");
    EXPECT_STREQ(title, "case.doc");
    EXPECT_EQ(o.Flags & OFN_READONLY, OFN_READONLY);
}

TEST_F(FileDialogTest, CancelAndBadRequestsSayWhyTheyFailed)
{
    struct Row {
        const char* what;
        std::function<void(OPENFILENAME&)> spoil;
        bool interactive;
        DWORD error;
    };
    std::vector<Row> rows = {
        {"cancelled", [](OPENFILENAME&) {}, true, 0},
        {"a wrong size", [](OPENFILENAME& o) { o.lStructSize = 12; }, false, CDERR_STRUCTSIZE},
        {"no buffer", [](OPENFILENAME& o) { o.lpstrFile = nullptr; }, false, CDERR_INITIALIZATION},
        {"a hook flag without a hook", [](OPENFILENAME& o) { o.Flags |= OFN_ENABLEHOOK; }, false, CDERR_NOHOOK},
        {"a template of its own", [](OPENFILENAME& o) { o.Flags |= OFN_ENABLETEMPLATE; }, false, CDERR_NOTEMPLATE},
    };
    for (auto& r : rows) {
        BOOL ok = TRUE;
        DWORD error = 99;
        OPENFILENAME o = request(0);
        r.spoil(o);
        run(
            [&] {
                ok = GetOpenFileName(&o);
                error = CommDlgExtendedError();
            },
            [&](ScriptedUser& u, DialogSteps& steps) {
                if (!r.interactive)
                    return;
                HWND d = u.waitWindow(WindowQuery::parse("[CLASS:#32770; TITLE:Open]"));
                steps.click(d, IDCANCEL);
            });
        EXPECT_FALSE(ok) << r.what;
        EXPECT_EQ(error, r.error) << r.what;
    }
}

TEST_F(FileDialogTest, ANameTooLongForTheBufferGivesItsSize)
{
    BOOL ok = TRUE;
    OPENFILENAME o = request(0);
    o.nMaxFile = 10;
    DWORD error = 0;
    run(
        [&] {
            ok = GetSaveFileName(&o);
            error = CommDlgExtendedError();
        },
        [&](ScriptedUser&, DialogSteps& steps) { steps.enterFileName("long-name.doc"); });
    EXPECT_FALSE(ok);
    EXPECT_EQ(error, FNERR_BUFFERTOOSMALL);
    WORD needed = 0;
    std::memcpy(&needed, file, sizeof needed);
    EXPECT_EQ(needed, std::string("C:\\DOCS\\long-name.doc").size() + 1);
}

// Covers the three kinds of result: 0 for success, a positive size when the buffer is too small,
// and a negative value for a path that names no single file.
TEST(FileTitle, IsTheNamePartOfAPath)
{
    char title[16] = "marker";
    EXPECT_EQ(GetFileTitle("C:\\DOCS\\CASE.DOC", title, sizeof title), 0);
    EXPECT_STREQ(title, "CASE.DOC");
    // "CASE.DOC" has 8 characters and needs 9 with its NUL, so a buffer of 4 is refused and 9 is
    // returned.
    EXPECT_EQ(GetFileTitle("C:\\DOCS\\CASE.DOC", title, 4), 9);
    EXPECT_EQ(GetFileTitle("C:\\DOCS\\*.DOC", title, sizeof title), -1);
}
