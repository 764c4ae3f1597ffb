// The infobase file format and the edits an import makes.
#include "standins/folio/infobase.h"

#include <gtest/gtest.h>

using namespace standin::folio;

namespace {

// Unwraps a parse that the test expects to succeed. ADD_FAILURE records the error without ending
// the test, which also lets this helper return a value, since the ASSERT macros need a void
// function. After a failure the caller goes on with a default Infobase, so its later checks may
// fail too and the first message is the one to read.
Infobase parsed(const std::variant<Infobase, std::string>& result)
{
    if (const auto* error = std::get_if<std::string>(&result)) {
        ADD_FAILURE() << "unexpected error: " << *error;
        return {};
    }
    return std::get<Infobase>(result);
}

}  // namespace

TEST(InfobaseFile, HeaderAndTextAreReadAndWrittenBack)
{
    // The input is deliberately uneven: extra blanks around the title, a lower-case key, a
    // capitalised value and an empty line before "Text:". The last line has the shape of a header
    // but must stay in the body, because header reading ends at "Text:".
    const std::string file =
        "FOLIO INFOBASE\r\nTitle:  Cases of 1994 \r\naccess: Read-Only\r\nQuery: [Field Court: Smith]\r\n"
        "\r\nText:\r\nFirst record\r\nSecond: not a header\r\n";
    const Infobase infobase = parsed(parseInfobase(file, "C:\\FOLIO\\CASES.NFO"));
    EXPECT_EQ(infobase.title, "Cases of 1994");
    EXPECT_FALSE(infobase.writable);
    EXPECT_EQ(infobase.query, "[Field Court: Smith]");
    EXPECT_EQ(infobase.path, "C:\\FOLIO\\CASES.NFO");
    EXPECT_EQ(infobase.text, "First record\r\nSecond: not a header\r\n");

    // The round trip compares parsed fields and not bytes, so the writer is free to choose its own
    // spacing and key case.
    const std::string written = formatInfobase(infobase);
    const Infobase again = parsed(parseInfobase(written, infobase.path));
    EXPECT_EQ(again.title, infobase.title);
    EXPECT_EQ(again.writable, infobase.writable);
    EXPECT_EQ(again.query, infobase.query);
    EXPECT_EQ(again.text, infobase.text);

    // Bare "\n" line ends are accepted as well, and the body keeps them as they are.
    const Infobase unixLines = parsed(parseInfobase("FOLIO INFOBASE\nTitle: T\nText:\nline\n", "X"));
    EXPECT_TRUE(unixLines.writable) << "writable unless it says otherwise";
    EXPECT_EQ(unixLines.text, "line\n");
}

TEST(InfobaseFile, BadFilesSayWhatIsWrong)
{
    struct Row {
        std::string contents;
        std::string error;
    };
    // One character over the limit. The rows below spell the limit out as 127, so a change of
    // kMaxTitleLength has to be matched there.
    const std::string longTitle(kMaxTitleLength + 1, 'x');
    // Line numbers in the messages count from 1. The last two rows expect none, because a missing
    // Title or Text line belongs to no particular line.
    const Row rows[] = {
        {"", "line 1: an infobase file begins with \"FOLIO INFOBASE\""},
        {"INFOBASE\r\nTitle: T\r\nText:\r\n", "line 1: an infobase file begins with \"FOLIO INFOBASE\""},
        {"FOLIO INFOBASE\r\nTitle T\r\nText:\r\n", "line 2: expected \"Key: value\", got \"Title T\""},
        {"FOLIO INFOBASE\r\nTitle:\r\nText:\r\n", "line 2: a title has 1 to 127 characters"},
        {"FOLIO INFOBASE\r\nTitle: " + longTitle + "\r\nText:\r\n", "line 2: a title has 1 to 127 characters"},
        {"FOLIO INFOBASE\r\nTitle: T\r\nAccess: maybe\r\nText:\r\n",
         "line 3: access is \"writable\" or \"read-only\", got \"maybe\""},
        {"FOLIO INFOBASE\r\nTitle: T\r\nColour: red\r\nText:\r\n", "line 3: unknown key \"Colour\""},
        {"FOLIO INFOBASE\r\nTitle: T\r\nText: inline\r\n", "line 3: the text begins on the line after \"Text:\""},
        {"FOLIO INFOBASE\r\nText:\r\nbody\r\n", "the infobase has no Title line"},
        {"FOLIO INFOBASE\r\nTitle: T\r\n", "the infobase has no Text: line"},
    };
    for (const Row& row : rows) {
        auto result = parseInfobase(row.contents, "X.NFO");
        const auto* error = std::get_if<std::string>(&result);
        // ASSERT_NE leaves the test here when a bad file was accepted; the next line would
        // otherwise dereference a null pointer.
        ASSERT_NE(error, nullptr) << row.contents;
        EXPECT_EQ(*error, row.error) << row.contents;
    }
}

TEST(InfobaseEdits, InsertAtTheCursorAppendAndSelect)
{
    Infobase infobase;
    infobase.text = "alpha\r\nomega";
    // The text has 12 characters and "omega" starts at 7, so the far end is pulled back from 100
    // to 12, and the cursor lands there.
    infobase.select(7, 100);
    EXPECT_EQ(infobase.selectedText(), "omega") << "a selection is clamped to the text";
    EXPECT_EQ(infobase.cursor, 12u);

    infobase.cursor = 7;
    // Six characters go in at 7, which puts the cursor at 13, just before "omega".
    infobase.insertAtCursor("beta\r\n");
    EXPECT_EQ(infobase.text, "alpha\r\nbeta\r\nomega");
    EXPECT_EQ(infobase.cursor, 13u) << "the cursor stays after what came in";
    EXPECT_EQ(infobase.selectedText(), "") << "an edit drops the selection";

    infobase.append("\r\nend");
    EXPECT_EQ(infobase.text, "alpha\r\nbeta\r\nomega\r\nend");
    EXPECT_EQ(infobase.cursor, infobase.text.size());

    // The start, 500, is past the end of the 23-character text, so nothing is selected.
    infobase.select(500, 3);
    EXPECT_EQ(infobase.selectedText(), "");
    infobase.cursor = 999;
    infobase.insertAtCursor("!");
    EXPECT_EQ(infobase.text.back(), '!') << "a cursor past the end inserts at the end";
}
