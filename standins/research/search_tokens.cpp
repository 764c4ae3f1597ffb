#include "standins/research/search_tokens.h"

#include "standins/research/search_nodes.h"

#include "platform/kernel/ansi/charset.h"

namespace standin::research::query {

using platform::ansi::toUpperCopy;

std::vector<Token> tokenize(const std::string& request)
{
    std::vector<Token> out;
    std::string text = toUpperCopy(request);
    size_t i = 0;
    while (i < text.size()) {
        char c = text[i];
        if (c == ' ' || c == '\t' || c == ',') {
            ++i;
        } else if (c == '(') {
            out.push_back({Token::Open, "("});
            ++i;
        } else if (c == ')') {
            out.push_back({Token::Close, ")"});
            ++i;
        } else if (text.compare(i, 10, "QUIRACITE(") == 0) {
            size_t close = text.find(')', i + 10);
            if (close == std::string::npos)
                throw Failure{"QUIRACITE( has no closing parenthesis"};
            out.push_back({Token::Cite, text.substr(i + 10, close - i - 10)});
            i = close + 1;
        } else {
            size_t end = text.find_first_of(" \t,()", i);
            if (end == std::string::npos)
                end = text.size();
            out.push_back({Token::Word, text.substr(i, end - i)});
            i = end;
        }
        if (out.size() > kMaxRequestTokens)
            throw Failure{"the request is too long"};
    }
    out.push_back({Token::End, {}});
    return out;
}

}  // namespace standin::research::query
