/*
 * Stands between the lexer and the script's parser: it carries out directives, drops the lines
 * that conditionals leave out and replaces macro names. Tokens flow from readSource through pull,
 * which queues expansions in pending_, to peek and next. conditionals_ is a stack with one entry
 * per open #if, and its top decides whether text is read. Conditions are expanded and passed to
 * ExpressionEvaluator through a VectorReader, while an included header runs in a Preprocessor of
 * its own that borrows the macro table. Errors end the reading through the lexer's fail.
 */
#include "platform/resources/private/rc_preprocessor.h"

#include "platform/resources/private/rc_expression.h"
#include "platform/resources/private/rc_symbols.h"

namespace {

// A macro that uses itself, directly or through others, stops here instead
// of recursing without end.
constexpr int kExpansionDepthMax = 32;
// All the tokens macros may produce in one script; macros that double at
// every level stop here instead of filling memory.
constexpr size_t kExpandedTokensMax = 1'000'000;
// A header that includes itself, directly or through others, stops here.
constexpr int kIncludeDepthMax = 8;

class VectorReader : public TokenReader {
public:
    // Past the last token the reader keeps answering end_, which carries the directive's line so
    // that a condition that breaks off is reported there.
    explicit VectorReader(std::vector<Token> tokens, int line) : tokens_(std::move(tokens)) { end_.line = line; }
    const Token& peek() override { return pos_ < tokens_.size() ? tokens_[pos_] : end_; }
    Token next() override { return pos_ < tokens_.size() ? tokens_[pos_++] : end_; }
    bool atEnd() const { return pos_ >= tokens_.size(); }

private:
    std::vector<Token> tokens_;
    size_t pos_ = 0;
    Token end_;
};

Token numberToken(uint32_t value, int line)
{
    Token token;
    token.kind = TokenKind::Number;
    token.text = std::to_string(value);
    token.value = value;
    token.line = line;
    return token;
}

}  // namespace

const Token& Preprocessor::peek()
{
    // Holds one token of lookahead. The reference stays good only until the next call of next,
    // which moves the token out.
    if (!hasPeeked_) {
        peeked_ = pull();
        hasPeeked_ = true;
    }
    return peeked_;
}

Token Preprocessor::next()
{
    if (hasPeeked_) {
        hasPeeked_ = false;
        return std::move(peeked_);
    }
    return pull();
}

Token Preprocessor::pull()
{
    for (;;) {
        // Queued tokens are already fully expanded and go out without another macro lookup. A
        // macro with an empty body queues nothing, so the loop simply reads on.
        if (!pending_.empty()) {
            Token token = std::move(pending_.front());
            pending_.pop_front();
            return token;
        }
        Token token = readSource();
        if (token.kind != TokenKind::Name || macros_.count(token.text) == 0)
            return token;
        std::vector<Token> expansion;
        expandInto(token, token, 0, expansion);
        pending_.insert(pending_.end(), expansion.begin(), expansion.end());
    }
}

// Expands depth first and appends only tokens that name no macro. With A defined as B + 1 and B as
// 2, a use of A yields 2 + 1. The use stays the same through the recursion, so results and errors
// carry the line where the script wrote the name, not that of the #define.
void Preprocessor::expandInto(const Token& use, const Token& token, int depth, std::vector<Token>& out)
{
    auto macro = token.kind == TokenKind::Name ? macros_.find(token.text) : macros_.end();
    if (macro == macros_.end()) {
        if (++expandedTokens_ > kExpandedTokensMax)
            lexer_.fail(use.line, "#define expansions too large");
        Token copy = token;
        copy.line = use.line;
        out.push_back(std::move(copy));
        return;
    }
    // Refused only on use, so a header may define such macros as long as nothing expands them.
    if (macro->second.functionLike)
        lexer_.fail(use.line, "function-like #define " + token.text + " is not supported");
    if (depth >= kExpansionDepthMax)
        lexer_.fail(use.line, "#define " + use.text + " expands into itself");
    for (const Token& part : macro->second.body)
        expandInto(use, part, depth + 1, out);
}

Token Preprocessor::readSource()
{
    for (;;) {
        Token token = lexer_.next();
        // Only a # that starts its line opens a directive; elsewhere it goes on as an ordinary
        // token.
        if (token.isPunct("#") && token.startsLine) {
            handleDirective(token.line);
            if (!active())
                skipInactiveLines();
            continue;
        }
        // Reported at the line of the innermost open conditional, since the end of the file would
        // not show which one lacks its #endif.
        if (token.kind == TokenKind::End && !conditionals_.empty())
            lexer_.fail(conditionals_.back().line, "#if without #endif");
        return token;
    }
}

