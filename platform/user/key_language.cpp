#include "platform/user/key_language.h"

#include "platform/user/keyboard_layout.h"
#include "platform/user/window_table.h"
#include "platform/user/winuser_constants.h"

#include <cctype>
#include <map>

namespace platform::user {

namespace {

void press(std::vector<KeyStroke>& out, BYTE vk)
{
    out.push_back({vk, false, 0});
    out.push_back({vk, true, 0});
}

// shiftHeld says the caller already holds Shift, so no second press and release is added; that
// release would let go of the held key too early. In "+(AB)" Shift goes down once, A and B are
// pressed, and Shift comes up at the end.
void typeCharacter(std::vector<KeyStroke>& out, char c, bool shiftHeld)
{
    WORD scan = vkKeyScan(c);
    if (scan == 0xFFFF) {
        // The character travels without a key, as one stroke with no release.
        out.push_back({0, false, c});
        return;
    }
    BYTE vk = static_cast<BYTE>(scan & 0xFF);
    bool shift = (scan & 0x100) && !shiftHeld;
    bool ctrl = (scan & 0x200) != 0;
    if (shift)
        out.push_back({VK_SHIFT, false, 0});
    if (ctrl)
        out.push_back({VK_CONTROL, false, 0});
    press(out, vk);
    // Modifiers come up in the reverse of the order they went down.
    if (ctrl)
        out.push_back({VK_CONTROL, true, 0});
    if (shift)
        out.push_back({VK_SHIFT, true, 0});
}

// Reads item after item without recursion: a modifier waiting for its item
// and an open group are frames on an explicit stack, so any depth of
// nesting costs heap, not the task's stack.
class Parser {
public:
    explicit Parser(const std::string& text) : text_(text) {}

    std::vector<KeyStroke> all()
    {
        while (pos_ < text_.size())
            step();
        // Modifiers are only left waiting inside a group (one at the end of
        // the text is pressed and released at once).
        if (!open_.empty())
            fail("\"(\" without its \")\"", groupStarts_.back());
        return std::move(out_);
    }

private:
    static constexpr BYTE kGroup = 0;  // a frame that waits for its ")"

    [[noreturn]] void fail(const std::string& why, size_t at) const
    {
        constexpr size_t kShownKeys = 60;
        std::string shown = text_.size() > kShownKeys ? text_.substr(0, kShownKeys) + "..." : text_;
        throw KeyLanguageError("keys \"" + shown + "\": " + why + " at position " + std::to_string(at + 1));
    }

    bool shiftHeld() const { return shiftsHeld_ > 0; }

    // One character's worth: a modifier, a group's start or end, a braced
    // key or a character.
    void step()
    {
        size_t at = pos_;
        if (!open_.empty() && open_.back() == kGroup && text_[pos_] == ')') {
            ++pos_;
            open_.pop_back();
            groupStarts_.pop_back();
            completeItem();
            return;
        }
        char c = text_[pos_++];
        BYTE modifier = c == '+' ? VK_SHIFT : c == '^' ? VK_CONTROL : c == '%' ? VK_MENU : 0;
        if (modifier) {
            if (pos_ >= text_.size()) {
                // A modifier with nothing after it is pressed and released.
                press(out_, modifier);
                completeItem();
                return;
            }
            out_.push_back({modifier, false, 0});
            open_.push_back(modifier);
            if (modifier == VK_SHIFT)
                ++shiftsHeld_;
            return;
        }
        switch (c) {
        case '~': press(out_, VK_RETURN); break;
        case '(':
            open_.push_back(kGroup);
            groupStarts_.push_back(at);
            return;
        case ')': fail("\")\" without its \"(\"", at);
        case '{': braced(at, shiftHeld()); break;
        default: typeCharacter(out_, c, shiftHeld()); break;
        }
        completeItem();
    }

    // An item ended: each modifier waiting for it is released, innermost
    // first, up to the nearest open group.
    void completeItem()
    {
        while (!open_.empty() && open_.back() != kGroup) {
            out_.push_back({open_.back(), true, 0});
            if (open_.back() == VK_SHIFT)
                --shiftsHeld_;
            open_.pop_back();
        }
    }

