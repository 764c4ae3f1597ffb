// Turns the characters of a resource script into tokens.
//
// Lines ending in a backslash are joined first (as the C preprocessor does),
// but every character keeps the line it came from, so messages point at the
// physical line. Comments and blanks separate tokens. Names may contain dots
// so that a bare file name ("about.bmp") is one token. Numbers are decimal,
// or hex with 0x; a leading 0 does not mean octal; an L suffix is allowed.
// A Ctrl+Z (the DOS end-of-file mark) counts as a blank.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/resources/private/rc_token.h"

class Lexer {
public:
    Lexer(std::string_view text, std::string_view fileName);

    // The next token; line ends are skipped.
    Token next();
    // The next token of the current line, or EndOfLine (which is consumed).
    Token nextInLine();

    // For lines a conditional leaves out: skips blanks at the start of a line
    // and answers true, positioned on it, when a '#' follows; otherwise skips
    // the whole line, unread, and answers false.
    bool skipInactiveLine();
    void skipRestOfLine();
    bool atEnd() const { return pos_ >= chars_.size(); }

    const std::string& fileName() const { return fileName_; }
    [[noreturn]] void fail(int line, std::string_view detail) const;

private:
    int lineAt(size_t pos) const { return pos < lines_.size() ? lines_[pos] : lastLine_; }
    char at(size_t pos) const { return pos < chars_.size() ? chars_[pos] : '\0'; }
    // Skips blanks and comments; stops before a line end when asked to.
    void skipBlanks(bool stopAtLineEnd);
    Token lexToken();
    Token lexName();
    Token lexNumber();
    Token lexString();
    Token lexPunct();

    std::string fileName_;
    std::string chars_;       // the script after joining continued lines
    std::vector<int> lines_;  // the physical line of each character
    int lastLine_ = 1;
    size_t pos_ = 0;
    bool lineStartPending_ = true;
    bool blankSeen_ = false;
};
