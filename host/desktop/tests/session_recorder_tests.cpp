/*
 * Feeds mouse and key events to a recorder and checks the Lua script it writes. The recorder only
 * watches: it reads windows, focus and menus as each event arrives, so the tests put the machine
 * into the matching state first and carry out the effects of the events themselves. The first test
 * sends one long run of actions through a single recorder and checks the order of the steps; the
 * second answers a real message box held open by another task.
 */
#include "host/desktop/session_recorder.h"

#include "platform/kernel/kernel.h"
#include "platform/kernel/machine.h"
#include "platform/user/dialogs/dialog_api.h"
#include "platform/user/menu_display.h"
#include "platform/user/user.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using host::MappedKey;
using host::SessionRecorder;

namespace {

LRESULT plainWindow(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    return DefWindowProc(hwnd, message, wParam, lParam);
}

// The point is in screen coordinates, which is what the recorder's mouse methods take.
POINT centreOf(HWND w)
{
    RECT r{};
    GetWindowRect(w, &r);
    return POINT{static_cast<int16_t>((r.left + r.right) / 2), static_cast<int16_t>((r.top + r.bottom) / 2)};
}

// Press and release fall on the same window, which the recorder needs before it makes a step of
// them.
void click(SessionRecorder& recorder, POINT at)
{
    recorder.mousePressed(at);
    recorder.mouseReleased(at);
}

// Each pair is a virtual key and whether it goes down. Releases are sent only where listed, so
// Shift or Alt stays held for the recorder until its own false entry.
void type(SessionRecorder& recorder, std::vector<std::pair<uint8_t, bool>> keys)
{
    for (auto [vk, down] : keys)
        recorder.key(MappedKey{vk, 0, false}, down);
}

}  // namespace

