/*
 * Checks parseCorpus, which turns a text of bracketed records into a Corpus or into a CorpusError
 * with a line number and a message, and the lookups on the built-in sample. The sample test guards
 * the accounts, library and citations it names, so an edit of the sample that drops one fails
 * here. The others give the parser small texts with one mistake each, a text with CR LF line ends,
 * and randomly damaged copies of the sample.
 */
#include "standins/research/corpus.h"

#include <gtest/gtest.h>

#include <random>

using namespace standin::research;

TEST(Corpus, TheSampleHoldsWhatTheDemoAndTestsUse)
{
    auto corpus = sampleCorpus();
    const Account* plain = corpus->account("qmv100a");
    ASSERT_NE(plain, nullptr) << "logon IDs are found without regard to case";
    EXPECT_TRUE(plain->pricingOptions.empty());
    EXPECT_EQ(corpus->account("QMV200B")->pricingOptions.size(), 3u);
    EXPECT_EQ(corpus->account("QMV300C")->deferredDocuments.size(), 2u);
    ASSERT_NE(corpus->library("ardlaw"), nullptr);
    EXPECT_NE(corpus->library("ARDLAW")->file("cases"), nullptr);
    EXPECT_NE(corpus->riruVivaFor("214 Ard. 771"), nullptr) << "citations match without full stops or case";
    // An ASSERT, since the next line follows the pointer.
    ASSERT_NE(corpus->ruzaruvuFor("214 ARD 771"), nullptr);
    EXPECT_EQ(corpus->ruzaruvuFor("214 ARD 771")->documents.size(), 2u);
    int cases = 0, statutes = 0;
    for (auto& d : corpus->documents) {
        // Each comparison adds 0 or 1, so a document of another kind counts in neither total.
        cases += d.kind == DocumentKind::Case;
        statutes += d.kind == DocumentKind::Statute;
        EXPECT_FALSE(d.paragraphs.empty()) << d.name;
    }
    // Lower bounds, so that cases and statutes can be added to the sample without changing this
    // test.
    EXPECT_GE(cases, 5);
    EXPECT_GE(statutes, 3);
}

TEST(Corpus, ErrorsNameTheLineAndKeepNothing)
{
    struct Row {
        const char* text;
        int line;
        const char* message;
    };
    const Row rows[] = {
        {"name: x\n", 1, "a field before the first record"},
        {"[case\n", 1, "a record starts with a line such as [case]"},
        {"[shelf]\n", 1, "unknown record [shelf]"},
        {"[account]\nlogon: QMV1234\n", 2, "a logon ID is 7 letters and digits ending in a letter"},
        {"[account]\nlogon: QMV100A\nlogon: QMV100B\n", 3, "'logon' appears twice"},
        {"[account]\nname: x\n", 1, "[account] needs a logon"},
        {"[account]\nlogon: QMV100A\n[account]\nlogon: qmv100a\n", 3, "logon ID QMV100A appears twice"},
        {"[library]\nname: LAW\n", 1, "[library] needs at least one file"},
        {"[library]\nname: TWO WORDS\n", 2, "a library name is 1 to 10 letters and digits"},
        {"[case]\ncite: 1 A 2\nname: x\ndate: 1990-13-01\n", 4, "a date is written YYYY-MM-DD"},
        {"[case]\nname: x\ndate: 1990-01-01\ntext:\n| t\n", 1, "[case] needs a cite"},
        {"[document]\nname: x\ndate: 1990-01-01\n", 1, "[document] needs a text"},
        {"[document]\nname: x\ndate: 1990-01-01\nsource: LAW;CASES\ntext:\n", 4, "no library LAW"},
        {"[document]\nname: x\nsize: 3\n", 3, "unknown field 'size' in [document]"},
        {"[document]\nname: x\n| stray\n", 3, "a '|' line belongs after a text field"},
        {"[document]\nname: x\ndate: 1990-01-01\ntext: inline\n", 4, "a text field takes the '|' lines after it"},
        {"[ruzaruvu]\ncite: 1 A 2\nref: a f 2 B 3\n", 3, "a ref belongs under a document"},
        {"[ruzaruvu]\ncite: 1 A 2\ndocument: 1 A 2\nref: a f\n", 4, "a ref is 'HISTORY TREATMENT CITATION'"},
        {"[riru-viva]\ncite: 1 A 2\nentry: x\n", 3, "an entry belongs under a heading"},
        {"[account]\nlogon: QMV100A\nname: a\x01z\n", 3, "a control character is not allowed"},
        {"just text\n", 1, "expected 'name: value'"},
    };
    for (const Row& row : rows) {
        auto result = parseCorpus(row.text);
        auto* error = std::get_if<CorpusError>(&result);
        ASSERT_NE(error, nullptr) << "accepted: " << row.text;
        EXPECT_EQ(error->line, row.line) << row.text << " -> " << error->text();
        // The line must match exactly, but the message need only contain the expected words, so
        // the parser may add detail around them.
        EXPECT_NE(error->message.find(row.message), std::string::npos)
            << row.text << "\nexpected: " << row.message << "\ngot: " << error->message;
    }
}

TEST(Corpus, TextLinesKeepTheirIndentationAndEmptyLines)
{
    // One blank after the bar belongs to the markup and the rest is text: three blanks before
    // "indented" leave two. A bar alone gives an empty paragraph. The carriage returns must not
    // end up in any value, and the source written as law;cases takes the library's own spelling,
    // LAW.
    auto result = parseCorpus("[library]\r\nname: LAW\r\nfile: CASES Cases\r\n"
                              "[document]\r\nname: Note\r\ndate: 1999-12-31\r\nsource: law;cases\r\ntext:\r\n"
                              "| first\r\n|\r\n|   indented\r\n");
    auto* corpus = std::get_if<Corpus>(&result);
    ASSERT_NE(corpus, nullptr) << std::get<CorpusError>(result).text();
    ASSERT_EQ(corpus->documents.size(), 1u);
    EXPECT_EQ(corpus->documents[0].paragraphs, (std::vector<std::string>{"first", "", "  indented"}));
    EXPECT_EQ(corpus->documents[0].sources[0].library, "LAW");
}

TEST(Corpus, DamagedFilesGiveAnErrorNeverACrash)
{
    std::string sample(sampleCorpusText());
    // The fixed seed gives the same damage on each run, so a failure can be repeated.
    std::mt19937 random(7);
    for (int round = 0; round < 200; ++round) {
        // Each round damages a fresh copy; otherwise the edits would pile up until little of the
        // format was left to test.
        std::string text = sample;
        for (int k = 0; k < 20; ++k) {
            // The sample must stay longer than 780 characters, the most that 20 erasures of up to
            // 39 can remove, or the remainder could be taken by zero.
            size_t at = random() % text.size();
            // Three kinds of damage: any byte value over a character, including zero; a gap of 0
            // to 39 characters, which erase cuts short at the end of the text; or one extra
            // character out of the eight listed, which strike at the format's own punctuation.
            switch (random() % 3) {
            case 0: text[at] = static_cast<char>(random() % 256); break;
            case 1: text.erase(at, random() % 40); break;
            default: text.insert(at, std::string(1, "[]|:\n#-;"[random() % 8])); break;
            }
        }
        auto result = parseCorpus(text);
        // Damaged text may still parse, for example when only prose was hit, so success is
        // accepted too. An error must at least say something.
        if (auto* error = std::get_if<CorpusError>(&result)) {
            EXPECT_FALSE(error->message.empty());
        }
    }
}
