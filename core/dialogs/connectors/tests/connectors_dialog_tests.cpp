// "Add Connector" as the user meets it: the seven connectors with the
// definition of the selected one, OK, a double click, Cancel and Help.
#include "core/dialogs/connectors/connectors_dialog.h"
#include "core/session/tests/quira_vk_test_machine.h"
#include "platform/gdi/golden_image.h"
#include "platform/gdi/objects_api.h"
#include "platform/user/paint_api.h"
#include "platform/user/window_query.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

using namespace core;
using namespace core::tests;
using platform::user::DialogSteps;
using platform::user::ScriptedUser;
using platform::user::WindowQuery;

namespace {

// Each entry ends in a blank, which must survive from the string resource through the list to the
// caller's buffer.
const std::vector<std::string> kConnectors = {"AND ", "OR ", "W/ ", "PRE/ ", "W/SEG ", "W/SENT ", "W/PARA "};

struct Chosen {
    int result = 0;
    std::string connector;
};

// Opens the dialog over a caller window while the user acts on it.
Chosen runConnectorsDialog(QuiraVkMachine& m, const std::function<void(ScriptedUser&, DialogSteps&, HWND)>& script)
{
    Chosen chosen;
    m.run([&](const LoadedLibrary& lib) {
        const HWND caller = makeCallerWindow("Microsoft Word - Brief.doc");
        // chooseConnector does not return while the dialog is open, so the user's script is handed
        // over first and waits for the dialog's window.
        m.user([&](ScriptedUser& u, DialogSteps& steps) {
            const HWND dialog = u.waitActive(WindowQuery::parse("[DIALOG:120]"));
            script(u, steps, dialog);
        });
        char connector[kTextBytes];
        // A known text in the buffer lets the Cancel test show that nothing was written to it.
        std::strcpy(connector, "untouched");
        chosen.result = chooseConnector(lib.state().module, caller, connector, sizeof connector);
        chosen.connector = connector;
        // The scripted user is finished before the caller window, the dialog's owner, is
        // destroyed.
        m.finishUsers();
        DestroyWindow(caller);
    });
    return chosen;
}

// Selects the entry with the keyboard arrows, as a user scrolling the list.
void moveDown(ScriptedUser& u, int times)
{
    // Each press moves the selection by one entry: from the first, three presses reach "PRE/ ".
    for (int i = 0; i < times; ++i)
        u.send("{DOWN}");
}

}  // namespace

// Walks to each entry with the arrow keys, so the definition changes through the list's own
// notification. Row 0 presses no key and so checks the definition filled in at the start.
TEST(ConnectorsDialog, EachConnectorShowsItsDefinitionAndOkHandsItOver)
{
    struct Row {
        int index;
        std::string definition;
    };
    // The texts are compared character for character, down to the blank before the line break in
    // row 6.
    const std::vector<Row> rows = {
        {0, "Find documents that contain the search words or phrases linked by AND.\nExample: baseball AND antitrust."},
        {1, "Find documents that contain either or both of the words or phrases linked by OR.\nExample: alcindor OR "
            "jabbar."},
        {2, "Find documents with search words that appear within \"n\" words of each other.\nExample: baseball W/5 "
            "antitrust."},
        {3, "Find documents within which the first search word precedes the second by not more than the stated "
            "number of words.\nExample: antitrust PRE/5 exemption."},
        {4, "Find documents in which both of the search words appear within the same segment.\nExample: ethics "
            "W/SEG violation."},
        {5, "Find documents that contain terms appearing in the same sentence.\nExample: ethics W/SENT violation."},
        {6, "Find documents that contain terms appearing in the same paragraph. \nExample: ethics W/PARA "
            "violation."},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE("connector " + kConnectors[row.index]);
        QuiraVkMachine m;
        // Filled by the script while the dialog is open and compared after it has closed, when its
        // controls can no longer be asked.
        std::vector<std::string> entries;
        std::string firstSelected, selected, definition;
        const Chosen chosen = runConnectorsDialog(m, [&](ScriptedUser& u, DialogSteps& steps, HWND dialog) {
            // Entries and first selection are read before any key is pressed, to catch the
            // dialog's starting state.
            entries = steps.entries(dialog, kConnectorList);
            firstSelected = steps.selection(dialog, kConnectorList);
            steps.focus(dialog, kConnectorList);
            moveDown(u, row.index);
            selected = steps.selection(dialog, kConnectorList);
            definition = steps.text(dialog, kConnectorDefinition);
            steps.click(dialog, IDOK);
        });
        EXPECT_EQ(entries, kConnectors);
        EXPECT_EQ(firstSelected, "AND ") << "the first connector is selected at start";
        EXPECT_EQ(selected, kConnectors[row.index]);
        EXPECT_EQ(definition, row.definition);
        EXPECT_EQ(chosen.result, IDOK);
        EXPECT_EQ(chosen.connector, kConnectors[row.index]);
    }
}

