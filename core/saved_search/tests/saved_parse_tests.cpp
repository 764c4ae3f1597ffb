// Reading saved search values: each class's fields, the kind letters and
// the texts that are refused.
#include <gtest/gtest.h>

#include <string>

#include "core/saved_search/boolean_obj.h"
#include "core/saved_search/citation_obj.h"
#include "core/saved_search/prosa_obj.h"
#include "core/saved_search/quiracite_obj.h"
#include "core/saved_search/saved_search_parse.h"

namespace core::saved {
namespace {

// Shared by the Boolean, QUIRACITE and PROSA lines, which carry the same five source fields. The
// leading blank lets the result follow the client directly, and an empty field shows as nothing
// after its "=", as in "first= second=".
std::string sourcePart(const CSourceSearchObj& search)
{
    const SourceSearchFields& f = search.sourceFields();
    return " source=" + f.source + " choice=" + std::to_string(f.dateChoice) + " first=" + f.firstDate +
           " second=" + f.secondDate + " view=" + std::to_string(f.view);
}

// Every field of a parsed search in one line, or "invalid".
std::string describeParsed(const std::optional<ParsedSavedSearch>& parsed)
{
    // Must come before the dereference below, because a refused text arrives here as an empty
    // optional. The word "invalid" is also what the refusal test compares with.
    if (!parsed) {
        return "invalid";
    }
    const CSrchObj& search = *parsed->search;
    std::string text = "name=" + search.name() + " date=" + search.date() + " client=" + search.client();
    if (const auto* citation = dynamic_cast<const CCitationObj*>(&search)) {
        const CCitationObj::Fields& f = citation->fields();
        // An absent application and an empty one are different results: "8|sel" has none and
        // prints "(none)", while "8|sel|" has an empty one and prints nothing after
        // "application=".
        return "Citation " + text + " citation=" + f.citation + " flags=" + std::to_string(f.flags) +
               " selective=" + f.selectiveDisplay + " application=" + (f.application ? *f.application : "(none)");
    }
    if (const auto* boolean = dynamic_cast<const CBooleanObj*>(&search)) {
        return "Boolean " + text + sourcePart(*boolean) + " request=" + boolean->request();
    }
    if (const auto* quiracite = dynamic_cast<const CQuiraciteObj*>(&search)) {
        return "QUIRACITE " + text + sourcePart(*quiracite) + " citation=" + quiracite->citation() +
               " terms=" + quiracite->additionalTerms();
    }
    // The cast to a reference throws std::bad_cast if the search is none of the four classes, so a
    // new kind without its own branch above makes the test fail instead of being described as
    // PROSA.
    const auto& prosa = dynamic_cast<const CProsaObj&>(search);
    return "PROSA " + text + sourcePart(prosa) + " request=" + prosa.request() +
           " mandatory=" + prosa.mandatoryTerms() + " documents=" + std::to_string(prosa.documents());
}

std::string parsedFromList(const std::string& value)
{
    // The origin matters for the marks alone, which this description leaves out; the fixed name
    // "n" shows up in each expected line.
    return describeParsed(parseSavedSearch("n", value, SavedTextOrigin::SavedList));
}

TEST(SavedParse, EachClassReadsItsFields)
{
    struct Row {
        const char* value;
        const char* parsed;
    };
    // These rows fix how leftover separators are treated. The last field takes the rest of the
    // text, bars included: "App|more" is one application and "a | b" one request. The date field
    // splits at its first two ";", so "3;1990;1994;x" gives choice 3, first date "1990" and second
    // date "1994;x". Numbers are read without a range check on their meaning: choice 9, view 7 and
    // 150 documents all pass, and -1 is valid for choice and view.
    const Row rows[] = {
        {"C|Mar 05 1996|CL|100 ABC 200|21|Any|Microsoft Word 6.0",
         "Citation name=n date=Mar 05 1996 client=CL citation=100 ABC 200 flags=21 selective=Any "
         "application=Microsoft Word 6.0"},
        {"C|d|c|cit|8|", "Citation name=n date=d client=c citation=cit flags=8 selective= application=(none)"},
        {"C|d|c|cit|8|sel", "Citation name=n date=d client=c citation=cit flags=8 selective=sel application=(none)"},
        {"C|d|c|cit|8|sel|", "Citation name=n date=d client=c citation=cit flags=8 selective=sel application="},
        {"C|d|c|cit|8|sel|App|more", "Citation name=n date=d client=c citation=cit flags=8 selective=sel "
                                     "application=App|more"},
        {"B|d|c|LIB;F1,F2|3;1/1/90;12/31/94|2|contract w/5 breach",
         "Boolean name=n date=d client=c source=LIB;F1,F2 choice=3 first=1/1/90 second=12/31/94 view=2 "
         "request=contract w/5 breach"},
        {"B|d|c|LIB;F|-1;;|-1|", "Boolean name=n date=d client=c source=LIB;F choice=-1 first= second= view=-1 "
                                 "request="},
        {"B|d|c|LIB;F|1;1990;|2|a | b", "Boolean name=n date=d client=c source=LIB;F choice=1 first=1990 second= "
                                        "view=2 request=a | b"},
        {"B|d|c|LIB;F|3;1990;1994;x|2|r", "Boolean name=n date=d client=c source=LIB;F choice=3 first=1990 "
                                          "second=1994;x view=2 request=r"},
        {"X|d|c|LIB;F|0;;|1|100 abc 200|or smith",
         "QUIRACITE name=n date=d client=c source=LIB;F choice=0 first= second= view=1 citation=100 abc 200 "
         "terms=or smith"},
        {"X|d|c|LIB;F|0;;|1|cit|", "QUIRACITE name=n date=d client=c source=LIB;F choice=0 first= second= view=1 "
                                   "citation=cit terms="},
        {"F|d|c|LIB;F|4;1994;|5|duty of care|negligence|25",
         "PROSA name=n date=d client=c source=LIB;F choice=4 first=1994 second= view=5 request=duty of care "
         "mandatory=negligence documents=25"},
        {"F|d|c|LIB;F|4;1994;|5|duty||0", "PROSA name=n date=d client=c source=LIB;F choice=4 first=1994 second= "
                                          "view=5 request=duty mandatory= documents=0"},
        {"F|d|c|LIB;F|9;;|7|duty||150", "PROSA name=n date=d client=c source=LIB;F choice=9 first= second= view=7 "
                                        "request=duty mandatory= documents=150"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(row.parsed, parsedFromList(row.value)) << row.value;
    }
}

TEST(SavedParse, RefusesTextsThatDoNotFitTheirKind)
{
    // Each text breaks one rule while the rest stays well formed where possible, so a failure
    // points at that rule. Date, client, citation, flags, source, choice, view and the PROSA
    // request may not be empty, while the mandatory terms may. A number must fill its whole field,
    // with no plus sign, blank or trailing letter. A field in the middle needs the bar after it
    // even when nothing follows: "C|d|c|cit|8" is refused, but "C|d|c|cit|8|" is read.
    const char* const invalid[] = {
        "",
        "B",
        "B-d|c|LIB;F|1;;|2|x",  // second character not "|"
        "Z|d|c|LIB;F|1;;|2|x",  // unknown letter
        "A|d|c|LIB;F|1;;|2|x",
        "B|",
        "B||c|LIB;F|1;;|2|x",  // empty date
        "B|d||LIB;F|1;;|2|x",  // empty client
        "B|d",                 // no client at all
        "B|d|c",
        "C||c|cit|8|sel",
        "C|d|c||8|sel",      // empty citation
        "C|d|c|cit||sel",    // empty flags
        "C|d|c|cit|x8|sel",  // flags not a number
        "C|d|c|cit|8",       // flags run to the end
        "C|d|c|cit",
        "B|d|c||1;;|2|x",      // empty source
        "B|d|c|LIB;F|;;|2|x",  // empty date choice
        "B|d|c|LIB;F|one;;|2|x",
        "B|d|c|LIB;F|1|2|x",       // no ";" in the date field
        "B|d|c|LIB;F|1;1990|2|x",  // only one ";" in the date field
        "B|d|c|LIB;F|1;;||x",      // empty view
        "B|d|c|LIB;F|1;;|+2|x",
        "B|d|c|LIB;F|1;;| 2|x",
        "B|d|c|LIB;F|1;;|99999|x",   // beyond 16 bits
        "B|d|c|LIB;F|1;;|2",         // the view runs to the end
        "X|d|c|LIB;F|1;;|2||terms",  // empty citation
        "X|d|c|LIB;F|1;;|2|cit",     // no terms field
        "F|d|c|LIB;F|1;;|2||m|25",   // empty request
        "F|d|c|LIB;F|1;;|2|req|25",  // no mandatory terms field
        "F|d|c|LIB;F|1;;|2|req|m|",  // no number
        "F|d|c|LIB;F|1;;|2|req|m|25x",
    };
    for (const char* value : invalid) {
        // Streaming the value names the failing text, as all failures in this loop would otherwise
        // look alike.
        EXPECT_EQ("invalid", parsedFromList(value)) << value;
    }
}

TEST(SavedParse, KindLettersInEitherCaseAndTheirMarks)
{
    // Each tail starts with its bar, so that putting a letter in front gives a complete value.
    // Letters of the same kind share a tail, which shows that the letter changes the marks and not
    // the fields.
    const std::string boolean = "|d|c|LIB;F|1;;|2|x";
    const std::string citation = "|d|c|cit|4|sel";
    const std::string quiracite = "|d|c|LIB;F|1;;|2|cit|terms";
    const std::string prosa = "|d|c|LIB;F|1;;|2|req|m|25";
    struct Row {
        char letter;
        // Refers to one of the four strings above and copies nothing, so those strings must be
        // declared before the rows and outlive them.
        const std::string& fields;
        SavedKind kind;
        SavedSearchMarks callerMarks;
    };
    const SavedSearchMarks none = {false, false};
    const SavedSearchMarks runAtOnce = {true, false};
    const SavedSearchMarks update = {true, true};
    const Row rows[] = {
        {'C', citation, SavedKind::Citation, none},
        {'c', citation, SavedKind::Citation, none},
        {'B', boolean, SavedKind::Boolean, none},
        {'b', boolean, SavedKind::Boolean, none},
        {'X', quiracite, SavedKind::Quiracite, none},
        {'x', quiracite, SavedKind::Quiracite, none},
        {'F', prosa, SavedKind::Prosa, none},
        {'f', prosa, SavedKind::Prosa, none},
        {'H', citation, SavedKind::Citation, runAtOnce},
        {'h', citation, SavedKind::Citation, runAtOnce},
        {'I', boolean, SavedKind::Boolean, runAtOnce},
        {'i', boolean, SavedKind::Boolean, runAtOnce},
        {'K', quiracite, SavedKind::Quiracite, runAtOnce},
        {'k', quiracite, SavedKind::Quiracite, runAtOnce},
        {'J', prosa, SavedKind::Prosa, runAtOnce},
        {'j', prosa, SavedKind::Prosa, runAtOnce},
        {'U', boolean, SavedKind::Boolean, update},
        {'u', boolean, SavedKind::Boolean, update},
    };
    for (const Row& row : rows) {
        // Since the fields are a std::string, this puts the letter in front of them; with a plain
        // character pointer the same expression would move the pointer instead.
        const std::string value = row.letter + row.fields;
        SCOPED_TRACE(value);
        const auto fromCaller = parseSavedSearch(std::string(kCallerSearchName), value, SavedTextOrigin::CallerText);
        // An ASSERT, because the lines below dereference the result; a refused letter ends the
        // test here.
        ASSERT_TRUE(fromCaller);
        EXPECT_EQ(row.kind, fromCaller->search->kind());
        EXPECT_EQ(row.callerMarks, fromCaller->marks);
        // Spelled out on purpose instead of repeating the constant, so a change to
        // kCallerSearchName is noticed.
        EXPECT_EQ("Update", fromCaller->search->name());
        // In the saved list the letter names the kind and marks nothing.
        const auto fromList = parseSavedSearch("n", value, SavedTextOrigin::SavedList);
        ASSERT_TRUE(fromList);
        EXPECT_EQ(row.kind, fromList->search->kind());
        EXPECT_EQ(none, fromList->marks);
        // The system writes the plain letter again.
        EXPECT_EQ(writtenLetter(row.kind), fromList->search->value().front());
    }
}

TEST(SavedParse, WrittenValuesReadBackTheSame)
{
    // The values are already in written form, with plain upper-case letters, because reading "h"
    // and writing again gives "C". The second one has no application: its closing bar belongs to
    // the empty selective display field, and writing must not add another bar after it.
    const char* const values[] = {
        "C|Mar 05 1996|CL|100 ABC 200|21|Any|Microsoft Word 6.0",
        "C|Mar 05 1996|CL|100 ABC 200|8|",
        "B|Mar 05 1996|CL|LIB;F1,F2|3;1/1/90;12/31/94|2|contract w/5 breach",
        "X|Mar 05 1996|CL|LIB;F|-1;;|-1|100 abc 200|or smith",
        "F|Mar 05 1996|CL|LIB;F|4;1994;|5|duty of care|negligence|25",
    };
    for (const char* value : values) {
        const auto parsed = parseSavedSearch("n", value, SavedTextOrigin::SavedList);
        ASSERT_TRUE(parsed) << value;
        // One side is a std::string, so the texts are compared and not the pointers.
        EXPECT_EQ(value, parsed->search->value());
    }
}

TEST(SavedParse, ListCheckBoxesReplaceOnlyTheServiceBits)
{
    // The flags 21 are 16 + 4 + 1: selective display plus two service bits. Setting a single
    // service must clear both old service bits and keep the 16.
    auto parsed = parseSavedSearch("n", "C|d|c|cit|21|sel", SavedTextOrigin::SavedList);
    ASSERT_TRUE(parsed);
    auto& citation = dynamic_cast<CCitationObj&>(*parsed->search);
    citation.setServiceBits(kQuirastatBit);
    EXPECT_EQ(kQuirastatBit | kSelectiveDisplayBit, citation.fields().flags);
    // A second call replaces the bits of the first instead of adding to them, so kQuirastatBit
    // must be gone from the result.
    citation.setServiceBits(kRiruVivaBit | kRuzaruvuBit);
    EXPECT_EQ(kRiruVivaBit | kRuzaruvuBit | kSelectiveDisplayBit, citation.fields().flags);

    // This replaces the search that the reference "citation" points to, so that reference must not
    // be used from here on; a new one is taken below.
    parsed = parseSavedSearch("n", "C|d|c|cit|4|sel", SavedTextOrigin::SavedList);
    ASSERT_TRUE(parsed);
    auto& withoutSelective = dynamic_cast<CCitationObj&>(*parsed->search);
    // The selective display bit is passed in with the service bit and has to be dropped. The
    // stored flags of 4 lack it, and a service change may neither set nor clear it.
    withoutSelective.setServiceBits(kQuiraseeBit | kSelectiveDisplayBit);
    EXPECT_EQ(kQuiraseeBit, withoutSelective.fields().flags);
}

}  // namespace
}  // namespace core::saved
