#include "standins/research/search.h"

#include "standins/research/case_law.h"
#include "standins/research/citation.h"
#include "standins/research/screen.h"

#include "platform/kernel/ansi/blanks.h"
#include "platform/kernel/ansi/charset.h"

#include <algorithm>
#include <cctype>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <sstream>

namespace standin::research {

namespace {

using platform::ansi::equalsNoCase;
using platform::ansi::toLowerCopy;
using platform::ansi::toUpperCopy;

constexpr int kWholeDocument = 1 << 20;  // distance for "anywhere in the document"
constexpr size_t kMaxRequestTokens = 200;
constexpr int kMaxDepth = 32;

// A document's words with their places: word index, sentence and paragraph.
struct Word {
    std::string text;
    int index = 0;
    int sentence = 0;
    int paragraph = 0;
};

struct IndexedDocument {
    const Document* document = nullptr;
    std::vector<Word> words;
    std::string normalText;  // for citations
};

IndexedDocument indexDocument(const Document* d)
{
    IndexedDocument out;
    out.document = d;
    std::vector<std::string> paragraphs;
    paragraphs.push_back(d->name);
    for (auto& c : d->citations)
        paragraphs.push_back(c);
    paragraphs.push_back(d->court);
    for (auto& p : d->paragraphs)
        paragraphs.push_back(p);
    int index = 0, sentence = 0;
    for (size_t p = 0; p < paragraphs.size(); ++p) {
        const std::string& text = paragraphs[p];
        out.normalText += normalCitation(text) + " | ";
        std::string current;
        auto flush = [&] {
            if (!current.empty())
                out.words.push_back({toLowerCopy(current), index++, sentence, static_cast<int>(p)});
            current.clear();
        };
        for (size_t i = 0; i < text.size(); ++i) {
            unsigned char c = static_cast<unsigned char>(text[i]);
            if (std::isalnum(c) || c >= 0x80 || c == '\'') {
                current += static_cast<char>(c);
            } else {
                flush();
                if (c == '.' || c == '?' || c == '!')
                    ++sentence;
            }
        }
        flush();
        ++sentence;
    }
    return out;
}

bool wordMatches(const std::string& pattern, const std::string& word)
{
    bool root = !pattern.empty() && pattern.back() == '!';
    std::string p = root ? pattern.substr(0, pattern.size() - 1) : pattern;
    if (word.size() < p.size() || (!root && word.size() != p.size()))
        return false;
    for (size_t i = 0; i < p.size(); ++i)
        if (p[i] != '*' && p[i] != word[i])
            return false;
    return true;
}

// ---- Boolean requests ------------------------------------------------------

struct Failure {
    std::string message;
};

enum class Proximity { Words, Precedes, Sentence, Paragraph };

// The evaluation of a node for one document: the places of its hits, or
// none. Nodes without places (dates, citations) hit at "anywhere".
using Hits = std::vector<const Word*>;

class Node {
public:
    virtual ~Node() = default;
    virtual std::optional<Hits> eval(const IndexedDocument& d) const = 0;
    virtual void collectWords(std::vector<std::string>&) const {}
};

using NodePtr = std::unique_ptr<Node>;

class Phrase : public Node {
public:
    explicit Phrase(std::vector<std::string> words) : words_(std::move(words)) {}
    std::optional<Hits> eval(const IndexedDocument& d) const override
    {
        Hits hits;
        for (size_t i = 0; i + words_.size() <= d.words.size(); ++i) {
            bool all = true;
            for (size_t k = 0; k < words_.size() && all; ++k)
                all = wordMatches(words_[k], d.words[i + k].text);
            if (all)
                hits.push_back(&d.words[i]);
        }
        if (hits.empty())
            return std::nullopt;
        return hits;
    }
    void collectWords(std::vector<std::string>& out) const override
    {
        out.insert(out.end(), words_.begin(), words_.end());
    }

private:
    std::vector<std::string> words_;
};

class CiteNode : public Node {
public:
    explicit CiteNode(std::string citation) : citation_(normalCitation(citation)) {}
    std::optional<Hits> eval(const IndexedDocument& d) const override
    {
        for (auto& c : d.document->citations)
            if (normalCitation(c) == citation_)
                return std::nullopt;  // a document does not cite itself
        std::string padded = " " + d.normalText;
        for (size_t at = padded.find(citation_); at != std::string::npos; at = padded.find(citation_, at + 1)) {
            char before = padded[at - 1];
            char after = at + citation_.size() < padded.size() ? padded[at + citation_.size()] : ' ';
            if (!std::isalnum(static_cast<unsigned char>(before)) && !std::isalnum(static_cast<unsigned char>(after)))
                return Hits{};
        }
        return std::nullopt;
    }

private:
    std::string citation_;
};

class DateNode : public Node {
public:
    DateNode(char op, Date date, int precision) : op_(op), date_(date), precision_(precision) {}
    std::optional<Hits> eval(const IndexedDocument& d) const override
    {
        Date a = d.document->date;
        Date b = date_;
        if (precision_ < 3)
            a.day = b.day = 0;
        if (precision_ < 2)
            a.month = b.month = 0;
        bool ok = op_ == '>' ? a > b : op_ == '<' ? a < b : a == b;
        if (!ok)
            return std::nullopt;
        return Hits{};
    }

private:
    char op_;
    Date date_;
    int precision_;
};

class Binary : public Node {
public:
    enum class Kind { And, AndNot, Or, Near, NotNear };
    Binary(Kind kind, NodePtr left, NodePtr right, Proximity proximity = Proximity::Words, int distance = 0)
        : kind_(kind), left_(std::move(left)), right_(std::move(right)), proximity_(proximity), distance_(distance)
    {}
    std::optional<Hits> eval(const IndexedDocument& d) const override
    {
        auto l = left_->eval(d);
        if (kind_ == Kind::Or) {
            auto r = right_->eval(d);
            if (!l)
                return r;
            if (r)
                l->insert(l->end(), r->begin(), r->end());
            return l;
        }
        if (!l)
            return std::nullopt;
        auto r = right_->eval(d);
        switch (kind_) {
        case Kind::And:
            if (!r)
                return std::nullopt;
            l->insert(l->end(), r->begin(), r->end());
            return l;
        case Kind::AndNot:
            if (r)
                return std::nullopt;
            return l;
        case Kind::Near:
        case Kind::NotNear: {
            Hits near;
            if (r)
                for (const Word* a : *l)
                    for (const Word* b : *r)
                        if (close(a, b)) {
                            near.push_back(a);
                            near.push_back(b);
                        }
            // Hits without places (dates, citations) are near anything.
            bool placeless = l->empty() || (r && r->empty());
            if (kind_ == Kind::Near) {
                if (placeless && r)
                    return l;
                if (near.empty())
                    return std::nullopt;
                return near;
            }
            if (near.empty() && !(placeless && r))
                return l;
            return std::nullopt;
        }
        default: return std::nullopt;
        }
    }
    void collectWords(std::vector<std::string>& out) const override
    {
        left_->collectWords(out);
        if (kind_ != Kind::AndNot && kind_ != Kind::NotNear)
            right_->collectWords(out);
    }

private:
    bool close(const Word* a, const Word* b) const
    {
        switch (proximity_) {
        case Proximity::Words: return std::abs(a->index - b->index) <= distance_;
        case Proximity::Precedes: return a->index < b->index && b->index - a->index <= distance_;
        case Proximity::Sentence: return a->sentence == b->sentence;
        case Proximity::Paragraph: return a->paragraph == b->paragraph;
        }
        return false;
    }

