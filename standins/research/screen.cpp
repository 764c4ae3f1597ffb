/*
 * Holds screen text by line and column and breaks paragraphs into lines that fit. Each line is
 * stored only as far as something was written, put filling gaps with blanks, and lines() hands out
 * trimmed copies.
 */
#include "standins/research/screen.h"

#include "platform/kernel/ansi/blanks.h"

#include <algorithm>

namespace standin::research {

// A column outside 1-80 is ignored like a bad line. At column 78 there is room for 3 characters,
// so "ABCDE" leaves "ABC".
Screen& Screen::put(int line, int column, std::string_view text)
{
    if (line < 1 || line > kScreenLines || column < 1 || column > kScreenColumns)
        return *this;
    std::string& l = lines_[static_cast<size_t>(line - 1)];
    size_t start = static_cast<size_t>(column - 1);
    size_t room = static_cast<size_t>(kScreenColumns) - start;
    std::string_view piece = text.substr(0, room);
    if (l.size() < start + piece.size())
        l.resize(start + piece.size(), ' ');
    l.replace(start, piece.size(), piece);
    return *this;
}

// Ten characters start at column 36. With an odd remainder the spare blank goes right: eleven
// start at 35. Text over 80 starts at column 1 and put cuts it.
Screen& Screen::centre(int line, std::string_view text)
{
    size_t width = std::min(text.size(), static_cast<size_t>(kScreenColumns));
    return put(line, static_cast<int>((kScreenColumns - width) / 2) + 1, text);
}

const std::string& Screen::line(int n) const
{
    static const std::string kNone;
    if (n < 1 || n > kScreenLines)
        return kNone;
    return lines_[static_cast<size_t>(n - 1)];
}

std::vector<std::string> Screen::lines() const
{
    std::vector<std::string> out;
    for (auto& l : lines_)
        out.push_back(rightTrimmed(l));
    return out;
}

// Runs of blanks shrink to one. The width must be at least 1, as the cutting loop takes that many
// characters per round. At width 4, "ab cdefgh" gives "ab", "cdef" and "gh", and a following word
// may still join "gh".
std::vector<std::string> wrap(std::string_view paragraph, size_t width)
{
    std::vector<std::string> out;
    std::string current;
    size_t pos = 0;
    while (pos < paragraph.size()) {
        size_t start = paragraph.find_first_not_of(' ', pos);
        if (start == std::string_view::npos)
            break;
        size_t end = paragraph.find(' ', start);
        if (end == std::string_view::npos)
            end = paragraph.size();
        std::string_view word = paragraph.substr(start, end - start);
        pos = end;
        while (word.size() > width) {
            if (!current.empty()) {
                out.push_back(current);
                current.clear();
            }
            out.emplace_back(word.substr(0, width));
            word.remove_prefix(width);
        }
        if (word.empty())
            continue;
        // The 1 is the blank between the words: "abc" and "de" need 6 characters.
        if (!current.empty() && current.size() + 1 + word.size() > width) {
            out.push_back(current);
            current.clear();
        }
        if (!current.empty())
            current += ' ';
        current += word;
    }
    if (!current.empty() || out.empty())
        out.push_back(current);
    return out;
}

std::string repeated(char c, size_t n) { return std::string(n, c); }

std::string rightTrimmed(std::string_view line) { return std::string(platform::ansi::trimmedRight(line)); }

}  // namespace standin::research
