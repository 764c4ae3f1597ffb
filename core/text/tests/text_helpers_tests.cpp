// Bounded copies, searches without regard to case and line cuts.
#include "core/session/tests/core_test_machine.h"
#include "core/text/text_helpers.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

using namespace core;

namespace {

constexpr char kGuard = '#';
constexpr int kGuardBytes = 4;

// A destination of `size` bytes followed by guard bytes that must survive.
struct GuardedBuffer {
    explicit GuardedBuffer(int size, const char* initial = "") : size(size), bytes(size + kGuardBytes, kGuard)
    {
        if (size > 0)
            std::strncpy(bytes.data(), initial, static_cast<size_t>(size));
    }
    char* data() { return bytes.data(); }
    std::string text() const { return std::string(bytes.data(), strnlen(bytes.data(), static_cast<size_t>(size))); }
    bool guardsIntact() const
    {
        for (int i = size; i < size + kGuardBytes; ++i)
            if (bytes[static_cast<size_t>(i)] != kGuard)
                return false;
        return true;
    }
    int size;
    std::vector<char> bytes;
};

void inMachine(const std::function<void()>& body)
{
    tests::CoreTestMachine m(tests::Configuration::None);
    m.run([&](HINSTANCE) { body(); });
}

}  // namespace

TEST(CopyText, CopiesAtMostSizeMinusOneCharacters)
{
    struct Row {
        const char* src;
        int size;
        std::string expected;
        int copied;
    };
    const Row rows[] = {
        {"citation", 20, "citation", 8},
        {"citation", 9, "citation", 8},
        {"citation", 8, "citatio", 7},
        {"citation", 1, "", 0},
        {"", 5, "", 0},
        {nullptr, 5, "", 0},
    };
    for (const auto& row : rows) {
        GuardedBuffer dest(row.size, "old");
        EXPECT_EQ(copyText(dest.data(), row.src, row.size), row.copied) << "size " << row.size;
        EXPECT_EQ(dest.text(), row.expected) << "size " << row.size;
        EXPECT_TRUE(dest.guardsIntact()) << "size " << row.size;
    }
    char untouched[4] = "abc";
    EXPECT_EQ(copyText(untouched, "xyz", 0), 0);
    EXPECT_STREQ(untouched, "abc") << "size 0 writes nothing";
    EXPECT_EQ(copyText(nullptr, "xyz", 4), 0);
}

TEST(AppendText, KeepsTheDestinationWithinItsSize)
{
    struct Row {
        const char* initial;
        const char* src;
        int size;
        std::string expected;
        int appended;
    };
    const Row rows[] = {
        {"Document ", "3", 20, "Document 3", 1}, {"abc", "defgh", 6, "abcde", 2},
        {"abcde", "f", 6, "abcde", 0},           {"", "abc", 4, "abc", 3},
        {"abc", nullptr, 8, "abc", 0},
    };
    for (const auto& row : rows) {
        GuardedBuffer dest(row.size, row.initial);
        EXPECT_EQ(appendText(dest.data(), row.src, row.size), row.appended) << row.initial << "+" << row.src;
        EXPECT_EQ(dest.text(), row.expected) << row.initial;
        EXPECT_TRUE(dest.guardsIntact()) << row.initial;
    }
}

TEST(AppendText, AnUnterminatedDestinationIsEndedInsideItsBuffer)
{
    GuardedBuffer dest(4);
    std::memset(dest.data(), 'x', 4);
    EXPECT_EQ(appendText(dest.data(), "more", 4), 0);
    EXPECT_EQ(dest.text(), "xxx");
    EXPECT_TRUE(dest.guardsIntact());
}

