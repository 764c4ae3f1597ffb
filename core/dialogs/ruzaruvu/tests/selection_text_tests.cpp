// The selective display text and the list entries it names.
#include "core/dialogs/ruzaruvu/selection_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace core;

namespace {

// The chosen codes, history first, for messages that say what was chosen.
std::vector<std::string> codesOf(const RuzaruvuSelection& s)
{
    std::vector<std::string> codes;
    for (int i = 0; i < kHistoryCount; ++i)
        if (s.history[i])
            codes.push_back(std::string("H:") + kHistoryCodes[i]);
    for (int i = 0; i < kTreatmentCount; ++i)
        if (s.treatments[i])
            codes.push_back(std::string("T:") + kTreatmentCodes[i]);
    return codes;
}

}  // namespace

TEST(RuzaruvuSelectionText, TextsAndTheEntriesTheyName)
{
    struct Row {
        std::string text;
        std::vector<std::string> chosen;
        std::string written;  // the text of that selection
    };
    const std::vector<Row> rows = {
        {"Any", {}, "Any"},
        {"", {}, "Any"},
        {"a,cc,o", {"H:a", "H:cc", "T:o"}, "a,cc,o"},
        {"A,o", {"T:o"}, "o"},  // codes are case-sensitive
        {"(", {"H:("}, "("},
        {"o,a", {"H:a", "T:o"}, "a,o"},  // history first, then treatments, in list order
        {"Vp,,Any,x,Su,", {"H:Su", "T:Vp"}, "Su,Vp"},
        {"a ,cc", {"H:cc"}, "cc"},  // a piece is compared whole
        {"m,r,Su,v,c,o,q,Vo,Vp",
         {"H:m", "H:r", "H:Su", "H:v", "T:c", "T:o", "T:q", "T:Vo", "T:Vp"},
         "m,r,Su,v,c,o,q,Vo,Vp"},
        // Only the first 64 characters are read: a code cut at the end names
        // nothing, or another code.
        {std::string(61, ',') + "a,Lp", {"H:a", "T:L"}, "a,L"},
        {std::string(61, ',') + "a,Ex", {"H:a"}, "a"},
        {std::string(62, ',') + "a", {"H:a"}, "a"},
        {std::string(64, ',') + "a", {}, "Any"},
    };
    for (const Row& row : rows) {
        const RuzaruvuSelection selection = parseSelectionText(row.text.c_str());
        EXPECT_EQ(codesOf(selection), row.chosen) << "text \"" << row.text << "\"";
        EXPECT_EQ(selectionText(selection), row.written) << "text \"" << row.text << "\"";
    }
    EXPECT_EQ(codesOf(parseSelectionText(nullptr)), std::vector<std::string>{});
}

TEST(RuzaruvuSelectionText, EverythingChosenStillFits)
{
    RuzaruvuSelection all;
    all.history.fill(true);
    all.treatments.fill(true);
    const std::string text = selectionText(all);
    EXPECT_EQ(text, "(,a,cc,Dm,m,r,s,Su,v,c,d,e,Ex,f,ha,j,L,Lp,o,p,q,Va,Vo,Vp");
    EXPECT_LE(text.size(), static_cast<std::size_t>(kMaxSelectionLength));
    EXPECT_EQ(parseSelectionText(text.c_str()), all);
}

TEST(RuzaruvuSelectionText, TheNegativeSelection)
{
    EXPECT_EQ(selectionText(negativeSelection()), "m,r,Su,v,c,o,q,Vo,Vp");
}
