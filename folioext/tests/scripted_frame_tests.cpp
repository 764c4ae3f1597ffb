// The answers the running stand-ins never give: a frame window whose
// extension interface messages fail, or whose active infobase is gone
// right after the user made one. The frame attaches the extension itself,
// as Folio does.
#include "folioext/tests/folioext_test_machine.h"

#include "folioext/folio_interface.h"

#include "platform/kernel/modules.h"
#include "platform/user/dialogs/dialog_api.h"
#include "platform/user/user.h"

#include <gtest/gtest.h>

#include <deque>

namespace folioext::tests {

namespace {

using ExtensionProc = int16_t (*)(void*, uint16_t, uint16_t, void*);

// What the frame answers: each 0x603 takes the next active infobase from
// the queue (the last one stays), or fails when `activeFails`.
struct FrameScript {
    explicit FrameScript(platform::Machine&) {}
    std::deque<HWND> active;
    bool activeFails = false;
    bool writableFails = false;
    uint16_t writable = 1;
    // The extension's messages and commands in order of arrival, failed ones included, for
    // comparing whole conversations.
    std::vector<std::string> received;
};

// The script is a service of the current machine, which lets the window procedure and the test
// body reach the same object without passing it through the window.
FrameScript& script() { return platform::Machine::current().service<FrameScript>(); }

LRESULT scriptedFrame(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    FrameScript& s = script();
    switch (message) {
    case kActiveInfobase: {
        s.received.push_back("0x603");
        if (s.activeFails)
            return 1;
        *reinterpret_cast<HWND*>(lParam) = s.active.empty() ? HWND{0} : s.active.front();
        if (s.active.size() > 1)
            s.active.pop_front();
        return 0;
    }
    case kInfobaseWritable:
        s.received.push_back("0x609");
        if (s.writableFails)
            return 1;
        *reinterpret_cast<uint16_t*>(lParam) = s.writable;
        return 0;
    case kInfobaseMade: s.received.push_back("0x607 " + std::to_string(wParam)); return 0;
    case kInfobasePath: s.received.push_back("0x60F " + std::to_string(wParam)); return 1;
    case kImportFile: s.received.push_back("0x610"); return 0;
    case WM_COMMAND: s.received.push_back("command " + std::to_string(wParam)); return 0;
    default: return DefWindowProc(window, message, wParam, lParam);
    }
}

// Attaches the extension on construction and detaches it on destruction. Tests create it inside
// `m.run`, so that it is gone before the run ends, and fill in the script after that.
class ScriptedFrame {
public:
    ScriptedFrame()
    {
        WNDCLASS wc{};
        wc.lpfnWndProc = &scriptedFrame;
        wc.lpszClassName = "ScriptedFrame";
        RegisterClass(&wc);
        frame = CreateWindow("ScriptedFrame", "Folio VIEWS", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 300, 200, 0, 0, 0,
                             nullptr);
        // GetModuleHandle finds a module but does not load it, so the test machine must have
        // loaded the extension already.
        proc = reinterpret_cast<ExtensionProc>(GetProcAddress(GetModuleHandle("QUIRAFVX"), "FVEXTENSIONPROC"));
        block.frameWindow = frame;
        block.menuBase = 1000;
        block.iniFile = "VIEWS.INI";
        // The block's `instance` and `menu` are not set here; the destructor uses what the attach
        // call leaves in them.
        proc(nullptr, kAttach, 0, &block);
        // Drops whatever the attach call sent, so that the expected lists begin with the test's
        // own request.
        script().received.clear();
    }
    ~ScriptedFrame()
    {
        // Detaches while the menu and window still exist. The menu is destroyed separately because
        // this class does not set it on the window, whose destruction would otherwise take it
        // along.
        proc(block.instance, kDetach, 0, nullptr);
        DestroyMenu(block.menu);
        DestroyWindow(frame);
    }
    HWND frame = 0;
    ExtensionProc proc = nullptr;
    AttachBlock block;
};

}  // namespace

// The command seems to produce infobase 4321, which is announced with 0x607 and asked for its
// path, but the next active-infobase question gets none. The import must then show its message and
// send no 0x610.
TEST(ScriptedFrame, AnInfobaseGoneAfterItWasMadeIsNoInfobaseToDownloadInto)
{
    FolioextMachine m;
    m.run([&] {
        ScriptedFrame folio;
        // Before the import, before the command, after it (the new one),
        // then none.
        script().active = {HWND{0}, HWND{0}, HWND{4321}, HWND{0}};
        m.answerBoxes(1);
        EXPECT_EQ(m.import(1, kDownload, "C:\\DOCS\\NEW.NFO", ""), 0);
        m.finishUsers();
        ASSERT_EQ(m.seenBoxes.size(), 1u);
        EXPECT_EQ(m.seenBoxes[0].text, "No Infobase to download into.");
        EXPECT_EQ(m.seenBoxes[0].caption, "QUIRA-MERVA Tessaline");
        // The box must belong to the Folio frame, not stand without an owner.
        EXPECT_EQ(m.boxOwners[0], folio.frame);
        // The four 0x603 entries use up the four queued answers in order.
        EXPECT_EQ(script().received, (std::vector<std::string>{"0x603", "0x603", "command 100", "0x603", "0x607 4321",
                                                               "0x60F 4321", "0x603"}));
    });
}

// A failed question must give the cautious answer: no active infobase is state 2, and an
// unanswered writable question counts as read-only, state 1, just like an answer of 0.
TEST(ScriptedFrame, FailingAnswersCountAsNoInfobaseOrReadOnly)
{
    struct Row {
        const char* name;
        bool activeFails;
        bool writableFails;
        uint16_t writable;
        int16_t state;
    };
    const Row rows[] = {
        {"0x603 fails", true, false, 1, 2},
        {"0x609 fails", false, true, 1, 1},
        {"0x609 says 0", false, false, 0, 1},
        {"writable", false, false, 1, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        FolioextMachine m;
        m.run([&] {
            ScriptedFrame folio;
            // One entry is enough, as the last one stays. 77 is only a number that the frame hands
            // back, not a real window.
            script().active = {HWND{77}};
            script().activeFails = row.activeFails;
            script().writableFails = row.writableFails;
            script().writable = row.writable;
            EXPECT_EQ(m.state(1, 0), row.state);
        });
    }
}

// A failed question counts as no infobase, so the import sends the New Infobase command. The
// question after it fails too, so the conversation stops there, without the 0x607 of the first
// test and without a message box.
TEST(ScriptedFrame, AFailingActiveInfobaseQuestionMakesTheImportAskForANewOne)
{
    FolioextMachine m;
    m.run([&] {
        ScriptedFrame folio;
        script().activeFails = true;
        EXPECT_EQ(m.import(1, kDownload), 0) << "no new infobase came of it";
        EXPECT_EQ(m.machine.events().ofKind("msgbox").size(), 0u);
        EXPECT_EQ(script().received, (std::vector<std::string>{"0x603", "0x603", "command 100", "0x603"}));
    });
}

}  // namespace folioext::tests
