// The shared library's macro variables as a library outside the word
// processor sets them: name and text in the two-byte form, a locked symbol,
// the value set through the record's value field.
#include "standins/shwin20/shwin20.h"

#include "platform/kernel/kernel.h"
#include "platform/kernel/machine.h"

#include <gtest/gtest.h>

#include <vector>

using namespace standin::shwin20;

namespace {

std::vector<uint16_t> twoByte(const char* ansi)
{
    std::vector<uint16_t> out(std::char_traits<char>::length(ansi) + 1);
    W6azTowz(ansi, out.data());
    return out;
}

template <typename Body>
void withLibrary(Body body)
{
    platform::Machine m;
    platform::install(m, platform::kernelManifest().append(shwin20Manifest()));
    m.run("macro", [&] {
        HINSTANCE lib = LoadLibrary("SHWIN20.DLL");
        ASSERT_GE(lib, 32);
        body();
        FreeLibrary(lib);
    });
}

}  // namespace

TEST(Shwin20, TextsTakeTwoBytesACharacter)
{
    withLibrary([] {
        EXPECT_EQ(twoByte("Ab~"), (std::vector<uint16_t>{'A', 'b', '~', 0}));
        EXPECT_EQ(twoByte(""), (std::vector<uint16_t>{0}));
        std::vector<uint16_t> high(2);
        W6azTowz("\xE9", high.data());
        EXPECT_EQ(high[0], 0xE9);  // a code above 127 stays itself, not a negative unit
    });
}

TEST(Shwin20, AVariableIsSetThroughItsLockedRecord)
{
    withLibrary([] {
        auto name = twoByte("WPTmpVar1");
        auto text = twoByte("Smith v. Jones");
        auto* record = static_cast<SymbolRecord*>(WmacSymbolGet(0, 3, name.data()));
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(record->locks, 1);
        EXPECT_EQ(WmacValueStringInit(text.data(), static_cast<int16_t>(2 * text.size()), &record->valueField), 1);
        EXPECT_EQ(WmacSymbolUnlock(0, 3, record), 1);
        EXPECT_STREQ(WmacVariableText("wptmpvar1"), "Smith v. Jones");  // names without regard to case
        // The same name finds the same variable; a new value replaces the old.
        EXPECT_EQ(WmacSymbolGet(0, 3, name.data()), record);
        auto empty = twoByte("");
        EXPECT_EQ(WmacValueStringInit(empty.data(), 2, &record->valueField), 1);
        EXPECT_STREQ(WmacVariableText("WPTmpVar1"), "");
        WmacSymbolUnlock(0, 3, record);
    });
}

TEST(Shwin20, BadCallsChangeNothing)
{
    withLibrary([] {
        auto name = twoByte("WPTmpVar2");
        auto text = twoByte("kept");
        auto* record = static_cast<SymbolRecord*>(WmacSymbolGet(0, 3, name.data()));
        ASSERT_NE(record, nullptr);
        ASSERT_EQ(WmacValueStringInit(text.data(), 10, &record->valueField), 1);
        WmacSymbolUnlock(0, 3, record);
        // Unlocked, the record takes no value; nor does an address that is
        // no record's value field, a null text or an odd length.
        auto other = twoByte("lost");
        EXPECT_EQ(WmacValueStringInit(other.data(), 10, &record->valueField), 0);
        EXPECT_EQ(WmacValueStringInit(other.data(), 10, record), 0);
        record = static_cast<SymbolRecord*>(WmacSymbolGet(0, 3, name.data()));
        EXPECT_EQ(WmacValueStringInit(nullptr, 10, &record->valueField), 0);
        EXPECT_EQ(WmacValueStringInit(other.data(), 7, &record->valueField), 0);
        EXPECT_STREQ(WmacVariableText("WPTmpVar2"), "kept");
        EXPECT_EQ(WmacSymbolUnlock(0, 3, nullptr), 0);
        EXPECT_EQ(WmacSymbolGet(0, 3, nullptr), nullptr);
        EXPECT_EQ(WmacVariableText("NeverSet"), nullptr);
        WmacSymbolUnlock(0, 3, record);
    });
}
