/*
 * A recursive-descent evaluator that computes values while it reads tokens, without building a
 * tree. parseValue starts at the loosest operator level; parseBinary climbs through kLevels to
 * parseUnary and parsePrimary, and a parenthesis leads back to parseValue. parseStyle takes over
 * the | level itself so that it can treat NOT as a term. Each parse consumes just the tokens of
 * its expression and leaves the next one for the caller. Errors leave through fail as a
 * ResourceError with the file name and line.
 */
#include "platform/resources/private/rc_expression.h"

#include <array>
#include <limits>
#include <vector>

#include "platform/resources/private/rc_symbols.h"
#include "platform/resources/resource_error.h"

namespace {

// Deep enough for any real script, shallow enough that "((((((..." in a
// broken file cannot exhaust the stack.
constexpr int kNestingMax = 200;

// Binary operators by precedence, loosest first.
const std::array<std::vector<std::string_view>, 10> kLevels = {{
    {"||"},
    {"&&"},
    {"|"},
    {"^"},
    {"&"},
    {"==", "!="},
    {"<", ">", "<=", ">="},
    {"<<", ">>"},
    {"+", "-"},
    {"*", "/", "%"},
}};
// Index of the "^" row in kLevels, and must be changed along with that table. A style term parsed
// from here takes in all operators that bind tighter than | and stops in front of the |.
constexpr int kBitXorLevel = 3;

bool isOperatorOf(const Token& token, int level)
{
    // A string token whose text happens to be "+" must not count as an operator, so the kind is
    // checked first.
    if (token.kind != TokenKind::Punct)
        return false;
    for (std::string_view op : kLevels[level])
        if (token.text == op)
            return true;
    return false;
}

int32_t asSigned(uint32_t v) { return static_cast<int32_t>(v); }

}  // namespace

ExpressionEvaluator::ExpressionEvaluator(TokenReader& tokens, std::string_view fileName, UnknownNames unknownNames)
    : tokens_(tokens), fileName_(fileName), unknownNames_(unknownNames)
{}

void ExpressionEvaluator::fail(int line, std::string_view detail) const
{
    throw ResourceError(fileName_, line, detail);
}

uint32_t ExpressionEvaluator::parseValue() { return parseBinary(0); }

StyleValue ExpressionEvaluator::parseStyle()
{
    // Terms act from left to right and the later one wins, since each bit is moved between set and
    // clear. "1 | NOT 1" ends with set 0 and clear 1, while "NOT 1 | 1" ends with set 1 and clear
    // 0.
    StyleValue style;
    for (;;) {
        if (tokens_.peek().isKeyword("NOT")) {
            tokens_.next();
            uint32_t bits = parseBinary(kBitXorLevel);
            style.set &= ~bits;
            style.clear |= bits;
        } else {
            uint32_t bits = parseBinary(kBitXorLevel);
            style.set |= bits;
            style.clear &= ~bits;
        }
        if (!tokens_.peek().isPunct("|"))
            return style;
        tokens_.next();
    }
}

uint32_t ExpressionEvaluator::parseBinary(int level)
{
    if (level == static_cast<int>(kLevels.size()))
        return parseUnary();
    // Operands come from the next tighter level and the loop folds them to the left: 10 - 4 - 3
    // becomes 6 - 3 = 3, not 10 - 1. The level past the last row is the unary one.
    uint32_t left = parseBinary(level + 1);
    while (isOperatorOf(tokens_.peek(), level)) {
        Token op = tokens_.next();
        uint32_t right = parseBinary(level + 1);
        left = apply(op, left, right);
    }
    return left;
}

uint32_t ExpressionEvaluator::apply(const Token& op, uint32_t left, uint32_t right)
{
    const std::string& o = op.text;
    if (o == "||")
        return (left != 0 || right != 0) ? 1 : 0;
    if (o == "&&")
        return (left != 0 && right != 0) ? 1 : 0;
    if (o == "|")
        return left | right;
    if (o == "^")
        return left ^ right;
    if (o == "&")
        return left & right;
    if (o == "==")
        return left == right ? 1 : 0;
    if (o == "!=")
        return left != right ? 1 : 0;
    if (o == "<")
        return asSigned(left) < asSigned(right) ? 1 : 0;
    if (o == ">")
        return asSigned(left) > asSigned(right) ? 1 : 0;
    if (o == "<=")
        return asSigned(left) <= asSigned(right) ? 1 : 0;
    if (o == ">=")
        return asSigned(left) >= asSigned(right) ? 1 : 0;
    // Shifting a 32-bit value by 32 or more is undefined in C++, so only the low five bits of the
    // count are used: 1 << 33 gives 2. The right shift works on the unsigned value and fills with
    // zeros.
    if (o == "<<")
        return left << (right & 31);
    if (o == ">>")
        return left >> (right & 31);
    if (o == "+")
        return left + right;
    if (o == "-")
        return left - right;
    if (o == "*")
        return left * right;
    // Only / and % get this far, so a single test covers both.
    if (right == 0)
        fail(op.line, "division by zero");
    // INT_MIN / -1 does not fit; the wrapped answer is INT_MIN itself.
    if (asSigned(left) == std::numeric_limits<int32_t>::min() && asSigned(right) == -1)
        return o == "/" ? left : 0;
    if (o == "/")
        return static_cast<uint32_t>(asSigned(left) / asSigned(right));
    return static_cast<uint32_t>(asSigned(left) % asSigned(right));
}

uint32_t ExpressionEvaluator::parseUnary()
{
    const Token& token = tokens_.peek();
    if (token.isPunct("-") || token.isPunct("+") || token.isPunct("~") || token.isPunct("!")) {
        // Taken by value, because the operand's parse moves the reader on and the peeked reference
        // may not outlast that.
        Token op = tokens_.next();
        if (++depth_ > kNestingMax)
            fail(op.line, "expression nested too deeply");
        uint32_t operand = parseUnary();
        --depth_;
        if (op.text == "-")
            return 0u - operand;
        if (op.text == "~")
            return ~operand;
        if (op.text == "!")
            return operand == 0 ? 1 : 0;
        return operand;
    }
    return parsePrimary();
}

uint32_t ExpressionEvaluator::parsePrimary()
{
    Token token = tokens_.next();
    switch (token.kind) {
    case TokenKind::Number: return token.value;
    case TokenKind::Name: {
        if (token.isKeyword("NOT"))
            fail(token.line, "NOT is only allowed between the | of a style");
        // Block words end up in the general error below, even where unknown names count as zero.
        if (token.isKeyword("BEGIN") || token.isKeyword("END"))
            break;
        if (auto value = findPredefinedSymbol(token.text))
            return *value;
        if (unknownNames_ == UnknownNames::AreZero)
            return 0;
        fail(token.line, "unknown name " + describeToken(token));
    }
    case TokenKind::Punct:
        if (token.text == "(") {
            // Signs and parentheses share one depth count, so mixing them cannot get past the
            // limit.
            if (++depth_ > kNestingMax)
                fail(token.line, "expression nested too deeply");
            uint32_t value = parseValue();
            --depth_;
            Token close = tokens_.next();
            if (!close.isPunct(")"))
                fail(close.line, "expected ) but found " + describeToken(close));
            return value;
        }
        break;
    default: break;
    }
    fail(token.line, "expected a number but found " + describeToken(token));
}
