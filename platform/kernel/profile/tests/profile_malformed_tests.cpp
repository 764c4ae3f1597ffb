/*
 * Puts damaged, oversized and pseudo-random bytes into a profile file and checks what reads return
 * and what writes leave alone. A fixed table covers single parsing rules, and further tests write
 * one key and compare the other lines byte for byte. The last test generates junk files from a
 * fixed seed and compares snapshots of the parsed sections around an add, an edit and a delete.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "platform/kernel/ansi/charset.h"
#include "platform/kernel/profile/profile.h"
#include "platform/kernel/profile/tests/profile_test_files.h"

namespace platform::profile {
namespace {

using namespace std::string_literals;
using testing::ProfileFileTest;
using testing::visible;

// The file is a std::string because several rows hold a NUL, which would end a plain C string
// early.
struct MalformedRow {
    const char* rule;
    std::string file;
    const char* section;
    const char* key;
    std::optional<std::string> value;  // nullopt: not found
};

class ProfileMalformed : public ProfileFileTest {};

TEST_F(ProfileMalformed, ReadsAsWindowsDoes)
{
    // One literal is split after \x7F because a hex escape would take the following b as another
    // digit. In the last row \xA0 must survive the trimming of the section name, and \x9F must
    // match \xFF, so case is ignored above 127 too.
    const MalformedRow rows[] = {
        {"no final line break", "[s]\r\nk=last"s, "s", "k", "last"s},
        {"Ctrl-Z at the end of a value", "[s]\r\nk=1\x1A"s, "s", "k", "1"s},
        {"Ctrl-Z line at the end of the file", "[s]\r\nk=1\r\n\x1A"s, "s", "k", "1"s},
        {"a key before any section is not seen", "k=1\r\n[s]\r\nj=2\r\n"s, "s", "k", std::nullopt},
        {"junk lines between keys do not hide them", "[s]\r\n!!junk!!\r\n= =\r\n]\r\nk=1\r\n"s, "s", "k", "1"s},
        {"a NUL ends the text of its line", "[s]\r\nk=ab\0cd\r\nj=2\r\n"s, "s", "k", "ab"s},
        {"lines after a NUL are read", "[s]\r\nk=ab\0cd\r\nj=2\r\n"s, "s", "j", "2"s},
        {"a NUL inside a header leaves an unclosed bracket", "[se\0c]\r\nk=1\r\n"s, "se", "k", std::nullopt},
        {"a key name with a NUL is cut there", "[s]\r\nab\0c=1\r\n"s, "s", "ab", ""s},
        {"lines end at LF only; CR is trimmed like a blank", "[s]\rk=1\r\n"s, "s", "k", std::nullopt},
        {"an empty section name names nothing", "[]\r\nk=1\r\n"s, "", "k", std::nullopt},
        {"control bytes stay in a value",
         "[s]\r\nk=a\x01\x7F"
         "b\r\n"s,
         "s", "k",
         "a\x01\x7F"
         "b"s},
        {"bytes above 127 are plain text", "[s\xA0]\r\nk\xFF=\x80\r\n"s, "S\xA0", "K\x9F", "\x80"s},
    };
    for (const auto& row : rows) {
        const auto path = file();
        put(path, row.file);
        const auto got = readString(path, row.section, row.key);
        // Presence is compared apart from the text, so a key that was not found is told from one
        // with an empty value.
        EXPECT_EQ(got.has_value(), row.value.has_value()) << row.rule;
        if (got && row.value) {
            EXPECT_EQ(visible(*got), visible(*row.value)) << row.rule;
        }
    }
}

TEST_F(ProfileMalformed, HundredKilobyteLines)
{
    const std::string longValue(100 * 1024, 'v');
    const std::string longJunk(100 * 1024, '#');
    const auto path = file();
    put(path, "[s]\r\n" + longJunk + "\r\nbig=" + longValue + "\r\nafter=1\r\n");

    EXPECT_EQ(readString(path, "s", "big"), std::optional<std::string>(longValue));
    EXPECT_EQ(readString(path, "s", "after"), std::optional<std::string>("1"));
    char buffer[256];
    // The value has 102400 characters, but a 256-byte buffer takes 255 and the terminator.
    EXPECT_EQ(getString(path, "s", "big", "", buffer, sizeof buffer), 255);
    EXPECT_EQ(std::string(buffer), std::string(255, 'v'));

    ASSERT_TRUE(writeString(path, "s", "added", "2"));
    EXPECT_EQ(readString(path, "s", "big"), std::optional<std::string>(longValue));
    EXPECT_NE(contents(path).find(longJunk + "\r\n"), std::string::npos) << "the junk line was not kept";
}

TEST_F(ProfileMalformed, RewriteKeepsOddBytesOfOtherLines)
{
    // The lone CR does not end a line, so "[t]", CR and "x" form one header line for section t. It
    // is the last line, which is why the new key is expected right at the end of the file.
    const std::string odd = "junk\0line\r\n[s]\r\nk=1\0tail\r\n;\x1A\r\n[t]\rx\r\n"s;
    const auto path = file();
    put(path, odd);
    ASSERT_TRUE(writeString(path, "t", "new", "v"));
    EXPECT_EQ(visible(contents(path)), visible(odd + "new=v\r\n"));
}

TEST_F(ProfileMalformed, EmptyAndBlankFiles)
{
    for (const std::string& bytes : {""s, "\r\n\r\n"s, "   \t\r\n\x1A"s, "\n"s}) {
        const auto path = file();
        put(path, bytes);
        // Seven marks and a terminator fill the array, so it starts out holding text that an empty
        // answer has to overwrite.
        char buffer[8] = "#######";
        EXPECT_EQ(getString(path, nullptr, nullptr, "", buffer, sizeof buffer), 0) << visible(bytes);
        EXPECT_EQ(getString(path, "s", "k", "d", buffer, sizeof buffer), 1) << visible(bytes);
        ASSERT_TRUE(writeString(path, "s", "k", "v")) << visible(bytes);
        EXPECT_EQ(readString(path, "s", "k"), std::optional<std::string>("v")) << visible(bytes);
    }
}

// Deterministic bytes, weighted towards the characters that mean something in
// a profile file.
class JunkMaker {
public:
    explicit JunkMaker(uint32_t seed) : state_(seed) {}
    std::string file()
    {
        // Repeated characters come up more often: LF stands here five times and CR once. The s
        // suffix keeps the NUL and what follows it in the alphabet.
        static const std::string alphabet = "[[]]==;;\r\n\n\n\n\n \t\x1A\0\"'abcABC\xE9\xC9"s;
        std::string out;
        // Lengths run from 0 to 399, so an empty file can come up too.
        const auto length = next() % 400;
        for (uint32_t i = 0; i < length; ++i)
            out += alphabet[next() % alphabet.size()];
        return out;
    }

private:
    uint32_t next()
    {
        // Unsigned arithmetic wraps at 32 bits, which keeps the sequence the same on each
        // platform. The low 8 bits are dropped because in a generator of this kind they repeat
        // after short periods.
        state_ = state_ * 1664525u + 1013904223u;
        return state_ >> 8;
    }
    uint32_t state_;
};

using Snapshot = std::map<std::string, std::vector<std::pair<std::string, std::string>>>;

// Every section's entries, to compare a file before and after a write.
Snapshot snapshot(const std::filesystem::path& path)
{
    Snapshot all;
    for (const auto& name : sectionNames(path))
        all[name] = readSection(path, name);
    return all;
}

Snapshot without(Snapshot all, std::string_view section)
{
    // The snapshot is taken by value, so the caller's copy keeps its entries. Map keys differ by
    // case while section lookup does not, hence the comparison that removes both "a" and "A".
    std::erase_if(all, [section](const auto& entry) { return ansi::equalsNoCase(entry.first, section); });
    return all;
}

TEST_F(ProfileMalformed, WritesOnJunkFilesTouchOnlyTheirKey)
{
    // The fixed seed gives the same 300 files on each run, so a failing round can be repeated.
    JunkMaker junk(20240601);
    const auto path = file();
    for (int round = 0; round < 300; ++round) {
        const std::string before = junk.file();
        put(path, before);
        SCOPED_TRACE(visible(before));

        // These results are not checked; the calls only have to come back from junk input.
        char buffer[64];
        getString(path, nullptr, nullptr, "", buffer, sizeof buffer);
        getString(path, "a", nullptr, "", buffer, sizeof buffer);
        getInt(path, "a", "b", 0);

        auto expected = snapshot(path);
        ASSERT_TRUE(writeString(path, "Target", "key", "value"));
        EXPECT_EQ(readString(path, "target", "KEY"), std::optional<std::string>("value"));

        // The junk alphabet cannot spell "target", so the section is always new.
        ASSERT_EQ(expected.count("Target"), 0u);
        auto after = snapshot(path);
        // Indexing adds an empty entry if the section is absent, so a lost write shows up as a
        // mismatch here. The entry is then erased to make the rest comparable with the earlier
        // snapshot.
        EXPECT_EQ(after["Target"], (std::vector<std::pair<std::string, std::string>>{{"key", "value"}}));
        after.erase("Target");
        EXPECT_EQ(after, expected) << "a write changed another section";

        // Junk files often hold a section "a": edit it and then delete it.
        const auto beforeEdit = snapshot(path);
        ASSERT_TRUE(writeString(path, "a", "b", "c"));
        EXPECT_EQ(readString(path, "A", "B"), std::optional<std::string>("c"));
        EXPECT_EQ(without(snapshot(path), "a"), without(beforeEdit, "a")) << "editing [a] changed another section";
        ASSERT_TRUE(writeString(path, "a", nullptr, nullptr));
        // The left side is not filtered, so a section still named "a" in either case fails the
        // test as well.
        EXPECT_EQ(snapshot(path), without(beforeEdit, "a")) << "deleting [a] changed another section";
    }
}

}  // namespace
}  // namespace platform::profile
