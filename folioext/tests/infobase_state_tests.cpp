// GETACTIVEINFOBASESTATE and GETNEWAPPENDFLAGS against the running Folio
// VIEWS and Bound VIEWS stand-ins.
#include "folioext/tests/folioext_test_machine.h"

#include "platform/user/dialogs/dialog_api.h"
#include "platform/user/user.h"

#include <gtest/gtest.h>

namespace folioext::tests {

namespace {

// What runs before the question: which program, with which infobases.
enum class Opening {
    // No program is started, so either application is found missing and the expected state is 3.
    NotRunning,
    NoInfobase,
    // Two infobases are opened, the writable one last; the last one named on the command line is
    // expected to be the active one.
    Writable,
    // The same two infobases in the opposite order, so that the read-only one is active while a
    // writable one is still open behind it.
    ReadOnly,
    WritableNoNewInfobase,
    // The infobase window maximised: its system menu comes first in the
    // frame's menu bar.
    WritableMaximised,
    WritableMaximisedNoNewInfobase,
};

// Reaches the MDI client as control 1 of the frame, asks it for its active child and has it
// maximise that child. An infobase must already be open, so this comes after `start`.
void maximiseActiveInfobase(FolioextMachine& m, Product product)
{
    const HWND client = GetDlgItem(m.frame(product), 1);
    // The 16-bit WM_MDIGETACTIVE returns the child's handle in the low word and the maximised flag
    // in the high word, so the whole result is not a handle.
    const HWND child = LOWORD(SendMessage(client, WM_MDIGETACTIVE, 0, 0));
    SendMessage(client, WM_MDIMAXIMIZE, child, 0);
    // Without this check a child left unmaximised would let the maximised rows pass as plain
    // writable ones.
    EXPECT_TRUE(IsZoomed(child));
}

void prepare(FolioextMachine& m, Product product, Opening setup)
{
    switch (setup) {
    case Opening::NotRunning: return;
    case Opening::NoInfobase: m.start(product, ""); return;
    case Opening::Writable: m.start(product, std::string(kStatutes) + " " + kCases); return;
    case Opening::ReadOnly: m.start(product, std::string(kCases) + " " + kStatutes); return;
    case Opening::WritableNoNewInfobase:
        m.start(product, kCases);
        m.inFolio(product, [](standin::folio::FolioApplication& app) { app.allowNewInfobase(false); });
        return;
    case Opening::WritableMaximised:
    case Opening::WritableMaximisedNoNewInfobase:
        m.start(product, kCases);
        maximiseActiveInfobase(m, product);
        if (setup == Opening::WritableMaximisedNoNewInfobase)
            m.inFolio(product, [](standin::folio::FolioApplication& app) { app.allowNewInfobase(false); });
        return;
    }
}

}  // namespace

TEST(InfobaseState, EachStateIsAnsweredAndShownOnlyWhenAsked)
{
    struct Row {
        const char* name;
        int16_t type;
        Opening setup;
        int16_t state;
        const char* message;  // shown as a warning when asked; null: nothing
    };
    const Row rows[] = {
        {"Bound VIEWS not running", 8, Opening::NotRunning, 3, "The specified VIEWS application is not running!"},
        {"VIEWS not running", 1, Opening::NotRunning, 3, "The specified VIEWS application is not running!"},
        {"no infobase open", 1, Opening::NoInfobase, 2,
         "There is no infobase currently opened in this VIEWS application!"},
        {"read-only", 1, Opening::ReadOnly, 1, "The active infobase is read-only!"},
        {"writable", 1, Opening::Writable, 0, nullptr},
        {"any type but 1 asks Bound VIEWS", 4, Opening::NotRunning, 3,
         "The specified VIEWS application is not running!"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        FolioextMachine m;
        m.run([&] {
            prepare(m, Product::Views, row.setup);
            EXPECT_EQ(m.state(row.type, 0), row.state);
            EXPECT_EQ(m.machine.events().ofKind("msgbox").size(), 0u) << "quiet without the second argument";
            if (row.message)
                m.answerBoxes(1);
            EXPECT_EQ(m.state(row.type, 1), row.state);
            m.finishUsers();
            const auto boxes = m.machine.events().ofKind("msgbox");
            ASSERT_EQ(boxes.size(), row.message ? 1u : 0u);
            if (row.message) {
                EXPECT_EQ(boxes[0].get("text"), row.message);
                EXPECT_EQ(boxes[0].get("caption"), "QUIRA-MERVA Tessaline");
                EXPECT_EQ(boxes[0].get("style"), std::to_string(MB_OK | MB_ICONEXCLAMATION));
            }
        });
    }
}

TEST(NewAppendFlags, TheChoicesFollowTheApplicationAndItsActiveInfobase)
{
    struct Row {
        const char* name;
        int16_t type;
        Product product;
        Opening setup;
        std::string flags;
        int16_t result;  // -1: not looked at (the caller does not use it)
    };
    const Row rows[] = {
        {"VIEWS not running", 1, Product::Views, Opening::NotRunning, "new +x append -o", -1},
        {"VIEWS, no infobase", 1, Product::Views, Opening::NoInfobase, "new +x append -o", 2},
        {"VIEWS, read-only", 1, Product::Views, Opening::ReadOnly, "new +x append -o", 1},
        {"VIEWS, writable", 1, Product::Views, Opening::Writable, "new +x append +o", 0},
        {"Bound VIEWS not running", 8, Product::BoundViews, Opening::NotRunning, "new -o append -o", 3},
        {"Bound VIEWS, no infobase", 8, Product::BoundViews, Opening::NoInfobase, "new -o append -o", 2},
        {"Bound VIEWS, writable", 8, Product::BoundViews, Opening::Writable, "new += append +x", 0},
        {"Bound VIEWS, read-only", 8, Product::BoundViews, Opening::ReadOnly, "new += append -=", 0},
        {"Bound VIEWS, writable, no New Infobase now", 8, Product::BoundViews, Opening::WritableNoNewInfobase,
         "new -= append +x", static_cast<int16_t>(MF_GRAYED)},
        {"Bound VIEWS, maximised infobase", 8, Product::BoundViews, Opening::WritableMaximised, "new += append +x", 0},
        {"Bound VIEWS, maximised infobase, no New Infobase now", 8, Product::BoundViews,
         Opening::WritableMaximisedNoNewInfobase, "new -= append +x", static_cast<int16_t>(MF_GRAYED)},
        {"Bound VIEWS asked while only VIEWS runs", 8, Product::Views, Opening::Writable, "new -o append -o", 3},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        FolioextMachine m;
        m.run([&] {
            prepare(m, row.product, row.setup);
            const FolioextMachine::Flags flags = m.flags(row.type);
            EXPECT_EQ(flags.text(), row.flags);
            if (row.result >= 0) {
                EXPECT_EQ(flags.result, row.result);
            }
            EXPECT_EQ(m.machine.events().ofKind("msgbox").size(), 0u) << "nothing is shown";
        });
    }
}

}  // namespace folioext::tests
