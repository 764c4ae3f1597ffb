/*
 * Checks the conversion between UTF-8 and the machine's ANSI text, then the bridge that carries
 * text from one clipboard to the other. The helpers play a program on the machine through the
 * ordinary clipboard calls, so the bridge test uses them inside a task. Its steps share one bridge
 * and one clipboard, and what each step expects depends on what was carried before it.
 */
#include "host/desktop/clipboard_bridge.h"

#include "platform/kernel/global_memory.h"
#include "platform/kernel/kernel.h"
#include "platform/kernel/machine.h"
#include "platform/user/clipboard_api.h"

#include <gtest/gtest.h>

#include <cstring>

using host::ClipboardBridge;

namespace {

// What a program puts on the machine's clipboard, or finds there.
void programPuts(const std::string& text)
{
    ASSERT_TRUE(OpenClipboard(0));
    // One byte more than the text, for the terminating NUL that CF_TEXT needs.
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_DDESHARE, static_cast<DWORD>(text.size() + 1));
    std::memcpy(GlobalLock(block), text.c_str(), text.size() + 1);
    GlobalUnlock(block);
    EmptyClipboard();
    // The clipboard owns the block from here on, so nothing here frees it.
    SetClipboardData(CF_TEXT, block);
    CloseClipboard();
}

// An empty result can mean no text, an empty text or a clipboard that would not open.
std::string programFinds()
{
    std::string text;
    if (OpenClipboard(0)) {
        if (HANDLE data = GetClipboardData(CF_TEXT)) {
            text = static_cast<const char*>(GlobalLock(data));
            GlobalUnlock(data);
        }
        CloseClipboard();
    }
    return text;
}

}  // namespace

TEST(ClipboardBridge, TextCrossesBetweenThePersonsCharactersAndTheMachines)
{
    struct Row {
        std::string utf8, ansi;
    };
    const Row rows[] = {
        {"214 ARD 771", "214 ARD 771"},
        {"Lindqvist v. Marrow\nCosts follow.\n", "Lindqvist v. Marrow\r\nCosts follow.\r\n"},
        {"Caf\xC3\xA9 \xE2\x82\xAC"
         "5 \xE2\x80\x9Cquoted\xE2\x80\x9D",
         "Caf\xE9 \x80"
         "5 \x93quoted\x94"},
        {"\xE2\x98\x83 snow", "? snow"},  // no such character in the machine's set
    };
    for (const Row& r : rows) {
        EXPECT_EQ(host::ansiFromUtf8(r.utf8), r.ansi) << r.utf8;
        // A '?' stands for a lost character and cannot be turned back, so the snowman row is
        // checked one way only.
        if (r.ansi.find('?') == std::string::npos) {
            EXPECT_EQ(host::utf8FromAnsi(r.ansi), r.utf8) << r.utf8;
        }
    }
    EXPECT_EQ(host::ansiFromUtf8("a\r\nb\xC3"), "a\r\nb?") << "CR LF kept once; a cut-off character is ?";
}

TEST(ClipboardBridge, OnlyAChangeOnOneSideIsCarriedOver)
{
    platform::Machine m;
    m.run("desktop", [&] {
        ClipboardBridge bridge(m);
        ASSERT_TRUE(bridge.fromPerson("1 ARD 1\n"));
        EXPECT_EQ(programFinds(), "1 ARD 1\r\n");
        EXPECT_EQ(bridge.forPerson(), std::nullopt) << "the person's own text does not come back";

        programPuts("Marrow v. Lindqvist, 215 ARD 12\r\n");
        EXPECT_EQ(bridge.forPerson(), std::optional<std::string>("Marrow v. Lindqvist, 215 ARD 12\n"));
        EXPECT_EQ(bridge.forPerson(), std::nullopt) << "carried once";

        programPuts("the machine's screen");
        // This is the text forPerson() last handed out, so it counts as unchanged and the
        // machine's newer text stays.
        EXPECT_TRUE(bridge.fromPerson("Marrow v. Lindqvist, 215 ARD 12\n"));
        EXPECT_EQ(programFinds(), "the machine's screen")
            << "the person's clipboard did not change: nothing overwritten";
        EXPECT_TRUE(bridge.fromPerson("new text"));
        EXPECT_EQ(programFinds(), "new text");
        ASSERT_TRUE(OpenClipboard(0));
        EmptyClipboard();
        CloseClipboard();
    });
}
