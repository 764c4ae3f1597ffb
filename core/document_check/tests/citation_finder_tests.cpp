// Finding a document's citations: the forms a brief writes, what is not a
// citation, and how each citation is tied to the authority it names.
#include "core/document_check/citation_finder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace core::check;

namespace {

const std::vector<std::string> kReporters = {"ARD", "ARD APP", "NVR"};

std::string join(const std::vector<std::string>& parts)
{
    std::string out;
    for (const auto& p : parts)
        out += (out.empty() ? "" : " | ") + p;
    return out;
}

struct FoundCase {
    const char* text;
    const char* asWritten;  // the first citation found
    const char* citations;  // its citations, " | " between
    int pinPage;
};

TEST(CitationFinder, FindsEachFormAsWritten)
{
    const FoundCase cases[] = {
        {"See 214 ARD 771.", "214 ARD 771", "214 ARD 771", 0},
        {"214 ARD 771, 775 (1988)", "214 ARD 771, 775", "214 ARD 771", 775},
        {"214 ARD 771, 775-77, held", "214 ARD 771, 775-77", "214 ARD 771", 775},
        {"214 ARD 771, 38 NVR 1045 (1988)", "214 ARD 771, 38 NVR 1045", "214 ARD 771 | 38 NVR 1045", 0},
        {"214 ARD 771, 775, 38 NVR 1045, 1050", "214 ARD 771, 775, 38 NVR 1045, 1050", "214 ARD 771 | 38 NVR 1045",
         775},
        {"(18 Ard. App. 207)", "18 Ard. App. 207", "18 ARD APP 207", 0},
        {"18 ARD.APP. 207", "18 ARD.APP. 207", "18 ARD APP 207", 0},
        {"18 ard   app 207", "18 ard   app 207", "18 ARD APP 207", 0},
        {"in 220 ARD 301; and", "220 ARD 301", "220 ARD 301", 0},
    };
    for (const auto& c : cases) {
        const CitationScan scan = findCitations(c.text, kReporters);
        ASSERT_FALSE(scan.found.empty()) << c.text;
        const FoundCitation& f = scan.found.front();
        EXPECT_EQ(f.form, CitationForm::Full) << c.text;
        EXPECT_EQ(f.asWritten, c.asWritten) << c.text;
        EXPECT_EQ(join(f.citations), c.citations) << c.text;
        EXPECT_EQ(f.pinPage, c.pinPage) << c.text;
    }
}

TEST(CitationFinder, PassesOverWhatIsNoCitation)
{
    const char* const texts[] = {
        "No. 86-1142, argued 1987",  // a docket number
        "14 ARC 201",                // a reporter that is not listed
        "214 ARDX 771",              // a longer word than the reporter
        "A214 ARD 771",              // a volume inside a word
        "214 ARD page 771",          // no page after the reporter
        "214 ARD 771B",              // a page that runs into a letter
        "1234567 ARD 1",             // a volume too long to be one
        "Idaho 5. Ids. 7",           // words that begin like "Id."
    };
    for (const char* text : texts)
        EXPECT_TRUE(findCitations(text, kReporters).found.empty()) << text;
}

TEST(CitationFinder, TiesShortFormsAndRepeatsToTheirAuthority)
{
    const CitationScan scan = findCitations(
        "Lindqvist, 214 ARD 771, 38 NVR 1045; Ostrander, 220 ARD 301, 304. Id. at 305. The rule, 214 ARD at 776, "
        "was followed, 38 NVR 1045. Compare 214 ARD at 700 and 12 NVR at 4. Then Id.",
        kReporters);
    ASSERT_EQ(scan.found.size(), 8u);
    const int expectedAuthority[] = {0, 1, 1, 0, 0, -1, -1, -1};
    const CitationForm expectedForm[] = {CitationForm::Full,      CitationForm::Full, CitationForm::Id,
                                         CitationForm::ShortForm, CitationForm::Full, CitationForm::ShortForm,
                                         CitationForm::ShortForm, CitationForm::Id};
    for (std::size_t i = 0; i < scan.found.size(); ++i) {
        EXPECT_EQ(scan.found[i].authority, expectedAuthority[i]) << scan.found[i].asWritten;
        EXPECT_EQ(scan.found[i].form, expectedForm[i]) << scan.found[i].asWritten;
    }
    EXPECT_EQ(scan.found[2].pinPage, 305);
    EXPECT_EQ(scan.found[3].pinPage, 776);
    ASSERT_EQ(scan.authorities.size(), 2u);
    EXPECT_EQ(scan.authorities[0].asWritten, "214 ARD 771, 38 NVR 1045");
    EXPECT_EQ(join(scan.authorities[0].citations), "214 ARD 771 | 38 NVR 1045");
    EXPECT_EQ(scan.authorities[0].occurrences, 3);
    EXPECT_EQ(scan.authorities[1].occurrences, 2);
    // A page before the decision's first, a volume never cited in full, an
    // Id. after a short form tied to nothing.
    EXPECT_EQ(join(scan.unresolved), "214 ARD at 700 | 12 NVR at 4 | Id.");
}

TEST(CitationFinder, ShortFormTakesTheClosestDecisionBeforeItsPage)
{
    const CitationScan scan = findCitations("214 ARD 771; 214 ARD 12; 214 ARD 900. Later 214 ARD at 780.", kReporters);
    ASSERT_EQ(scan.found.size(), 4u);
    EXPECT_EQ(scan.found[3].authority, 0);
}

TEST(CitationFinder, AnyTextGivesCitationsInsideIt)
{
    // Pieces a garbled document is made of, in every order.
    const char* const pieces[] = {"214",   " ",      "ARD",  "APP", ".", ",",  " at ", "Id.", "id", "771",
                                  "99999", "123456", "\r\n", "NVR", "-", "\t", "x",    "0",   ", ", "Ard."};
    uint32_t seed = 12345;
    for (int round = 0; round < 200; ++round) {
        std::string text;
        for (int i = 0; i < 300; ++i) {
            seed = seed * 1103515245u + 12345u;
            text += pieces[(seed >> 16) % (sizeof pieces / sizeof pieces[0])];
        }
        const CitationScan scan = findCitations(text, kReporters);
        for (const auto& f : scan.found) {
            ASSERT_LE(f.offset + f.asWritten.size(), text.size());
            EXPECT_EQ(text.compare(f.offset, f.asWritten.size(), f.asWritten), 0);
            if (f.authority >= 0) {
                ASSERT_LT(static_cast<std::size_t>(f.authority), scan.authorities.size());
            }
        }
    }
}

TEST(CitationFinder, NormalisesCitationsOfTheResearchClient)
{
    EXPECT_EQ(normalCitationText(" 38 Nvr.  1045 "), "38 NVR 1045");
    EXPECT_EQ(normalCitationText("18 Ard. App. 207"), "18 ARD APP 207");
}

}  // namespace
