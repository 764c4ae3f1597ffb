// SENDKEYS and POSTVIRTUALKEYEVENT called as a macro calls them: the keys
// reach the active window through the system's input, as if typed.
#include "core/delivery/keystrokes/key_sequence.h"
#include "core/session/tests/quira_vk_test_machine.h"
#include "platform/user/hook_api.h"
#include "platform/user/input_api.h"
#include "platform/user/message_api.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using namespace core;
using namespace core::tests;
using platform::user::DialogSteps;
using platform::user::ScriptedUser;

namespace {

using SendKeysProc = int16_t (*)(const char*);
using PostKeyProc = void (*)(int16_t, int16_t);

// What the typing window received: "v65" a key-down, "^65" a key-up, "*"
// before either a system key message, 'c' a character; and each key
// message's scan code.
struct Typed {
    std::string keys;
    std::string text;
    std::vector<unsigned> scanCodes;
    std::function<void(UINT, WPARAM)> onKey;  // runs inside the window's handler
};

// The window's extra bytes are zero until makeTypingWindow stores the pointer, so this returns
// null for messages sent while the window is being created.
Typed* typedInto(HWND window) { return reinterpret_cast<Typed*>(GetWindowLong(window, 0)); }

LRESULT typingProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    Typed* t = typedInto(window);
    switch (message) {
    case WM_KEYDOWN:
    case WM_KEYUP:
    case WM_SYSKEYDOWN:
    case WM_SYSKEYUP: {
        const bool system = message == WM_SYSKEYDOWN || message == WM_SYSKEYUP;
        const bool up = message == WM_KEYUP || message == WM_SYSKEYUP;
        if (!t->keys.empty())
            t->keys += ' ';
        t->keys += std::string(system ? "*" : "") + (up ? "^" : "v") + std::to_string(wParam);
        t->scanCodes.push_back(static_cast<unsigned>((lParam >> 16) & 0xFF));
        if (t->onKey)
            t->onKey(message, wParam);
        return 0;  // no menu mode for Alt: the test window has no menu
    }
    case WM_CHAR: t->text += static_cast<char>(wParam); return 0;
    default: return DefWindowProc(window, message, wParam, lParam);
    }
}

HWND makeTypingWindow(Typed& typed)
{
    static constexpr const char kClass[] = "TestTyping";
    WNDCLASS wc{};
    // Registering the same class name twice fails, so only the first window of the process
    // registers it and later ones find it.
    if (!GetClassInfo(0, kClass, &wc)) {
        wc.lpfnWndProc = &typingProc;
        wc.cbWndExtra = sizeof(Typed*);  // the window's record
        wc.lpszClassName = kClass;
        RegisterClass(&wc);
    }
    HWND w = CreateWindow(kClass, "Typing", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 10, 10, 300, 200, 0, 0, 0, nullptr);
    // The window keeps a bare pointer, so `typed` has to outlive it; the tests declare the record
    // outside the run and destroy the window inside it.
    SetWindowLong(w, 0, reinterpret_cast<LONG_PTR>(&typed));
    SetActiveWindow(w);
    // Keyboard input goes to the window with the focus, so without this step the played keys would
    // not reach typingProc.
    SetFocus(w);
    return w;
}

