#include "core/delivery/keystrokes/key_sequence.h"

#include "platform/user/input_api.h"

#include <cctype>
#include <cstring>
#include <string_view>
#include <vector>

namespace core::keys {

namespace {

struct NamedKey {
    std::string_view name;
    uint16_t key;
};

// BREAK sends the Cancel key (3), which plays as an ordinary key.
constexpr NamedKey kNamedKeys[] = {
    {"CAPSLOCK", 20}, {"NUMLOCK", 144}, {"SCROLLOCK", 145}, {"ESCAPE", 27}, {"ESC", 27},
    {"ENTER", 13},    {"HELP", 47},     {"PRTSC", 44},      {"TAB", 9},     {"CLEAR", 12},
    {"BACKSPACE", 8}, {"BS", 8},        {"BKSP", 8},        {"DELETE", 46}, {"DEL", 46},
    {"INSERT", 45},   {"LEFT", 37},     {"RIGHT", 39},      {"UP", 38},     {"DOWN", 40},
    {"PGUP", 33},     {"PGDN", 34},     {"HOME", 36},       {"END", 35},    {"BREAK", 3},
};
constexpr uint16_t kFirstFunctionKey = 112;  // F1; F16 is 127
constexpr int kFunctionKeys = 16;
constexpr uint16_t kEnterKey = 13;
constexpr int kShiftNeeded = 0x100;

bool sameWithoutCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::toupper(static_cast<unsigned char>(a[i])) != std::toupper(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// The key that types `c` and whether it needs Shift; false when no key
// types it (VkKeyScan's -1), or the character is NUL.
bool keyForCharacter(char c, uint16_t& key, bool& shift)
{
    int16_t scan = VkKeyScan(c);
    if (c == '\0' || scan == -1)
        return false;
    key = static_cast<uint16_t>(scan & 0xFF);
    shift = (scan & kShiftNeeded) != 0;  // Ctrl and Alt needs are not sent
    return true;
}

bool keyForName(std::string_view name, uint16_t& key, bool& shift)
{
    shift = false;
    for (const NamedKey& k : kNamedKeys)
        if (sameWithoutCase(name, k.name)) {
            key = k.key;
            return true;
        }
    if (name.size() >= 2 && (name[0] == 'F' || name[0] == 'f')) {
        int number = 0;
        for (std::size_t i = 1; i < name.size(); ++i) {
            if (!std::isdigit(static_cast<unsigned char>(name[i])) || number > kFunctionKeys)
                return false;
            number = number * 10 + (name[i] - '0');
        }
        if (name[1] != '0' && number >= 1 && number <= kFunctionKeys) {
            key = static_cast<uint16_t>(kFirstFunctionKey + number - 1);
            return true;
        }
        return false;
    }
    return name.size() == 1 && keyForCharacter(name[0], key, shift);
}

// Reads item after item without recursion: a modifier or a group that
// waits for what it applies to is a frame on an explicit stack, so any
// depth of nesting costs heap, not the task's stack.
class Parser {
public:
    Parser(std::string_view text, KeyList& list) : text_(text), list_(list) {}

    SendKeysResult all()
    {
        for (;;) {
            if (pos_ == text_.size()) {
                // Modifiers still waiting get nothing and are released; a
                // group still open is not closed.
                if (SendKeysResult r = completeItem(); r != kKeysPlayed)
                    return r;
                return open_.empty() ? kKeysPlayed : kGroupNotClosed;
            }
            if (SendKeysResult r = step(); r != kKeysPlayed)
                return r;
        }
    }

private:
    static constexpr uint16_t kGroup = 0;  // a frame that waits for its ")"

    // Reads one character's worth and completes what it finishes.
    SendKeysResult step()
    {
        if (groupsOpen_ > 0 && text_[pos_] == ')') {
            // Modifiers waiting inside the group get nothing, then the group ends.
            if (SendKeysResult r = completeItem(); r != kKeysPlayed)
                return r;
            ++pos_;
            open_.pop_back();
            --groupsOpen_;
            return completeItem();
        }
        char c = text_[pos_++];
        switch (c) {
        case '+': return hold(kShiftKey);
        case '^': return hold(kCtrlKey);
        case '%': return hold(kAltKey);
        case '(':
            open_.push_back(kGroup);
            ++groupsOpen_;
            return kKeysPlayed;
        case '~': return completed(append(kEnterKey));
        case '{': return completed(braces());
        default: {
            uint16_t key = 0;
            bool shift = false;
            if (!keyForCharacter(c, key, shift))
                return kUnknownKeyName;
            return completed(keyTimes(key, shift, 1));
        }
        }
    }

    SendKeysResult hold(uint16_t modifier)
    {
        if (SendKeysResult r = append(modifier); r != kKeysPlayed)
            return r;
        open_.push_back(modifier);
        return kKeysPlayed;
    }

    SendKeysResult completed(SendKeysResult r) { return r == kKeysPlayed ? completeItem() : r; }

    // An item ended: each modifier waiting for it is released, innermost
    // first, up to the nearest open group.
    SendKeysResult completeItem()
    {
        while (!open_.empty() && open_.back() != kGroup) {
            if (SendKeysResult r = append(open_.back()); r != kKeysPlayed)
                return r;
            open_.pop_back();
        }
        return kKeysPlayed;
    }

    // After the "{".
    SendKeysResult braces()
    {
        if (text_.substr(pos_, 2) == "}}") {
            pos_ += 2;
            uint16_t key = 0;
            bool shift = false;
            keyForCharacter('}', key, shift);
            return keyTimes(key, shift, 1);
        }
        std::size_t end = text_.find_first_of(" }", pos_);
        if (end == std::string_view::npos)
            return kBraceNotClosed;
        std::string_view name = text_.substr(pos_, end - pos_);
        uint16_t key = 0;
        bool shift = false;
        if (!keyForName(name, key, shift))
            return kUnknownKeyName;
        unsigned count = 1;
        if (text_[end] == ' ') {
            // Leading digits, as a C library would read them; the list
            // cannot hold more than its capacity, so a larger count is
            // held there and reported as too many keys.
            std::size_t at = end + 1;
            unsigned value = 0;
            bool digits = false;
            for (; at < text_.size() && std::isdigit(static_cast<unsigned char>(text_[at])); ++at) {
                digits = true;
                value = value * 10 + static_cast<unsigned>(text_[at] - '0');
                if (value > KeyList::kCapacity)
                    value = KeyList::kCapacity + 1;
            }
            if (!digits || value == 0)
                return kBadRepeatCount;
            count = value;
        }
        std::size_t close = text_.find('}', end);
        if (close == std::string_view::npos)
            return kBraceNotClosed;
        pos_ = close + 1;
        return keyTimes(key, shift, count);
    }

    SendKeysResult keyTimes(uint16_t key, bool shift, unsigned count)
    {
        if (shift && !list_.append(kShiftKey))
            return kTooManyKeys;
        for (unsigned i = 0; i < count; ++i)
            if (!list_.append(key))
                return kTooManyKeys;
        if (shift && !list_.append(kShiftKey))
            return kTooManyKeys;
        return kKeysPlayed;
    }

    SendKeysResult append(uint16_t key) { return list_.append(key) ? kKeysPlayed : kTooManyKeys; }

    std::string_view text_;
    KeyList& list_;
    std::size_t pos_ = 0;
    std::vector<uint16_t> open_;  // waiting modifiers and groups, innermost last
    std::size_t groupsOpen_ = 0;
};

}  // namespace

SendKeysResult parseKeyText(const char* text, KeyList& list)
{
    list.clear();
    return Parser(text ? std::string_view(text) : std::string_view(), list).all();
}

}  // namespace core::keys