void Preprocessor::skipInactiveLines()
{
    // handleDirective may make the text active again, which ends the loop. At the end of the text
    // the loop stops as well, and readSource then reports the open conditional.
    while (!active() && !lexer_.atEnd()) {
        if (!lexer_.skipInactiveLine())
            continue;
        Token hash = lexer_.next();
        handleDirective(hash.line);
    }
}

std::vector<Token> Preprocessor::restOfLine()
{
    std::vector<Token> rest;
    for (;;) {
        // The line end is consumed too, so the lexer stands at the next line afterwards.
        Token token = lexer_.nextInLine();
        if (token.kind == TokenKind::EndOfLine || token.kind == TokenKind::End)
            return rest;
        rest.push_back(std::move(token));
    }
}

// Called with the # already read, and must use up the rest of the line on each path that returns.
// The two tests for inactive text come first, so an unknown directive or a second #define in a
// left-out branch has no effect.
void Preprocessor::handleDirective(int line)
{
    Token name = lexer_.nextInLine();
    if (name.kind == TokenKind::EndOfLine || name.kind == TokenKind::End)
        return;  // a lone '#' is allowed and means nothing
    const std::string& directive = name.text;
    bool isConditional = directive == "if" || directive == "ifdef" || directive == "ifndef" || directive == "elif" ||
                         directive == "else" || directive == "endif";

    if (!active() && !isConditional) {
        lexer_.skipRestOfLine();
        return;
    }
    if (!active() && (directive == "if" || directive == "ifdef" || directive == "ifndef")) {
        // Nested in a false branch: only its #endif matters.
        lexer_.skipRestOfLine();
        // The entry is needed so that the inner #endif pops it and not the outer conditional. As
        // parentActive is false, a later #elif or #else cannot switch the branch on.
        conditionals_.push_back({false, false, true, false, line});
        return;
    }
    if (name.kind != TokenKind::Name)
        lexer_.fail(line, "bad directive #" + describeToken(name));

    if (directive == "define") {
        defineMacro(restOfLine(), line);
    } else if (directive == "undef") {
        std::vector<Token> rest = restOfLine();
        if (rest.empty() || rest[0].kind != TokenKind::Name)
            lexer_.fail(line, "#undef needs a name");
        macros_.erase(rest[0].text);
    } else if (directive == "include") {
        includeHeader(restOfLine(), line);
    } else if (directive == "pragma" || directive == "line") {
        lexer_.skipRestOfLine();
    } else if (directive == "error") {
        std::string message = "#error";
        for (const Token& token : restOfLine())
            message += " " + describeToken(token);
        lexer_.fail(line, message);
    } else if (directive == "ifdef" || directive == "ifndef") {
        std::vector<Token> rest = restOfLine();
        if (rest.empty() || rest[0].kind != TokenKind::Name)
            lexer_.fail(line, "#" + directive + " needs a name");
        // Comparing the two truths serves both directives: for #ifndef the right side is false, so
        // the branch holds when the name is not defined.
        bool holds = isDefined(rest[0].text) == (directive == "ifdef");
        conditionals_.push_back({true, holds, holds, false, line});
    } else if (directive == "if") {
        bool holds = evaluateCondition(restOfLine(), line);
        conditionals_.push_back({true, holds, holds, false, line});
    } else if (directive == "elif") {
        if (conditionals_.empty())
            lexer_.fail(line, "#elif without #if");
        Conditional& c = conditionals_.back();
        if (c.elseSeen)
            lexer_.fail(line, "#elif after #else");
        // Once a branch has been taken, later conditions are skipped unread, so a mistake in them
        // raises no error.
        if (!c.parentActive || c.taken) {
            lexer_.skipRestOfLine();
            c.active = false;
        } else {
            c.active = evaluateCondition(restOfLine(), line);
            // taken remembers that some branch held. For #if 0, #elif 1, #else it goes from false
            // to true at the #elif, and so the #else stays inactive.
            c.taken = c.active;
        }
    } else if (directive == "else") {
        if (conditionals_.empty())
            lexer_.fail(line, "#else without #if");
        Conditional& c = conditionals_.back();
        if (c.elseSeen)
            lexer_.fail(line, "#else after #else");
        finishLine(c.parentActive);
        c.active = c.parentActive && !c.taken;
        // Together with elseSeen this closes the chain; a further #elif or #else is an error.
        c.taken = true;
        c.elseSeen = true;
    } else if (directive == "endif") {
        if (conditionals_.empty())
            lexer_.fail(line, "#endif without #if");
        // parentActive has to be read before the entry is popped.
        finishLine(conditionals_.back().parentActive);
        conditionals_.pop_back();
    } else {
        lexer_.fail(line, "unknown directive #" + directive);
    }
}

