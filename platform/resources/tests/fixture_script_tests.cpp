// The fixture script read as a whole: every resource it declares, as the
// platform's LoadString, DialogBox and LoadMenu will see them.
#include <gtest/gtest.h>

#include "platform/resources/resource_script_parser.h"
#include "platform/resources/style_constants.h"
#include "platform/resources/tests/test_helpers.h"

// Parses one fixture script and compares the result with literal tables, one area for each test:
// strings, two dialogs, a menu and the file resources. The script text is defined in another
// source file and only declared here. The parse runs in a member initializer, so it happens before
// a test's body and afresh for each test. Styles are compared as complete values, so a missing
// default bit fails a row just as a wrong explicit flag does. Most tests also look up an id that
// should be absent.
extern const std::string_view kFixtureScript;

namespace {

// Bits that most control rows share. The rows starting from plain WS_CHILD (ids 1022, 1500 and 1)
// expect WS_VISIBLE to be absent.
constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;

class FixtureScript : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture object for each test, so no test sees another's script. If
    // the parse raises an error, the test fails before its body starts.
    ResourceScript script = parseResourceScript(kFixtureScript, "fixture.rc");
};

TEST_F(FixtureScript, StringTablesMergeAndDecode)
{
    // The whole map is compared, so a surplus entry fails the test as surely as a lost or badly
    // decoded one.
    const std::map<uint16_t, std::string> expected = {
        {101, "P"},
        {160, "%Fs [%Fs]"},
        {313, "CITE"},
        {341, "%Fs\n\nSelect 'Retry' to return to search dialog."},
        {404, "Any"},
        {600, "AND "},
        {1013, "Format of Client:\n"},
        {1018, "Invalid logon ID format.  Please reenter."},
    };
    EXPECT_EQ(expected, script.strings.entries);
    // 102 is used as a control id in both dialogs, so this also shows that control ids do not end
    // up among the strings.
    EXPECT_EQ(nullptr, script.strings.find(102));
}

// One expected control. There is no column for the extended style because expectControls requires
// zero for every row.
struct ControlRow {
    const char* className;
    const char* text;
    uint16_t id;
    DWORD style;
    DialogRect rect;
};

void expectControls(const DialogTemplate& dialog, const std::vector<ControlRow>& rows)
{
    // The loop indexes the parsed controls by the row count, so a size mismatch has to stop here.
    // ASSERT returns from this helper only; the calling test carries on after it.
    ASSERT_EQ(rows.size(), dialog.controls.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        const ControlRow& want = rows[i];
        const DialogControl& got = dialog.controls[i];
        // The index is part of the trace because ids can repeat: three rows of the logon dialog
        // share 0xFFFF.
        SCOPED_TRACE("control #" + std::to_string(i) + " (id " + std::to_string(want.id) + ")");
        EXPECT_EQ(want.className, got.className);
        EXPECT_EQ(want.text, got.text);
        EXPECT_EQ(want.id, got.id);
        EXPECT_EQ(hex(want.style), hex(got.style));
        EXPECT_EQ(0u, got.exStyle);
        EXPECT_EQ(want.rect, got.rect);
    }
}

