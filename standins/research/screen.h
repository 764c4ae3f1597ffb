// The research client's 24 x 80 screen, and the text layout helpers the
// service's screens are built with. Lines and columns count from 1, as the
// programs reading the screen count them.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace standin::research {

constexpr int kScreenLines = 24;
constexpr int kScreenColumns = 80;

class Screen {
public:
    // Writes text from (line, column) on, over what was there; whatever
    // passes column 80 is cut. Lines outside 1-24 are ignored.
    Screen& put(int line, int column, std::string_view text);
    Screen& centre(int line, std::string_view text);
    const std::string& line(int n) const;
    // The 24 lines without trailing blanks.
    std::vector<std::string> lines() const;

private:
    std::array<std::string, kScreenLines> lines_;
};

// A paragraph broken into lines of at most `width` characters at blanks
// (a word longer than the width is cut); an empty paragraph is one empty line.
std::vector<std::string> wrap(std::string_view paragraph, size_t width);
std::string repeated(char c, size_t n);
std::string rightTrimmed(std::string_view text);

}  // namespace standin::research
