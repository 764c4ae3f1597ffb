// The preprocessor layer between the lexer and the statement parser.
//
// Handles #define and #undef (object-like macros; their tokens replace each
// later use of the name), the conditionals #ifdef #ifndef #if #elif #else
// #endif, and #error. #include "name" reads a header the script's module
// provides (the include resolver), taking only its preprocessor lines, as
// the resource compiler does with a .h file: its #defines then name ids the
// script uses, and the C++ code shares them. A header the resolver does not
// know, #pragma and #line are skipped: the names the system headers would
// bring (styles, IDOK...) are predefined. A function-like #define is
// remembered as defined, but using it is an error.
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
#include "platform/resources/resource_script_parser.h"

class Preprocessor : public TokenReader {
public:
    explicit Preprocessor(Lexer& lexer, const ResourceIncludes* includes = nullptr, int includeDepth = 0)
        : lexer_(lexer), includes_(includes), includeDepth_(includeDepth)
    {}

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
    void includeHeader(const std::vector<Token>& rest, int line);
    // A header's preprocessor lines; every other line is passed over.
    void readHeaderDirectives();
    void skipInactiveLines();
    std::vector<Token> restOfLine();
    void finishLine(bool textAroundIsRead);
    void defineMacro(const std::vector<Token>& rest, int line);
    bool evaluateCondition(const std::vector<Token>& rest, int line);
    bool isDefined(const std::string& name) const;
    void expandInto(const Token& use, const Token& token, int depth, std::vector<Token>& out);
    bool active() const { return conditionals_.empty() || conditionals_.back().active; }

    Lexer& lexer_;
    const ResourceIncludes* includes_;
    int includeDepth_;
    std::map<std::string, Macro> macros_;
    std::vector<Conditional> conditionals_;
    std::deque<Token> pending_;  // tokens of a macro expansion, not yet read
    Token peeked_;
    bool hasPeeked_ = false;
    size_t expandedTokens_ = 0;
};
