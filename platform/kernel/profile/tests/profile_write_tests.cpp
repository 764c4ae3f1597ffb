/*
 * Pins down what a profile write does to the bytes of a file. The first four tests run tables:
 * each row sets up a file or leaves it absent, makes one writeString call and compares the whole
 * file afterwards, so damage to a neighbouring line fails too. The last two make several writes on
 * one file and check them through the read functions, which ties the writer's idea of sections and
 * names to the reader's.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/kernel/profile/profile.h"
#include "platform/kernel/profile/tests/profile_test_files.h"

namespace platform::profile {
namespace {

using namespace std::string_literals;
using testing::ProfileFileTest;
using testing::visible;

// One write and the file around it. The texts are pointers so that a row can pass null, which
// differs from empty: a null value deletes the key, while an empty one stores "k=".
struct WriteRow {
    const char* rule;
    std::optional<std::string> before;  // nullopt: no file
    const char* section;
    const char* key;
    const char* value;
    // False only for refused writes; deleting something that is not there still expects true.
    bool ok;
    std::optional<std::string> after;  // nullopt: still no file
};

class ProfileWrite : public ProfileFileTest {
protected:
    void check(const WriteRow& row)
    {
        const auto path = file();
        // Rows share one path, so the file of the row before has to go, or a nullopt row would
        // start from old content.
        std::filesystem::remove(path);
        if (row.before)
            put(path, *row.before);
        EXPECT_EQ(writeString(path, row.section, row.key, row.value), row.ok) << row.rule;
        if (row.after) {
            EXPECT_EQ(visible(contents(path)), visible(*row.after)) << row.rule;
        } else {
            EXPECT_FALSE(std::filesystem::exists(path)) << row.rule << ": a file was created";
        }
    }
};

// The blank line counts as part of [a]: deleting [b] leaves it in place, and a key added to [a]
// goes above it.
const std::string kTwoSections = "[a]\r\nx=1\r\n\r\n[b]\r\ny=2\r\n";

TEST_F(ProfileWrite, PlacesAndReplaces)
{
    // Replacing rewrites the line as name=value with the name's old spelling and a CR LF end, so
    // "timeOut = 5" becomes "timeOut=10". Writing the value already there is the exception: "k = 1
    // \n" stays untouched down to its blanks and its lone LF. A final Ctrl-Z byte stays behind
    // whatever is added.
    const WriteRow rows[] = {
        {"a missing file is created", std::nullopt, "Options", "Timeout", "5", true, "[Options]\r\nTimeout=5\r\n"s},
        {"an empty file gets the section at its top", ""s, "b", "y", "2", true, "[b]\r\ny=2\r\n"s},
        {"new section at the end, after a blank line", "[a]\r\nx=1\r\n"s, "b", "y", "2", true, kTwoSections},
        {"new key at the end of its section, before the separating blank", kTwoSections, "a", "z", "3", true,
         "[a]\r\nx=1\r\nz=3\r\n\r\n[b]\r\ny=2\r\n"s},
        {"new key in the last section", kTwoSections, "B", "z", "3", true, kTwoSections + "z=3\r\n"},
        {"new key right after a header with no keys", "[a]\r\n\r\n[b]\r\n"s, "a", "k", "v", true,
         "[a]\r\nk=v\r\n\r\n[b]\r\n"s},
        {"existing key keeps its spelling", "[OPTIONS]\r\ntimeOut = 5\r\n"s, "Options", "TIMEOUT", "10", true,
         "[OPTIONS]\r\ntimeOut=10\r\n"s},
        {"accented key replaced without regard to case", "[s]\r\n\xC9t\xE9=1\r\n"s, "S", "\xE9T\xC9", "2", true,
         "[s]\r\n\xC9t\xE9=2\r\n"s},
        {"the first of duplicate keys is replaced", "[s]\r\nk=1\r\nk=2\r\n"s, "s", "k", "9", true,
         "[s]\r\nk=9\r\nk=2\r\n"s},
        {"the first of duplicate sections is written", "[s]\r\nk=1\r\n[s]\r\nj=2\r\n"s, "s", "j", "3", true,
         "[s]\r\nk=1\r\nj=3\r\n[s]\r\nj=2\r\n"s},
        {"a key without equals gets one", "[s]\r\nflag\r\n"s, "s", "flag", "1", true, "[s]\r\nflag=1\r\n"s},
        {"value loses leading blanks", "[s]\r\n"s, "s", "k", " \t v w ", true, "[s]\r\nk=v w \r\n"s},
        {"empty value", "[s]\r\n"s, "s", "k", "", true, "[s]\r\nk=\r\n"s},
        {"given names are trimmed", "[s]\r\n"s, "  s ", "\tk ", "v", true, "[s]\r\nk=v\r\n"s},
        {"quotes are stored as given", "[s]\r\n"s, "s", "k", "\"q\"", true, "[s]\r\nk=\"q\"\r\n"s},
        {"comments and lines before the first section are kept", "; top\r\nstray line\r\n[s]\r\n; about k\r\nk=1\r\n"s,
         "s", "k", "2", true, "; top\r\nstray line\r\n[s]\r\n; about k\r\nk=2\r\n"s},
        {"other lines keep their own line ends", "[s]\nk=1\nj=2\n"s, "s", "j", "3", true, "[s]\nk=1\nj=3\r\n"s},
        {"LF file gets a CR LF line for a new key", "[s]\nk=1\n"s, "s", "n", "2", true, "[s]\nk=1\nn=2\r\n"s},
        {"a last line without line end gets one", "[s]\r\nk=1"s, "s", "n", "2", true, "[s]\r\nk=1\r\nn=2\r\n"s},
        {"a last line ending in CR only gets its LF", "[s]\r\nk=1\r"s, "s", "n", "2", true, "[s]\r\nk=1\r\nn=2\r\n"s},
        {"a trailing Ctrl-Z stays last", "[s]\r\nk=1\r\n\x1A"s, "t", "n", "2", true,
         "[s]\r\nk=1\r\n\r\n[t]\r\nn=2\r\n\x1A"s},
        {"writing the value it has leaves the line as it was", "[s]\r\nk = 1 \n"s, "s", "k", "1", true,
         "[s]\r\nk = 1 \n"s},
    };
    for (const auto& row : rows)
        check(row);
}

TEST_F(ProfileWrite, Deletes)
{
    // Replacing touches the first match, but deleting goes further: a null value removes every
    // copy of the key in the section, here k and K, and a null key removes every section of that
    // name, here [a] and [A]. A section's comments and blank lines go with it, while "; top" above
    // the header stays.
    const WriteRow rows[] = {
        {"null value deletes the key", kTwoSections, "a", "X", nullptr, true, "[a]\r\n\r\n[b]\r\ny=2\r\n"s},
        {"null value deletes every copy in the first section", "[s]\r\nk=1\r\nj=2\r\nK=3\r\n"s, "s", "k", nullptr, true,
         "[s]\r\nj=2\r\n"s},
        {"null value deletes a key without equals", "[s]\r\nflag\r\nj=2\r\n"s, "s", "flag", nullptr, true,
         "[s]\r\nj=2\r\n"s},
        {"deleting a missing key succeeds and changes nothing", kTwoSections, "a", "nothing", nullptr, true,
         kTwoSections},
        {"deleting a key of a missing section succeeds", kTwoSections, "c", "x", nullptr, true, kTwoSections},
        {"null key deletes the section with its lines", "; top\r\n[a]\r\nx=1\r\n; a's note\r\n\r\n[b]\r\ny=2\r\n"s, "A",
         nullptr, nullptr, true, "; top\r\n[b]\r\ny=2\r\n"s},
        {"null key deletes every section of the name", "[a]\r\nx=1\r\n[b]\r\ny=2\r\n[A]\r\nz=3\r\n"s, "a", nullptr,
         nullptr, true, "[b]\r\ny=2\r\n"s},
        {"null key ignores the value", kTwoSections, "b", nullptr, "ignored", true, "[a]\r\nx=1\r\n\r\n"s},
        {"deleting a missing section succeeds", kTwoSections, "c", nullptr, nullptr, true, kTwoSections},
        {"deleting from a missing file creates no file", std::nullopt, "a", nullptr, nullptr, true, std::nullopt},
        {"deleting a key from a missing file creates no file", std::nullopt, "a", "x", nullptr, true, std::nullopt},
    };
    for (const auto& row : rows)
        check(row);
}

TEST_F(ProfileWrite, RefusesWhatCannotBeStored)
{
    // Each row expects the file byte for byte as before. What counts is the line that would be
    // stored: key "[c" with value "d]" would give "[c=d]", which looks like a header although
    // neither part does alone.
    const WriteRow rows[] = {
        {"null section fails", kTwoSections, nullptr, "x", "1", false, kTwoSections},
        {"null section fails for a delete too", kTwoSections, nullptr, nullptr, nullptr, false, kTwoSections},
        {"empty section fails", kTwoSections, "  ", "x", "1", false, kTwoSections},
        {"empty key fails", kTwoSections, "a", "", "1", false, kTwoSections},
        {"a key holding equals would be read as another key", kTwoSections, "a", "x=y", "1", false, kTwoSections},
        {"a key starting with a semicolon would be a comment", kTwoSections, "a", ";x", "1", false, kTwoSections},
        {"a key that makes the line a section header", kTwoSections, "a", "[c]", "1", false, kTwoSections},
        {"a bracket key and value that make a header", kTwoSections, "a", "[c", "d]", false, kTwoSections},
        {"a null section on a missing file creates nothing", std::nullopt, nullptr, "x", "1", false, std::nullopt},
    };
    for (const auto& row : rows)
        check(row);

    const auto path = file();
    put(path, kTwoSections);
    const auto result = write(path, "a", "x=y", "1");
    EXPECT_FALSE(result.ok);
    EXPECT_NE(result.error.find("x=y"), std::string::npos) << result.error;
}

TEST_F(ProfileWrite, LineBreaksInWrittenTextBecomeBlanks)
{
    // Each CR and each LF turns into one blank, so a CR LF leaves two. This comes before trimming:
    // "\r\nv\r\n" becomes "  v  ", then loses its leading blanks and is stored as "v  ". Names
    // lose blanks at both ends.
    const WriteRow rows[] = {
        {"in a value", "[s]\r\n"s, "s", "k", "1\r\n[evil]\r\nx=2", true, "[s]\r\nk=1  [evil]  x=2\r\n"s},
        {"in a key", "[s]\r\n"s, "s", "a\nb", "1", true, "[s]\r\na b=1\r\n"s},
        {"in a section", ""s, "s]\r\n[t", "k", "1", true, "[s]  [t]\r\nk=1\r\n"s},
        {"a lone CR", "[s]\r\n"s, "s", "k", "a\rb", true, "[s]\r\nk=a b\r\n"s},
        {"at the ends they are trimmed like blanks", "[s]\r\n"s, "s\r\n", "\nk", "\r\nv\r\n", true,
         "[s]\r\nk=v  \r\n"s},
    };
    for (const auto& row : rows)
        check(row);

    // The same texts find what they wrote, and no section was added.
    const auto path = file();
    // The last table row left its file behind, and its [s] would show up in the section list
    // below.
    std::filesystem::remove(path);
    ASSERT_TRUE(writeString(path, "s]\r\n[t", "a\nb", "1\r\n[evil]\r\nx=2"));
    EXPECT_EQ(readString(path, "s]\r\n[t", "a\nb"), std::optional<std::string>("1  [evil]  x=2"));
    // The header line is "[s]  [t]", so the name has to run up to the last bracket; stopping at
    // the first would give "s".
    EXPECT_EQ(sectionNames(path), (std::vector<std::string>{"s]  [t"}));
    EXPECT_EQ(keyNames(path, "s]  [t"), (std::vector<std::string>{"a b"}));
}

TEST_F(ProfileWrite, WhatIsWrittenReadsBack)
{
    const auto path = file();
    put(path, "; keep\r\n[Options]\r\nTimeout=5\r\n\r\n[SavedSearchList]\r\nold=1\r\n");
    // readBack differs from value where reading changes the text: the enclosing quotes are dropped
    // and blanks at both ends are trimmed.
    struct Row {
        const char* section;
        const char* key;
        const char* value;
        const char* readBack;
    };
    // The rows build up one file. "OPTIONS" must land in the existing [Options], which the section
    // list at the end confirms, and an empty value must read back as an empty text, not as
    // nullopt.
    const Row rows[] = {
        {"Options", "Timeout", "12", "12"},
        {"OPTIONS", "RiruVivaFormat", "PARAGRAPH", "PARAGRAPH"},
        {"SavedSearchList", "Torts 1995", "1 ~`court` x", "1 ~`court` x"},
        {"Folio Query/My Infobase", "~~~Path~~~", "C:\\FOLIO\\MY.NFO", "C:\\FOLIO\\MY.NFO"},
        {"LIBRARY/FILES", "ARDLAW;CASES@Ardenian courts", "", ""},
        {"Options", "Quoted", "'abc'", "abc"},
        {"Options", "Padded", "  lead and trail  ", "lead and trail"},
    };
    for (const auto& row : rows) {
        ASSERT_TRUE(writeString(path, row.section, row.key, row.value)) << row.key;
        EXPECT_EQ(readString(path, row.section, row.key), std::optional<std::string>(row.readBack)) << row.key;
    }
    EXPECT_EQ(getInt(path, "options", "timeout", 0), 12);
    EXPECT_EQ(readString(path, "SavedSearchList", "old"), std::optional<std::string>("1"));
    // A backward search from position 0 can match only at the start, so this checks that the file
    // still begins with the comment.
    EXPECT_EQ(contents(path).rfind("; keep\r\n", 0), 0u);
    EXPECT_EQ(sectionNames(path),
              (std::vector<std::string>{"Options", "SavedSearchList", "Folio Query/My Infobase", "LIBRARY/FILES"}));
}

TEST_F(ProfileWrite, RewritingASectionKeepsListOrder)
{
    // The favourites are saved as: delete the section, then one key per entry.
    const auto path = file();
    put(path, "[Options]\r\nx=1\r\n\r\n[LIBRARY/FILES]\r\nOLD;FILE=\r\n\r\n[Applications]\r\nA=1\r\n");
    ASSERT_TRUE(writeString(path, "LIBRARY/FILES", nullptr, nullptr));
    for (const char* entry : {"ARDLAW;CASES", "NVRLAW;CA", "NEWS;ALQ@Law quarterly"}) {
        ASSERT_TRUE(writeString(path, "LIBRARY/FILES", entry, ""));
    }
    // The entry itself is the key and its value stays empty. List order is file order, since each
    // new key goes after those already in its section. A semicolon inside a key is accepted; a
    // leading one is refused.
    EXPECT_EQ(keyNames(path, "library/files"),
              (std::vector<std::string>{"ARDLAW;CASES", "NVRLAW;CA", "NEWS;ALQ@Law quarterly"}));
    // Deleting gave up the old place in the middle, so the first entry written created the section
    // anew after [Applications].
    EXPECT_EQ(sectionNames(path), (std::vector<std::string>{"Options", "Applications", "LIBRARY/FILES"}));
}

}  // namespace
}  // namespace platform::profile
