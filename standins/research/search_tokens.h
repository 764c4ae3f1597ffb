// A Boolean request cut into its tokens: words, parentheses, QUIRACITE( )
// citations; upper case.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace standin::research::query {

inline constexpr size_t kMaxRequestTokens = 200;

struct Token {
    enum Kind { Word, Open, Close, Cite, End } kind = End;
    std::string text;  // upper case
};

// Throws Failure for an unclosed QUIRACITE( or a request of too many tokens.
std::vector<Token> tokenize(const std::string& request);

}  // namespace standin::research::query
