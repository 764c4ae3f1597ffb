// The proposed name of a search, the decision to save it, and the names the
// "Save this Search?" dialog accepts.
#include <gtest/gtest.h>

#include <string>

#include "core/saved_search/save_decision.h"

namespace core::saved {
namespace {

// The shortening rows cut their inputs and expected names out of this text with substr, so its
// length matters more than its wording.
const std::string kForty = "contract w/5 breach and damages or torts";  // 40 characters

TEST(DefaultName, NamesTheServiceOrRequestAndShortensLongNames)
{
    // Stops the test before the rows are built if the text is edited to another length, since the
    // rows at the 33 and 34 character boundary would then no longer test what their labels say.
    ASSERT_EQ(40u, kForty.size());
    struct Row {
        const char* label;
        DefaultNameFields fields;
        std::string name;
    };
    // The two flags choose the service prefix. For a citation the first flag wins over the second;
    // for Get the first is ignored, so true, true still gives QUIRASEE. A name of up to 33
    // characters stays whole, and a longer one becomes its first 30 characters plus "...", which
    // is 33 again. The prefix is part of that count: "QUIRASTAT " takes 10 characters, so 20 of
    // the 25 digits remain.
    const Row rows[] = {
        {"Citation, Riru-Viva first",
         {SearchFunction::Citation, true, true, "100 ABC 200", "", ""},
         "Riru-Viva 100 ABC 200"},
        {"Citation, QUIRASEE", {SearchFunction::Citation, false, true, "100 ABC 200", "", ""}, "QUIRASEE 100 ABC 200"},
        {"Citation, RUZARUV'U otherwise",
         {SearchFunction::Citation, false, false, "100 ABC 200", "", ""},
         "Ruzaruv'u 100 ABC 200"},
        {"Get, QUIRASEE", {SearchFunction::Get, true, true, "5 ARD 1", "", ""}, "QUIRASEE 5 ARD 1"},
        {"Get, QUIRASTAT otherwise", {SearchFunction::Get, true, false, "5 ARD 1", "", ""}, "QUIRASTAT 5 ARD 1"},
        {"Boolean", {SearchFunction::Boolean, false, false, "cit", "tort", "prosa"}, "tort"},
        {"PROSA", {SearchFunction::Prosa, false, false, "cit", "tort", "duty of care"}, "duty of care"},
        {"QUIRACITE", {SearchFunction::Quiracite, false, false, "100 abc 200", "tort", ""}, "QUIRACITE(100 abc 200)"},
        {"a 40-character Boolean request",
         {SearchFunction::Boolean, false, false, "", kForty, ""},
         kForty.substr(0, 30) + "..."},
        {"33 characters stay",
         {SearchFunction::Boolean, false, false, "", kForty.substr(0, 33), ""},
         kForty.substr(0, 33)},
        {"34 characters are shortened",
         {SearchFunction::Boolean, false, false, "", kForty.substr(0, 34), ""},
         kForty.substr(0, 30) + "..."},
        {"the prefix counts",
         {SearchFunction::Get, false, false, "1234567890123456789012345", "", ""},
         "QUIRASTAT 12345678901234567890..."},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        const std::string name = defaultSearchName(row.fields);
        EXPECT_EQ(row.name, name);
        // The longest names expected above have 33 characters, so this also fails if the constant
        // is lowered below 33 without changing the rows.
        EXPECT_LE(name.size(), kSearchNameMaxChars);
    }
}

TEST(SaveDecision, FollowsTheModeAndWhetherTheNameIsTaken)
{
    struct Row {
        int mode;
        const char* defaultName;
        bool saved;
        SaveDecision decision;
    };
    // A taken name matters in automatic mode alone, where it turns a silent save into a question
    // so that the older search is not overwritten unasked. Never saving wins over a taken name,
    // and asking each time gives the same answer either way.
    const Row rows[] = {
        {kSaveNever, "tort", false, SaveDecision::DontSave},
        {kSaveNever, "tort", true, SaveDecision::DontSave},
        {kSaveAutomatically, "tort", false, SaveDecision::SaveUnderDefaultName},
        {kSaveAutomatically, "tort", true, SaveDecision::AskForName},
        {kSaveAskEachTime, "tort", false, SaveDecision::AskForName},
        {kSaveAskEachTime, "tort", true, SaveDecision::AskForName},
        {3, "tort", false, SaveDecision::AskForName},  // out of range: ask each time
        {-1, "tort", false, SaveDecision::AskForName},
        // a request that cannot be a key is shown to the user, never written as one
        {kSaveAutomatically, "date = 1990", false, SaveDecision::AskForName},
        {kSaveAutomatically, "[x]", false, SaveDecision::AskForName},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(row.decision, decideSave(row.mode, row.defaultName, row.saved))
            << "mode " << row.mode << ", name \"" << row.defaultName << "\", saved " << row.saved;
    }
}

TEST(SaveDecision, JudgesTheNameEnteredInTheDialog)
{
    struct Row {
        const char* name;
        bool saved;
        EnteredName outcome;
    };
    // Refusal comes before the question of replacing: "a[b" is refused although it is marked as
    // saved. An empty name means not saving and is no error. The characters "]", "~" and the grave
    // accent are allowed in a name; "=" and "[" are not.
    const Row rows[] = {
        {"tort", false, EnteredName::Save},  {"tort", true, EnteredName::AskToReplace},
        {"", false, EnteredName::DontSave},  {"a=b", false, EnteredName::Refused},
        {"a[b", true, EnteredName::Refused}, {"a]b~`", false, EnteredName::Save},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(row.outcome, judgeEnteredName(row.name, row.saved)) << "\"" << row.name << "\"";
    }
}

}  // namespace
}  // namespace core::saved