TEST_F(FixtureScript, ResearchDialogKeepsControlsInTemplateOrder)
{
    const DialogTemplate* dialog = script.findDialog(100);
    // ASSERT rather than EXPECT, because the pointer is dereferenced from the next line on.
    ASSERT_NE(nullptr, dialog);
    EXPECT_EQ((DialogRect{0, 0, 360, 220}), dialog->rect);
    // DS_SETFONT goes with the font checked below; the logon dialog has no font and its expected
    // style lacks the bit. With the usual Windows values the sum is 0x80C800C0.
    EXPECT_EQ(hex(DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_SETFONT), hex(dialog->style));
    EXPECT_EQ("QUIRA-MERVA Tessaline", dialog->caption);
    ASSERT_TRUE(dialog->font.has_value());
    EXPECT_EQ(8, dialog->font->pointSize);
    EXPECT_EQ("MS Sans Serif", dialog->font->face);
    EXPECT_EQ("", dialog->className);
    EXPECT_FALSE(dialog->menu.has_value());

    // Rows are matched by position, not by id. Windows creates controls in template order and
    // takes the tab order from it, so a reordering would change how the dialog behaves.
    expectControls(*dialog,
                   {
                       {"TSWCTRL", "", 1001, kChild | WS_TABSTOP, {4, 4, 352, 16}},
                       {"TSWBDRCTRL", "", 1000, kChild, {4, 20, 352, 150}},
                       {"STATIC", "Client&:", 1600, kChild | SS_LEFT | WS_GROUP, {10, 28, 30, 8}},
                       {"EDIT", "", 112, kChild | ES_LEFT | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, {42, 26, 80, 12}},
                       {"EDIT",
                        "",
                        114,
                        kChild | WS_BORDER | WS_TABSTOP | ES_MULTILINE | ES_AUTOVSCROLL | WS_VSCROLL,
                        {42, 42, 200, 24}},
                       {"BUTTON", "Citation Services", 316, kChild | BS_GROUPBOX, {10, 70, 120, 50}},
                       {"BUTTON", "Rir&u-Viva", 102, kChild | BS_AUTOCHECKBOX | WS_TABSTOP, {16, 80, 60, 10}},
                       {"BUTTON",
                        "C&reate New Shadow File",
                        1006,
                        kChild | BS_RADIOBUTTON | WS_TABSTOP | WS_GROUP,
                        {140, 80, 100, 10}},
                       // CBS_SIMPLE (the default) OR CBS_DROPDOWNLIST is still CBS_DROPDOWNLIST.
                       {"COMBOBOX", "", 125, kChild | CBS_DROPDOWNLIST | WS_TABSTOP | WS_VSCROLL, {140, 96, 100, 60}},
                       {"LISTBOX",
                        "",
                        1017,
                        kChild | LBS_NOTIFY | WS_BORDER | LBS_SORT | LBS_USETABSTOPS | WS_VSCROLL,
                        {250, 28, 100, 60}},
                       {"EDIT", "", 1022, WS_CHILD | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, {250, 96, 20, 12}},
                       {"MicroScroll", "", 1500, WS_CHILD, {270, 96, 8, 12}},
                       {"BUTTON", "ABOUTU", 1057, kChild | BS_OWNERDRAW | WS_TABSTOP, {4, 176, 24, 24}},
                       {"STATIC",
                        "Please select a function.",
                        101,
                        kChild | SS_CENTER | WS_GROUP | SS_NOPREFIX,
                        {32, 178, 200, 10}},
                       {"BUTTON", "&Search", 1, WS_CHILD | BS_DEFPUSHBUTTON | WS_TABSTOP, {240, 200, 50, 14}},
                       {"BUTTON", "Cancel", 2, kChild | BS_PUSHBUTTON | WS_TABSTOP, {300, 200, 50, 14}},
                   });
    // Looks the control up by id as well, since the rows above were reached by index only.
    ASSERT_NE(nullptr, dialog->findControl(1500));
    EXPECT_EQ("MicroScroll", dialog->findControl(1500)->className);
}

TEST_F(FixtureScript, LogonDialogHasDefaultStyleAndCaption)
{
    const DialogTemplate* dialog = script.findDialog(101);
    ASSERT_NE(nullptr, dialog);
    // WS_CAPTION already includes the WS_BORDER bit, so naming both changes nothing: with the
    // usual Windows values the result is 0x80C80000 either way.
    EXPECT_EQ(hex(WS_POPUP | WS_BORDER | WS_SYSMENU | WS_CAPTION), hex(dialog->style));
    EXPECT_EQ("Logon", dialog->caption);
    EXPECT_FALSE(dialog->font.has_value());
    // 0xFFFF is -1 stored in 16 bits, the customary id for controls the program never addresses.
    // The icon row carries a resource name as its text and has a zero size.
    expectControls(*dialog,
                   {
                       {"STATIC", "Enter QUIRA logon ID:", 0xFFFF, kChild | SS_LEFT | WS_GROUP, {8, 8, 100, 8}},
                       {"EDIT", "", 102, kChild | ES_LEFT | WS_BORDER | WS_TABSTOP, {8, 20, 60, 12}},
                       {"STATIC", "(7 characters)", 0xFFFF, kChild | SS_RIGHT | WS_GROUP, {72, 22, 60, 8}},
                       {"STATIC", "QuiraIcon", 0xFFFF, kChild | SS_ICON, {130, 4, 0, 0}},
                       {"BUTTON", "OK", 1, kChild | BS_DEFPUSHBUTTON | WS_TABSTOP, {20, 48, 50, 14}},
                       {"BUTTON", "Cancel", 2, kChild | BS_PUSHBUTTON | WS_TABSTOP, {90, 48, 50, 14}},
                   });
    // Dialog 101 contains a control with id 102, which must not be found as a dialog.
    EXPECT_EQ(nullptr, script.findDialog(102));
}

