// The list filler: which controls it fills, the entry rules, the order, the
// selection, the horizontal extent and a failed allocation.
#include "core/config/config_files.h"
#include "core/submission/list_filler.h"
#include "core/session/tests/core_test_machine.h"
#include "platform/gdi/gdi.h"
#include "platform/kernel/profile_api.h"
#include "platform/user/dialogs/dialog_api.h"
#include "platform/user/user.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace core;
using Entries = std::vector<std::string>;

namespace {

constexpr const char kSection[] = "LIBRARY/FILES";
constexpr const char* kFile = config::kConfigFile;

// Gives each test its own machine and a parent window for its controls. control() needs parent_,
// which exists only while run() is executing its body, so controls have to be made inside that
// body.
class ListFillerTest : public ::testing::Test {
protected:
    // Runs body with a parent window for the controls a test makes.
    void run(const std::function<void()>& body)
    {
        machine_.run([&](HINSTANCE) {
            WNDCLASS wc{};
            wc.lpfnWndProc = &DefWindowProc;
            wc.lpszClassName = "FillerParent";
            RegisterClass(&wc);
            parent_ = CreateWindow("FillerParent", "Lists", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 400, 300, 0, 0, 0,
                                   nullptr);
            // The controls are children of the parent, so destroying it afterwards also destroys
            // those the body left.
            body();
            DestroyWindow(parent_);
        });
    }

    // Each control gets its own id, starting with 101, because lastId_ is raised before it is
    // used.
    HWND control(const char* className, DWORD style)
    {
        return CreateWindow(className, "", WS_CHILD | WS_VISIBLE | style, 10, 10, 200, 120, parent_,
                            static_cast<HMENU>(++lastId_), 0, nullptr);
    }

    // Writes the keys one by one in the order given. A vector of pairs keeps that order, on which
    // the tests of file order rely. An empty value still writes the key, whereas a null value
    // would delete it.
    static void writeKeys(const std::vector<std::pair<const char*, const char*>>& keys)
    {
        for (const auto& [key, value] : keys)
            WritePrivateProfileString(kSection, key, value, kFile);
    }

    tests::CoreTestMachine machine_{tests::Configuration::None};
    HWND parent_ = 0;
    int lastId_ = 100;
};

Entries listEntries(HWND list)
{
    Entries entries;
    const auto count = static_cast<int>(SendMessage(list, LB_GETCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) {
        // LB_GETTEXT is given no buffer size, so an entry has to fit into these 300 bytes with its
        // terminating zero.
        char text[300] = {};
        SendMessage(list, LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text));
        entries.emplace_back(text);
    }
    return entries;
}

// A combo box answers CB_ messages instead of LB_ ones, hence a second reader with the same steps.
Entries comboEntries(HWND combo)
{
    Entries entries;
    const auto count = static_cast<int>(SendMessage(combo, CB_GETCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) {
        char text[300] = {};
        SendMessage(combo, CB_GETLBTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text));
        entries.emplace_back(text);
    }
    return entries;
}

// The brackets make blanks, tabs and empty entries visible in a failure message: "A" and "B" give
// "[A][B]", and an empty entry gives "[]".
std::string joined(const Entries& entries)
{
    std::string text;
    for (const auto& e : entries)
        text += "[" + e + "]";
    return text;
}

// Width of a text in a font, measured the way a person would check it.
int widthIn(HFONT font, const std::string& text)
{
    // The screen's device context is enough for measuring. With a font of 0 nothing is selected
    // and the context's default font is measured.
    const HDC dc = GetDC(0);
    const HGDIOBJ old = font ? SelectObject(dc, font) : 0;
    // GetTextExtent packs both sizes into one value, the width in the low word and the height in
    // the high word.
    const int width = LOWORD(GetTextExtent(dc, text.c_str(), static_cast<int>(text.size())));
    // The old font goes back before the context is released, so that the caller can delete its own
    // font later.
    if (old)
        SelectObject(dc, old);
    ReleaseDC(0, dc);
    return width;
}

}  // namespace

