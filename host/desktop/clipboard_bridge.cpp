/*
 * Carries clipboard text between the person's side, in UTF-8, and the machine's, in Windows-1252,
 * converting characters and line ends both ways. fromPerson and forPerson share a remembered pair,
 * the last text in both encodings, and pass over text that matches it, which keeps one copy from
 * bouncing between the sides. What cannot be converted becomes '?', so a round trip can lose
 * characters.
 */
#include "host/desktop/clipboard_bridge.h"

#include "host/lua/clipboard_text.h"

#include <cstdint>

namespace host {

namespace {

// Windows-1252's characters 0x80 to 0x9F (0: none there).
constexpr uint16_t kHighRow[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                   0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                   0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                   0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// Codes that are the same in both sets pass straight through; others are looked up in kHighRow, so
// U+20AC at index 0 gives 0x80.
char ansiOf(uint32_t code)
{
    if (code < 0x80 || (code >= 0xA0 && code <= 0xFF))
        return static_cast<char>(code);
    for (int i = 0; i < 32; ++i)
        if (kHighRow[i] && kHighRow[i] == code)
            return static_cast<char>(0x80 + i);
    return '?';
}

// Three bytes are enough: the callers pass a byte value or a kHighRow entry, all below 0x10000.
void appendUtf8(std::string& out, uint32_t code)
{
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

}  // namespace

std::string ansiFromUtf8(const std::string& utf8)
{
    std::string out;
    for (size_t i = 0; i < utf8.size();) {
        auto byte = static_cast<unsigned char>(utf8[i]);
        // The lead byte's top bits tell how many bytes follow, -1 if it cannot lead. E2 82 AC
        // gives extra 2 and code 0x2, then 0x82, then 0x20AC.
        int extra = byte < 0x80 ? 0 : (byte >> 5) == 0x6 ? 1 : (byte >> 4) == 0xE ? 2 : (byte >> 3) == 0x1E ? 3 : -1;
        uint32_t code = extra == 0 ? byte : extra == 1 ? (byte & 0x1F) : extra == 2 ? (byte & 0x0F) : (byte & 0x07);
        bool valid = extra >= 0;
        for (int k = 1; valid && k <= extra; ++k) {
            if (i + k >= utf8.size() || (static_cast<unsigned char>(utf8[i + k]) & 0xC0) != 0x80)
                valid = false;
            else
                code = (code << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        }
        if (!valid) {
            out += '?';
            // Moves one byte only, so a good character right after a broken sequence is kept.
            ++i;
            continue;
        }
        i += static_cast<size_t>(extra) + 1;
        if (code == '\r')
            continue;  // line ends are the machine's own below
        if (code == '\n')
            out += "\r\n";
        else if (code != 0)
            out += ansiOf(code);
    }
    return out;
}

std::string utf8FromAnsi(const std::string& ansi)
{
    std::string out;
    for (size_t i = 0; i < ansi.size(); ++i) {
        auto c = static_cast<unsigned char>(ansi[i]);
        // Drops the CR of a CR LF pair; a lone CR is kept.
        if (c == '\r' && i + 1 < ansi.size() && ansi[i + 1] == '\n')
            continue;
        if (c >= 0x80 && c < 0xA0)
            appendUtf8(out, kHighRow[c - 0x80] ? kHighRow[c - 0x80] : '?');
        else
            appendUtf8(out, c);
    }
    return out;
}

std::optional<std::string> ClipboardBridge::machineText() const
{
    std::string why;
    return readClipboardText(why);
}

bool ClipboardBridge::fromPerson(const std::string& utf8)
{
    if (lastPerson_ == utf8)
        return true;
    std::string text = ansiFromUtf8(utf8);
    std::string why;
    if (!writeClipboardText(text, why))
        return false;
    // Remembered only after a successful write, so a failed one is tried again. Keeping the
    // converted text stops forPerson from returning the person's own copy with '?' in it.
    lastPerson_ = utf8;
    lastMachine_ = text;
    return true;
}

std::optional<std::string> ClipboardBridge::forPerson()
{
    std::optional<std::string> text = machineText();
    if (!text || text == lastMachine_)
        return std::nullopt;
    lastMachine_ = text;
    // Lets fromPerson recognise this text when it comes back and skip the write.
    lastPerson_ = utf8FromAnsi(*text);
    return lastPerson_;
}

}  // namespace host
