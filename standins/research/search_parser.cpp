/*
 * Recursive descent over the token list, with one method for each level of binding: andExpr calls
 * proxExpr, which calls orExpr, which calls unary. The three connector levels loop and wrap what
 * they have so far in a new Binary, so "a OR b W/5 c AND d" becomes ((a OR b) W/5 c) AND d. unary
 * reads phrases, citations, date clauses and parentheses, and goes back to andExpr for the last.
 * They share one position that moves only forward. A request that cannot be read leaves through a
 * thrown Failure.
 */
#include "standins/research/search_parser.h"

#include "standins/research/search.h"
#include "standins/research/search_dates.h"

#include "platform/kernel/ansi/charset.h"

#include <cctype>

namespace standin::research::query {

namespace {

using platform::ansi::toLowerCopy;

// andExpr and unary each take a level, so a pair of parentheses costs two: 15 nested pairs reach
// 32, and the 16th throws. The limit bounds the recursion on the stack.
constexpr int kMaxDepth = 32;

bool isDateOperator(const std::string& w)
{
    return w == ">" || w == "<" || w == "=" || w == "AFT" || w == "BEF" || w == "IS";
}

class BooleanParser {
public:
    explicit BooleanParser(std::vector<Token> tokens) : t_(std::move(tokens)) {}

    // Tokens left over after a complete expression are an error, so that part of a request is not
    // dropped unnoticed.
    NodePtr parse()
    {
        NodePtr n = andExpr();
        if (peek().kind != Token::End)
            throw Failure{"unexpected '" + peek().text + "'"};
        return n;
    }

private:
    // Reading past the end gives the last token again, so lookahead needs no checks of its own.
    // This relies on a list that is not empty and ends with an End token.
    const Token& peek(size_t ahead = 0) const { return t_[std::min(pos_ + ahead, t_.size() - 1)]; }
    bool isWord(const char* w, size_t ahead = 0) const
    {
        return peek(ahead).kind == Token::Word && peek(ahead).text == w;
    }
    void next() { pos_ = std::min(pos_ + 1, t_.size() - 1); }

    // W/5, PRE/3, /2, W/SENT...: true with the kind and distance.
    bool proximityAt(size_t ahead, Proximity& kind, int& distance) const
    {
        if (peek(ahead).kind != Token::Word)
            return false;
        const std::string& w = peek(ahead).text;
        // digitsOnly allows four digits, so std::stoi cannot overflow; for other text the distance
        // is left unchanged.
        auto number = [](const std::string& s, int& out) {
            if (!digitsOnly(s))
                return false;
            out = std::stoi(s);
            return true;
        };
        if (w == "W/SENT") {
            kind = Proximity::Sentence;
            return true;
        }
        if (w == "W/PARA" || w == "W/SEG") {
            kind = Proximity::Paragraph;
            return true;
        }
        if (w.rfind("W/", 0) == 0 && number(w.substr(2), distance)) {
            kind = Proximity::Words;
            return true;
        }
        if (w.rfind("PRE/", 0) == 0 && number(w.substr(4), distance)) {
            kind = Proximity::Precedes;
            return true;
        }
        if (w.rfind("/", 0) == 0 && number(w.substr(1), distance)) {
            kind = Proximity::Words;
            return true;
        }
        return false;
    }

    NodePtr andExpr()
    {
        Depth depth(*this);
        NodePtr left = proxExpr();
        for (;;) {
            if (isWord("AND") || isWord("&")) {
                next();
                bool negated = false;
                if (isWord("NOT")) {
                    negated = true;
                    next();
                }
                left = std::make_unique<Binary>(negated ? Binary::Kind::AndNot : Binary::Kind::And, std::move(left),
                                                proxExpr());
            } else {
                return left;
            }
        }
    }