TEST_F(ListFillerTest, EntriesFollowTheKeyRulesInFileOrder)
{
    run([&] {
        // For an ordinary key the key itself is the entry, and the first "@" after its start
        // becomes a tab before the description. For "File1" the value takes the key's place under
        // the same rule. Seven keys give six entries, as FILE2 has no value.
        writeKeys({{"ARDLAW;CASES@Ardenian court cases", ""},
                   {"File1", "NVRLAW;CASES@All of Northvale"},
                   {"FILE2", ""},             // an empty value adds nothing
                   {"fIlE3", "ARDLAW;CODE"},  // "file" and digits, in any case
                   {"FILES;ALL", ""},         // a library named FILES... is shown by its name
                   {"@LIB;FILE", ""},         // an "@" in front stays
                   {"NEWS;WIRE", ""}});
        const Entries expected{"ARDLAW;CASES\tArdenian court cases",
                               "NVRLAW;CASES\tAll of Northvale",
                               "ARDLAW;CODE",
                               "FILES;ALL",
                               "@LIB;FILE",
                               "NEWS;WIRE"};

        const HWND list = control("ListBox", LBS_USETABSTOPS | WS_VSCROLL);
        ASSERT_TRUE(fillListFromSection(list, kSection, kFile));
        EXPECT_EQ(joined(listEntries(list)), joined(expected));
        EXPECT_EQ(SendMessage(list, LB_GETCURSEL, 0, 0), 0) << "the first entry is selected";

        // The same expected entries are used for the combo box, so both kinds of control are held
        // to the same rules.
        const HWND combo = control("ComboBox", CBS_DROPDOWNLIST);
        ASSERT_TRUE(fillListFromSection(combo, kSection, kFile));
        EXPECT_EQ(joined(comboEntries(combo)), joined(expected));
        EXPECT_EQ(SendMessage(combo, CB_GETCURSEL, 0, 0), 0);
    });
}

TEST_F(ListFillerTest, ASortedListOrdersTheEntriesItself)
{
    run([&] {
        // In file order the entries would be NVRLAW, TAXLIB, ARDLAW. The sort style has to move
        // ARDLAW to the front, and File1 is sorted by its value, not by its key.
        writeKeys({{"NVRLAW;CASES", ""}, {"File1", "TAXLIB;RULES"}, {"ARDLAW;CASES", ""}});
        const HWND list = control("ListBox", LBS_SORT | LBS_USETABSTOPS);
        ASSERT_TRUE(fillListFromSection(list, kSection, kFile));
        EXPECT_EQ(joined(listEntries(list)), "[ARDLAW;CASES][NVRLAW;CASES][TAXLIB;RULES]");
        const HWND combo = control("ComboBox", CBS_DROPDOWNLIST | CBS_SORT);
        ASSERT_TRUE(fillListFromSection(combo, kSection, kFile));
        EXPECT_EQ(joined(comboEntries(combo)), "[ARDLAW;CASES][NVRLAW;CASES][TAXLIB;RULES]");
    });
}

TEST_F(ListFillerTest, ControlsThatAreNeitherListNorComboFail)
{
    run([&] {
        // The section has an entry, so the failures below come from the control and not from the
        // section. An empty section would count as success anyway, as the next test shows.
        writeKeys({{"ARDLAW;CASES", ""}});
        EXPECT_FALSE(fillListFromSection(control("Edit", 0), kSection, kFile));
        EXPECT_FALSE(fillListFromSection(control("Button", 0), kSection, kFile));
        EXPECT_FALSE(fillListFromSection(0, kSection, kFile));
    });
}