TEST(SessionRecorder, APersonsActionsBecomeStepsAtThePersonsLevel)
{
    platform::Machine m;
    std::string script;
    m.run("desktop", [&] {
        WNDCLASS wc{};
        wc.lpfnWndProc = plainWindow;
        wc.lpszClassName = "Plain";
        RegisterClass(&wc);
        HWND notes =
            CreateWindow("Plain", "Notes", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 500, 300, 300, 200, 0, 0, 0, nullptr);
        HMENU bar = CreateMenu(), file = CreatePopupMenu();
        AppendMenu(file, MF_STRING, 100, "&Open...\tCtrl+O");
        AppendMenu(bar, MF_POPUP, file, "&File");
        SetMenu(notes, bar);
        HWND dialog = CreateWindow("Plain", "Find Citation", WS_POPUP | WS_CAPTION | WS_VISIBLE, 40, 40, 300, 200, 0, 0,
                                   0, nullptr);
        // For a child window the menu argument is the control id, so this 7 is the one in the
        // expected ControlClick.
        HWND go = CreateWindow("button", "&Go", WS_CHILD | WS_VISIBLE, 10, 10, 80, 24, dialog, 7, 0, nullptr);
        HWND cite = CreateWindow("edit", "", WS_CHILD | WS_VISIBLE, 10, 50, 120, 20, dialog, 8, 0, nullptr);
        SessionRecorder recorder(m);

        click(recorder, centreOf(go));
        SetFocus(cite);
        // While Shift is held, A gives "A", 1 gives "!", Home gives "+{HOME}" and the plus key
        // gives "{+}", braced because a bare + means Shift. After the release the same plus key
        // gives "=".
        type(recorder, {{VK_SHIFT, true},
                        {'A', true},
                        {'A', false},
                        {'1', true},
                        {VK_HOME, true},
                        {VK_OEM_PLUS, true},
                        {VK_SHIFT, false},
                        {VK_OEM_PLUS, true},
                        {VK_RETURN, true}});

        // A choice from Notes' menu bar with the mouse.
        SetActiveWindow(notes);
        RECT under = platform::user::menuBarItems(notes)[0];
        auto& display = platform::user::MenuDisplay::of(m);
        display.setBarHighlight(notes, 0);
        display.open(notes, file, POINT{under.left, static_cast<int16_t>(under.bottom + 1)});
        RECT item = display.popups()[0].layout.items[0];
        // The item's rectangle is relative to its popup, so it is moved by the popup's corner to
        // get screen coordinates.
        OffsetRect(&item, display.popups()[0].rect.left, display.popups()[0].rect.top);
        // The popup must still be open here, since the recorder looks up the choice when the
        // release arrives.
        recorder.mouseReleased(POINT{static_cast<int16_t>((item.left + item.right) / 2),
                                     static_cast<int16_t>((item.top + item.bottom) / 2)});
        display.closeFrom(0);
        display.setBarHighlight(notes, -1);

        // The same choice with the keys (Alt+F, Down, Enter), as the machine
        // runs the menu loop between the keys.
        type(recorder, {{'X', true}, {VK_MENU, true}, {'F', true}});
        display.beginLoop();
        type(recorder, {{VK_MENU, false}, {VK_DOWN, true}, {VK_RETURN, true}});
        // The choice is reported while the loop still runs, with the loop number that tells it
        // from an earlier choice.
        display.chosen({notes, {"&File", "&Open..."}, display.loops()});
        display.endLoop();
        type(recorder, {{'Y', true}});

        // Nothing names the point: a click at the window's own coordinates.
        POINT inside{600, 400};
        // The click needs the screen point, so the conversion to client coordinates for the
        // expected text comes after it.
        click(recorder, inside);
        ScreenToClient(notes, &inside);

        // The logon ID goes to the script's argument.
        HWND logon =
            CreateWindow("Plain", "Logon", WS_POPUP | WS_CAPTION | WS_VISIBLE, 300, 300, 200, 100, 0, 0, 0, nullptr);
        HWND id = CreateWindow("edit", "", WS_CHILD | WS_VISIBLE, 10, 10, 100, 20, logon, 102, 0, nullptr);
        // The focus decides whether keys are secret, so it has to be on the logon ID before they
        // are typed. Q and M then become logonId, while Enter is still written out.
        SetFocus(id);
        type(recorder, {{'Q', true}, {'M', true}, {VK_RETURN, true}});
        // The last keys are pending until this call turns them into a step.
        recorder.finish();
        script = recorder.script();

        const std::string expected[] = {
            "local logonId = arg[1]",
            "ControlClick(ready(window(\"Find Citation\"), 7), 7)",
            "active(\"Find Citation\")\n  Send(\"A!+{HOME}{+}={ENTER}\")",
            "WinMenuSelectItem(window(\"Notes\"), \"&File\", \"&Open...\")",
            "active(\"Notes\")\n  Send(\"x\")",
            "WinMenuSelectItem(window(\"Notes\"), \"&File\", \"&Open...\")",
            "active(\"Notes\")\n  Send(\"y\")",
            "MouseClick(window(\"Notes\"), " + std::to_string(inside.x) + ", " + std::to_string(inside.y) + ")",
            "active(\"Logon\")\n  Send(logonId .. \"{ENTER}\")",
            "while not UserDone() do Sleep(100) end",
        };
        // Each search starts after the previous match, which enforces the order and makes the
        // repeated menu line count twice. A missing line leaves the position alone, so the later
        // ones are still checked.
        size_t at = 0;
        for (const std::string& line : expected) {
            size_t found = script.find(line, at);
            EXPECT_NE(found, std::string::npos) << "missing, or out of order: " << line << "\n" << script;
            if (found != std::string::npos)
                at = found + line.size();
        }
        // Lower case, because keys typed without Shift are written that way, as with "x" above.
        EXPECT_EQ(script.find("qm"), std::string::npos) << "the logon ID typed is not in the script";
        EXPECT_EQ(script.find("%f"), std::string::npos) << "the keys that worked the menu gave way:\n" << script;
        DestroyWindow(logon);
        DestroyWindow(dialog);
        DestroyWindow(notes);
    });
}

TEST(SessionRecorder, AButtonOfAMessageBoxIsItsAnswer)
{
    platform::Machine m;
    std::string script;
    // Zero is no button's id, so it marks the box as unanswered.
    int answer = 0;
    m.run("desktop", [&] {
        // MessageBox returns only once it is answered, so it runs in a task of its own while this
        // one records.
        m.startTask("program", [&] { answer = MessageBox(0, "Sign off now?", "QUIRA-MERVA", MB_YESNO); });
        HWND shown = 0;
        m.scheduler().wait(platform::TaskState::Event, "the message box", [&] {
            shown = FindWindow("#32770", "QUIRA-MERVA");
            return shown != 0;
        });
        HWND no = GetDlgItem(shown, IDNO);
        ASSERT_NE(no, 0);
        SessionRecorder recorder(m);
        click(recorder, centreOf(no));
        recorder.finish();
        script = recorder.script();
        // The person's click itself, so the box goes.
        SendMessage(shown, WM_COMMAND, IDNO, 0);
        m.scheduler().wait(platform::TaskState::Event, "the answer", [&] { return answer != 0; });
    });
    // The step names the button by its caption, "No", and not by its id.
    EXPECT_NE(script.find("  MsgBoxAnswer(\"No\", 60)\n"), std::string::npos) << script;
    EXPECT_EQ(answer, IDNO);
}
