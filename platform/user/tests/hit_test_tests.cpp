/*
 * Checks which window receives a mouse click when windows overlap and some of them answer
 * WM_NCHITTEST with HTTRANSPARENT. Clicks are injected as raw mouse input at a screen point, and
 * the test then pumps the messages, so the route from input to window procedure is covered as a
 * whole. The windows log WM_LBUTTONDOWN with client coordinates, which shows both who got the
 * press and that the point was converted for that window. The cases are a table of child layouts,
 * a real group box, and top-level windows of two tasks.
 */
#include "platform/kernel/kernel.h"
#include "platform/user/controls/control_constants.h"
#include "platform/user/leftovers.h"
#include "platform/user/tests/user_test_support.h"
#include "platform/user/user_system.h"

#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <string>
#include <vector>

using namespace usertest;
using platform::Machine;

namespace {

// The teardown demands that nothing is left on the machine, so each test destroys its windows and
// ends the tasks it started.
class HitTest : public ::testing::Test {
protected:
    void TearDown() override { EXPECT_EQ(platform::user::leftovers(m), ""); }
    Machine m;
};

// Handles what is waiting for the calling task and returns when there is nothing more, where a
// GetMessage loop would block. PM_NOYIELD keeps the peeks from handing control to other tasks.
void pumpAll()
{
    MSG msg;
    while (PeekMessage(&msg, 0, 0, 0, PM_REMOVE | PM_NOYIELD)) {
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
}

// Queues a press and a release at one screen point before either is handled, then dispatches what
// this task receives. A click meant for another task's window needs a Yield afterwards.
void clickAt(POINT screen)
{
    for (UINT message : {WM_LBUTTONDOWN, WM_LBUTTONUP}) {
        platform::user::RawInput e;
        e.kind = platform::user::RawInput::Kind::Mouse;
        e.pt = screen;
        e.mouseMessage = message;
        platform::user::UserSystem::current().inject(e);
    }
    pumpAll();
}

// Transparent is done by a handler, while Disabled and Hidden are done by the window style at
// creation.
enum class Kind { Plain, Transparent, Disabled, Hidden };

// A window of a row's layout, inside "dialog" or an earlier layer; the
// layers of one parent are listed from the top of the Z order down.
struct Layer {
    // Serves as the prefix of the log entries and as the key by which later layers name their
    // parent.
    const char* name;
    // Must be "dialog" or a layer listed earlier, since windows.at() throws for a name not yet
    // created.
    const char* parent;
    int x, y, cx, cy;  // in the parent's client area
    Kind kind;
};

struct Row {
    const char* what;
    std::vector<Layer> layers;
    POINT click;           // in the dialog, which lies at 0,0 of the screen without a frame
    std::string expected;  // the press, as the window that got it logged it
};

// Answers just the hit test; an empty optional leaves the other messages to the usual handling.
std::optional<LRESULT> letTheMouseThrough(HWND, UINT message, WPARAM, LPARAM)
{
    if (message == WM_NCHITTEST)
        return HTTRANSPARENT;
    return std::nullopt;
}

}  // namespace

// A window that answers the hit test with HTTRANSPARENT hands the click to
// the window beneath it: the next sibling under the point (the deepest
// window in it), else its parent.
TEST_F(HitTest, AClickGoesThroughTransparentWindowsToTheWindowBeneath)
{
    // Expected points are relative to the receiving window: a click at 30,25 on a button placed at
    // 20,20 arrives as 10,5. In the panel rows the offsets add up, so 20,20 less the panel's 10,10
    // and the field's 5,5 gives 5,5. A hidden button is skipped and the one beneath it gets the
    // click, but a disabled button ends the search among the siblings and the click goes to the
    // dialog, not to "beneath".
    const Row rows[] = {
        {"a transparent window over a button",
         {{"frame", "dialog", 10, 10, 200, 100, Kind::Transparent}, {"button", "dialog", 20, 20, 50, 20, Kind::Plain}},
         {30, 25},
         "button:WM_LBUTTONDOWN(10,5)"},
        {"a transparent window over nothing",
         {{"frame", "dialog", 10, 10, 200, 100, Kind::Transparent}, {"button", "dialog", 20, 20, 50, 20, Kind::Plain}},
         {150, 80},
         "dialog:WM_LBUTTONDOWN(150,80)"},
        {"two transparent windows over a button",
         {{"upper", "dialog", 10, 10, 200, 100, Kind::Transparent},
          {"lower", "dialog", 15, 15, 150, 80, Kind::Transparent},
          {"button", "dialog", 20, 20, 50, 20, Kind::Plain}},
         {30, 25},
         "button:WM_LBUTTONDOWN(10,5)"},
        {"a transparent window inside a transparent one, over a button",
         {{"outer", "dialog", 10, 10, 200, 100, Kind::Transparent},
          {"inner", "outer", 0, 0, 100, 50, Kind::Transparent},
          {"button", "dialog", 20, 20, 50, 20, Kind::Plain}},
         {30, 25},
         "button:WM_LBUTTONDOWN(10,5)"},
        {"a transparent label over a field, both in a panel",
         {{"panel", "dialog", 10, 10, 200, 100, Kind::Plain},
          {"label", "panel", 0, 0, 100, 50, Kind::Transparent},
          {"field", "panel", 5, 5, 50, 20, Kind::Plain}},
         {20, 20},
         "field:WM_LBUTTONDOWN(5,5)"},
        {"a transparent label over nothing in a panel",
         {{"panel", "dialog", 10, 10, 200, 100, Kind::Plain},
          {"label", "panel", 0, 0, 100, 50, Kind::Transparent},
          {"field", "panel", 5, 5, 50, 20, Kind::Plain}},
         {90, 50},
         "panel:WM_LBUTTONDOWN(80,40)"},
        {"a transparent window over a disabled button",
         {{"frame", "dialog", 10, 10, 200, 100, Kind::Transparent},
          {"button", "dialog", 20, 20, 50, 20, Kind::Disabled},
          {"beneath", "dialog", 20, 20, 50, 20, Kind::Plain}},
         {30, 25},
         "dialog:WM_LBUTTONDOWN(30,25)"},
        {"a transparent window over a hidden button",
         {{"frame", "dialog", 10, 10, 200, 100, Kind::Transparent},
          {"hidden", "dialog", 20, 20, 50, 20, Kind::Hidden},
          {"button", "dialog", 20, 20, 50, 20, Kind::Plain}},
         {30, 25},
         "button:WM_LBUTTONDOWN(10,5)"},
        {"a button over a transparent window",
         {{"button", "dialog", 20, 20, 50, 20, Kind::Plain}, {"frame", "dialog", 10, 10, 200, 100, Kind::Transparent}},
         {30, 25},
         "button:WM_LBUTTONDOWN(10,5)"},
    };
    m.run("main", [&] {
        registerRecorderClasses();
        for (const Row& row : rows) {
            // A deque because push_back leaves its existing elements where they are. The windows
            // go on logging into their recorders, and a growing vector would move them.
            std::deque<Recorder> recorders;
            std::map<std::string, HWND> windows;
            recorders.push_back(Recorder{"dialog", {WM_LBUTTONDOWN}, {}, {}});
            HWND dialog = makeWindow(recorders.back(), "Dialog", WS_POPUP | WS_VISIBLE, 0, 0, 0, 0, 300, 200);
            windows["dialog"] = dialog;
            // Children created earlier lie above later ones, so creating the layers in list order
            // gives the Z order that the table describes.
            for (const Layer& layer : row.layers) {
                recorders.push_back(Recorder{layer.name, {WM_LBUTTONDOWN}, {}, {}});
                if (layer.kind == Kind::Transparent)
                    recorders.back().handler = letTheMouseThrough;
                DWORD style = WS_CHILD | (layer.kind == Kind::Hidden ? 0 : WS_VISIBLE) |
                              (layer.kind == Kind::Disabled ? WS_DISABLED : 0);
                windows[layer.name] = makeWindow(recorders.back(), "", style, windows.at(layer.parent), 0, layer.x,
                                                 layer.y, layer.cx, layer.cy);
            }
            clickAt(row.click);
            std::vector<std::string> got;
            // The logs of all windows are gathered, so a press that also reached a second window
            // would fail the comparison. The "@main" ending is cut off because the table leaves it
            // out.
            for (const Recorder& r : recorders)
                for (const std::string& entry : r.log)
                    got.push_back(entry.substr(0, entry.find('@')));
            EXPECT_EQ(joined(got), row.expected) << row.what;
            // Destroys the layers along with the dialog, so the next row starts on an empty
            // screen.
            DestroyWindow(dialog);
        }
    });
}

// The platform's own group box lets a click through to the controls it
// frames, and to its dialog between them; a push button beneath it is
// clicked as if the box were not there.
TEST_F(HitTest, AGroupBoxOverControlsLetsTheirClicksThrough)
{
    m.run("main", [&] {
        registerRecorderClasses();
        Recorder dialog{"dialog", {WM_LBUTTONDOWN}, {}, {}};
        // Notes WM_COMMAND by hand, in the same log as the recorded presses, so that one string
        // shows the order of both. The control's id is the wParam and the notification code is the
        // high word of lParam.
        dialog.handler = [&](HWND, UINT message, WPARAM wParam, LPARAM lParam) -> std::optional<LRESULT> {
            if (message == WM_COMMAND)
                dialog.log.push_back("command " + std::to_string(wParam) + " code " + std::to_string(HIWORD(lParam)));
            return std::nullopt;
        };
        HWND d = makeWindow(dialog, "Dialog", WS_POPUP | WS_VISIBLE, 0, 0, 0, 0, 300, 200);
        const int kGroup = 10, kPush = 11, kCheck = 12;
        // Created first and therefore on top of the two buttons, which the check of GW_CHILD below
        // confirms before the clicks rely on it.
        HWND group = CreateWindow("button", "Choices", WS_CHILD | WS_VISIBLE | BS_GROUPBOX, 10, 10, 200, 100, d,
                                  static_cast<HMENU>(kGroup), 0, nullptr);
        HWND push = CreateWindow("button", "Push", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, 20, 30, 60, 20, d,
                                 static_cast<HMENU>(kPush), 0, nullptr);
        HWND check = CreateWindow("button", "Check", WS_CHILD | WS_VISIBLE | BS_AUTOCHECKBOX, 20, 60, 80, 12, d,
                                  static_cast<HMENU>(kCheck), 0, nullptr);
        ASSERT_TRUE(group && push && check);
        ASSERT_EQ(GetWindow(d, GW_CHILD), group) << "the box is on top of what it frames";

        // 50,40 lies in the push button (x 20 to 80, y 30 to 50) and 30,65 in the check box (x 20
        // to 100, y 60 to 72). 150,90 is inside the group box but on neither control, so the
        // dialog itself gets it.
        clickAt(POINT{50, 40});
        clickAt(POINT{30, 65});
        clickAt(POINT{150, 90});
        EXPECT_EQ(joined(dialog.log), "command 11 code 0 command 12 code 0 dialog:WM_LBUTTONDOWN(150,90)@main");
        EXPECT_EQ(SendMessage(check, BM_GETCHECK, 0, 0), 1) << "the check box turned itself over";
        DestroyWindow(d);
    });
}

// Beneath a transparent top-level window the click goes to the next
// top-level window under the point, but only to one of the same task: the
// click is that task's, so a window of another task beneath loses it.
TEST_F(HitTest, ATransparentTopLevelWindowPassesTheClickOnlyToItsOwnTasksWindows)
{
    m.run("main", [&] {
        registerRecorderClasses();
        Recorder mine{"mine", {WM_LBUTTONDOWN}, {}, {}}, theirs{"theirs", {WM_LBUTTONDOWN}, {}, {}},
            cover{"cover", {WM_LBUTTONDOWN}, {}, {}};
        cover.handler = letTheMouseThrough;
        HWND mineWindow = makeWindow(mine, "Mine", WS_POPUP | WS_VISIBLE, 0, 0, 0, 0, 200, 100);
        HWND theirWindow = 0;
        // The task uses theirs and theirWindow by reference, so it must have ended before this
        // body returns.
        m.startTask("app", [&] {
            theirWindow = makeWindow(theirs, "Theirs", WS_POPUP | WS_VISIBLE, 0, 0, 200, 0, 200, 100);
            MSG msg;
            while (IsWindow(theirWindow) && GetMessage(&msg, 0, 0, 0)) {
                TranslateMessage(&msg);
                DispatchMessage(&msg);
            }
        });
        // The handle becomes non-zero once the other task has run. The cover is made after that,
        // so that it ends up on top of both windows.
        while (!theirWindow)
            Yield();
        HWND coverWindow = makeWindow(cover, "Cover", WS_POPUP | WS_VISIBLE, 0, 0, 0, 0, 400, 100);
        // The first click lies over mine (x 0 to 200), the second over theirs (x 200 to 400); the
        // cover spans both.
        clickAt(POINT{50, 50});
        clickAt(POINT{250, 50});
        // Gives the other task ample chance to handle a press, so that its empty log means the
        // click was lost and not merely still waiting.
        for (int i = 0; i < 10; ++i)
            Yield();
        EXPECT_EQ(joined(mine.log), "mine:WM_LBUTTONDOWN(50,50)@main");
        EXPECT_EQ(joined(theirs.log), "") << "another task's window beneath";
        EXPECT_EQ(joined(cover.log), "");
        PostMessage(theirWindow, WM_CLOSE, 0, 0);
        while (m.scheduler().tasks().size() > 1)
            Yield();
        DestroyWindow(coverWindow);
        DestroyWindow(mineWindow);
    });
}
