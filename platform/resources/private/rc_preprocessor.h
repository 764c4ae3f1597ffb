// The preprocessor layer between the lexer and the statement parser.
//
// Handles #define and #undef (object-like macros; their tokens replace each
// later use of the name), the conditionals #ifdef #ifndef #if #elif #else
// #endif, and #error. #include, #pragma and #line are skipped: the platform
// reads one script, and the names a header would bring (styles, IDOK...)
// are predefined. A function-like #define is remembered as defined, but
// using it is an error.
//
// Lines inside a false conditional are not tokenized, only looked at for
// the directives that end it, so they may hold anything.
#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "platform/resources/private/rc_lexer.h"
#include "platform/resources/private/rc_token.h"

class Preprocessor : public TokenReader {
public:
    explicit Preprocessor(Lexer& lexer) : lexer_(lexer) {}

    const Token& peek() override;
    Token next() override;

private:
    struct Macro {
        std::vector<Token> body;
        bool functionLike = false;
    };
    struct Conditional {
        bool parentActive = true;
        bool active = true;
        bool taken = false;  // a branch of this conditional was chosen
        bool elseSeen = false;
        int line = 0;
    };

    Token pull();
    Token readSource();
    void handleDirective(int line);
    void skipInactiveLines();
    std::vector<Token> restOfLine();
    void finishLine(bool textAroundIsRead);
    void defineMacro(const std::vector<Token>& rest, int line);
    bool evaluateCondition(const std::vector<Token>& rest, int line);
    bool isDefined(const std::string& name) const;
    void expandInto(const Token& use, const Token& token, int depth, std::vector<Token>& out);
    bool active() const { return conditionals_.empty() || conditionals_.back().active; }

    Lexer& lexer_;
    std::map<std::string, Macro> macros_;
    std::vector<Conditional> conditionals_;
    std::deque<Token> pending_;  // tokens of a macro expansion, not yet read
    Token peeked_;
    bool hasPeeked_ = false;
    size_t expandedTokens_ = 0;
};