TEST_F(ListFillerTest, AnEmptyOrMissingSectionEmptiesTheControl)
{
    run([&] {
        const HWND list = control("ListBox", 0);
        const HWND combo = control("ComboBox", CBS_DROPDOWNLIST);
        // Old entries are put in first, so that an empty result proves the filler clears the
        // control even when it has nothing to add.
        for (const char* old : {"OLD;ONE", "OLD;TWO"}) {
            SendMessage(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(old));
            SendMessage(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(old));
        }
        EXPECT_TRUE(fillListFromSection(list, kSection, kFile)) << "missing section";
        EXPECT_TRUE(fillListFromSection(combo, kSection, kFile));
        EXPECT_EQ(SendMessage(list, LB_GETCOUNT, 0, 0), 0);
        EXPECT_EQ(SendMessage(combo, CB_GETCOUNT, 0, 0), 0);
        // With no entry to measure, the extent is 0 and the list has nothing to scroll sideways.
        EXPECT_EQ(SendMessage(list, LB_GETHORIZONTALEXTENT, 0, 0), 0);

        // A section holding only "File" keys without values is empty as a list.
        writeKeys({{"File1", ""}, {"File2", ""}});
        // The list was emptied by the fill above, so it needs an old entry again to show the
        // clearing.
        SendMessage(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>("OLD;ONE"));
        EXPECT_TRUE(fillListFromSection(list, kSection, kFile));
        EXPECT_EQ(SendMessage(list, LB_GETCOUNT, 0, 0), 0);
        // There is no first entry to select, so the list reports LB_ERR as its selection.
        EXPECT_EQ(SendMessage(list, LB_GETCURSEL, 0, 0), LB_ERR);
    });
}

TEST_F(ListFillerTest, TheHorizontalExtentIsTheWidestEntryInTheListsFont)
{
    run([&] {
        const std::string longSource = "VERYLONGLIBRARYNAME;FILEA,FILEB,FILEC";
        const std::string description = "Notes";
        // The string built from the description lives until the end of this statement, so its
        // pointer stays valid while writeKeys runs.
        writeKeys({{"A;B", ""}, {("X;Y@" + description).c_str(), ""}, {longSource.c_str(), ""}});
        const HFONT font = CreateFont(24, 0, 0, 0, 400, 0, 0, 0, 0, 0, 0, 0, 0, "MS Sans Serif");
        const HWND list = control("ListBox", LBS_USETABSTOPS);
        // The font has to be set before the fill, because the extent is worked out from the font
        // the list has at that time.
        SendMessage(list, WM_SETFONT, font, 0);
        ASSERT_TRUE(fillListFromSection(list, kSection, kFile));
        // An entry with a description counts as the description's width plus a fixed allowance for
        // the column before it; the width of "X;Y" itself plays no part. The other two entries
        // count with their full text, and the widest of the three is the extent.
        const int expected = std::max({widthIn(font, "A;B"), widthIn(font, description) + kDescriptionColumnAllowance,
                                       widthIn(font, longSource)});
        EXPECT_EQ(SendMessage(list, LB_GETHORIZONTALEXTENT, 0, 0), expected);
        EXPECT_GT(widthIn(font, longSource), widthIn(0, longSource)) << "the list's font is the one measured";

        // With only short entries, a description's allowance decides.
        WritePrivateProfileString(kSection, nullptr, nullptr, kFile);
        // With a null key the call above removed the whole section, so the long source is gone and
        // only these two keys are measured. Without that removal the old extent would still be the
        // right one.
        writeKeys({{"A;B", ""}, {("X;Y@" + description).c_str(), ""}});
        ASSERT_TRUE(fillListFromSection(list, kSection, kFile));
        EXPECT_EQ(SendMessage(list, LB_GETHORIZONTALEXTENT, 0, 0),
                  widthIn(font, description) + kDescriptionColumnAllowance);
        // The list goes before the font, since a control does not own the font set with WM_SETFONT
        // and would be left holding a deleted one.
        DestroyWindow(list);
        DeleteObject(font);
    });
}

TEST_F(ListFillerTest, NoMemoryForTheKeyNamesLeavesTheListEmptyAndFails)
{
    run([&] {
        writeKeys({{"ARDLAW;CASES", ""}});
        const HWND list = control("ListBox", 0);
        SendMessage(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>("OLD;ONE"));
        // Set after the old entry has been added and right before the fill, so that the failing
        // allocation is the filler's own.
        machine_.machine.faults().failGlobalAllocation(1);
        EXPECT_FALSE(fillListFromSection(list, kSection, kFile));
        // The old entry is gone although the fill failed: the control does not keep its former
        // contents on failure.
        EXPECT_EQ(SendMessage(list, LB_GETCOUNT, 0, 0), 0);
        // The injected failure applies once, so the same call now succeeds and the list can be
        // filled again after an error.
        EXPECT_TRUE(fillListFromSection(list, kSection, kFile));
        EXPECT_EQ(joined(listEntries(list)), "[ARDLAW;CASES]");
    });
}
