// The documents as the searches read them: each word with its place (word
// index, sentence, paragraph), and the text the citation searches compare.
#pragma once

#include "standins/research/corpus.h"

#include <string>
#include <vector>

namespace standin::research::query {

inline constexpr int kWholeDocument = 1 << 20;  // distance for "anywhere in the document"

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

IndexedDocument indexDocument(const Document* d);

// A request's word against a document's (both lower case): "!" ends a
// root, "*" stands for one character.
bool wordMatches(const std::string& pattern, const std::string& word);

}  // namespace standin::research::query
