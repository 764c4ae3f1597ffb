// DCOMMDLGBROWSE as a macro calls it, with a user answering the Open
// dialog: the chosen path, Cancel, a failed dialog, the directory the next
// dialog starts in, and the macro's buffer.
#include "core/delivery/macro_functions/tests/macro_library.h"

#include "platform/kernel/kernel.h"
#include "platform/shell/commdlg.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

using namespace core::tests;
using namespace core::macro::tests;
using platform::user::DialogSteps;
using platform::user::ScriptedUser;
using platform::user::WindowQuery;

namespace {

// This text is both the title handed to DCOMMDLGBROWSE and the one waitForBrowseDialog searches
// for, so a browse with any other title needs its own window query.
constexpr const char kTitle[] = "Pick a document";
// Descriptions and patterns alternate between bars, and each pair is one type. Index 1 picks the
// text files and index 2 all files.
constexpr const char kFilter[] = "Text files (*.TXT)|*.TXT|All files (*.*)|*.*|";
// Put into the macro's buffer before each call of the browse helper, so that a buffer left alone
// can be told from one that was given an empty text.
constexpr char kMarker[] = "untouched";

// Makes an empty file. The assertion leaves only this helper when it fails: the test is marked as
// failed but carries on.
void writeFile(const std::string& path)
{
    const HFILE file = _lcreat(path.c_str(), 0);
    ASSERT_NE(file, HFILE_ERROR) << path;
    _lclose(file);
}

// The three files in C:\DOCS are counted by the first test and their names are used in most
// others, so a file added here changes what the dialog lists.
void makeDocuments()
{
    crt::_mkdir("C:\\DOCS");
    crt::_mkdir("C:\\LETTERS");
    for (const char* name : {"C:\\DOCS\\A.TXT", "C:\\DOCS\\B.TXT", "C:\\DOCS\\C.DOC", "C:\\LETTERS\\L.TXT"})
        writeFile(name);
}

// Matches on class and title together, since #32770 is the class of every standard dialog, message
// boxes included.
HWND waitForBrowseDialog(ScriptedUser& u)
{
    return u.waitWindow(WindowQuery::parse(std::string("[CLASS:#32770; TITLE:") + kTitle + "]"));
}

// What the macro got back from one browse.
struct Browsed {
    int16_t result = 0;
    std::string buffer;
};

// Walks through the dialog as a person does when a path is longer than the
// 127 characters the name field takes: each part but the last names a
// directory to enter, the last the file.
void enterInParts(ScriptedUser& u, DialogSteps& steps, const std::vector<std::string>& parts)
{
    // One window handle serves all the parts: entering a directory keeps the same dialog open, and
    // only the last part, the file name, closes it.
    const HWND dialog = waitForBrowseDialog(u);
    for (const std::string& part : parts) {
        steps.typeInto(dialog, kFileNameEdit, part);
        steps.click(dialog, IDOK);
    }
}

// Calls the macro function with a marked buffer and returns its result together with the text then
// in the buffer. The size is only what the macro claims and may be zero or negative. The scripted
// user has to be set up before this call, because the call answers only once the dialog is done.
Browsed browse(const MacroLibrary& macro, int16_t size = 256, const char* filter = kFilter, int16_t index = 1)
{
    // At 260 bytes the buffer is larger than the default size of 256, and the zero fill keeps it
    // terminated whatever is written.
    std::vector<char> buffer(260, '\0');
    // sizeof counts the terminating null too, so the marker arrives as a complete string.
    std::memcpy(buffer.data(), kMarker, sizeof kMarker);
    Browsed b;
    b.result = macro.browse(filter, index, kTitle, buffer.data(), size);
    b.buffer = buffer.data();
    return b;
}

}  // namespace

