// The key language as SENDKEYS reads it: the list of virtual keys each text
// gives, and the error codes.
#include "core/delivery/keystrokes/key_sequence.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace core::keys;

namespace {

std::vector<uint16_t> keysOf(const KeyList& list)
{
    std::vector<uint16_t> out;
    for (std::size_t i = 0; i < list.size(); ++i)
        out.push_back(list[i]);
    return out;
}

constexpr uint16_t S = kShiftKey, C = kCtrlKey, A = kAltKey;

}  // namespace

TEST(KeyLanguage, TextsGiveTheirKeys)
{
    struct Row {
        const char* text;
        std::vector<uint16_t> keys;
    };
    const Row rows[] = {
        {"abc~", {'A', 'B', 'C', 13}},
        {"%f", {A, 'F', A}},
        {"%", {A, A}},
        {"+(ab)", {S, 'A', 'B', S}},
        {"+A", {S, S, 'A', S, S}},  // the two Shifts toggle each other off
        {"^c", {C, 'C', C}},
        {"{TAB 3}", {9, 9, 9}},
        {"{tab}", {9}},
        {"{Tab 2}x", {9, 9, 'X'}},
        {"{x}", {'X'}},
        {"{}}", {S, 0xDD, S}},  // "}" is Shift and the right bracket key
        {"{~}", {S, 0xC0, S}},  // a tilde in braces is the character, not Enter
        {"{F1}{f16}", {112, 127}},
        {"{BREAK}", {3}},
        {"{ENTER}{ESC}{BS}{DEL}{PGDN}", {13, 27, 8, 46, 34}},
        {"%(fo)", {A, 'F', 'O', A}},
        {"(a(b))c", {'A', 'B', 'C'}},
        {"1 A", {'1', 32, S, 'A', S}},
        {"", {}},
        {"{TAB 3x}", {9, 9, 9}},  // the count is its leading digits
    };
    for (const Row& r : rows) {
        KeyList list;
        EXPECT_EQ(parseKeyText(r.text, list), kKeysPlayed) << r.text;
        EXPECT_EQ(keysOf(list), r.keys) << r.text;
    }
}

TEST(KeyLanguage, ErrorsEndTheParse)
{
    struct Row {
        std::string text;
        SendKeysResult result;
    };
    const Row rows[] = {
        {"{TAB 0}", kBadRepeatCount},
        {"{TAB x}", kBadRepeatCount},
        {"{TAB }", kBadRepeatCount},
        {"{NOSUCHKEY}", kUnknownKeyName},
        {"{F17}", kUnknownKeyName},
        {"{F0}", kUnknownKeyName},
        {"{}", kUnknownKeyName},
        {"{TAB", kBraceNotClosed},
        {"{TAB 3", kBraceNotClosed},
        {"(ab", kGroupNotClosed},
        {"+(a", kGroupNotClosed},
        {"\xE9", kUnknownKeyName},  // no key of the keyboard types it
        {std::string(2048, 'a'), kKeysPlayed},
        {std::string(2049, 'a'), kTooManyKeys},
        {std::string(2045, 'a') + "A", kKeysPlayed},  // a capital takes three entries
        {std::string(2046, 'a') + "A", kTooManyKeys},
        {"{a 2048}", kKeysPlayed},
        {"{a 2049}", kTooManyKeys},
        {"{a 99999999999999999999}", kTooManyKeys},
        // Nesting deeper than any stack: an answer, not a crash.
        {std::string(400000, '('), kGroupNotClosed},
        {std::string(400000, '+'), kTooManyKeys},
        {std::string(400000, '^') + "(", kTooManyKeys},
    };
    for (const Row& r : rows) {
        KeyList list;
        EXPECT_EQ(parseKeyText(r.text.c_str(), list), r.result) << r.text.substr(0, 40);
    }
}

TEST(KeyLanguage, DeepNestingKeepsItsMeaning)
{
    KeyList list;
    ASSERT_EQ(parseKeyText((std::string(300000, '(') + "a" + std::string(300000, ')')).c_str(), list), kKeysPlayed);
    EXPECT_EQ(keysOf(list), std::vector<uint16_t>{'A'});
    ASSERT_EQ(parseKeyText((std::string(1000, '%') + "(" + std::string(1000, '(') + ")").c_str(), list),
              kGroupNotClosed);
    ASSERT_EQ(parseKeyText((std::string(1000, '(') + "+" + std::string(1000, ')')).c_str(), list), kKeysPlayed);
    EXPECT_EQ(keysOf(list), (std::vector<uint16_t>{S, S}));
}

TEST(KeyLanguage, ANewTextEmptiesTheListFirst)
{
    KeyList list;
    ASSERT_EQ(parseKeyText("abc", list), kKeysPlayed);
    ASSERT_EQ(parseKeyText("{TAB", list), kBraceNotClosed);
    EXPECT_TRUE(keysOf(list).empty());
    ASSERT_EQ(parseKeyText(nullptr, list), kKeysPlayed);
    EXPECT_TRUE(keysOf(list).empty());
}
