// The keys of the recorded Folio queries: every query reads back as it was
// typed, and keys written before the escapes existed read as they did.
#include "core/config/folio_queries.h"
#include "core/session/tests/core_test_machine.h"
#include "platform/kernel/profile_api.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace core;
using namespace core::config;

// Some characters would break a profile line when used in a key: "=" ends the key, a leading "["
// opens a section and a leading ";" makes a comment. Encoding replaces them, and decoding must
// restore the exact query.
TEST(FolioQueryKeys, EveryQueryReadsBackAsTyped)
{
    struct Row {
        std::string query;
        std::string key;
    };
    // "[" becomes a grave accent and "=" becomes "~e", so a typed grave accent or "~" gets a "~"
    // in front. A ";" is escaped only as the first character after any blanks, which is why "a;b"
    // stays as it is.
    const Row rows[] = {
        {"negligence & duty", "negligence & duty"},
        {"[Field Court: Smith]", "`Field Court: Smith]"},
        {"[Field Year=1994]", "`Field Year~e1994]"},
        {";comment-looking", "~;comment-looking"},
        {"a;b", "a;b"},
        {"  ;after blanks", "  ~;after blanks"},
        {"near~3 `quoted`", "near~~3 ~`quoted~`"},
        {"~~~Path~~~", "~~~~~~Path~~~~~~"},
        {"", ""},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(encodeFolioQuery(row.query), row.key) << row.query;
        EXPECT_EQ(decodeFolioQuery(row.key), row.query) << row.key;
    }
    // What older versions wrote: a lone "~" and grave accents for "[".
    EXPECT_EQ(decodeFolioQuery("`Field Court: Smith]"), "[Field Court: Smith]");
    // A "~" that starts no known escape, or that ends the key, is kept as it stands.
    EXPECT_EQ(decodeFolioQuery("near~3"), "near~3");
    EXPECT_EQ(decodeFolioQuery("end~"), "end~");
    EXPECT_TRUE(isFolioQueryPathKey("~~~path~~~"));
    // A query typed like the path key is encoded with six "~" on either side, so it cannot be
    // taken for the path entry.
    EXPECT_FALSE(isFolioQueryPathKey(encodeFolioQuery("~~~Path~~~")));
}

TEST(FolioQueryKeys, EncodedKeysSurviveTheProfileFile)
{
    tests::CoreTestMachine m(tests::Configuration::None);
    m.run([&](HINSTANCE) {
        const std::string section = std::string(kFolioQuerySectionPrefix) + "CASES";
        const std::vector<std::string> typed = {"[Field Year=1994]", ";leading", "plain", std::string(250, 'q')};
        for (int round = 0; round < 8; ++round)
            for (const std::string& query : typed) {
                // The round number keeps the keys apart, since equal keys would overwrite each
                // other. Four queries in 8 rounds give 32 keys, and the long ones alone take 8 x
                // 253 = 2024 bytes with their terminators.
                const std::string numbered = query + " " + std::to_string(round);
                WritePrivateProfileString(section.c_str(), encodeFolioQuery(numbered).c_str(), " ", "QUIRA-VK.INI");
            }
        // Stored last in the same section, yet it must not be listed: the count stays 32 and the
        // last key read is still a query.
        WritePrivateProfileString(section.c_str(), kFolioQueryPathKey, "C:\\FOLIO\\CASES.NFO", "QUIRA-VK.INI");
        std::vector<std::string> read;
        for (const std::string& key : readFolioQueryKeys(section, "QUIRA-VK.INI"))
            read.push_back(decodeFolioQuery(key));
        ASSERT_EQ(read.size(), 32u) << "every key, though the list is far longer than 1024 bytes";
        EXPECT_EQ(read.front(), "[Field Year=1994] 0");
        EXPECT_EQ(read[1], ";leading 0");
        EXPECT_EQ(read.back(), std::string(250, 'q') + " 7");
    });
}