    void braced(size_t at, bool shiftHeld)
    {
        // The name runs to a blank or "}", but a first character "}" is the name itself.
        size_t start = pos_;
        // In "{}}" this step takes the first closing brace as the name and the loop below stops at
        // the second. "{}" runs out of text instead and fails.
        if (pos_ < text_.size() && text_[pos_] == '}')
            ++pos_;
        while (pos_ < text_.size() && text_[pos_] != '}' && text_[pos_] != ' ')
            ++pos_;
        if (pos_ >= text_.size())
            fail("\"{\" without its \"}\"", at);
        std::string name = text_.substr(start, pos_ - start);
        int count = 1;
        if (text_[pos_] == ' ') {
            size_t end = text_.find('}', pos_);
            if (end == std::string::npos)
                fail("\"{\" without its \"}\"", at);
            // For "{TAB 3}" pos_ is 4 and end is 6, which leaves "3".
            std::string digits = text_.substr(pos_ + 1, end - pos_ - 1);
            // The limit of four digits keeps std::stoi in range, and checking before the call
            // keeps text such as "x" from making it throw.
            bool numeric = !digits.empty() && digits.size() <= 4;
            for (char d : digits)
                numeric = numeric && std::isdigit(static_cast<unsigned char>(d));
            if (!numeric || std::stoi(digits) == 0)
                fail("repeat count \"" + digits + "\" is not a number above 0", pos_ + 1);
            count = std::stoi(digits);
            pos_ = end;
        }
        ++pos_;  // the "}"
        if (name.empty())
            fail("an empty key name", at);
        // Known names win; a single character that is no name, such as the "+" in "{+}", is typed
        // as itself, which is how the language's own symbols are entered.
        BYTE vk = keyByName(name);
        for (int i = 0; i < count; ++i) {
            if (vk)
                press(out_, vk);
            else if (name.size() == 1)
                typeCharacter(out_, name[0], shiftHeld);
            else
                fail("unknown key name \"" + name + "\"", at);
        }
    }

    const std::string& text_;
    size_t pos_ = 0;
    std::vector<KeyStroke> out_;
    std::vector<BYTE> open_;           // waiting modifiers and groups, innermost last
    std::vector<size_t> groupStarts_;  // where each open group began
    int shiftsHeld_ = 0;
};

}  // namespace

BYTE keyByName(const std::string& nameIn)
{
    static const std::map<std::string, BYTE> names{
        {"CAPSLOCK", VK_CAPITAL}, {"NUMLOCK", VK_NUMLOCK}, {"SCROLLOCK", VK_SCROLL}, {"ESCAPE", VK_ESCAPE},
        {"ESC", VK_ESCAPE},       {"ENTER", VK_RETURN},    {"HELP", VK_HELP},        {"PRTSC", VK_SNAPSHOT},
        {"TAB", VK_TAB},          {"CLEAR", VK_CLEAR},     {"BACKSPACE", VK_BACK},   {"BS", VK_BACK},
        {"BKSP", VK_BACK},        {"DELETE", VK_DELETE},   {"DEL", VK_DELETE},       {"INSERT", VK_INSERT},
        {"INS", VK_INSERT},       {"LEFT", VK_LEFT},       {"RIGHT", VK_RIGHT},      {"UP", VK_UP},
        {"DOWN", VK_DOWN},        {"PGUP", VK_PRIOR},      {"PGDN", VK_NEXT},        {"HOME", VK_HOME},
        {"END", VK_END},          {"BREAK", VK_CANCEL},    {"SPACE", VK_SPACE}};
    std::string name = upperAscii(nameIn);
    if (auto it = names.find(name); it != names.end())
        return it->second;
    if (name.size() >= 2 && name[0] == 'F') {
        std::string digits = name.substr(1);
        bool numeric = digits.size() <= 2;
        for (char d : digits)
            numeric = numeric && std::isdigit(static_cast<unsigned char>(d));
        if (numeric) {
            int n = std::stoi(digits);
            if (n >= 1 && n <= 16)
                return static_cast<BYTE>(VK_F1 + n - 1);
        }
    }
    return 0;
}

std::vector<KeyStroke> parseKeys(const std::string& keys) { return Parser(keys).all(); }

std::vector<KeyStroke> strokesForText(const std::string& text)
{
    std::vector<KeyStroke> out;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        // Skips the first half of a CR LF pair, so the pair gives one Enter.
        if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            continue;
        // Handled before typeCharacter, because vkKeyScan gives Ctrl with Enter for a line feed.
        if (c == '\n' || c == '\r')
            press(out, VK_RETURN);
        else
            typeCharacter(out, c, false);
    }
    return out;
}

}  // namespace platform::user
