// A Boolean request as a tree of nodes, each evaluated on one indexed
// document: phrases, QUIRACITE( ) citations, DATE clauses and the
// connectors between them (OR, the proximity connectors, AND, AND NOT).
#pragma once

#include "standins/research/search_index.h"

#include "standins/research/case_law.h"
#include "standins/research/citation.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace standin::research::query {

struct Failure {
    std::string message;
};

enum class Proximity { Words, Precedes, Sentence, Paragraph };

// The evaluation of a node for one document: the places of its hits, or
// none. Nodes without places (dates, citations) hit at "anywhere".
using Hits = std::vector<const Word*>;

// An empty Hits means the document matches without a place, and std::nullopt means it does not
// match, so test the optional and not its size. The pointers lead into the words of the
// IndexedDocument passed to eval, which must stay alive and unchanged while they are used.
class Node {
public:
    virtual ~Node() = default;
    virtual std::optional<Hits> eval(const IndexedDocument& d) const = 0;
    virtual void collectWords(std::vector<std::string>&) const {}
};

using NodePtr = std::unique_ptr<Node>;

// Matches its words at consecutive places and records the first word of each match, so distances
// to a phrase are measured from its first word. The list must not be empty; the parser creates a
// phrase from at least one word.
class Phrase : public Node {
public:
    explicit Phrase(std::vector<std::string> words) : words_(std::move(words)) {}
    std::optional<Hits> eval(const IndexedDocument& d) const override
    {
        Hits hits;
        // Written as a sum because d.words.size() - words_.size() would wrap round for a document
        // shorter than the phrase.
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
        // The blank gives a citation at the very start of the text a character before it to test.
        // The tests on both sides refuse part of a longer number: a citation ending in 13 is not
        // found where the text goes on as 137.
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
        // The document's date is cut to the precision of the request: for "DATE IS 1990" both
        // sides lose month and day, so a document of May 1990 is equal, and "AFT 1990" begins with
        // 1991.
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
        // OR runs both sides even after a hit on the left, since a proximity connector around it
        // needs the places from both.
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
            // Both places of a close pair are kept, so a chain such as a W/5 b W/5 c tests c
            // against the a and b that were close.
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
            // One close pair anywhere refuses the document. A right side that does not match at
            // all leaves near empty, so the left places are returned.
            if (near.empty() && !(placeless && r))
                return l;
            return std::nullopt;
        }
        default: return std::nullopt;
        }
    }
    // Words the request excludes are left out, so the excerpt views do not pick lines for them.
    void collectWords(std::vector<std::string>& out) const override
    {
        left_->collectWords(out);
        if (kind_ != Kind::AndNot && kind_ != Kind::NotNear)
            right_->collectWords(out);
    }

private:
    // With distance 5, places 10 and 15 pass and 10 and 16 fail; Precedes also needs the left
    // place to come first.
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

}  // namespace standin::research::query