    Kind kind_;
    NodePtr left_, right_;
    Proximity proximity_;
    int distance_;
};

struct Token {
    enum Kind { Word, Open, Close, Cite, End } kind = End;
    std::string text;  // upper case
};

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

bool digitsOnly(const std::string& s)
{
    return !s.empty() && s.size() <= 4 &&
           std::all_of(s.begin(), s.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
}

bool isDateOperator(const std::string& w)
{
    return w == ">" || w == "<" || w == "=" || w == "AFT" || w == "BEF" || w == "IS";
}

class BooleanParser {
public:
    explicit BooleanParser(std::vector<Token> tokens) : t_(std::move(tokens)) {}

    NodePtr parse()
    {
        NodePtr n = andExpr();
        if (peek().kind != Token::End)
            throw Failure{"unexpected '" + peek().text + "'"};
        return n;
    }

private:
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
        while (peek().kind == Token::Word && !isConnector(0) &&
               !(peek().text == "DATE" && isDateOperator(peek(1).text))) {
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
            if (readDate(text) && !(i == 0 && std::isalpha(static_cast<unsigned char>(text[0]))))
                break;
        }
        auto date = readDate(text);
        if (!date)
            throw Failure{"'" + text + "' is not a date"};
        char c = (op == ">" || op == "AFT") ? '>' : (op == "<" || op == "BEF") ? '<' : '=';
        return std::make_unique<DateNode>(c, date->first, date->second);
    }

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

int monthNumber(const std::string& name)
{
    static const char* const kNames[] = {"JANUARY", "FEBRUARY", "MARCH",     "APRIL",   "MAY",      "JUNE",
                                         "JULY",    "AUGUST",   "SEPTEMBER", "OCTOBER", "NOVEMBER", "DECEMBER"};
    std::string n = toUpperCopy(name);
    for (int i = 0; i < 12; ++i)
        if (n == kNames[i] || (n.size() == 3 && std::string(kNames[i]).compare(0, 3, n) == 0))
            return i + 1;
    return 0;
}

int fullYear(int y, size_t digits) { return digits <= 2 ? 1900 + y : y; }

std::vector<const Document*> ranked(std::vector<std::pair<int, const Document*>> scored, int maximum)
{
    std::stable_sort(scored.begin(), scored.end(), [](auto& a, auto& b) { return a.first > b.first; });
    std::vector<const Document*> out;
    for (auto& [score, d] : scored)
        if (static_cast<int>(out.size()) < maximum)
            out.push_back(d);
    return out;
}

// ---- displays --------------------------------------------------------------

constexpr size_t kRule = 79;

Screen resultHeader(const std::string& request, const std::string& source)
{
    Screen s;
    s.put(1, 1, "QUIRA-MERVA  SEARCH RESULTS");
    if (!source.empty())
        s.put(1, 40, "Source: " + source);
    s.put(2, 1, "Request: " + request);
    return s;
}

std::string citeLine(const Document& d)
{
    std::string line = d.name;
    if (!d.citations.empty())
        line += ", " + d.citations.front();
    return line + " (" + longDate(d.date) + ")";
}

std::vector<std::string> fullTextLines(const Document& d)
{
    std::vector<std::string> out;
    for (auto& p : d.paragraphs)
        for (auto& l : wrap(p, 78))
            out.push_back(l);
    return out;
}

bool lineHasWord(const std::string& line, const std::vector<std::string>& words)
{
    std::string current;
    std::string lower = toLowerCopy(line) + " ";
    for (char c : lower) {
        if (std::isalnum(static_cast<unsigned char>(c)) || static_cast<unsigned char>(c) >= 0x80 || c == '\'') {
            current += c;
            continue;
        }
        for (auto& w : words)
            if (!current.empty() && wordMatches(w, current))
                return true;
        current.clear();
    }
    return false;
}

PagedDocument pagedLines(const std::string& title, const std::vector<std::string>& lines)
{
    PagedDocument doc;
    constexpr size_t kPerPage = 20;
    size_t pages = std::max<size_t>(1, (lines.size() + kPerPage - 1) / kPerPage);
    for (size_t p = 0; p < pages; ++p) {
        Screen s;
        s.put(1, 1, title);
        s.put(1, 66, "SCREEN " + std::to_string(p + 1) + " OF " + std::to_string(pages));
        int line = 3;
        for (size_t i = p * kPerPage; i < std::min(lines.size(), (p + 1) * kPerPage); ++i)
            s.put(line++, 1, lines[i]);
        doc.pages.push_back(s);
    }
    doc.pageCount = doc.pages.front();
    return doc;
}

}  // namespace

std::optional<std::pair<Date, int>> readDate(const std::string& textIn)
{
    std::string text(platform::ansi::trimmed(textIn));
    if (text.empty())
        return std::nullopt;
    if (std::isalpha(static_cast<unsigned char>(text[0]))) {
        std::string cleaned = text;
        std::replace(cleaned.begin(), cleaned.end(), ',', ' ');
        std::istringstream in(cleaned);
        std::string month, day, year, extra;
        in >> month >> day >> year;
        if (in >> extra)
            return std::nullopt;
        int m = monthNumber(month);
        if (!m || !digitsOnly(day) || day.size() > 2 || year.size() != 4 || !digitsOnly(year))
            return std::nullopt;
        return std::make_pair(Date{std::stoi(year), m, std::stoi(day)}, 3);
    }
    std::vector<std::string> groups;
    std::string current;
    for (char c : text) {
        if (c == '/' || c == '-') {
            groups.push_back(current);
            current.clear();
        } else if (std::isdigit(static_cast<unsigned char>(c))) {
            current += c;
        } else {
            return std::nullopt;
        }
    }
    groups.push_back(current);
    for (auto& g : groups)
        if (!digitsOnly(g))
            return std::nullopt;
    if (groups.size() == 1 && groups[0].size() == 4)
        return std::make_pair(Date{std::stoi(groups[0]), 0, 0}, 1);
    if (groups.size() == 2)
        return std::make_pair(Date{fullYear(std::stoi(groups[1]), groups[1].size()), std::stoi(groups[0]), 0}, 2);
    if (groups.size() == 3)
        return std::make_pair(
            Date{fullYear(std::stoi(groups[2]), groups[2].size()), std::stoi(groups[0]), std::stoi(groups[1])}, 3);
    return std::nullopt;
}

std::vector<const Document*> documentsIn(const Corpus& corpus, const std::vector<Source>& sources)
{
    std::vector<const Document*> out;
    for (auto& d : corpus.documents) {
        bool in = std::any_of(d.sources.begin(), d.sources.end(), [&](const Source& s) {
            return std::any_of(sources.begin(), sources.end(), [&](const Source& w) {
                return equalsNoCase(w.library, s.library) && equalsNoCase(w.file, s.file);
            });
        });
        if (in)
            out.push_back(&d);
    }
    return out;
}

SearchOutcome booleanSearch(const std::vector<const Document*>& documents, const std::string& request)
{
    SearchOutcome out;
    try {
        NodePtr tree = BooleanParser(tokenize(request)).parse();
        tree->collectWords(out.words);
        std::vector<std::pair<int, const Document*>> found;
        for (const Document* d : documents)
            if (tree->eval(indexDocument(d)))
                found.push_back({d->date.year * 10000 + d->date.month * 100 + d->date.day, d});
        out.documents = ranked(std::move(found), kWholeDocument);  // newest first
    } catch (const Failure& f) {
        out.error = f.message;
    }
    return out;
}

SearchOutcome prosaSearch(const std::vector<const Document*>& documents, const ProsaRequest& request)
{
    static const std::set<std::string> kStopWords = {
        "a",  "an", "and", "are", "as",   "at",  "be",   "by",   "for",   "in",    "is",  "it", "of",
        "on", "or", "the", "to",  "with", "was", "what", "when", "where", "which", "who", "how"};
    SearchOutcome out;
    std::vector<std::string> words;
    std::istringstream in(toLowerCopy(request.description));
    for (std::string w; in >> w;) {
        w.erase(std::remove_if(w.begin(), w.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }),
                w.end());
        if (!w.empty() && !kStopWords.count(w))
            words.push_back(w);
    }
    if (words.empty()) {
        out.error = "the description holds no word to search for";
        return out;
    }
    std::vector<std::string> mandatory;
    std::string m = toLowerCopy(request.mandatory);
    std::replace(m.begin(), m.end(), ',', ' ');
    std::istringstream min(m);
    for (std::string w; min >> w;)
        mandatory.push_back(w);