// What the macro's queue holds, as its message loop would take it.
void dispatchQueued()
{
    MSG msg;
    // PeekMessage returns false on an empty queue, which ends the loop where GetMessage would
    // wait. TranslateMessage posts WM_CHAR back to the same queue, so the characters are collected
    // by later turns of this loop.
    while (PeekMessage(&msg, 0, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
}

}  // namespace

TEST(SendKeys, KeysReachTheActiveWindowAsTyped)
{
    struct Row {
        const char* keys;
        const char* received;
        const char* text;
    };
    // "+(ab)" holds Shift across the group and gives "AB", while "+A" releases Shift before key 65
    // goes down and gives "a". Keys pressed under Alt produce no WM_CHAR, so the text of "%f"
    // stays empty.
    const Row rows[] = {
        {"abc~", "v65 ^65 v66 ^66 v67 ^67 v13 ^13", "abc\r"},
        {"%f", "*v18 *v70 *^70 ^18", ""},
        {"%", "*v18 *^18", ""},
        {"+(ab)", "v16 v65 ^65 v66 ^66 ^16", "AB"},
        {"+A", "v16 ^16 v65 ^65 v16 ^16", "a"},
        {"{TAB 3}", "v9 ^9 v9 ^9 v9 ^9", "\t\t\t"},
        {"{}}", "v16 v221 ^221 ^16", "}"},
    };
    for (const Row& r : rows) {
        // A fresh machine and record for each row keep a held key or earlier text from reaching
        // the next row.
        QuiraVkMachine m;
        Typed typed;
        int16_t result = -1;
        m.run([&](const LoadedLibrary& lib) {
            const HWND window = makeTypingWindow(typed);
            // No dispatchQueued follows, so a row passes only when SENDKEYS has delivered its keys
            // before it returns.
            result = lib.proc<SendKeysProc>("SENDKEYS")(r.keys);
            DestroyWindow(window);
        });
        EXPECT_EQ(result, keys::kKeysPlayed) << r.keys;
        EXPECT_EQ(typed.keys, r.received) << r.keys;
        EXPECT_EQ(typed.text, r.text) << r.keys;
        EXPECT_EQ(m.resources()["hook"], 0) << r.keys;
    }
}

TEST(SendKeys, EachKeyCarriesItsScanCode)
{
    QuiraVkMachine m;
    Typed typed;
    m.run([&](const LoadedLibrary& lib) {
        const HWND window = makeTypingWindow(typed);
        EXPECT_EQ(lib.proc<SendKeysProc>("SENDKEYS")("q{F1}"), keys::kKeysPlayed);
        DestroyWindow(window);
    });
    // Each key appears twice, once for its down and once for its up: Q, Q, then F1 (112) twice.
    const std::vector<unsigned> expected = {MapVirtualKey('Q', 0), MapVirtualKey('Q', 0), MapVirtualKey(112, 0),
                                            MapVirtualKey(112, 0)};
    EXPECT_EQ(typed.scanCodes, expected);
    // MapVirtualKey answers 0 for a key it cannot translate, so without this check two missing
    // scan codes would pass as equal.
    EXPECT_NE(expected[0], 0u);
}

TEST(SendKeys, ParseErrorsPlayNothing)
{
    QuiraVkMachine m;
    Typed typed;
    m.run([&](const LoadedLibrary& lib) {
        const HWND window = makeTypingWindow(typed);
        const auto sendKeys = lib.proc<SendKeysProc>("SENDKEYS");
        // The valid "ab" in front shows that the whole text is parsed before playback starts;
        // playing while parsing would leave "v65 ^65 v66 ^66" in the record.
        EXPECT_EQ(sendKeys("ab{TAB 0}"), keys::kBadRepeatCount);
        EXPECT_EQ(sendKeys("ab{NOPE}"), keys::kUnknownKeyName);
        EXPECT_EQ(sendKeys("ab{TAB"), keys::kBraceNotClosed);
        EXPECT_EQ(sendKeys("(ab"), keys::kGroupNotClosed);
        EXPECT_EQ(sendKeys(""), keys::kKeysPlayed);
        EXPECT_EQ(sendKeys(nullptr), keys::kKeysPlayed);
        // Empties the queue before the window goes, so that a key wrongly left there would be
        // recorded and fail the test.
        dispatchQueued();
        DestroyWindow(window);
    });
    EXPECT_EQ(typed.keys, "");
    EXPECT_EQ(m.resources()["hook"], 0);
}

TEST(SendKeys, ACallFromInsideAPlaybackIsRefused)
{
    QuiraVkMachine m;
    Typed typed;
    int16_t inner = -1;
    m.run([&](const LoadedLibrary& lib) {
        const auto sendKeys = lib.proc<SendKeysProc>("SENDKEYS");
        typed.onKey = [&](UINT message, WPARAM) {
            // The -1 test limits the nested call to the first key-down, A, so the outer playback
            // still has keys left to deliver when it is refused.
            if (message == WM_KEYDOWN && inner == -1)
                inner = sendKeys("xyz");
        };
        const HWND window = makeTypingWindow(typed);
        EXPECT_EQ(sendKeys("ab"), keys::kKeysPlayed);
        DestroyWindow(window);
    });
    EXPECT_EQ(inner, keys::kPlaybackNotInstalled);
    // The outer keys arrive complete and no x, y or z (88 to 90) is among them: the refused call
    // leaves the running playback untouched.
    EXPECT_EQ(typed.keys, "v65 ^65 v66 ^66");
}

TEST(SendKeys, ASystemModalBoxEndsThePlaybackEarly)
{
    QuiraVkMachine m;
    Typed typed;
    int16_t result = -1;
    std::string boxText;
    m.run([&](const LoadedLibrary& lib) {
        // The answer is scripted before any key is sent, because MessageBox does not return until
        // its box has been answered.
        m.user([&](ScriptedUser&, DialogSteps& steps) { boxText = steps.answerMessageBox("OK").text; });
        typed.onKey = [&](UINT message, WPARAM key) {
            if (message == WM_KEYUP && key == 'A')
                MessageBox(0, "Stop", "System", MB_OK | MB_SYSTEMMODAL);
        };
        const HWND window = makeTypingWindow(typed);
        result = lib.proc<SendKeysProc>("SENDKEYS")("abcdef");
        m.finishUsers();
        DestroyWindow(window);
    });
    // The keys b to f never arrive, yet the call still reports success: an interrupted playback is
    // not an error to the macro.
    EXPECT_EQ(result, keys::kKeysPlayed);
    EXPECT_EQ(boxText, "Stop");
    EXPECT_EQ(typed.keys, "v65 ^65");
    EXPECT_EQ(m.resources()["hook"], 0);
}

TEST(PostVirtualKeyEvent, InjectsOneKeyEventWithItsScanCode)
{
    QuiraVkMachine m;
    Typed typed;
    m.run([&](const LoadedLibrary& lib) {
        const HWND window = makeTypingWindow(typed);
        const auto post = lib.proc<PostKeyProc>("POSTVIRTUALKEYEVENT");
        post('K', 0);
        post('K', 1);
        post(static_cast<int16_t>(0x1100 | 'L'), 0);  // only the low byte is the key
        // Any non-zero second argument means key-up, so 7 releases L just as 1 released K.
        post('L', 7);
        // Unlike the SENDKEYS tests, this one has to run the message loop itself before the
        // injected events show up in the record.
        dispatchQueued();
        DestroyWindow(window);
    });
    EXPECT_EQ(typed.keys, "v75 ^75 v76 ^76");
    EXPECT_EQ(typed.text, "kl");
    EXPECT_EQ(typed.scanCodes.front(), MapVirtualKey('K', 0));
}
