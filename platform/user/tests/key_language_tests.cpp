/*
 * Checks two ways of turning a string into key strokes. parseKeys reads a notation with signs for
 * held keys, parentheses for groups and braces for named keys, and throws KeyLanguageError on a
 * mistake; strokesForText types each character as it stands. render turns the resulting strokes
 * into one readable line, so that the tests can compare plain strings.
 */
#include "platform/user/key_language.h"
#include "platform/user/winuser_constants.h"

#include <gtest/gtest.h>

using platform::user::KeyLanguageError;
using platform::user::parseKeys;
using platform::user::strokesForText;

namespace {

// Strokes as "S+ A+ A- S-": the key's letter, or a name for the others.
std::string render(const std::vector<platform::user::KeyStroke>& strokes)
{
    std::string out;
    for (auto& k : strokes) {
        std::string name;
        // A stroke with virtual key 0 stands for a bare character, so the character itself is
        // shown in quotes.
        if (k.vk == 0)
            name = std::string("'") + k.character + "'";
        else if (k.vk == VK_SHIFT)
            name = "Shift";
        else if (k.vk == VK_CONTROL)
            name = "Ctrl";
        else if (k.vk == VK_MENU)
            name = "Alt";
        else if (k.vk == VK_RETURN)
            name = "Enter";
        else if (k.vk == VK_TAB)
            name = "Tab";
        else if (k.vk >= VK_F1 && k.vk <= VK_F16)
            name = "F" + std::to_string(k.vk - VK_F1 + 1);
        else if ((k.vk >= 'A' && k.vk <= 'Z') || (k.vk >= '0' && k.vk <= '9'))
            name = std::string(1, static_cast<char>(k.vk));
        else
            name = "#" + std::to_string(k.vk);
        // The suffix tells press from release: "+" is down and "-" is up.
        out += (out.empty() ? "" : " ") + name + (k.up ? "-" : "+");
    }
    return out;
}

}  // namespace

TEST(KeyLanguage, ItemsBecomeKeyStrokes)
{
    struct Row {
        const char* keys;
        const char* strokes;
    };
    // A capital letter brings its own Shift, and "+A" still presses Shift only once. A modifier in
    // front of a group stays down until the group ends, and one with nothing after it is pressed
    // and released alone. In "{}}" the second brace is the key's name.
    const Row rows[] = {
        {"ab~", "A+ A- B+ B- Enter+ Enter-"},
        {"%f", "Alt+ F+ F- Alt-"},
        {"%", "Alt+ Alt-"},
        {"+(ab)", "Shift+ A+ A- B+ B- Shift-"},
        {"+A", "Shift+ A+ A- Shift-"},
        {"A", "Shift+ A+ A- Shift-"},
        {"^c", "Ctrl+ C+ C- Ctrl-"},
        {"{TAB 3}", "Tab+ Tab- Tab+ Tab- Tab+ Tab-"},
        {"{tab}", "Tab+ Tab-"},
        {"{x}", "X+ X-"},
        {"{}}", "Shift+ #221+ #221- Shift-"},
        {"{F5}", "F5+ F5-"},
        {"", ""},
    };
    for (const Row& r : rows)
        EXPECT_EQ(render(parseKeys(r.keys)), r.strokes) << "keys \"" << r.keys << "\"";
}

TEST(KeyLanguage, MistakesAreNamed)
{
    struct Row {
        const char* keys;
        const char* message;
    };
    // Positions count from 1: the open parenthesis in "+(a" is the second character and the
    // closing one in "(+)" is the third.
    const Row rows[] = {
        {"{TAB 0}", "repeat count \"0\" is not a number above 0"},
        {"{TAB x}", "repeat count \"x\" is not a number above 0"},
        {"{NOSUCHKEY}", "unknown key name \"NOSUCHKEY\""},
        {"{TAB", "\"{\" without its \"}\""},
        {"(ab", "\"(\" without its \")\""},
        {"a)", "\")\" without its \"(\""},
        {"+(a", "\"(\" without its \")\" at position 2"},
        {"(+)", "\")\" without its \"(\" at position 3"},
    };
    for (const Row& r : rows) {
        try {
            parseKeys(r.keys);
            // Reached only when parseKeys did not throw, which is a failure for every row here.
            ADD_FAILURE() << "keys \"" << r.keys << "\" parsed";
        } catch (const KeyLanguageError& e) {
            // Searches for the text instead of comparing it whole, so a row may leave out the
            // position.
            EXPECT_NE(std::string(e.what()).find(r.message), std::string::npos)
                << "keys \"" << r.keys << "\": expected " << r.message << ", got " << e.what();
        }
    }
}

TEST(KeyLanguage, DeepNestingIsReadWithoutExhaustingTheStack)
{
    // Each of the 40000 signs gives one press and one release, 80000 strokes in all.
    std::string plusses(40000, '+');
    EXPECT_EQ(parseKeys(plusses).size(), 2u * plusses.size()) << "each Shift pressed and released";
    // A parser that called itself once per parenthesis would need 200000 nested calls for this
    // string. The two malformed strings below must end in the normal exception even at that kind
    // of depth.
    std::string deep = std::string(200000, '(') + "+{x}" + std::string(200000, ')');
    EXPECT_EQ(render(parseKeys(deep)), "Shift+ X+ X- Shift-");
    EXPECT_THROW(parseKeys(std::string(400000, '(')), KeyLanguageError);
    EXPECT_THROW(parseKeys(std::string(400000, '%') + ")"), KeyLanguageError);
}

TEST(KeyLanguage, TextIsTypedLiterally)
{
    // Here "+" is a character to type, Shift with key 187, and not a modifier. The pair "\r\n"
    // gives a single Enter.
    EXPECT_EQ(render(strokesForText("a+B\r\n")), "A+ A- Shift+ #187+ #187- Shift- Shift+ B+ B- Shift- Enter+ Enter-");
    // Such a character is one stroke without a matching release.
    EXPECT_EQ(render(strokesForText("\xAE")), "'\xAE'+") << "a character no key gives is typed as itself";
}
