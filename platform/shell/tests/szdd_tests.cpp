#include "platform/shell/szdd.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using platform::shell::expandSzdd;
using platform::shell::isSzdd;

namespace {

// The size is whatever the caller declares and need not agree with the data added later, which is
// what the error rows rely on.
std::vector<uint8_t> header(uint32_t size, char method = 'A')
{
    std::vector<uint8_t> h = {'S', 'Z', 'D', 'D', 0x88, 0xF0, 0x27, 0x33, static_cast<uint8_t>(method), 'x'};
    for (int i = 0; i < 4; ++i)
        h.push_back(static_cast<uint8_t>(size >> (8 * i)));
    return h;
}

// Literals only: a flag byte of all ones before each eight bytes.
std::vector<uint8_t> literalsOnly(const std::string& text)
{
    auto out = header(static_cast<uint32_t>(text.size()));
    for (size_t i = 0; i < text.size(); i += 8) {
        out.push_back(0xFF);
        for (size_t j = i; j < i + 8 && j < text.size(); ++j)
            out.push_back(static_cast<uint8_t>(text[j]));
    }
    return out;
}

std::string asText(const std::vector<uint8_t>& v) { return std::string(v.begin(), v.end()); }

}  // namespace

TEST(Szdd, ExpandsLiteralsAndReferences)
{
    EXPECT_EQ(asText(expandSzdd(literalsOnly("Hello, world!")).bytes), "Hello, world!");

    // "abc" as literals at window positions 4080..4082, then a reference to
    // 4080 of length 6 repeats it twice.
    auto data = header(9);
    // Flag bits are used from the lowest up: 0x07 has bits 0 to 2 set for a, b and c, and the
    // clear bit 3 announces a reference.
    data.push_back(0x07);  // three literals, then a reference
    data.insert(data.end(), {'a', 'b', 'c'});
    // 4080 is 0xFF0. The first byte holds its low eight bits, F0; the second holds the top four
    // bits and the length less 3, so F3. Only three of the six bytes exist when copying starts, so
    // the copy reads what it has just written.
    data.push_back(4080 & 0xFF);
    data.push_back(static_cast<uint8_t>(((4080 >> 4) & 0xF0) | (6 - 3)));
    auto r = expandSzdd(data);
    EXPECT_EQ(r.error, "");
    EXPECT_EQ(asText(r.bytes), "abcabcabc");

    // A reference into the untouched window gives its initial blanks.
    auto blanks = header(4);
    // No flag bit is set, so the bytes 00 01 are a reference to position 0 with length 1 + 3 = 4.
    blanks.push_back(0x00);
    blanks.push_back(0x00);
    blanks.push_back(0x01);
    EXPECT_EQ(asText(expandSzdd(blanks).bytes), "    ");
}

TEST(Szdd, BadDataGetsAClearErrorAndNoOverrun)
{
    struct Row {
        std::vector<uint8_t> data;
        const char* error;
    } rows[] = {
        {{'P', 'K'}, "not an SZDD compressed file"},
        {header(3, 'B'), "unknown compression method"},
        {header(10), "compressed data ends before the expanded size (10 bytes)"},
        {[] {
             auto d = header(5);
             d.push_back(0x00);
             d.push_back(0x10);
             return d;
         }(),
         "compressed data ends inside a reference"},
    };
    for (auto& r : rows)
        EXPECT_EQ(expandSzdd(r.data).error, r.error);
    EXPECT_FALSE(isSzdd({}));
    auto more = literalsOnly("abcdefgh");
    more.push_back(0xFF);
    more.push_back('!');
    EXPECT_EQ(asText(expandSzdd(more).bytes), "abcdefgh") << "data past the declared size is ignored";
}
