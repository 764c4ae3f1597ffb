/*
 * Breaks a document into numbered words and compares one request word with one document word.
 * indexDocument lowers the case of the words it stores; wordMatches compares characters as they
 * are, so its pattern must already be lower case.
 */
#include "standins/research/search_index.h"

#include "standins/research/citation.h"

#include "platform/kernel/ansi/charset.h"

#include <cctype>

namespace standin::research::query {

using platform::ansi::toLowerCopy;

IndexedDocument indexDocument(const Document* d)
{
    IndexedDocument out;
    out.document = d;
    // Name, citations and court come first as paragraphs of their own, so they can be searched
    // like the text.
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
        // The bar keeps a citation from matching across the end of one paragraph and the start of
        // the next.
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
        // Text without a closing full stop still ends its sentence with its paragraph.
        ++sentence;
    }
    return out;
}

// "wom*n" matches "woman" but not "womn"; "negligen!" matches "negligent" and "negligence", and a
// root also matches itself.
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

}  // namespace standin::research::query
