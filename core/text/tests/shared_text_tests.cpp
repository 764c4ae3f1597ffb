// Session texts in shareable global blocks: their shape, their release, and
// a failed allocation that leaves nothing behind.
#include "core/text/shared_text.h"
#include "core/session/tests/core_test_machine.h"

#include <gtest/gtest.h>

using namespace core;
using platform::Counted;

namespace {

constexpr HGLOBAL kMarkerHandle = 0x7777;
char kMarkerText[] = "marker";

}  // namespace

TEST(SharedText, IsALockedShareableBlockSizedToTheText)
{
    tests::CoreTestMachine m(tests::Configuration::None);
    m.run([&](HINSTANCE) {
        const int before = m.machine.accounting().live(Counted::Global);
        HGLOBAL handle = 0;
        char* text = nullptr;
        ASSERT_TRUE(makeSharedText(handle, text, "1 NVR 10"));
        ASSERT_NE(handle, 0);
        ASSERT_NE(text, nullptr);
        EXPECT_STREQ(text, "1 NVR 10");
        EXPECT_EQ(GlobalSize(handle), 9u);
        EXPECT_EQ(GlobalFlags(handle), GMEM_SHARE | 1u) << "shareable, locked once";
        EXPECT_EQ(GlobalHandle(text), handle);
        EXPECT_EQ(m.machine.accounting().live(Counted::Global), before + 1);

        freeSharedText(handle, text);
        EXPECT_EQ(handle, 0);
        EXPECT_EQ(text, nullptr);
        EXPECT_EQ(m.machine.accounting().live(Counted::Global), before);
        freeSharedText(handle, text);  // nothing left to free
        EXPECT_EQ(m.machine.accounting().live(Counted::Global), before);
    });
}

TEST(SharedText, ANullTextIsAnEmptyBlock)
{
    tests::CoreTestMachine m(tests::Configuration::None);
    m.run([&](HINSTANCE) {
        HGLOBAL handle = 0;
        char* text = nullptr;
        ASSERT_TRUE(makeSharedText(handle, text, nullptr));
        EXPECT_STREQ(text, "");
        EXPECT_EQ(GlobalSize(handle), 1u);
        freeSharedText(handle, text);
    });
}

TEST(SharedText, AFailedAllocationMakesNoBlockAndLeavesTheOutputsAlone)
{
    tests::CoreTestMachine m(tests::Configuration::None);
    m.run([&](HINSTANCE) {
        const int before = m.machine.accounting().live(Counted::Global);
        HGLOBAL handle = kMarkerHandle;
        char* text = kMarkerText;
        m.machine.faults().failGlobalAllocation(1);
        EXPECT_FALSE(makeSharedText(handle, text, "client"));
        EXPECT_EQ(handle, kMarkerHandle);
        EXPECT_EQ(text, kMarkerText);
        EXPECT_EQ(m.machine.accounting().live(Counted::Global), before);
    });
}

TEST(SharedText, TheOwningObjectFreesOnReplaceAndOnItsEnd)
{
    tests::CoreTestMachine m(tests::Configuration::None);
    m.run([&](HINSTANCE) {
        const int before = m.machine.accounting().live(Counted::Global);
        {
            SharedText request;
            EXPECT_FALSE(request.exists());
            ASSERT_TRUE(request.replace("first"));
            ASSERT_TRUE(request.replace("second text"));
            EXPECT_STREQ(request.text(), "second text");
            EXPECT_EQ(m.machine.accounting().live(Counted::Global), before + 1) << "the first block is gone";

            ASSERT_TRUE(request.replace(request.text() + 7));  // a piece of its own text
            EXPECT_STREQ(request.text(), "text");

            SharedText moved = std::move(request);
            EXPECT_FALSE(request.exists());
            EXPECT_STREQ(moved.text(), "text");
            EXPECT_EQ(m.machine.accounting().live(Counted::Global), before + 1);

            m.machine.faults().failGlobalAllocation(1);
            EXPECT_FALSE(moved.replace("third"));
            EXPECT_FALSE(moved.exists()) << "the old text was freed first";
            EXPECT_EQ(m.machine.accounting().live(Counted::Global), before);
            ASSERT_TRUE(moved.replace("fourth"));
        }
        EXPECT_EQ(m.machine.accounting().live(Counted::Global), before);
    });
}