TEST(Browse, AnswersTheChosenPathAndStartsTheNextDialogInItsDirectory)
{
    QuiraVkMachine m;
    m.run([&](const LoadedLibrary& lib) {
        MacroLibrary macro{lib};
        makeDocuments();
        std::string firstTitle, typeShown;
        std::vector<std::string> listed;
        m.user([&](ScriptedUser& u, DialogSteps& steps) {
            const HWND dialog = waitForBrowseDialog(u);
            char title[64] = {};
            GetWindowText(dialog, title, sizeof title);
            firstTitle = title;
            typeShown = steps.selection(dialog, kFileTypeCombo);
            steps.enterFileName("C:\\DOCS\\A.TXT");
        });
        const Browsed first = browse(macro);
        m.finishUsers();
        EXPECT_EQ(first.result, -1);
        EXPECT_EQ(first.buffer, "C:\\DOCS\\A.TXT");
        EXPECT_EQ(firstTitle, kTitle);
        EXPECT_EQ(typeShown, "Text files (*.TXT)");
        EXPECT_STREQ(lib.state().delivery.macroFunctions.browseDirectory, "C:\\DOCS");

        // A bare name is taken in the dialog's directory: the one last used.
        m.user([&](ScriptedUser& u, DialogSteps& steps) {
            const HWND dialog = waitForBrowseDialog(u);
            typeShown = steps.selection(dialog, kFileTypeCombo);
            listed = steps.entries(dialog, kFileList);
            steps.enterFileName("C.DOC");
        });
        const Browsed second = browse(macro, 256, kFilter, 2);
        m.finishUsers();
        EXPECT_EQ(second.result, -1);
        EXPECT_EQ(second.buffer, "C:\\DOCS\\C.DOC");
        EXPECT_EQ(typeShown, "All files (*.*)") << "the filter index chooses the type";
        EXPECT_EQ(listed.size(), 3u) << "the dialog lists the documents' directory";

        char current[64] = {};
        crt::_getcwd(current, sizeof current);
        EXPECT_STRNE(current, "C:\\DOCS") << "the dialog leaves the current directory alone";
    });
}

TEST(Browse, LeavesTheBufferAloneUnlessAFileWasChosen)
{
    QuiraVkMachine m;
    m.run([&](const LoadedLibrary& lib) {
        MacroLibrary macro{lib};
        makeDocuments();
        m.user([&](ScriptedUser& u, DialogSteps& steps) { steps.click(waitForBrowseDialog(u), IDCANCEL); });
        const Browsed cancelled = browse(macro);
        m.finishUsers();
        EXPECT_EQ(cancelled.result, 0);
        EXPECT_EQ(cancelled.buffer, kMarker);
        EXPECT_STREQ(lib.state().delivery.macroFunctions.browseDirectory, "") << "nothing chosen, nothing remembered";

        // A name that is not there: the dialog says so and stays open.
        std::string said;
        m.user([&](ScriptedUser& u, DialogSteps& steps) {
            const HWND dialog = waitForBrowseDialog(u);
            steps.typeInto(dialog, kFileNameEdit, "C:\\DOCS\\NONE.TXT");
            steps.click(dialog, IDOK);
            said = steps.answerMessageBox("OK").text;
            steps.click(dialog, IDCANCEL);
        });
        const Browsed missing = browse(macro);
        m.finishUsers();
        EXPECT_EQ(missing.result, 0);
        EXPECT_EQ(missing.buffer, kMarker);
        EXPECT_NE(said.find("File not found"), std::string::npos) << said;
    });
}

TEST(Browse, CutsThePathToTheBuffersSize)
{
    struct Row {
        int16_t size;
        std::string buffer;
    };
    const Row rows[] = {{256, "C:\\LETTERS\\L.TXT"}, {8, "C:\\LETT"}, {1, ""}, {0, kMarker}, {-4, kMarker}};
    QuiraVkMachine m;
    m.run([&](const LoadedLibrary& lib) {
        MacroLibrary macro{lib};
        makeDocuments();
        for (const auto& row : rows) {
            m.user([&](ScriptedUser&, DialogSteps& steps) { steps.enterFileName("C:\\LETTERS\\L.TXT"); });
            const Browsed b = browse(macro, row.size);
            m.finishUsers();
            EXPECT_EQ(b.result, -1) << "size " << row.size;
            EXPECT_EQ(b.buffer, row.buffer) << "size " << row.size;
        }
        EXPECT_STREQ(lib.state().delivery.macroFunctions.browseDirectory, "C:\\LETTERS");
    });
}

TEST(Browse, AnswersTwoHundredThreeWhenTheDialogFails)
{
    QuiraVkMachine m;
    m.run([&](const LoadedLibrary& lib) {
        MacroLibrary macro{lib};
        makeDocuments();
        // A file whose path does not fit the dialog's 255 characters.
        std::string deep = "C:";
        for (char c : std::string("PQRST")) {
            deep += "\\" + std::string(57, c);
            ASSERT_EQ(crt::_mkdir(deep.c_str()), 0);
        }
        writeFile(deep + "\\FILE.TXT");
        m.user([&](ScriptedUser& u, DialogSteps& steps) {
            enterInParts(u, steps, {deep.substr(0, 118), deep.substr(119, 115), deep.substr(235) + "\\FILE.TXT"});
        });
        const Browsed failed = browse(macro);
        m.finishUsers();
        EXPECT_EQ(failed.result, 203);
        EXPECT_EQ(failed.buffer, kMarker);
        EXPECT_STREQ(lib.state().delivery.macroFunctions.browseDirectory, "");
    });
}