TEST_F(FixtureScript, MenuNestsPopupsWithOptions)
{
    const Menu* menu = script.findMenu(1);
    ASSERT_NE(nullptr, menu);
    // Both top-level items are indexed below, so the count has to be right before going on.
    ASSERT_EQ(2u, menu->items.size());

    const MenuItem& popup = menu->items[0];
    EXPECT_EQ(MenuItem::Kind::Popup, popup.kind);
    EXPECT_EQ("QU&IRA-MERVA", popup.text);
    ASSERT_EQ(5u, popup.items.size());

    // Popups and separators have no command id, so their rows expect 0 there.
    struct Row {
        MenuItem::Kind kind;
        const char* text;
        uint16_t id;
        UINT options;
    };
    const Row rows[] = {
        {MenuItem::Kind::Command, "&Citation...", 5, 0},
        {MenuItem::Kind::Command, "&Get...", 7, MF_GRAYED},
        {MenuItem::Kind::Separator, "", 0, 0},
        {MenuItem::Kind::Command, "Open QU&IRA-MERVA", 40, MF_CHECKED | MF_DISABLED},
        {MenuItem::Kind::Popup, "&More", 0, 0},
    };
    for (size_t i = 0; i < std::size(rows); ++i) {
        SCOPED_TRACE("item " + std::to_string(i));
        EXPECT_EQ(rows[i].kind, popup.items[i].kind);
        EXPECT_EQ(rows[i].text, popup.items[i].text);
        EXPECT_EQ(rows[i].id, popup.items[i].id);
        EXPECT_EQ(rows[i].options, popup.items[i].options);
    }
    // The loop compares only the popup's direct items, so the children of its last item, the
    // nested popup, are checked here.
    ASSERT_EQ(1u, popup.items[4].items.size());
    EXPECT_EQ("&About...", popup.items[4].items[0].text);
    EXPECT_EQ(MF_MENUBREAK, popup.items[4].items[0].options);

    EXPECT_EQ("&Help", menu->items[1].text);
    EXPECT_EQ(99, menu->items[1].id);
    EXPECT_EQ(MF_HELP, menu->items[1].options);
}

TEST_F(FixtureScript, FileResourcesByNumberAndByNameIgnoringCase)
{
    struct Row {
        FileResourceType type;
        ResourceId id;
        const char* fileName;
    };
    const Row rows[] = {
        {FileResourceType::Bitmap, 200, "res\\tab0.bmp"},
        {FileResourceType::Bitmap, 201, "tab1.bmp"},
        {FileResourceType::Bitmap, "aboutu", "aboutu.bmp"},
        {FileResourceType::Icon, "QUIRAICON", "quira.ico"},
    };
    // The count catches extra files, which the lookups below would not notice.
    EXPECT_EQ(std::size(rows), script.files.size());
    for (const Row& row : rows) {
        SCOPED_TRACE(row.id.toString());
        const FileResource* file = script.findFile(row.type, row.id);
        ASSERT_NE(nullptr, file);
        EXPECT_EQ(row.fileName, file->fileName);
    }
    // The type is part of the key: this name exists as a bitmap, so asking for an icon of that
    // name finds nothing.
    EXPECT_EQ(nullptr, script.findFile(FileResourceType::Icon, "ABOUTU"));
    EXPECT_EQ(nullptr, script.findFile(FileResourceType::Bitmap, 202));
}

}  // namespace
