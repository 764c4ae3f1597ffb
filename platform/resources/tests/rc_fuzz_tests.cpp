// Any input, however broken, either parses or raises a ResourceError that
// points at a line of that input: never a crash, a hang or another
// exception.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "platform/resources/resource_script_parser.h"

// Feeds damaged text to the parser and judges each outcome in parsesOrFailsCleanly. The inputs are
// every prefix of the fixture script, seeded random edits of it, and hand-built extremes. The
// first two kinds may parse or fail; the extremes have to fail. A crash or an endless loop has no
// assertion of its own and shows as a test run that dies or does not finish.
extern const std::string_view kFixtureScript;

namespace {

// The position after a final newline counts as a line, because errors at the end of the text are
// reported there. Empty text has one line.
int lineCount(std::string_view text) { return 1 + static_cast<int>(std::count(text.begin(), text.end(), '\n')); }

// Parses and checks the outcome; returns whether it parsed.
bool parsesOrFailsCleanly(const std::string& text, const std::string& label)
{
    try {
        parseResourceScript(text, "fixture.rc");
        return true;
    } catch (const ResourceError& error) {
        EXPECT_EQ("fixture.rc", error.fileName()) << label;
        EXPECT_GE(error.line(), 1) << label << ": " << error.what();
        EXPECT_LE(error.line(), lineCount(text)) << label << ": " << error.what();
        EXPECT_FALSE(error.detail().empty()) << label;
    } catch (const std::exception& other) {
        // The function still returns false after this, so the recorded failure is what tells a
        // foreign exception from a proper ResourceError.
        ADD_FAILURE() << label << ": unexpected exception " << other.what();
    }
    return false;
}

TEST(ResourceFuzz, EveryTruncationOfTheFixture)
{
    const std::string whole(kFixtureScript);
    // The bound is inclusive: length 0 tries empty text and the last round tries the undamaged
    // fixture.
    for (size_t length = 0; length <= whole.size(); ++length)
        parsesOrFailsCleanly(whole.substr(0, length), "prefix of " + std::to_string(length));
}

TEST(ResourceFuzz, RandomMutationsOfTheFixture)
{
    static constexpr char kInteresting[] = "\"\\/*#{},|()\n\r\0 0x-9AZ";
    std::mt19937 random(20240611);  // fixed seed: every run tries the same inputs
    const std::string whole(kFixtureScript);
    constexpr int kMutants = 3000;
    for (int n = 0; n < kMutants; ++n) {
        std::string text = whole;
        int edits = 1 + static_cast<int>(random() % 4);
        for (int e = 0; e < edits; ++e) {
            // May equal the size, so that an insertion can append. The cases that overwrite or
            // erase check for that position first.
            size_t at = random() % (text.size() + 1);
            // The literal holds a zero byte of its own; subtracting 1 leaves out only the
            // terminator.
            char c =
                (random() % 2) ? kInteresting[random() % (sizeof kInteresting - 1)] : static_cast<char>(random() % 256);
            switch (random() % 4) {
            case 0:
                if (at < text.size())
                    text[at] = c;
                break;
            case 1: text.insert(text.begin() + static_cast<std::ptrdiff_t>(at), c); break;
            case 2:
                if (at < text.size())
                    text.erase(at, 1 + random() % 8);
                break;
            case 3: {
                // Needs text that is not empty. At most three earlier edits have erased up to 8
                // characters each, 24 in all.
                size_t from = random() % text.size();
                text.insert(at, text.substr(from, 1 + random() % 40));
                break;
            }
            }
        }
        parsesOrFailsCleanly(text, "mutant " + std::to_string(n));
    }
}

TEST(ResourceFuzz, HostileInputsFailCleanly)
{
    std::string doublingMacros;
    // Each macro names the previous one twice, so expanding A30 in full would give 2^30, over a
    // billion, tokens.
    for (int i = 1; i <= 30; ++i)
        doublingMacros +=
            "#define A" + std::to_string(i) + " A" + std::to_string(i - 1) + " A" + std::to_string(i - 1) + "\n";
    // Long runs of brackets, signs and nested popups would exhaust the stack of a parser that
    // recursed without a limit.
    const std::string rows[] = {
        "#define A0 1\n" + doublingMacros + "STRINGTABLE { A30 \"x\" }\n",
        "1 DIALOG 0, 0, 1, 1\nSTYLE " + std::string(100000, '(') + "\n",
        "1 DIALOG 0, 0, 1, 1\nSTYLE " + std::string(100000, '-') + "1\n",
        "1 MENU\nBEGIN\n" +
            [] {
                std::string nested;
                for (int i = 0; i < 10000; ++i)
                    nested += "POPUP \"x\" BEGIN\n";
                return nested;
            }(),
        std::string(100000, '#') + "\n",
        "STRINGTABLE { 1 \"" + std::string(200000, 'x') + "\" }\n" + std::string(100000, '9'),
        std::string("\0\0\0\xFF\xFE", 5),
        "\"",
        "/*",
        "#if 1\n#if 0\n",
        std::string(50000, '\n') + "BEGIN",
    };
    // Labels are cut to 40 characters because some rows are over 100,000 long.
    for (const std::string& text : rows)
        EXPECT_FALSE(parsesOrFailsCleanly(text, text.substr(0, 40))) << text.substr(0, 40);
}

}  // namespace
