/*
 * Checks who may open, fill, read and close the clipboard, and who owns the memory put on it.
 * Tasks started by main play the competing program and the writer, and main yields to let them
 * run. Text goes in as a global block made by textBlock and comes back through clipboardText,
 * which needs the clipboard open. The machine's live counts show when blocks are handed over,
 * replaced and freed.
 */
#include "platform/kernel/kernel.h"
#include "platform/user/leftovers.h"
#include "platform/user/tests/user_test_support.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace usertest;
using platform::Counted;
using platform::Machine;

namespace {

class Clipboard : public ::testing::Test {
protected:
    void TearDown() override { EXPECT_EQ(platform::user::leftovers(m), ""); }
    Machine m;
};

// The caller owns the returned block until SetClipboardData takes it over. The size has one byte
// more than the text for the terminating zero.
HGLOBAL textBlock(const char* text)
{
    HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, static_cast<DWORD>(std::strlen(text) + 1));
    std::strcpy(static_cast<char*>(GlobalLock(h)), text);
    GlobalUnlock(h);
    return h;
}

std::string clipboardText()
{
    HGLOBAL h = GetClipboardData(CF_TEXT);
    if (!h)
        return "<none>";
    std::string text = static_cast<const char*>(GlobalLock(h));
    GlobalUnlock(h);
    return text;
}

}  // namespace

TEST_F(Clipboard, ASecondOpenerIsRefusedUntilTheFirstCloses)
{
    m.run("main", [&] {
        registerRecorderClasses();
        Recorder r{"r", {}, {}, {}};
        HWND first = makeWindow(r, "First", WS_POPUP);
        HWND second = makeWindow(r, "Second", WS_POPUP);
        ASSERT_TRUE(OpenClipboard(first));
        EXPECT_FALSE(OpenClipboard(second)) << "another window has it open";
        // Opening twice does not nest: the single CloseClipboard below closes it, and the next one
        // fails.
        EXPECT_TRUE(OpenClipboard(first)) << "the opener itself may open it again";
        EXPECT_EQ(GetOpenClipboardWindow(), first);
        // Starts as true so that the check below also fails if the other task never ran.
        bool otherTaskOpened = true;
        m.startTask("other", [&] {
            otherTaskOpened = OpenClipboard(0);
            EXPECT_FALSE(CloseClipboard()) << "only the opener closes it";
        });
        Yield();
        EXPECT_FALSE(otherTaskOpened);
        EXPECT_TRUE(CloseClipboard());
        EXPECT_FALSE(CloseClipboard()) << "it is no longer open";
        EXPECT_TRUE(OpenClipboard(second));
        EXPECT_TRUE(CloseClipboard());
        DestroyWindow(first);
        DestroyWindow(second);
    });
}

TEST_F(Clipboard, SetClipboardDataTakesTheBlockOverAndItOutlivesItsTask)
{
    m.run("main", [&] {
        registerRecorderClasses();
        Recorder r{"owner", {WM_DESTROYCLIPBOARD}, {}, {}};
        HGLOBAL given = 0;
        m.startTask("writer", [&] {
            HWND w = makeWindow(r, "Writer", WS_POPUP);
            ASSERT_TRUE(OpenClipboard(w));
            // Emptying is what makes w, the window that opened the clipboard, its owner.
            ASSERT_TRUE(EmptyClipboard());
            EXPECT_EQ(GetClipboardOwner(), w);
            given = textBlock("screen one");
            EXPECT_NE(SetClipboardData(CF_TEXT, given), 0);
            EXPECT_EQ(GlobalSize(given), 0u) << "the caller's block now belongs to the clipboard";
            EXPECT_EQ(clipboardText(), "screen one");
            CloseClipboard();
            DestroyWindow(w);
        });
        // The writer must be gone before the checks below, which show that its text survives it.
        while (m.scheduler().tasks().size() > 1)
            Yield();
        EXPECT_EQ(m.accounting().live(Counted::Clipboard), 1);
        EXPECT_EQ(GetClipboardData(CF_TEXT), 0) << "reading needs the clipboard open";
        ASSERT_TRUE(OpenClipboard(0));
        EXPECT_TRUE(IsClipboardFormatAvailable(CF_TEXT));
        EXPECT_EQ(clipboardText(), "screen one") << "the text outlives the task that put it there";
        EXPECT_EQ(GetClipboardData(CF_BITMAP), 0);
        EXPECT_EQ(EnumClipboardFormats(0), CF_TEXT);
        // Enumeration continues from the format passed in, so 0 after CF_TEXT marks the end of the
        // list.
        EXPECT_EQ(EnumClipboardFormats(CF_TEXT), 0u);
        // Set without emptying first. The old block is replaced, so the live count stays at 1.
        SetClipboardData(CF_TEXT, textBlock("screen two"));
        EXPECT_EQ(clipboardText(), "screen two") << "a format set again replaces its block";
        EXPECT_EQ(m.accounting().live(Counted::Clipboard), 1);
        EXPECT_TRUE(EmptyClipboard());
        EXPECT_EQ(m.accounting().live(Counted::Clipboard), 0);
        EXPECT_EQ(m.accounting().live(Counted::Global), 0) << "emptying frees the blocks";
        EXPECT_EQ(CountClipboardFormats(), 0);
        CloseClipboard();
        EXPECT_EQ(SetClipboardData(CF_TEXT, given), 0) << "not open";
    });
}