void Preprocessor::includeHeader(const std::vector<Token>& rest, int line)
{
    // #include <name> (a system header) and a header the module does not
    // provide bring nothing the platform does not know already.
    if (rest.empty() || rest[0].kind != TokenKind::String || !includes_ || !*includes_)
        return;
    const std::optional<std::string_view> text = (*includes_)(rest[0].text);
    if (!text)
        return;
    // The top script has depth 0, so eight headers may be nested and the ninth fails.
    if (includeDepth_ >= kIncludeDepthMax)
        lexer_.fail(line, "#include \"" + rest[0].text + "\" nested too deep");
    Lexer headerLexer(*text, rest[0].text);
    Preprocessor header(headerLexer, includes_, includeDepth_ + 1);
    // The table is moved, not copied: the header sees the macros defined so far, and its own
    // #define and #undef come back with the second move. This preprocessor must not look up macros
    // in between. conditionals_ is not shared, so an #if opened in a header has to end there.
    header.macros_ = std::move(macros_);
    header.readHeaderDirectives();
    macros_ = std::move(header.macros_);
}

void Preprocessor::readHeaderDirectives()
{
    // Reads each line as if it were left out, so only directives count and a header's C
    // declarations are passed over without being lexed.
    while (!lexer_.atEnd()) {
        if (!lexer_.skipInactiveLine())
            continue;
        Token hash = lexer_.next();
        handleDirective(hash.line);
    }
    if (!conditionals_.empty())
        lexer_.fail(conditionals_.back().line, "#if without #endif");
}

// What follows #else or #endif means nothing, but where the text around is
// read, a comment there may run on over several lines.
void Preprocessor::finishLine(bool textAroundIsRead)
{
    if (textAroundIsRead)
        restOfLine();
    else
        lexer_.skipRestOfLine();
}

void Preprocessor::defineMacro(const std::vector<Token>& rest, int line)
{
    if (rest.empty() || rest[0].kind != TokenKind::Name)
        lexer_.fail(line, "#define needs a name");
    Macro macro;
    // A parenthesis right behind the name makes the macro function-like: "#define F(x)" is one,
    // while "#define F (1)" has the body (1). That is why tokens record spaceBefore.
    macro.functionLike = rest.size() > 1 && rest[1].isPunct("(") && !rest[1].spaceBefore;
    if (!macro.functionLike)
        macro.body.assign(rest.begin() + 1, rest.end());
    // The body is stored unexpanded, so names in it take the meaning they have at the point of
    // use. A second #define of a name replaces the first.
    macros_[rest[0].text] = std::move(macro);
}

bool Preprocessor::isDefined(const std::string& name) const
{
    // Predefined symbols count as defined although they are not in macros_, so #undef cannot
    // remove them.
    return macros_.count(name) != 0 || findPredefinedSymbol(name).has_value();
}

bool Preprocessor::evaluateCondition(const std::vector<Token>& rest, int line)
{
    if (rest.empty())
        lexer_.fail(line, "#if needs a condition");
    // "defined X" and "defined(X)" are answered before macros expand, so the
    // name they test is not replaced by its value.
    std::vector<Token> expanded;
    // With X defined as 3, "defined(X) && X > 2" becomes 1 && 3 > 2, which is 1.
    for (size_t i = 0; i < rest.size(); ++i) {
        if (rest[i].kind == TokenKind::Name && rest[i].text == "defined") {
            size_t at = i + 1;
            bool parenthesised = at < rest.size() && rest[at].isPunct("(");
            if (parenthesised)
                ++at;
            if (at >= rest.size() || rest[at].kind != TokenKind::Name)
                lexer_.fail(line, "defined needs a name");
            if (parenthesised && (at + 1 >= rest.size() || !rest[at + 1].isPunct(")")))
                lexer_.fail(line, "defined( needs a )");
            expanded.push_back(numberToken(isDefined(rest[at].text) ? 1 : 0, line));
            // Left on the last token used, because the loop's own step moves past it.
            i = parenthesised ? at + 1 : at;
            continue;
        }
        expandInto(rest[i], rest[i], 0, expanded);
    }
    VectorReader reader(std::move(expanded), line);
    // Names still unknown after expansion count as 0, so #if on an undefined name is false instead
    // of an error.
    ExpressionEvaluator evaluator(reader, lexer_.fileName(), UnknownNames::AreZero);
    uint32_t value = evaluator.parseValue();
    // parseValue stops at the first token that cannot continue the expression, so "1 2" would pass
    // as 1 without this test.
    if (!reader.atEnd())
        lexer_.fail(line, "unexpected " + describeToken(reader.peek()) + " in #if");
    return value != 0;
}
