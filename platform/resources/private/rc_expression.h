// Evaluates the numeric expressions of a resource script: ids, coordinates,
// styles, and the conditions of #if.
//
// Arithmetic is 32-bit and wraps, as the resource compiler's long values do;
// comparisons and division treat values as signed. Operators and their
// precedence are C's (without ?: and the comma). A style expression is a
// chain of terms joined by |, where a term may be "NOT x": NOT removes the
// bits of x from everything before it, including the statement's default
// style. NOT anywhere else is an error.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/resources/private/rc_token.h"

// The effect of a style expression on a starting style, kept as the bits it
// sets and the bits it clears so the default can be applied afterwards.
struct StyleValue {
    uint32_t set = 0;
    uint32_t clear = 0;
    uint32_t applyTo(uint32_t base) const { return (base & ~clear) | set; }
};

enum class UnknownNames { AreErrors, AreZero };

class ExpressionEvaluator {
public:
    ExpressionEvaluator(TokenReader& tokens, std::string_view fileName, UnknownNames unknownNames);

    uint32_t parseValue();
    StyleValue parseStyle();

private:
    uint32_t parseBinary(int level);
    uint32_t parseUnary();
    uint32_t parsePrimary();
    uint32_t apply(const Token& op, uint32_t left, uint32_t right);
    [[noreturn]] void fail(int line, std::string_view detail) const;

    TokenReader& tokens_;
    std::string fileName_;
    UnknownNames unknownNames_;
    int depth_ = 0;
};