TEST(FindText, SearchesWithoutRegardToCase)
{
    const std::string pattern300(300, 'a');
    const std::string pattern301(301, 'a');
    const std::string text400 = std::string(100, 'b') + std::string(300, 'A');
    struct Row {
        const char* text;
        const char* pattern;
        Anchor anchor;
        int expected;
    };
    const Row rows[] = {
        {"Bitte Hello World", "WORLD", Anchor::Anywhere, 12},
        {"Bitte Hello World", "bitte", Anchor::AtStart, 0},
        {"Bitte Hello World", "hello", Anchor::AtStart, -1},  // matches later only
        {"Bitte Hello World", "Worlds", Anchor::Anywhere, -1},
        {"abc", "abcd", Anchor::Anywhere, -1},  // longer than the text
        {"abc", "abcd", Anchor::AtStart, -1},
        {"abcabc", "CA", Anchor::Anywhere, 2},
        {"Caf\xE9 Noir", "CAF\xC9", Anchor::AtStart, 0},  // ANSI case pair
        {"abc", "", Anchor::Anywhere, 0},
        {"", "", Anchor::AtStart, 0},
        {"", "a", Anchor::Anywhere, -1},
        {text400.c_str(), pattern300.c_str(), Anchor::Anywhere, 100},
        {text400.c_str(), pattern301.c_str(), Anchor::Anywhere, -1},  // a pattern above 300 characters
        {nullptr, "a", Anchor::Anywhere, -1},
        {"a", nullptr, Anchor::Anywhere, -1},
    };
    inMachine([&] {
        for (const auto& row : rows)
            EXPECT_EQ(findText(row.text, row.pattern, row.anchor), row.expected)
                << "text \"" << (row.text ? std::string(row.text).substr(0, 20) : "(null)") << "\" pattern \""
                << (row.pattern ? std::string(row.pattern).substr(0, 20) : "(null)") << "\"";
    });
}

TEST(FindTextFrom, AnswersOneBasedPositionsInTheWholeText)
{
    struct Row {
        int start;
        const char* text;
        const char* pattern;
        int expected;
    };
    const Row rows[] = {
        {1, "abcabc", "BC", 2},  {3, "abcabc", "bc", 5},  {5, "abcabc", "bc", 5},
        {6, "abcabc", "bc", -1},                        // longer than the rest of the text
        {2, "abcabc", "ABC", 4}, {7, "abcabc", "", 7},  // the empty end of the text
        {8, "abcabc", "", -1},                          // beyond the end
        {0, "abcabc", "a", -1},  {-3, "abcabc", "a", -1}, {1, nullptr, "a", -1},
    };
    inMachine([&] {
        for (const auto& row : rows)
            EXPECT_EQ(findTextFrom(row.start, row.text, row.pattern), row.expected)
                << "start " << row.start << " pattern " << (row.pattern ? row.pattern : "(null)");
    });
}

TEST(LastCharIndexAndRightText, CutTheEndOfAText)
{
    EXPECT_EQ(lastCharIndex("C:\\WORD\\MACRO.DOC", '\\'), 7);
    EXPECT_EQ(lastCharIndex("C:\\WORD\\MACRO.DOC", '/'), -1);
    EXPECT_EQ(lastCharIndex("", 'a'), -1);
    EXPECT_EQ(lastCharIndex(nullptr, 'a'), -1);

    struct Row {
        const char* text;
        int n;
        std::string expected;
    };
    const Row rows[] = {
        {"ABC123456", 4, "3456"}, {"ABC", 3, "ABC"}, {"ABC", 10, "ABC"}, {"ABC", 0, ""},
        {"ABC", -2, ""},          {"", 2, ""},       {nullptr, 2, ""},
    };
    for (const auto& row : rows)
        EXPECT_EQ(rightText(row.text, row.n), row.expected) << "n " << row.n;
}

TEST(CopyLine, RemovesAtMostTwoLineEndCharacters)
{
    struct Row {
        const char* src;
        int size;
        std::string expected;
    };
    const Row rows[] = {
        {"READY\r\n", 80, "READY"},
        {"READY\n", 80, "READY"},
        {"READY\r\n\r\n", 80, "READY\r\n"},
        {"READY\n\n\n", 80, "READY\n"},
        {"READY\n\r", 80, "READY"},
        {"READY", 80, "READY"},
        {"\r\n", 80, ""},
        {"\r\n\r", 80, "\r"},
        {"READY\r\n", 7, "READY"},   // the cut copy still loses its line end
        {"READY\r\nX", 7, "READY"},  // the cut falls after the line end
        {"", 80, ""},
    };
    for (const auto& row : rows) {
        GuardedBuffer dest(row.size);
        EXPECT_EQ(copyLine(dest.data(), row.src, row.size), static_cast<int>(row.expected.size()));
        EXPECT_EQ(dest.text(), row.expected) << "size " << row.size;
        EXPECT_TRUE(dest.guardsIntact());
    }
}