    NodePtr proxExpr()
    {
        NodePtr left = orExpr();
        for (;;) {
            Proximity kind = Proximity::Words;
            int distance = 0;
            // NOT belongs here only when a proximity connector follows it. Any other NOT is left
            // for andExpr, which accepts it after AND, so "a NOT b" ends as an error in parse.
            bool negated = isWord("NOT") && proximityAt(1, kind, distance);
            if (negated || proximityAt(0, kind, distance)) {
                if (negated)
                    next();
                next();
                left = std::make_unique<Binary>(negated ? Binary::Kind::NotNear : Binary::Kind::Near, std::move(left),
                                                orExpr(), kind, distance);
            } else {
                return left;
            }
        }
    }

    NodePtr orExpr()
    {
        NodePtr left = unary();
        while (isWord("OR")) {
            next();
            left = std::make_unique<Binary>(Binary::Kind::Or, std::move(left), unary());
        }
        return left;
    }

    bool isConnector(size_t ahead) const
    {
        Proximity k;
        int d;
        return isWord("AND", ahead) || isWord("&", ahead) || isWord("OR", ahead) || isWord("NOT", ahead) ||
               proximityAt(ahead, k, d);
    }

    NodePtr unary()
    {
        Depth depth(*this);
        const Token& t = peek();
        if (t.kind == Token::Open) {
            next();
            NodePtr inner = andExpr();
            if (peek().kind != Token::Close)
                throw Failure{"a parenthesis is not closed"};
            next();
            return inner;
        }
        if (t.kind == Token::Cite) {
            std::string cite = t.text;
            next();
            return std::make_unique<CiteNode>(cite);
        }
        if (t.kind != Token::Word || isConnector(0))
            throw Failure{t.kind == Token::End ? "the request ends where a term is expected"
                                               : "'" + t.text + "' where a term is expected"};
        if (t.text == "DATE" && isDateOperator(peek(1).text))
            return dateClause();
        std::vector<std::string> words;
        // The phrase ends at a connector, at a token that is not a word, or where DATE is followed
        // by an operator; DATE without one is an ordinary word. The checks above ensure that at
        // least one word is taken.
        while (peek().kind == Token::Word && !isConnector(0) &&
               !(peek().text == "DATE" && isDateOperator(peek(1).text))) {
            // Connectors are compared in upper case, but the index holds lower-case words.
            words.push_back(toLowerCopy(peek().text));
            next();
        }
        return std::make_unique<Phrase>(std::move(words));
    }

    NodePtr dateClause()
    {
        next();  // DATE
        std::string op = peek().text;
        next();
        std::string text;
        // A date is up to three words: "NOV 24 1966" (the comma was a separator).
        for (int i = 0; i < 3 && peek().kind == Token::Word && !isConnector(0); ++i) {
            text += (text.empty() ? "" : " ") + peek().text;
            next();
            // Stops as soon as the text reads as a date, so "1990" or "11/66" takes one word,
            // while "NOV 24 1966" needs all three.
            if (readDate(text) && !(i == 0 && std::isalpha(static_cast<unsigned char>(text[0]))))
                break;
        }
        auto date = readDate(text);
        if (!date)
            throw Failure{"'" + text + "' is not a date"};
        char c = (op == ">" || op == "AFT") ? '>' : (op == "<" || op == "BEF") ? '<' : '=';
        return std::make_unique<DateNode>(c, date->first, date->second);
    }

    // Holds a level for as long as the calling method runs; the destructor gives it back on return
    // or throw.
    struct Depth {
        explicit Depth(BooleanParser& p) : p_(p)
        {
            if (++p_.depth_ > kMaxDepth)
                throw Failure{"the request nests too deeply"};
        }
        ~Depth() { --p_.depth_; }
        BooleanParser& p_;
    };

    std::vector<Token> t_;
    size_t pos_ = 0;
    int depth_ = 0;
};

}  // namespace

NodePtr parseBooleanRequest(std::vector<Token> tokens) { return BooleanParser(std::move(tokens)).parse(); }

}  // namespace standin::research::query
