// The client ID mask language: which masks may be saved, and which clients
// fit a mask.
#include "core/dialogs/checks/client_mask.h"

#include <gtest/gtest.h>

#include <string>

using namespace core;

namespace {

// Gives the failure messages below a readable word for each result; the final return is reached
// only by a value outside the enum.
const char* fitName(MaskFit fit)
{
    switch (fit) {
    case MaskFit::Fits: return "fits";
    case MaskFit::DoesNotFit: return "does not fit";
    case MaskFit::Unusable: return "unusable";
    }
    return "?";
}

}  // namespace

// Pins the rule numbers themselves, not the constants, so a changed message id shows up here. Rows
// that break two rules fix the order: in AZ N the Z at the second place is met before the blank at
// the third, giving 219, while A NZ gives 218.
TEST(ClientMaskRules, TheFirstBrokenRuleIsReported)
{
    struct Row {
        std::string mask;
        int rule;
        // Compared only in rows with rule 219; the 0 elsewhere is a filler.
        char badCharacter;
    };
    const Row rows[] = {
        {"", -1, 0},
        {"AAN-NNNN", -1, 0},
        {"A.N", -1, 0},                  // a full stop after the first place is accepted
        {"XBX+:=?%\"'-/)(#.&,", -1, 0},  // every punctuation entry
        {std::string(32, 'N'), -1, 0},
        {std::string(33, 'N'), 220, 0},
        {"BAN", 216, 0},
        {"ABBN", 217, 0},
        {"A N", 218, 0},
        {".AN", 215, 0},
        {"ANZ", 219, 'Z'},
        {"an", 219, 'a'},  // not converted to upper case here
        {"A*N", 219, '*'},
        {"AZ N", 219, 'Z'},  // the first broken rule wins
        {"A NZ", 218, 0},
        {" BAN", 218, 0},
        {"AB BN", 218, 0},
    };
    for (const Row& row : rows) {
        char bad = 0;
        EXPECT_EQ(firstBrokenMaskRule(row.mask.c_str(), &bad), row.rule) << "mask \"" << row.mask << "\"";
        if (row.rule == kMaskInvalidCharacter) {
            EXPECT_EQ(bad, row.badCharacter) << "mask \"" << row.mask << "\"";
        }
    }
}

// Pairs of rows with one mask show that the walk stops at the first deciding place. With ABBN, the
// client "1  1" already misfits at A, but "a  1" fits A and the first B and so reaches the second
// B, which makes the mask unusable.
TEST(ClientMaskMatching, ClientsAgainstMasks)
{
    struct Row {
        std::string mask;
        std::string client;
        MaskFit fit;
        std::string maskAfter;  // upper-cased in place
    };
    const Row rows[] = {
        {"AAN-NNNN", "AB1-2345", MaskFit::Fits, "AAN-NNNN"},
        {"AAN-NNNN", "AB1 2345", MaskFit::DoesNotFit, "AAN-NNNN"},
        {"AAN-NNNN", "ab1-2345", MaskFit::Fits, "AAN-NNNN"},
        {"aan-nnnn", "ab1-2345", MaskFit::Fits, "AAN-NNNN"},
        {"AAN-NNNN", "AB1-234", MaskFit::DoesNotFit, "AAN-NNNN"},  // lengths differ
        {"", "anything", MaskFit::Fits, ""},
        {"", "", MaskFit::Fits, ""},
        {"XXX", "a 1", MaskFit::Fits, "XXX"},
        {"XXX", "a-1", MaskFit::DoesNotFit, "XXX"},
        {"ABN", "a 1", MaskFit::Fits, "ABN"},
        {"ABN", "ab1", MaskFit::DoesNotFit, "ABN"},
        {"BAN", "  1", MaskFit::Unusable, "BAN"},
        {"ABBN", "a  1", MaskFit::Unusable, "ABBN"},
        {"ABBN", "1  1", MaskFit::DoesNotFit, "ABBN"},  // the first place decides
        {".AN", ".a1", MaskFit::Unusable, ".AN"},
        {"A.N", "a.1", MaskFit::Fits, "A.N"},
        {"ANZ", "a1z", MaskFit::Unusable, "ANZ"},
        {"A N", "a 1", MaskFit::Unusable, "A N"},
        {"N#N", "1#2", MaskFit::Fits, "N#N"},
        {"N#N", "1/2", MaskFit::DoesNotFit, "N#N"},
        {std::string(33, 'N'), std::string(33, '1'), MaskFit::Unusable, std::string(33, 'N')},
        {std::string(32, 'N'), std::string(32, '1'), MaskFit::Fits, std::string(32, 'N')},
    };
    for (const Row& row : rows) {
        // fitClientToMask writes into the mask, so it gets a copy; the row keeps the original for
        // the failure message.
        std::string mask = row.mask;
        const MaskFit fit = fitClientToMask(row.client.c_str(), mask.data());
        EXPECT_EQ(fit, row.fit) << "client \"" << row.client << "\" mask \"" << row.mask << "\": expected "
                                << fitName(row.fit) << ", got " << fitName(fit);
        // Checked for misfits and unusable masks too, since the call may change the text whatever
        // it answers.
        EXPECT_EQ(mask, row.maskAfter) << "mask \"" << row.mask << "\"";
    }
}