TEST(Browse, RemembersOnlyADirectoryThatFits)
{
    QuiraVkMachine m;
    m.run([&](const LoadedLibrary& lib) {
        MacroLibrary macro{lib};
        makeDocuments();
        // A directory of 126 characters: the file name starts at offset 127.
        const std::string longDirectory = "C:\\" + std::string(123, 'D');
        ASSERT_EQ(crt::_mkdir(longDirectory.c_str()), 0);
        writeFile(longDirectory + "\\X.TXT");
        // One of 125: the name starts at offset 126.
        const std::string shorter = "C:\\" + std::string(122, 'E');
        ASSERT_EQ(crt::_mkdir(shorter.c_str()), 0);
        writeFile(shorter + "\\Y.TXT");
        struct Row {
            std::vector<std::string> parts;
            std::string path;
            std::string remembered;
        };
        const Row rows[] = {
            {{"C:\\DOCS\\A.TXT"}, "C:\\DOCS\\A.TXT", "C:\\DOCS"},
            {{longDirectory, "X.TXT"}, longDirectory + "\\X.TXT", "C:\\DOCS"},
            {{shorter, "Y.TXT"}, shorter + "\\Y.TXT", shorter},
        };
        for (const auto& row : rows) {
            m.user([&](ScriptedUser& u, DialogSteps& steps) { enterInParts(u, steps, row.parts); });
            const Browsed b = browse(macro);
            m.finishUsers();
            EXPECT_EQ(b.result, -1) << row.path.size();
            EXPECT_EQ(b.buffer, row.path);
            EXPECT_EQ(lib.state().delivery.macroFunctions.browseDirectory, row.remembered) << row.path.size();
        }
    });
}

TEST(Browse, IsOwnedByTheActiveWindowAndTakesAnyFilter)
{
    struct Row {
        const char* name;
        std::string filter;
        int16_t index;
        std::string typeShown;
    };
    const Row rows[] = {
        {"no filter", "", 1, ""},
        {"an index past the list", kFilter, 9, "All files (*.*)"},
        {"a negative index", kFilter, -3, "Text files (*.TXT)"},
        {"a filter without its last bar", "Documents|*.DOC", 1, "Documents"},
        // Cut to 254 characters, the description has lost its pattern.
        {"a filter longer than 254 characters", std::string(300, 'F') + "|*.*|", 1, ""},
        {"a long filter cut at 254", std::string(240, 'G') + "|*.TXT|Other|*.*|", 2, "Other"},
    };
    QuiraVkMachine m;
    m.run([&](const LoadedLibrary& lib) {
        MacroLibrary macro{lib};
        makeDocuments();
        const HWND caller = makeCallerWindow("Microsoft Word - BRIEF.DOC");
        SetActiveWindow(caller);
        for (const auto& row : rows) {
            bool ownerDisabled = false;
            std::string typeShown = "(none)";
            m.user([&](ScriptedUser& u, DialogSteps& steps) {
                const HWND dialog = waitForBrowseDialog(u);
                ownerDisabled = !IsWindowEnabled(caller);
                typeShown = steps.selection(dialog, kFileTypeCombo);
                steps.click(dialog, IDCANCEL);
            });
            std::vector<char> buffer(16, '\0');
            EXPECT_EQ(macro.browse(row.filter.c_str(), row.index, kTitle, buffer.data(), 16), 0) << row.name;
            m.finishUsers();
            EXPECT_TRUE(ownerDisabled) << row.name << ": the active window owns the dialog";
            EXPECT_EQ(typeShown, row.typeShown) << row.name;
        }
        // No filter, no title and no buffer: the platform's own title, and
        // the choice is only remembered.
        std::string defaultTitle;
        m.user([&](ScriptedUser& u, DialogSteps& steps) {
            const HWND dialog = u.waitWindow(WindowQuery::parse("[CLASS:#32770; CONTROL:1152]"));
            char title[64] = {};
            GetWindowText(dialog, title, sizeof title);
            defaultTitle = title;
            steps.enterFileName("C:\\LETTERS\\L.TXT");
        });
        EXPECT_EQ(macro.browse(nullptr, 0, nullptr, nullptr, 0), -1);
        m.finishUsers();
        EXPECT_EQ(defaultTitle, "Open");
        EXPECT_STREQ(lib.state().delivery.macroFunctions.browseDirectory, "C:\\LETTERS");
        DestroyWindow(caller);
    });
}