// The double click alone must end the dialog, since the script never presses OK. List positions
// count from 0, so entry 3 is the fourth, "PRE/ ".
TEST(ConnectorsDialog, ADoubleClickChoosesTheConnector)
{
    QuiraVkMachine m;
    const Chosen chosen = runConnectorsDialog(m, [](ScriptedUser& u, DialogSteps& steps, HWND dialog) {
        const HWND list = steps.control(dialog, kConnectorList);
        RECT item{};
        // LB_GETITEMRECT answers in the list's client coordinates; the click goes to the middle of
        // that rectangle.
        SendMessage(list, LB_GETITEMRECT, 3, reinterpret_cast<LPARAM>(&item));
        u.doubleClick(list, (item.left + item.right) / 2, (item.top + item.bottom) / 2);
        u.waitClose(WindowQuery::parse("[DIALOG:120]"));
    });
    EXPECT_EQ(chosen.result, IDOK);
    EXPECT_EQ(chosen.connector, "PRE/ ");
}

// Windows turns Esc in a dialog into an IDCANCEL command, so both ways out must give the same
// result.
TEST(ConnectorsDialog, CancelAndEscLeaveTheBufferAlone)
{
    for (const bool escape : {false, true}) {
        SCOPED_TRACE(escape ? "Esc" : "Cancel");
        QuiraVkMachine m;
        const Chosen chosen = runConnectorsDialog(m, [escape](ScriptedUser& u, DialogSteps& steps, HWND dialog) {
            // An entry other than the first is picked, so the test would notice a selection that
            // reached the buffer without OK.
            steps.chooseEntry(dialog, kConnectorList, "OR");
            if (escape)
                u.send("{ESC}");
            else
                steps.click(dialog, IDCANCEL);
        });
        EXPECT_EQ(chosen.result, IDCANCEL);
        EXPECT_EQ(chosen.connector, "untouched");
    }
}

TEST(ConnectorsDialog, HelpOpensTheAddConnectorTopic)
{
    QuiraVkMachine m;
    const Chosen chosen = runConnectorsDialog(m, [](ScriptedUser&, DialogSteps& steps, HWND dialog) {
        steps.click(dialog, 1002);
        // Help leaves the dialog open; without this Cancel the modal call would not return.
        steps.click(dialog, IDCANCEL);
    });
    EXPECT_EQ(chosen.result, IDCANCEL);
    const auto help = m.machine.events().ofKind("help");
    // Stops the test when no help event was recorded, because help[0] is read next.
    ASSERT_EQ(help.size(), 1u);
    EXPECT_EQ(help[0].get("file"), "quira-vk.hlp");
    EXPECT_EQ(help[0].get("command"), "1");
    EXPECT_EQ(help[0].get("context"), "1630");
}

TEST(ConnectorsDialog, TheDefinitionIsInTheSmallFont)
{
    QuiraVkMachine m;
    // Filled while the dialog is open: the font belongs to the dialog object and is deleted with
    // it, so its handle is of no use after the run.
    LOGFONT font{};
    runConnectorsDialog(m, [&](ScriptedUser&, DialogSteps& steps, HWND dialog) {
        const HWND definition = steps.control(dialog, kConnectorDefinition);
        const auto handle = static_cast<HFONT>(SendMessage(definition, WM_GETFONT, 0, 0));
        GetObject(handle, sizeof font, &font);
        steps.click(dialog, IDCANCEL);
    });
    EXPECT_STREQ(font.lfFaceName, "MS Sans Serif");
    EXPECT_EQ(font.lfHeight, 8);
    // The weight stays 0 because the small font sets only its face and height.
    EXPECT_EQ(font.lfWeight, 0);
}

TEST(ConnectorsDialog, LooksLikeAWindowsDialog)
{
    QuiraVkMachine m;
    platform::gdi::GoldenResult golden;
    runConnectorsDialog(m, [&](ScriptedUser& u, DialogSteps& steps, HWND dialog) {
        steps.focus(dialog, kConnectorList);
        // Two steps down select "W/ ", so the picture also covers a moved selection and its
        // definition.
        moveDown(u, 2);
        // The picture has to be taken before Cancel destroys the window; without a snapshot
        // nothing is compared.
        if (auto shot = platform::user::snapshotWindow(dialog))
            golden = platform::gdi::compareWithGolden(
                *shot, platform::gdi::sourceTreePath("core/dialogs/connectors/tests/golden/add-connector.png"));
        steps.click(dialog, IDCANCEL);
    });
    EXPECT_TRUE(golden.matches) << golden.message;
}
