// The generated sample service: a corpus the stand-in reads, the same for
// the same seed, large and mixed enough for a brief, with the planted
// decisions cited as planted.
#include "standins/research/corpus.h"
#include "standins/research/corpus_generator.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

using namespace standin::research;

namespace {

Corpus parsed(const std::string& text)
{
    auto result = parseCorpus(text);
    if (auto* error = std::get_if<CorpusError>(&result))
        ADD_FAILURE() << error->text();
    return std::holds_alternative<Corpus>(result) ? std::get<Corpus>(std::move(result)) : Corpus{};
}

TEST(CorpusGenerator, TheSameSeedGivesTheSameServiceAndAnotherADifferentOne)
{
    const std::string first = generatedCorpusText({7, 120});
    EXPECT_EQ(first, generatedCorpusText({7, 120}));
    EXPECT_NE(first, generatedCorpusText({8, 120}));
    EXPECT_EQ(first.rfind(std::string(sampleCorpusText()), 0), 0u) << "the shipped sample comes first";
}

TEST(CorpusGenerator, TheDefaultServiceIsLargeAndMixed)
{
    const Corpus corpus = parsed(generatedCorpusText());
    int cases = 0, statutes = 0, others = 0, parallels = 0;
    // The shipped sample has a citation of two decisions; the generated
    // ones are each one decision's.
    std::set<std::string> citations;
    const std::size_t shipped = sampleCorpus()->documents.size();
    for (std::size_t i = 0; i < corpus.documents.size(); ++i) {
        const Document& d = corpus.documents[i];
        cases += d.kind == DocumentKind::Case;
        statutes += d.kind == DocumentKind::Statute;
        others += d.kind == DocumentKind::Other;
        parallels += d.kind == DocumentKind::Case && d.citations.size() > 1;
        if (d.kind != DocumentKind::Case || i < shipped)
            continue;
        for (const auto& c : d.citations) {
            EXPECT_TRUE(citations.insert(c).second) << "a citation given twice: " << c;
        }
    }
    EXPECT_GE(cases, kDefaultGeneratedCases);
    EXPECT_GE(statutes, 30);
    EXPECT_GE(others, 30);
    EXPECT_GE(parallels, 40);
    std::map<std::string, int> codes;
    for (const auto& entry : corpus.ruzaruvu)
        for (const auto& doc : entry.documents)
            for (const auto& r : doc.references) {
                ++codes[r.history];
                ++codes[r.treatment];
            }
    for (const char* code : {"o", "c", "q", "f", "d", "r", "a", "("})
        EXPECT_GE(codes[code], 3) << "too few references coded " << code;
}

TEST(CorpusGenerator, NoGeneratedDecisionsLeavesTheSampleAndThePlantedOnes)
{
    // --cases 0 is allowed on the command line: the news notes then speak
    // of planted decisions rather than of random ones that do not exist.
    const Corpus corpus = parsed(generatedCorpusText({3, 0}));
    for (const auto& authority : plantedAuthorities()) {
        bool found = false;
        for (const auto& d : corpus.documents)
            for (const auto& c : d.citations)
                found = found || c == authority.citation;
        EXPECT_TRUE(found) << authority.citation;
    }
}

TEST(CorpusGenerator, PlantedDecisionsAreCitedAsPlanted)
{
    const Corpus corpus = parsed(generatedCorpusText({3, 60}));
    struct Expected {
        const char* citation;
        const char* codes;  // every code of its references, in code order
    };
    const Expected planted[] = {
        {"301 ARD 114", "e f f f"}, {"305 ARD 620", "( d f f"}, {"312 ARD 45", "c f o q"},
        {"24 ARD APP 207", "d r"},  {"152 NVR 88", "c c f q"},
    };
    for (const auto& p : planted) {
        const RuzaruvuEntry* entry = corpus.ruzaruvuFor(p.citation);
        ASSERT_NE(entry, nullptr) << p.citation;
        std::multiset<std::string> found;
        for (const auto& doc : entry->documents)
            for (const auto& r : doc.references)
                for (const auto& code : {r.history, r.treatment})
                    if (!code.empty() && !(code == "(" && &doc != &entry->documents.front()))
                        found.insert(code);
        std::string codes;
        for (const auto& code : found)
            codes += (codes.empty() ? "" : " ") + code;
        EXPECT_EQ(codes, p.codes) << p.citation;
    }
    EXPECT_EQ(corpus.ruzaruvuFor("320 ARD 901"), nullptr) << "the decision nobody cites";
    EXPECT_EQ(plantedAuthorities().size(), 6u);
}

}  // namespace