    std::optional<std::pair<Date, int>> after, before, on;
    if (!request.date.empty()) {
        std::string d = toUpperCopy(request.date);
        auto take = [&](const std::string& keyword, std::optional<std::pair<Date, int>>& slot) {
            size_t at = d.find(keyword + " ");
            if (at == std::string::npos)
                return true;
            size_t end = d.find(" AND ", at);
            slot = readDate(d.substr(at + keyword.size() + 1,
                                     end == std::string::npos ? std::string::npos : end - at - keyword.size() - 1));
            return slot.has_value();
        };
        if (!take("AFT", after) || !take("BEF", before) || !take("IS", on) || (!after && !before && !on)) {
            out.error = "'" + request.date + "' is not a date restriction";
            return out;
        }
    }
    auto inRange = [&](const Date& date) {
        auto cut = [](Date a, const std::pair<Date, int>& ref) {
            if (ref.second < 3)
                a.day = 0;
            if (ref.second < 2)
                a.month = 0;
            return a;
        };
        return (!after || cut(date, *after) > after->first) && (!before || cut(date, *before) < before->first) &&
               (!on || cut(date, *on) == on->first);
    };

    std::vector<std::pair<int, const Document*>> scored;
    for (const Document* d : documents) {
        IndexedDocument idx = indexDocument(d);
        auto count = [&](const std::string& w) {
            return static_cast<int>(std::count_if(idx.words.begin(), idx.words.end(), [&](const Word& x) {
                return x.text == w ||
                       (x.text.size() == w.size() + 1 && x.text.back() == 's' && x.text.compare(0, w.size(), w) == 0);
            }));
        };
        if (!inRange(d->date))
            continue;
        if (!std::all_of(mandatory.begin(), mandatory.end(), [&](const std::string& w) { return count(w) > 0; }))
            continue;
        int score = 0;
        for (auto& w : words)
            score += count(w);
        if (score > 0)
            scored.push_back({score, d});
    }
    out.words = words;
    out.documents = ranked(std::move(scored), std::clamp(request.maximum, 1, 99));
    return out;
}

Display searchDisplay(const SearchOutcome& outcome, const std::string& request, const std::string& source,
                      const std::string& viewIn)
{
    std::string view = toLowerCopy(viewIn);
    Screen end = resultHeader(request, source);
    end.put(4, 1, "QUIRA-MERVA had already displayed the last document of this search.");

    if (!outcome.error.empty()) {
        Screen s = resultHeader(request, source);
        s.put(4, 1, "QUIRA-MERVA cannot read this search request: " + outcome.error + ".");
        s.put(6, 1, "Please edit the search request and try again, or type .ns for a new search.");
        return Display(DisplayKind::Search, s, {}, end);
    }
    if (outcome.documents.empty()) {
        Screen s = resultHeader(request, source);
        s.put(4, 1, "Your search request has found no documents.");
        s.put(6, 1, "Please edit the search request and try again, or type .ns for a new search.");
        s.put(7, 1, "To search a different library or file, type .cl and press the ENTER key.");
        return Display(DisplayKind::Search, s, {}, end);
    }

    size_t n = outcome.documents.size();
    std::string found = "Your search request has found " + std::to_string(n) + (n == 1 ? " document." : " documents.");
    std::vector<PagedDocument> documents;
    bool excerpts = view == ".kw" || view == ".sk";
    int context = view == ".sk" ? 2 : 0;
    for (size_t i = 0; i < n; ++i) {
        const Document& d = *outcome.documents[i];
        std::vector<std::string> lines = fullTextLines(d);
        if (excerpts) {
            std::vector<std::string> kept;
            std::set<size_t> chosen;
            for (size_t k = 0; k < lines.size(); ++k)
                if (lineHasWord(lines[k], outcome.words))
                    for (int c = -context; c <= context; ++c)
                        if (static_cast<int>(k) + c >= 0 && static_cast<size_t>(static_cast<int>(k) + c) < lines.size())
                            chosen.insert(static_cast<size_t>(static_cast<int>(k) + c));
            for (size_t k : chosen)
                kept.push_back(lines[k]);
            if (kept.empty())
                kept.push_back("(the words searched for are in the title or citation)");
            lines = kept;
        }
        lines.insert(lines.begin(), {citeLine(d), {}});
        documents.push_back(pagedLines("DOCUMENT " + std::to_string(i + 1) + " OF " + std::to_string(n), lines));
    }

    if (view == ".fu" || excerpts)
        return Display(DisplayKind::Search, std::nullopt, std::move(documents), end);

    Screen opening = resultHeader(request, source);
    opening.put(3, 1, found);
    opening.put(4, 1, repeated('-', kRule));
    int line = 5;
    if (view == " " || view.empty()) {
        opening.put(line++, 1, "DISPLAY OPTIONS: type .ci for the list, .fu for full text,");
        opening.put(line++, 1, ".kw or .sk for excerpts, .where or .why for the words found.");
    } else if (view == ".where" || view == ".why") {
        for (size_t i = 0; i < n && line < 23; ++i) {
            IndexedDocument idx = indexDocument(outcome.documents[i]);
            std::map<std::string, int> counts;
            for (auto& w : outcome.words)
                for (auto& x : idx.words)
                    if (wordMatches(w, x.text))
                        ++counts[w];
            std::string text = std::to_string(i + 1) + ". " + outcome.documents[i]->name + ":";
            for (auto& [w, c] : counts)
                text += " " + w + (view == ".why" ? " (" + std::to_string(c) + ")" : "");
            opening.put(line++, 1, text);
        }
    } else {
        for (size_t i = 0; i < n && line < 23; ++i)
            opening.put(line++, 1, std::to_string(i + 1) + ". " + citeLine(*outcome.documents[i]));
    }
    opening.put(24, 1, "Type .fp to read the first document, .nd for the next one.");
    return Display(DisplayKind::Search, opening, std::move(documents), end);
}

}  // namespace standin::research
