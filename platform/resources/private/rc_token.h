// Tokens of a resource script and the reader interface the expression
// evaluator and the statement parser pull them through.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

enum class TokenKind { End, EndOfLine, Name, Number, String, Punct };

struct Token {
    TokenKind kind = TokenKind::End;
    // Name: its spelling; String: the decoded text; Punct: the operator
    // ("," "|" "&&" ...); Number: its spelling.
    std::string text;
    uint32_t value = 0;  // Number
    int line = 0;
    bool startsLine = false;   // first token of its (spliced) line
    bool spaceBefore = false;  // blank or comment right before it

    bool isPunct(std::string_view p) const { return kind == TokenKind::Punct && text == p; }
    // Keywords compare without regard to case, as the resource compiler's do.
    bool isKeyword(std::string_view keyword) const;
};

// How a token shows in messages: long spellings are cut, so a megabyte of
// digits does not become a megabyte of message.
std::string describeToken(const Token& token);

class TokenReader {
public:
    virtual ~TokenReader() = default;
    virtual const Token& peek() = 0;
    virtual Token next() = 0;
};
