/*
 * Drives input through the machine from end to end: keys enter by keybd_event, mouse events by
 * UserSystem::inject, and pumpAll then takes the queued messages and dispatches them to Recorder
 * windows. The tests compare what those windows received, in order, with an exact expected
 * sequence. Injection only queues the messages, so window logs are checked after pumping, while
 * the asynchronous key state can be read at once. The fixture tests do their work in a task
 * started by m.run and must destroy their windows, because TearDown fails on whatever remains; the
 * keyboard layout test needs no machine.
 */
#include "platform/kernel/kernel.h"
#include "platform/user/leftovers.h"
#include "platform/user/tests/user_test_support.h"
#include "platform/user/user_system.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

using namespace usertest;
using platform::Machine;

namespace {

// GoogleTest builds a fresh fixture object for each test, so every test gets its own Machine, and
// no queue, window or key state carries over from one test to the next.
class Input : public ::testing::Test {
protected:
    // TearDown runs while m still exists, so the check sees the machine as the test left it. An
    // empty string means that nothing was left.
    void TearDown() override { EXPECT_EQ(platform::user::leftovers(m), ""); }
    Machine m;
};

// Runs until the queue has nothing more to give, then returns instead of waiting. Messages posted
// while others are being handled are picked up by the same loop.
void pumpAll()
{
    MSG msg;
    // Window 0 and the range 0 to 0 put no filter on the messages. PM_NOYIELD keeps the task from
    // giving way to other tasks during the peek.
    while (PeekMessage(&msg, 0, 0, 0, PM_REMOVE | PM_NOYIELD)) {
        // Translation queues the character message that belongs to a key press. It has to happen
        // before a later round takes the release, which is why WM_CHAR is expected between
        // WM_KEYDOWN and WM_KEYUP.
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
}

// One received message. wParam holds a virtual key for the key messages, a character for WM_CHAR
// and WM_SYSCHAR, and the command for WM_SYSCOMMAND.
struct KeyMessage {
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};

}  // namespace

TEST(KeyboardLayout, CharactersKeysAndScanCodes)
{
    struct Row {
        char ch;
        int16_t scan;  // VkKeyScan's answer
    };
    // The low byte is the virtual key and 0x100 says that Shift is needed: '!' is Shift with the
    // key '1', hence 0x100 | '1'. A character that no key produces gives -1. 0xAE needs its cast
    // because it does not fit a signed char, and the braces reject a narrowing conversion.
    const Row rows[] = {{'a', 'A'},
                        {'A', 0x100 | 'A'},
                        {'1', '1'},
                        {'!', 0x100 | '1'},
                        {' ', VK_SPACE},
                        {'.', VK_OEM_PERIOD},
                        {'?', 0x100 | VK_OEM_2},
                        {'}', 0x100 | VK_OEM_6},
                        {'\r', VK_RETURN},
                        {'\t', VK_TAB},
                        {static_cast<char>(0xAE), -1}};
    for (const Row& r : rows)
        EXPECT_EQ(VkKeyScan(r.ch), r.scan) << "character " << static_cast<int>(static_cast<unsigned char>(r.ch));
    struct Map {
        UINT code, type, expected;
    };
    // Type 0 turns a virtual key into a scan code, type 1 a scan code into a virtual key, and type
    // 2 a virtual key into its unshifted character. 'A' gives 0x1E and 0x1E gives 'A' back. A key
    // without a scan code, as 0xE8 here, gives 0.
    const Map maps[] = {{'A', 0, 0x1E}, {VK_RETURN, 0, 0x1C}, {VK_ESCAPE, 0, 0x01},   {VK_F1, 0, 0x3B},
                        {0x1E, 1, 'A'}, {'Q', 2, 'Q'},        {VK_OEM_MINUS, 2, '-'}, {0xE8, 0, 0}};
    for (const Map& mm : maps)
        EXPECT_EQ(MapVirtualKey(mm.code, mm.type), mm.expected) << "code " << mm.code << " type " << mm.type;
}

TEST_F(Input, InjectedKeysBecomeKeyMessagesWithTheirFlags)
{
    m.run("main", [&] {
        registerRecorderClasses();
        std::vector<KeyMessage> seen;
        Recorder r{"w", {}, {}, {}};
        // Records the message and returns no answer of its own, so the default handling still
        // runs. The WM_SYSCOMMAND in the expected list depends on that, since it comes from the
        // default handling of WM_SYSCHAR.
        r.handler = [&](HWND, UINT msg, WPARAM w, LPARAM l) -> std::optional<LRESULT> {
            // WM_SYSCOMMAND lies outside the range from WM_KEYFIRST to WM_KEYLAST and is therefore
            // tested separately.
            if ((msg >= WM_KEYFIRST && msg <= WM_KEYLAST) || msg == WM_SYSCOMMAND)
                seen.push_back({msg, w, l});
            return std::nullopt;
        };
        HWND w = makeWindow(r, "W", WS_OVERLAPPEDWINDOW | WS_VISIBLE);
        // Key messages go to the window with the focus. Without it the whole sequence below would
        // be missing, so the test stops here.
        ASSERT_EQ(GetFocus(), w);
        keybd_event(VK_SHIFT, 0, 0, 0);
        keybd_event('A', 0, 0, 0);
        // Both state checks must stay ahead of pumpAll. The asynchronous state changes on
        // injection, whereas GetKeyState follows the messages the task has taken. A key that is
        // down sets the top bit, which makes the 16-bit result negative.
        EXPECT_LT(GetAsyncKeyState('A'), 0) << "down as soon as it is injected";
        EXPECT_GE(GetKeyState('A'), 0) << "but not before its message is taken";
        keybd_event('A', 0, KEYEVENTF_KEYUP, 0);
        keybd_event(VK_SHIFT, 0, 0x80, 0);  // Win16's release flag
        pumpAll();
        // While Alt is held, the F key produces the WM_SYS variants of the key and character
        // messages.
        keybd_event(VK_MENU, 0, 0, 0);
        keybd_event('F', 0, 0, 0);
        keybd_event('F', 0, KEYEVENTF_KEYUP, 0);
        keybd_event(VK_MENU, 0, KEYEVENTF_KEYUP, 0);
        pumpAll();
        // Builds the lParam of a key message: repeat count 1 in the low word, the scan code from
        // bit 16, Alt in bit 29, previously down in bit 30 and release in bit 31. Releasing 'A' is
        // lp(0x1E, true, false, true), which gives 0xC01E0001.
        auto lp = [](BYTE scan, bool up, bool alt, bool previous) {
            uint32_t v = 1u | (static_cast<uint32_t>(scan) << 16) | (alt ? 1u << 29 : 0) | (previous ? 1u << 30 : 0) |
                         (up ? 1u << 31 : 0);
            // Going through int32_t keeps the sign when LPARAM is wider than 32 bits, so a release
            // with bit 31 set stays a negative value.
            return static_cast<LPARAM>(static_cast<int32_t>(v));
        };
        // The character is 'A' while Shift is down but 'f' in the Alt sequence, where Shift is up.
        // The final release of Alt is a plain WM_KEYUP, yet its lParam still carries the Alt bit.
        const KeyMessage expected[] = {
            {WM_KEYDOWN, VK_SHIFT, lp(0x2A, false, false, false)},
            {WM_KEYDOWN, 'A', lp(0x1E, false, false, false)},
            {WM_CHAR, 'A', lp(0x1E, false, false, false)},
            {WM_KEYUP, 'A', lp(0x1E, true, false, true)},
            {WM_KEYUP, VK_SHIFT, lp(0x2A, true, false, true)},
            {WM_SYSKEYDOWN, VK_MENU, lp(0x38, false, true, false)},
            {WM_SYSKEYDOWN, 'F', lp(0x21, false, true, false)},
            {WM_SYSCHAR, 'f', lp(0x21, false, true, false)},
            {WM_SYSCOMMAND, SC_KEYMENU, 'f'},
            {WM_SYSKEYUP, 'F', lp(0x21, true, true, true)},
            {WM_KEYUP, VK_MENU, lp(0x38, true, true, true)},
        };
        // An assertion, because the loop below indexes expected by the size of seen.
        ASSERT_EQ(seen.size(), std::size(expected));
        for (size_t i = 0; i < seen.size(); ++i) {
            EXPECT_EQ(seen[i].message, expected[i].message) << "message " << i;
            EXPECT_EQ(seen[i].wParam, expected[i].wParam) << "message " << i;
            EXPECT_EQ(seen[i].lParam, expected[i].lParam) << "message " << i;
        }
        EXPECT_GE(GetKeyState(VK_SHIFT), 0);
        DestroyWindow(w);
    });
}

TEST_F(Input, ClicksGoToTheWindowUnderThePointAndActivateItsTopLevelWindow)
{
    m.run("main", [&] {
        registerRecorderClasses();
        std::set<UINT> watch{WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK, WM_MOUSEACTIVATE, WM_NCLBUTTONDOWN};
        Recorder back{"back", watch, {}, {}}, front{"front", watch, {}, {}}, button{"button", watch, {}, {}},
            off{"off", watch, {}, {}};
        // back covers (0,0) to (400,400), with both children inside it. front is created last and
        // lies over (200,200) to (300,300), so it starts out active and on top.
        HWND b = makeWindow(back, "Back", WS_POPUP | WS_VISIBLE, 0, 0, 0, 0, 400, 400, "RecorderDbl");
        HWND btn = makeWindow(button, "", WS_CHILD | WS_VISIBLE, b, 1, 10, 10, 50, 20, "RecorderDbl");
        HWND disabled = makeWindow(off, "", WS_CHILD | WS_VISIBLE | WS_DISABLED, b, 2, 10, 50, 50, 20);
        HWND f = makeWindow(front, "Front", WS_POPUP | WS_VISIBLE, 0, 200, 200, 100, 100);
        ASSERT_EQ(GetActiveWindow(), f);
        // Queues the press and the release at one screen point before pumping, so each call is one
        // complete click.
        auto click = [](int x, int y) {
            platform::user::RawInput e;
            e.kind = platform::user::RawInput::Kind::Mouse;
            e.pt = POINT{static_cast<int16_t>(x), static_cast<int16_t>(y)};
            e.mouseMessage = WM_LBUTTONDOWN;
            platform::user::UserSystem::current().inject(e);
            e.mouseMessage = WM_LBUTTONUP;
            platform::user::UserSystem::current().inject(e);
            pumpAll();
        };
        // The button starts at (10,10), so screen point (15,12) arrives as client point (5,2).
        click(15, 12);
        EXPECT_EQ(joined(button.log),
                  "button:WM_MOUSEACTIVATE@main button:WM_LBUTTONDOWN(5,2)@main button:WM_LBUTTONUP(5,2)@main");
        EXPECT_EQ(GetActiveWindow(), b) << "a click activates the clicked window's top-level window";
        click(15, 12);
        EXPECT_EQ(button.log.back(), "button:WM_LBUTTONUP(5,2)@main");
        // The log ends with the release, so the entry before it is the second press.
        EXPECT_EQ(button.log[button.log.size() - 2], "button:WM_LBUTTONDBLCLK(5,2)@main")
            << "a second press soon after is a double click for a CS_DBLCLKS class";
        // The point lies inside the disabled child, which covers (10,50) to (60,70). back starts
        // at the screen origin, so its client coordinates equal the screen coordinates.
        click(20, 55);
        EXPECT_TRUE(off.log.empty()) << "a disabled child gets no mouse input";
        EXPECT_EQ(back.log.back(), "back:WM_LBUTTONUP(20,55)@main") << "its parent gets it";
        click(250, 250);
        EXPECT_TRUE(front.log.empty()) << "the activated window came to the top and covers it now";
        EXPECT_EQ(back.log.back(), "back:WM_LBUTTONUP(250,250)@main");
        SetCapture(btn);
        // The point is far outside the button. The captured message is still relative to the
        // button: 390 - 10 gives 380 on both axes.
        click(390, 390);
        EXPECT_EQ(button.log.back(), "button:WM_LBUTTONUP(380,380)@main") << "the capture takes the mouse";
        ReleaseCapture();
        DestroyWindow(b);
        DestroyWindow(f);
        (void)disabled;
    });
}

TEST_F(Input, TheCaptionAndFrameOfAWindowAnswerClicksWithSystemCommands)
{
    m.run("main", [&] {
        registerRecorderClasses();
        Recorder r{"w", {WM_SYSCOMMAND, WM_CLOSE, WM_DESTROY}, {}, {}};
        // The window covers (100,100) to (400,300), which places the points below: y 110 is near
        // its top edge and x 101 is one pixel in from its left edge.
        HWND w = makeWindow(r, "Frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 100, 100, 300, 200);
        // Queues all the clicks before pumping, so with times set to 2 the second press is already
        // waiting when the first one is handled.
        auto clickAt = [](int x, int y, int times) {
            for (int i = 0; i < times; ++i)
                for (UINT message : {WM_LBUTTONDOWN, WM_LBUTTONUP}) {
                    platform::user::RawInput e;
                    e.kind = platform::user::RawInput::Kind::Mouse;
                    e.pt = POINT{static_cast<int16_t>(x), static_cast<int16_t>(y)};
                    e.mouseMessage = message;
                    platform::user::UserSystem::current().inject(e);
                }
            pumpAll();
        };
        clickAt(200, 110, 1);  // the caption
        clickAt(101, 150, 1);  // the left sizing border
        EXPECT_EQ(joined(r.log), "w:WM_SYSCOMMAND(" + std::to_string(SC_MOVE) + ")@main w:WM_SYSCOMMAND(" +
                                     std::to_string(SC_SIZE) + ")@main");
        r.log.clear();
        // The first click asks for the menu with SC_MOUSEMENU. The second turns into SC_CLOSE,
        // whose default handling sends WM_CLOSE and then destroys the window.
        clickAt(110, 110, 2);  // a double click on the system-menu box
        EXPECT_EQ(joined(r.log), "w:WM_SYSCOMMAND(" + std::to_string(SC_MOUSEMENU) + ")@main w:WM_SYSCOMMAND(" +
                                     std::to_string(SC_CLOSE) + ")@main w:WM_CLOSE@main w:WM_DESTROY@main");
        // The double click has already destroyed the window, so this test has no DestroyWindow
        // call.
        EXPECT_FALSE(IsWindow(w));
    });
}

TEST_F(Input, BeepsAreLoggedAndCursorsArePredefined)
{
    m.run("main", [&] {
        MessageBeep(0);
        MessageBeep(static_cast<UINT>(-1));
        MessageBeep(MB_ICONEXCLAMATION);
        HCURSOR arrow = LoadCursor(0, MAKEINTRESOURCE(IDC_ARROW));
        HCURSOR wait = LoadCursor(0, MAKEINTRESOURCE(IDC_WAIT));
        EXPECT_NE(arrow, 0);
        EXPECT_NE(wait, arrow);
        EXPECT_EQ(LoadCursor(0, MAKEINTRESOURCE(1)), 0) << "no such predefined cursor";
        EXPECT_EQ(GetCursor(), arrow);
        // SetCursor returns the cursor it replaces, which is the arrow that was current from the
        // start.
        EXPECT_EQ(SetCursor(wait), arrow);
        EXPECT_EQ(GetCursor(), wait);
        SetCursor(arrow);
    });
    // The event log belongs to the machine, so it can still be read after the task has ended.
    std::vector<std::string> types;
    for (auto& e : m.events().ofKind("beep"))
        types.push_back(e.get("type"));
    // Types are logged as signed decimal numbers: the UINT made from -1 reads "-1", and
    // MB_ICONEXCLAMATION, 0x30, reads "48".
    EXPECT_EQ(types, (std::vector<std::string>{"0", "-1", "48"}));
}

// A press the window never got (a mouse hook discarded it, a filtered peek
// left it in the queue, the activation ate it) is not the first half of a
// double click: the next press soon after at the same place is a plain one.
TEST_F(Input, APressTheWindowNeverGotIsNoFirstHalfOfADoubleClick)
{
    m.run("main", [&] {
        registerRecorderClasses();
        struct Row {
            const char* what;
            // Makes the first press miss the window (or, for the filter, be
            // looked at and left) and returns how to undo that.
            std::function<std::function<void()>(HWND)> missFirst;
            std::string expected;
        };
        // A nonzero result makes the hook discard the mouse message. A negative code must not be
        // acted on, only passed to the next hook.
        auto discardAll = [](int16_t code, WPARAM w, LPARAM l) -> LRESULT {
            return code < 0 ? CallNextHookEx(0, code, w, l) : 1;
        };
        // Shared by the row that sets it and the window handler that returns it. While it is
        // empty, WM_MOUSEACTIVATE gets the default handling.
        std::optional<LRESULT> activationAnswer;
        const Row rows[] = {
            {"a mouse hook discarded it",
             [&](HWND) {
                 // The undo function captures the hook handle by value, because this local is gone
                 // by the time undo runs.
                 HHOOK hook = SetWindowsHookEx(WH_MOUSE, discardAll, 0, GetCurrentTask());
                 return std::function<void()>([hook] { UnhookWindowsHookEx(hook); });
             },
             "w:WM_LBUTTONDOWN w:WM_LBUTTONUP"},
            // The press is the window's after all, once: the second one pairs with it.
            {"a peek for keys only looked at it",
             [&](HWND) {
                 MSG msg;
                 // The key range does not match the waiting press, so the peek returns false and
                 // leaves the press queued for pumpAll.
                 EXPECT_FALSE(PeekMessage(&msg, 0, WM_KEYFIRST, WM_KEYLAST, PM_REMOVE | PM_NOYIELD));
                 return std::function<void()>([] {});
             },
             "w:WM_LBUTTONDOWN w:WM_LBUTTONUP w:WM_LBUTTONDBLCLK w:WM_LBUTTONUP"},
            {"the activation ate it",
             [&](HWND) {
                 // This answer activates the window but drops the press. The release is not
                 // affected, so the expected log of this row begins with a lone WM_LBUTTONUP.
                 activationAnswer = MA_ACTIVATEANDEAT;
                 return std::function<void()>([&] { activationAnswer.reset(); });
             },
             "w:WM_LBUTTONUP w:WM_LBUTTONDOWN w:WM_LBUTTONUP"},
        };
        int column = 0;
        for (const Row& row : rows) {
            Recorder r{"w", {WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK}, {}, {}};
            r.handler = [&](HWND, UINT msg, WPARAM, LPARAM) -> std::optional<LRESULT> {
                if (msg == WM_MOUSEACTIVATE)
                    return activationAnswer;
                return std::nullopt;
            };
            Recorder other{"other", {}, {}, {}};
            HWND w = makeWindow(r, "W", WS_POPUP | WS_VISIBLE, 0, 0, 0, 0, 200, 100, "RecorderDbl");
            // Another window is active, so the press on w activates it.
            HWND front = makeWindow(other, "Other", WS_POPUP | WS_VISIBLE, 0, 0, 300, 300, 50, 50);
            ASSERT_EQ(GetActiveWindow(), front);
            // A place of its own for each row, so no press of the row before
            // (on a window that may have had the same handle) pairs with this one.
            POINT at{static_cast<int16_t>(10 + 20 * column++), 10};
            auto press = [&](UINT message) {
                platform::user::RawInput e;
                e.kind = platform::user::RawInput::Kind::Mouse;
                e.pt = at;
                e.mouseMessage = message;
                platform::user::UserSystem::current().inject(e);
            };
            // The press is queued before missFirst runs, so that the filtered peek has something
            // to look at. The hook still catches it, because it is called when the message is
            // taken from the queue.
            press(WM_LBUTTONDOWN);
            std::function<void()> undo = row.missFirst(w);
            pumpAll();
            press(WM_LBUTTONUP);
            pumpAll();
            // The undo comes only after the first release has been pumped, so the hook discards
            // that release as well and its row logs just the second click.
            undo();
            press(WM_LBUTTONDOWN);
            press(WM_LBUTTONUP);
            pumpAll();
            std::string got;
            // Cuts each entry at its parenthesis, dropping the coordinates that differ from row to
            // row: "w:WM_LBUTTONDOWN(10,10)@main" becomes "w:WM_LBUTTONDOWN".
            for (const std::string& entry : r.log)
                got += (got.empty() ? "" : " ") + entry.substr(0, entry.find('('));
            EXPECT_EQ(got, row.expected) << row.what;
            DestroyWindow(w);
            DestroyWindow(front);
        }
    });
}
